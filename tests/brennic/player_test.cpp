// The player in the real play frame with a scripted pad: walking, steps,
// floor lines, crouching, both guns with one shot sound per frame, shots
// growing and leaving the view, the gun colour cycle, and a hit, the
// invulnerable time, the death sequence and the restart.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actors/player/PlayerBulletTask.h"
#include "actors/player/PlayerTask.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/MapData.h"
#include "engine/Setting.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "player_fixture.h"
#include "scenes/AreaStart.h"

namespace brennic {
namespace {

using brennic_test::AreaWithGround;
using brennic_test::PlayTest;

std::vector<uint8_t> FlatArea() { return AreaWithGround(40, 15, 0, 0, {{-64, 200}, {704, 200}}); }

PlayerTask* Player() { return static_cast<PlayerTask*>(CurrentPlayer); }

// A hazard that sits on the player's spot and joins the hit list every
// frame, so the main loop tests it against the player.
class HazardTask : public Character {
public:
    HazardTask() : Character(MapObject{}) {
        x = 140;
        y = 150;
        hitShape = kHitRect;
        hitWidth = 40;
        hitHeight = 40;
        life = 10000;
    }
    void Update() override { HitList.Add(this); }
};

TEST_F(PlayTest, WalksAtOnePointEightAndTheCameraKeepsItsCentreAt160) {
    Start("0 button 1 7 down\n31 button 1 7 up\n", FlatArea());
    CreatePlayerAtAreaStart(map_.get());
    // Created 40 pixels below the ground line (start camera y + 240), the
    // player sees the ground as a wall in its first update and only snaps
    // onto it.
    Frame();
    EXPECT_EQ(Player()->x, 150.0);
    EXPECT_EQ(Player()->y, 180.0);
    double x = 150.0;
    // Walking cells change every 4 frames: 20, 40, 60, 80, 60, 40, ...
    const int cells[6] = {20, 40, 60, 80, 60, 40};
    for (int f = 0; f < 30; ++f) {
        Frame();
        x += 1.8;
        ASSERT_NE(Player(), nullptr);
        EXPECT_DOUBLE_EQ(Player()->x, x) << "frame " << f;
        EXPECT_EQ(Player()->y, 180.0);
        EXPECT_EQ(Player()->cellX, cells[(f / 4) % 6]) << "frame " << f;
        EXPECT_EQ(CameraX, static_cast<int>(x) + 10 - 160);
        EXPECT_EQ(PlayerPosition.x, x);
    }
    Frame();  // released: stands
    EXPECT_DOUBLE_EQ(Player()->x, x);
    EXPECT_EQ(Player()->cellX, 0);
    EXPECT_EQ(Player()->turn, 0);
}

TEST_F(PlayTest, BothWalkButtonsCrouchWithALowerHitBox) {
    Start("0 button 1 6 down\n5 button 1 7 down\n", FlatArea());
    CreatePlayerAtAreaStart(map_.get());
    Frames(5);
    EXPECT_EQ(Player()->turn, 1);  // walked left
    EXPECT_EQ(Player()->hitHeight, 34);
    EXPECT_EQ(Player()->hitY, -16);
    const double x = Player()->x;
    Frames(3);
    EXPECT_EQ(Player()->x, x);
    EXPECT_EQ(Player()->crouch, 1);
    EXPECT_EQ(Player()->cellX, 100);
    EXPECT_EQ(Player()->hitY, -6);
    EXPECT_EQ(Player()->hitHeight, 24);
    EXPECT_EQ(Player()->gunY, 180 - 8);
}

TEST_F(PlayTest, AGroundStepOfThreeIsWalkedUpAndOneOfFourStopsThePlayer) {
    for (int step : {3, 4}) {
        SCOPED_TRACE(step);
        Start("0 button 1 7 down\n",
              AreaWithGround(40, 15, 0, 0,
                             {{-64, 200}, {240, 200}, {241, 200 - step}, {704, 200 - step}}));
        CreatePlayerAtAreaStart(map_.get());
        Frames(60);
        if (step == 3) {
            EXPECT_GT(Player()->x + 10, 241);
            EXPECT_EQ(Player()->y, 177.0);
        } else {
            EXPECT_LE(Player()->x + 10, 241);
            EXPECT_GT(Player()->x + 10, 238);
            EXPECT_EQ(Player()->y, 180.0);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(PlayTest, FallsOffALedgeLandsOnAFloorLineAndWalksOffItsEnd) {
    Start("0 button 1 7 down\n",
          AreaWithGround(60, 15, 0, 0, {{-64, 120}, {250, 120}, {251, 200}, {960, 200}}));
    ASSERT_EQ(map_->AddFloorLine(260, 160, 370, 160), 0);
    CreatePlayerAtAreaStart(map_.get());
    Frame();
    EXPECT_EQ(Player()->y, 100.0);
    bool fell = false, landed = false;
    for (int f = 0; f < 120 && !landed; ++f) {
        Frame();
        fell = fell || PlayerFalling == 1;
        landed = fell && PlayerFalling == 0;
    }
    ASSERT_TRUE(landed);
    EXPECT_EQ(Player()->y, 140.0);
    EXPECT_EQ(PlayerFloorLine, 0);
    // Caught by the line less than 2 pixels above its feet, the player keeps
    // its fall speed for one frame; in the next it leaves the line and lands
    // on it again within the same update, now with speed 0.
    EXPECT_GT(Player()->value, 0.0);
    Frame();
    EXPECT_EQ(PlayerFalling, 0);
    EXPECT_EQ(Player()->y, 140.0);
    EXPECT_EQ(Player()->value, 0.0);
    // Walking along the line keeps the player on it, past its end it falls
    // to the ground.
    Frames(5);
    EXPECT_EQ(Player()->y, 140.0);
    EXPECT_EQ(PlayerFloorLine, 0);
    Frames(90);
    EXPECT_EQ(Player()->y, 180.0);
    EXPECT_EQ(PlayerFloorLine, -1);
    EXPECT_EQ(PlayerFalling, 0);
}

TEST_F(PlayTest, EachHeldStickFiresEveryFrameWithOneShotSoundPerFrame) {
    // Frames 0..9 the left stick, 10..19 both, 20..29 the right one only.
    Start("0 axis 1 x 1000\n10 axis 1 rz -1000\n20 axis 1 x 0\n30 axis 1 rz 0\n", FlatArea());
    if (!haveSampleData_) GTEST_SKIP() << "no sample data generator";
    CreatePlayerAtAreaStart(map_.get());
    std::vector<int> newShots;
    for (int f = 0; f < 40; ++f) {
        Frame();
        int fresh = 0;
        for (Character* shot : OfType(kTypePlayerShot)) fresh += shot->frame == 1;
        newShots.push_back(fresh);
    }
    for (int f = 0; f < 40; ++f)
        EXPECT_EQ(newShots[f], f < 10 ? 1 : f < 20 ? 2 : f < 30 ? 1 : 0) << f;
    const std::vector<std::string> log = LogLines();
    std::vector<long long> expected;
    for (int f = 0; f < 30; ++f) expected.push_back(f);
    EXPECT_EQ(FramesOf(log, "PlaySoundMem ./data/se/pshot.ogg"), expected);
}

TEST_F(PlayTest, AShotStartsAheadOfTheGunGrowsToSixteenAndLeavesTheView) {
    Start("0 axis 1 x 1000\n1 axis 1 x 0\n", FlatArea());
    CreatePlayerAtAreaStart(map_.get());
    Frame();
    ASSERT_EQ(OfType(kTypePlayerShot).size(), 1u);
    auto* shot = static_cast<PlayerBulletTask*>(OfType(kTypePlayerShot)[0]);
    // Aimed right: the gun at (150 + 2, gunY + 14), 19.2 ahead, one step of 8.
    EXPECT_EQ(Player()->speedX, std::acos(0.0));
    EXPECT_DOUBLE_EQ(shot->x, 152 + 19.2 + 8);
    EXPECT_NEAR(shot->y, Player()->gunY + 14, 1e-9);
    EXPECT_EQ(shot->height, static_cast<int>(GetColor(255, 17, 0)));  // one colour step
    std::vector<int> widths{shot->width};
    while (!shot->dead) {
        Frame();
        if (!shot->dead) widths.push_back(shot->width);
        ASSERT_LT(widths.size(), 40u);
    }
    // 3, 4, 4, 5, 5, ... one pixel every second update, up to 16.
    for (size_t k = 0; k < widths.size(); ++k) {
        EXPECT_EQ(widths[k], std::min<int>(16, 3 + static_cast<int>((k + 1) / 2))) << k;
    }
    EXPECT_GT(shot->x, CameraX + 352);
    Frame();  // the removal pass deletes it
    EXPECT_TRUE(OfType(kTypePlayerShot).empty());
}

TEST_F(PlayTest, AShotDiesOnlyBeyondThirtyTwoPixelsAroundTheView) {
    Start("", FlatArea());
    CameraX = 100;
    CameraY = 50;
    struct Case {
        double x, y;
        bool dies;
    };
    const Case cases[] = {
        {68, 100, false},  {67.5, 100, true},  {452, 100, false}, {452.5, 100, true},
        {200, 322, false}, {200, 322.5, true}, {200, 18, false},  {200, 17.5, true},
    };
    for (const Case& c : cases) {
        MapObject record;
        record.type = 2;
        record.w = 3;
        const double up[2] = {0.0, -100.0};
        PlayerBulletTask shot(record, up);
        shot.param = shot.value = 0.0;
        shot.x = c.x;
        shot.y = c.y;
        shot.Update();
        EXPECT_EQ(shot.dead != 0, c.dies) << c.x << ", " << c.y;
    }
}

TEST(GunColour, TurnsTowardYellowAfterFifteenStepsAndCyclesWithRedNeverBelowSeventeen) {
    int32_t hue = 0;
    int32_t colour[3] = {255, 0, 0};
    int minRed = 255;
    for (int step = 1; step <= 90; ++step) {
        StepGunColour(&hue, colour);
        minRed = std::min<int>(minRed, colour[0]);
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(colour[k], 0);
            EXPECT_LE(colour[k], 255);
        }
        if (step == 15) {
            EXPECT_EQ(colour[0], 255);
            EXPECT_EQ(colour[1], 238);
            EXPECT_EQ(colour[2], 0);
        }
    }
    EXPECT_EQ(minRed, 17);
    EXPECT_EQ(hue, 0);
    EXPECT_EQ(colour[0], 255);
    EXPECT_EQ(colour[1], 0);
    EXPECT_EQ(colour[2], 0);
}

TEST_F(PlayTest, HitsBlinkingInvulnerabilityDeathFadeAndRestartWithOneLifeLess) {
    Start("", FlatArea());
    CreatePlayerAtAreaStart(map_.get());
    TaskList.Append(new HazardTask);
    ASSERT_EQ(PlayerStock, 2);
    int f = 0;
    auto run = [&](int n) {
        for (int i = 0; i < n; ++i, ++f) Frame();
    };
    run(1);  // the hazard joins the hit list; tested in the next frame
    run(1);
    EXPECT_EQ(Player()->life, 4);
    EXPECT_EQ(InvulnerableTime, 120);
    // The blink: green and blue at 32 while InvulnerableTime mod 4 is 2 or 3.
    EXPECT_EQ(Player()->tint[1], 255);  // 120
    run(2);
    EXPECT_EQ(InvulnerableTime, 118);
    EXPECT_EQ(Player()->tint[1], 32);
    EXPECT_EQ(Player()->tint[2], 32);
    EXPECT_EQ(Player()->tint[0], 255);
    // A second hit within the 120 frames is ignored.
    run(118);
    EXPECT_EQ(InvulnerableTime, 0);
    EXPECT_EQ(Player()->life, 4);
    run(1);
    EXPECT_EQ(Player()->life, 3);
    run(3 * 121);
    EXPECT_EQ(Player()->life, 0);
    EXPECT_EQ(CurrentLife, 0);
    const int deathFrame = f - 1;

    // 211 updates count the frame down past -210; the 212th ends the death.
    while (DeathState == kAlive && f < deathFrame + 400) run(1);
    EXPECT_EQ(f - 1, deathFrame + 211);
    EXPECT_EQ(Player()->life, -1);
    EXPECT_EQ(Player()->alpha, 0);
    // The main loop fades 3 a frame and restarts in the frame it reaches 255.
    run(84);
    EXPECT_EQ(hud_->fade, 252);
    run(1);
    const int restartFrame = f - 1;
    EXPECT_EQ(hud_->fade, 0);
    EXPECT_EQ(PlayerStock, 1);
    ASSERT_NE(Player(), nullptr);
    EXPECT_EQ(Player()->life, SettingData::Vitality);
    EXPECT_EQ(Player()->y, 180.0);
    EXPECT_EQ(InputEnabled, 1);
    EXPECT_EQ(DeathState, kAlive);
    EXPECT_EQ(OfType(kTypeStageRestart).size(), 1u);
    run(13);
    EXPECT_EQ(OfType(kTypeStageRestart).size(), 1u);
    EXPECT_NE(OfType(kTypeStageRestart)[0]->dead, 0);  // dies in its 14th update
    run(1);
    EXPECT_TRUE(OfType(kTypeStageRestart).empty());

    const std::vector<std::string> log = LogLines();
    EXPECT_EQ(FramesOf(log, "StartJoypadRumble 1 800 1500"), std::vector<long long>{deathFrame});
    EXPECT_EQ(FramesOf(log, "StartJoypadRumble 1 800 200").size(), 5u);
    const std::vector<long long> loads = FramesOf(log, "pxtone_Tune_Load ./bgm/bgm1.pttune");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0], restartFrame);
}

// An area whose start lies far left of its ground, so the camera stops at 0
// while the player stands there; once the camera passes the second point
// the search starts on the steep first segment, which is carried on to the
// player's x. The ground found there stays within the map's positions, and
// the player with it.
TEST_F(PlayTest, ASteepGroundCarriedFarLeftStaysWithinTheMap) {
    Start("0 button 1 7 down\n",
          AreaWithGround(100, 15, -kMaxMapCoordinate, 0,
                         {{-200, 240}, {-199, kMaxMapCoordinate}, {kMaxMapCoordinate, 0}}));
    CreatePlayerAtAreaStart(map_.get());
    Frames(10);
    ASSERT_EQ(map_->groundStart, 1);
    // Carried on, the slope would put the ground about 1.8e13 pixels up.
    EXPECT_EQ(map_->GetGroundHeight(Player()->x + 10), -kMaxMapCoordinate);
    EXPECT_EQ(Player()->y, -kMaxMapCoordinate - 20.0);
    EXPECT_EQ(Player()->gunY, -kMaxMapCoordinate - 20 - 18);
}

}  // namespace
}  // namespace brennic

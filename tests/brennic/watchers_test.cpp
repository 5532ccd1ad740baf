// Watchers, rocks, springers and wall monitors: appearing and flight,
// bouncing and breaking, the springer's jump-crouch-fire cycle and death,
// and the monitors' switch to the eye and their break-up in turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "actor_fixture.h"
#include "actors/effects/FallingObjectTask.h"
#include "actors/watchers/MonitorTask.h"
#include "actors/watchers/RockTask.h"
#include "actors/watchers/SpringerTask.h"
#include "actors/watchers/WatcherTask.h"
#include "engine/Factory.h"
#include "engine/TypeIds.h"

namespace brennic {
namespace {

using WatcherTest = brennic_test::ActorTest;

TEST_F(WatcherTest, AppearsInTenUnhittableFramesThenFliesAtThePlayer) {
    struct Case {
        int32_t row;
        double speed;
    };
    for (const Case c : {Case{0, 1.6}, Case{32, 2.0}}) {
        SCOPED_TRACE(c.row);
        WatcherTask w(MapObject{kTypeWatcher, c.row, 100, 100, 32, 32}, &map_);
        for (int i = 0; i < 10; ++i) {
            Step(w);
            EXPECT_FALSE(Hittable(w)) << "update " << i + 1;
            EXPECT_TRUE(Drawn(w));
            EXPECT_EQ(w.drawLayer, 11);
        }
        EXPECT_EQ(w.value, 1.0);  // full size, not 1.1
        EXPECT_EQ(w.brightness, 255);
        EXPECT_EQ(w.x, 100);
        Step(w);
        EXPECT_TRUE(Hittable(w));
        EXPECT_EQ(w.drawLayer, 10);
        EXPECT_NEAR(std::hypot(w.speedX, w.speedY), c.speed, 1e-9);
        // Straight at the player's centre (160, 180).
        EXPECT_NEAR(w.speedY / w.speedX, 80.0 / 60.0, 1e-9);
        const double vx = w.speedX;
        Step(w);
        EXPECT_NEAR(w.x, 100 + 2 * vx, 1e-9);  // the aim is kept
    }
}

TEST_F(WatcherTest, FastWatcherCrushedByTheRolledArmadilloDiesAStandardDeath) {
    StageSignals[0] = 110;
    StageSignals[1] = 130;  // 31.6 pixels away: within 44
    WatcherTask fast(MapObject{kTypeWatcher, 32, 100, 100, 32, 32}, &map_);
    WatcherTask slow(MapObject{kTypeWatcher, 0, 100, 100, 32, 32}, &map_);
    Step(fast);
    Step(slow);
    EXPECT_TRUE(fast.dead);
    EXPECT_FALSE(slow.dead);  // only the row-32 eye feels the signal
    const auto explosions = OfType(kTypeExplode);
    ASSERT_EQ(explosions.size(), 3u);
    EXPECT_EQ(explosions[0]->x, 84);
    EXPECT_EQ(explosions[0]->y, 84);
    EXPECT_EQ(DefeatPoints, 0);
}

TEST_F(WatcherTest, WatcherLeavesTheWindow) {
    WatcherTask w(MapObject{kTypeWatcher, 0, 100, 100, 32, 32}, &map_);
    Step(w);
    CameraX = 133;  // x < CameraX - 32
    Step(w);
    EXPECT_TRUE(w.dead);
}

TEST_F(WatcherTest, RockRollsFallsAndBouncesOffTheGround) {
    struct Case {
        int32_t parameter;
        double xSpeed;
        int maxFall;
    };
    for (const Case c : {Case{2, 2.0, 6}, Case{103, -0.5, 3}}) {
        SCOPED_TRACE(c.parameter);
        RockTask r(MapObject{kTypeRock, c.parameter, 300, 150, 32, 32}, &map_);
        EXPECT_EQ(r.value, c.xSpeed);
        EXPECT_EQ(r.maxFall, c.maxFall);
        double lowest = 0;
        int bounces = 0;
        double lastYSpeed = 0;
        for (int i = 0; i < 60; ++i) {
            Step(r);
            EXPECT_TRUE(Hittable(r));
            EXPECT_LE(r.speedX, c.maxFall + 0.2 + 1e-9);
            if (r.speedX < lastYSpeed - 1) ++bounces;
            lastYSpeed = r.speedX;
            lowest = std::max(lowest, r.y);
        }
        EXPECT_GE(bounces, 1);
        if (c.xSpeed < 0) {
            // A slow rock turns back at its bounce and bounces again only
            // 48 pixels lower (it rolls down steps, one bounce a step).
            EXPECT_EQ(r.value, 0.5);
            EXPECT_GT(r.lastBounceY, 180);
            EXPECT_EQ(bounces, 1);
        } else {
            EXPECT_EQ(r.value, 2.0);
            EXPECT_LT(lowest, 200 - 14 + 7);  // a fast one bounces at every touch
            EXPECT_GE(bounces, 2);
        }
    }
}

TEST_F(WatcherTest, RockBreaksOnceIntoSixPiecesAndVanishesAfterTwentyFourFrames) {
    REQUIRE_SAMPLE_SOUNDS();
    RockTask r(MapObject{kTypeRock, 0, 300, 100, 32, 32}, &map_);
    Step(r);
    r.life = 0;
    Step(r);
    EXPECT_TRUE(r.broken);
    EXPECT_FALSE(Drawn(r));
    EXPECT_FALSE(Hittable(r));
    ASSERT_EQ(OfType(kTypeExplode).size(), 3u);
    for (FallingObjectTask* piece : brennic_test::RawSlots(r.pieces)) {
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(Drawn(*piece));
        EXPECT_EQ(piece->drawLayer, 11);
    }
    EXPECT_EQ(r.pieces[0]->cellY, 32);
    EXPECT_GT(r.pieces[0]->speedX, 0);
    EXPECT_LT(r.pieces[1]->speedX, 0);
    const double pieceY = r.pieces[0]->y;
    int updates = 1;
    while (!r.dead && updates < 40) {
        r.life = -3;  // further hits change nothing
        Step(r);
        ++updates;
    }
    EXPECT_EQ(updates, 25);  // the breaking update, then frames 1 to 24
    EXPECT_GT(r.pieces[0]->y, pieceY);
    EXPECT_EQ(OfType(kTypeExplode).size(), 3u);
    EXPECT_EQ(DefeatPoints, 0);
    EXPECT_EQ(Played().front(), "destroy");
}

TEST_F(WatcherTest, RockSplashesAtTheWaterLine) {
    RockTask r(MapObject{kTypeRock, 0, 300, 750, 32, 32}, &map_);
    SetGround({{-1000, 900}, {2000, 900}});
    CameraY = 600;
    Step(r);  // 742 < 760 <= 762
    EXPECT_EQ(OfType(kTypeSpray).size(), 8u);
}

// Springer at x 200 with trigger distance 100, parameter 20 (x speed 2).
class SpringerTest : public brennic_test::ActorTest {
protected:
    // Steps until the state changes; the number of updates taken.
    int StepUntilState(SpringerTask& s, int state, int limit = 200) {
        int n = 0;
        while (s.state != state && n < limit) {
            Step(s);
            ++n;
        }
        return n;
    }
};

TEST_F(SpringerTest, WaitsJumpsCrouchesAndFiresALaserTowardThePlayer) {
    REQUIRE_SAMPLE_SOUNDS();
    SpringerTask s(MapObject{kTypeSpringer, 20, 200, 150, 32, 100}, &map_);
    EXPECT_EQ(s.drawLayer, 0);
    EXPECT_EQ(s.turn, 1);  // the player is to the left
    Step(s);
    EXPECT_EQ(s.state, -1);
    EXPECT_FALSE(Hittable(s));
    CameraX = 120;
    Step(s);
    EXPECT_EQ(s.state, 0);
    EXPECT_FALSE(s.active);
    EXPECT_LT(StepUntilState(s, 1), 100);
    EXPECT_TRUE(s.active);
    EXPECT_EQ(s.drawLayer, 9);
    EXPECT_EQ(s.height, 43);
    EXPECT_EQ(s.y, 200 - 43);
    EXPECT_EQ(s.hitHeight, 38);
    EXPECT_EQ(StepUntilState(s, 2), 20);  // crouches until its frame 20
    EXPECT_EQ(s.cellX, 64);
    for (int i = 0; i < 39; ++i) Step(s);
    EXPECT_TRUE(s.charging);
    EXPECT_TRUE(OfType(kTypeVLLaser).empty());
    Step(s);  // firing frame 40
    EXPECT_FALSE(s.charging);
    const auto lasers = OfType(kTypeVLLaser);
    ASSERT_EQ(lasers.size(), 1u);
    EXPECT_EQ(lasers[0]->param, -4);
    EXPECT_EQ(lasers[0]->x, static_cast<int32_t>(s.x) - 16);
    EXPECT_EQ(lasers[0]->y, static_cast<int32_t>(s.y) + 7);
    EXPECT_EQ(StepUntilState(s, 0), 32);  // frame 72: jumps at the player
    EXPECT_EQ(s.param, -2.0);
    EXPECT_NEAR(s.value, -5.0, 1e-9);
    EXPECT_EQ(s.cellX, 0);
    const auto played = Played();
    ASSERT_GE(played.size(), 2u);
    EXPECT_EQ(played[0], "bush");
    EXPECT_EQ(played[1], "laser");
}

TEST_F(SpringerTest, DestroyedWhileChargingFiresNothingAndDiesOverThreeFrames) {
    struct Case {
        int stage;
        int points;
    };
    for (const Case c : {Case{1, 200}, Case{5, 0}}) {
        SCOPED_TRACE(c.stage);
        brennic_test::ResetGameGlobals();
        map_.stageNumber = c.stage;
        CameraX = 120;
        SpringerTask s(MapObject{kTypeSpringer, 0, 200, 150, 32, 100}, &map_);
        EXPECT_EQ(s.drawLayer, c.stage == 5 ? 14 : 0);
        StepUntilState(s, 2);
        for (int i = 0; i < 20; ++i) Step(s);
        s.life = 0;
        int updates = 0;
        while (!s.dead && updates < 10) {
            Step(s);
            ++updates;
            EXPECT_FALSE(Drawn(s));
            EXPECT_FALSE(Hittable(s));
        }
        EXPECT_EQ(updates, 3);
        EXPECT_EQ(s.state, 5);
        EXPECT_TRUE(OfType(kTypeVLLaser).empty());
        EXPECT_EQ(OfType(kTypeExplode).size(), 9u);
        EXPECT_EQ(DefeatPoints, c.points);
    }
}

TEST_F(SpringerTest, StageFiveSpringerPlacedHighStartsActiveAboveTheOthers) {
    map_.stageNumber = 5;
    SpringerTask s(MapObject{kTypeSpringer, 0, 200, 20, 32, 100}, &map_);
    EXPECT_EQ(s.drawLayer, 9);
    EXPECT_EQ(s.y, 20 - 48);
    EXPECT_EQ(s.value, 0.0);
    CameraX = 120;
    Step(s);
    EXPECT_TRUE(s.active);
    EXPECT_TRUE(Hittable(s));
}

TEST_F(WatcherTest, MonitorsBreakInTheOrderOfTheirCountdownsOnceTheTowerHasSunk) {
    REQUIRE_SAMPLE_SOUNDS();
    std::vector<std::unique_ptr<MonitorTask>> monitors;
    const uint8_t countdowns[3] = {3, 1, 5};
    for (int i = 0; i < 3; ++i) {
        monitors.push_back(std::make_unique<MonitorTask>(
            MapObject{kTypeMonitor, 1, 100 + 64 * i, 40, 64, 64}, &map_));
        monitors[i]->countdown = countdowns[i];
    }
    auto stepAll = [&] {
        brennic::ClearDrawLists();
        for (auto& m : monitors) m->Update();
    };
    for (int i = 0; i < 5; ++i) stepAll();  // the tower is down: nothing breaks
    SetGround({{-1000, 200}, {1960, 200}, {1961, 40}, {1975, 40}, {1976, 200}, {3000, 200}});
    stepAll();
    stepAll();
    for (auto& m : monitors) EXPECT_FALSE(m->Broken());
    SetGround({{-1000, 200}, {3000, 200}});
    std::vector<int> order;
    for (int f = 0; f < 8; ++f) {
        stepAll();
        for (int i = 0; i < 3; ++i) {
            if (monitors[i]->Broken() && std::find(order.begin(), order.end(), i) == order.end())
                order.push_back(i);
        }
    }
    EXPECT_EQ(order, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(OfType(kTypeExplode).size(), 6u);       // two explosions each
    for (auto& m : monitors) EXPECT_TRUE(Drawn(*m));  // joins the list, draws nothing
    for (int f = 0; f < 8; ++f) stepAll();
    EXPECT_GE(OfType(kTypeSmallSmoke).size(), 3u);  // the broken screens smoke
    EXPECT_EQ(Played(), (std::vector<std::string>{"destroy", "destroy", "destroy"}));
}

// At the boss view a screen still showing bars counts down through the
// break-up too, which moves it ahead of an eye with a smaller countdown.
TEST_F(WatcherTest, BarScreensKeepCountingDownWhileTheMonitorsBreak) {
    CameraX = 1920;
    MonitorTask bars(MapObject{kTypeMonitor, 1, 1900, 40, 64, 64}, &map_);
    MonitorTask eye(MapObject{kTypeMonitor, 3, 1964, 40, 64, 64}, &map_);
    bars.countdown = 40;
    eye.countdown = 25;
    SetGround({{-1000, 200}, {1960, 200}, {1961, 40}, {1975, 40}, {1976, 200}, {3000, 200}});
    Step(bars);
    Step(eye);
    Step(bars);
    Step(eye);
    EXPECT_EQ(bars.countdown, 38);  // counting while the tower is up
    EXPECT_EQ(eye.countdown, 25);   // an eye never counts
    SetGround({{-1000, 200}, {3000, 200}});
    int barsBroke = 0, eyeBroke = 0;
    for (int f = 1; f <= 30; ++f) {
        Step(bars);
        Step(eye);
        if (barsBroke == 0 && bars.Broken()) barsBroke = f;
        if (eyeBroke == 0 && eye.Broken()) eyeBroke = f;
    }
    // The bars' countdown (38 - f) meets the break stage (f) at f = 19.
    EXPECT_EQ(barsBroke, 19);
    EXPECT_EQ(eyeBroke, 25);
    EXPECT_EQ(bars.mode, 1);
}

TEST_F(WatcherTest, MonitorSwitchesToTheEyeWhenItsCountdownRunsOutAtTheBossView) {
    MonitorTask m(MapObject{kTypeMonitor, 2, 1950, 40, 64, 64}, &map_);
    EXPECT_EQ(m.bars[0], 24);
    m.countdown = 2;
    Step(m);
    EXPECT_EQ(m.countdown, 2);  // the camera is elsewhere
    CameraX = 1920;
    Step(m);
    Step(m);
    EXPECT_EQ(m.mode, 7);
    EXPECT_GE(m.countdown, 1);
    int n = 0;
    while (m.mode == 7 && n < 20) {
        Step(m);
        ++n;
    }
    EXPECT_EQ(m.mode, 3);
    EXPECT_EQ(n, 4);  // the counter runs 2 to 6
    for (int i = 0; i < 10; ++i) Step(m);
    EXPECT_EQ(m.eyeRadius, 16);
    // The player is below and to the left: the eye looks that way.
    EXPECT_LT(m.speedX, m.x + 32);
    EXPECT_GT(m.speedY, m.y + 32);
    CameraX = 2015;
    Step(m);
    EXPECT_TRUE(m.dead);
}

// Pixels of the springer's firing pose facing left and of a monitor before
// and after it breaks, drawn from the sample sheets.
TEST_F(SpringerTest, FiringPoseDrawsMuzzleAndGlowOnTheFacingSideAndBrokenMonitorsVanish) {
    REQUIRE_SAMPLE_SOUNDS();
    const int sheet = LoadGraph("./data/graphics/springer.png");
    ASSERT_GT(sheet, 0);
    ClsDrawScreen();
    DrawGraph(0, 0, sheet, 1);
    const brennic_test::Capture ref(320, 240);
    ASSERT_TRUE(ref.ok());
    ASSERT_NE(ref.at(96 + 13, 2), 0u);

    SpringerTask s(MapObject{kTypeSpringer, 0, 200, 100, 32, 100}, &map_);
    s.graph = sheet;
    s.cellX = 64;
    s.turn = 1;
    s.charging = 1;
    s.frame = 2;  // glow radius 6
    ClsDrawScreen();
    s.Draw();
    const brennic_test::Capture shot(320, 240);
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.at(200 - 16 + 2, 100 + 2),
              ref.at(96 + 13, 2));  // mirrored muzzle, left of the body
    EXPECT_EQ(shot.at(200 - 8, 100 + 9), GetColor(231, 99, 165));  // the glow
    EXPECT_EQ(shot.at(200 + 40, 100 + 9), 0u);                     // nothing on the far side
    DeleteGraph(sheet);

    MonitorTask m(MapObject{kTypeMonitor, 3, 100, 40, 64, 64}, &map_);
    m.graph = LoadGraph("./data/graphics/monitor.png");
    Step(m);
    ClsDrawScreen();
    m.Draw();
    EXPECT_NE(brennic_test::Capture(320, 240).at(100 + 2, 40 + 2), 0u);
    m.breakStage = static_cast<uint8_t>(m.countdown + 1);
    ClsDrawScreen();
    m.Draw();
    EXPECT_EQ(brennic_test::Capture(320, 240).at(100 + 2, 40 + 2), 0u);
    DeleteGraph(m.graph);
}

}  // namespace
}  // namespace brennic

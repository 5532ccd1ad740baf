// Ground troops, walkers and doors: deaths, hit feedback, walking rules and
// the spawners.
#include <gtest/gtest.h>

#include <memory>

#include "actor_fixture.h"
#include "actors/ActorHelpers.h"
#include "actors/troops/AdvancedSoldierTask.h"
#include "actors/troops/ChromeRedTask.h"
#include "actors/troops/SoldierDoorTask.h"
#include "actors/troops/SoldierMakerTask.h"
#include "actors/troops/SoldierTask.h"
#include "engine/Factory.h"
#include "engine/TypeIds.h"

namespace brennic {
namespace {

using brennic_test::ActorTest;
using TroopTest = ActorTest;

// Lets the soldier walk one frame before setting life to 0, so the death frame starts from x
// 102.2; the explosions sit at the centre minus 16: x 102.2 + 16 - 16, cut to 102, and y 160 + 20
// - 16 = 164.
TEST_F(TroopTest, SoldierStandardDeathAtItsCentreWithoutPoints) {
    REQUIRE_SAMPLE_SOUNDS();
    SoldierTask s(MapObject{kTypeSoldier, 0, 100, 160, 32, 40}, &map_);
    Step(s);
    EXPECT_TRUE(Hittable(s));
    // Setting life straight to 0 runs the death path on the next Step without a shot; that frame
    // it should still be drawn but already out of the hit list.
    s.life = 0;
    Step(s);
    EXPECT_TRUE(s.dead);
    EXPECT_TRUE(Drawn(s));  // drawn once more
    EXPECT_FALSE(Hittable(s));
    const auto explosions = OfType(kTypeExplode);
    ASSERT_EQ(explosions.size(), 3u);
    for (Character* e : explosions) {
        EXPECT_EQ(e->drawLayer, 15);
        // Centre minus 16, before it moved this frame (it walked right to 102.2).
        EXPECT_EQ(e->x, 102);
        EXPECT_EQ(e->y, 160 + 20 - 16);
    }
    // A plain soldier's death leaves DefeatPoints at 0, unlike the advanced soldier below, which
    // adds 300.
    EXPECT_EQ(DefeatPoints, 0);
    EXPECT_EQ(Played(), std::vector<std::string>{"destroy"});
}

TEST_F(TroopTest, AdvancedSoldierDiesOverThreeFramesForThreeHundredPoints) {
    REQUIRE_SAMPLE_SOUNDS();
    AdvancedSoldierTask a(MapObject{kTypeAdvancedSoldier, 0, 100, 150, 24, 42}, &map_);
    // With the camera at 125 and the soldier at x 100, the first Step moves it to state 1 on draw
    // layer 9.
    CameraX = 125;  // the view has passed it: it shows itself and runs
    Step(a);
    EXPECT_EQ(a.state, 1);
    EXPECT_EQ(a.drawLayer, 9);
    EXPECT_TRUE(Drawn(a));
    EXPECT_TRUE(Hittable(a));
    a.life = 0;
    int frames = 0;
    // The 10-frame cap stops the loop if the death never finishes; three frames at three
    // explosions each gives the nine counted below.
    while (!a.dead && frames < 10) {
        Step(a);
        ++frames;
        EXPECT_FALSE(Drawn(a));
        EXPECT_FALSE(Hittable(a));
    }
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(a.state, 5);
    EXPECT_EQ(DefeatPoints, 300);
    EXPECT_EQ(OfType(kTypeExplode).size(), 9u);
    // The life lost in the killing frame also counts as a hard hit.
    EXPECT_EQ(Played(), (std::vector<std::string>{"destroy", "hit2"}));
}

TEST_F(TroopTest, HitFeedbackPlaysByFlashOnEvenFramesAndTintsTheSprite) {
    REQUIRE_SAMPLE_SOUNDS();
    AdvancedSoldierTask a(MapObject{kTypeAdvancedSoldier, 0, 100, 150, 24, 42}, &map_);
    a.graph = LoadGraph("./data/graphics/gamma.png");
    ASSERT_GT(a.graph, 0);
    CameraX = 125;
    Step(a);  // frame 0: shows itself
    // Frame 1 (odd): a hit plays nothing but still tints.
    a.life -= 1;
    Step(a);
    EXPECT_EQ(a.flash, 1);
    a.life -= 1;  // frame 2: one hit, "hit"
    Step(a);
    a.life -= 3;  // frame 3: odd, silent
    Step(a);
    a.life -= 2;  // frame 4: two hits, "hit2"
    Step(a);
    EXPECT_EQ(a.flash, 2);
    // A frame with no life lost brings flash back to 0.
    a.life -= 0;
    Step(a);
    EXPECT_EQ(a.flash, 0);

    // The tint: green and blue scaled by (223 - 80 f) / 255, red kept.
    const int sx = static_cast<int>(a.x) - CameraX + 12, sy = static_cast<int>(a.y) - CameraY + 20;
    // Clears the screen, sets flash and draws, so each capture shows only this sprite at that
    // flash value.
    auto drawn = [&](uint8_t flash) {
        ClsDrawScreen();
        a.flash = flash;
        a.Draw();
        return brennic_test::Capture(320, 240).at(sx, sy);
    };
    // With f = 1, green and blue are scaled by (223 - 80) / 255 = 143/255; with f = 3, 223 - 240
    // is negative and clamps to 0, so only the upper bytes remain.
    const uint32_t plain = drawn(0), once = drawn(1), hard = drawn(3);
    ASSERT_NE(plain, 0u);
    EXPECT_EQ(once >> 16, plain >> 16);
    EXPECT_NEAR(static_cast<int>((once >> 8) & 0xff),
                static_cast<int>(((plain >> 8) & 0xff) * 143 / 255), 2);
    EXPECT_NEAR(static_cast<int>(once & 0xff), static_cast<int>((plain & 0xff) * 143 / 255), 2);
    EXPECT_EQ(hard & 0xffff, 0u);  // 223 - 240 clamps to 0
    // A plain draw after the tinted ones matches the first, which shows the tint does not carry
    // over to later draws.
    EXPECT_EQ(drawn(0), plain);    // brightness put back
    DeleteGraph(a.graph);
    EXPECT_EQ(Played(), (std::vector<std::string>{"hit", "hit2"}));
}

TEST_F(TroopTest, SoldierTurnsAtAStepFallsOffALedgeAndWalksFloorLines) {
    // Flat ground at 200 up to x 300, a 10-pixel step up, then flat.
    SetGround({{-1000, 200}, {300, 200}, {301, 190}, {2000, 190}});
    PlayerPosition.x = 1000;
    SoldierTask s(MapObject{kTypeSoldier, 0, 240, 160, 32, 40}, &map_);
    EXPECT_DOUBLE_EQ(s.value, 2.2);
    // Stops once value is no longer positive, at most 40 frames; from x 240 at 2.2 a frame, the
    // soldier reaches the step at x 300 and turns back.
    for (int i = 0; i < 40 && s.value > 0; ++i) Step(s);
    EXPECT_DOUBLE_EQ(s.value, -2.2);
    EXPECT_TRUE(s.turn);
    EXPECT_DOUBLE_EQ(s.y, 160);

    // A ledge: it falls with gravity 0.2 and keeps walking.
    SetGround({{-1000, 200}, {300, 200}, {301, 230}, {2000, 230}});
    // Starts at x 268, near the edge where the ground drops to 230; it lands at 230 - 40 = 190 and
    // keeps its rightward 2.2.
    SoldierTask f(MapObject{kTypeSoldier, 0, 268, 160, 32, 40}, &map_);
    double lastY = f.y;
    int falling = 0;
    for (int i = 0; i < 30; ++i) {
        Step(f);
        if (f.y > lastY) ++falling;
        lastY = f.y;
    }
    EXPECT_GT(falling, 3);
    EXPECT_DOUBLE_EQ(f.y, 190);  // landed on the lower ground
    EXPECT_DOUBLE_EQ(f.value, 2.2);

    // Standing on a floor line above the ground.
    SetGround({{-1000, 200}, {2000, 200}});
    // A floor line at height 120 holds a 40-tall soldier at y 80, above the ground at 200.
    map_.floorLines[0] = FloorLine{0, 120, 400, 120};
    map_.floorLineCount = 1;
    SoldierTask on(MapObject{kTypeSoldier, 0, 100, 80, 32, 40}, &map_);
    for (int i = 0; i < 10; ++i) Step(on);
    EXPECT_DOUBLE_EQ(on.y, 80);
    EXPECT_EQ(on.floorIndex, -1);  // cleared at the end of each update
}

TEST_F(TroopTest, RandomSpeedSoldierTakesFullSpeedOnLanding) {
    for (int i = 0; i < 8; ++i) {
        // Kind 2 starts with a random speed between -2.2 and 2.2; the 1e-9 margins allow for
        // floating-point rounding.
        SoldierTask s(MapObject{kTypeSoldier, 2, 100, 100, 32, 40}, &map_);
        EXPECT_GE(s.value, -2.2 - 1e-9);
        EXPECT_LE(s.value, 2.2 + 1e-9);
        while (s.param == 2) Step(s);
        EXPECT_DOUBLE_EQ(std::abs(s.value), 2.2);
        EXPECT_DOUBLE_EQ(s.y, 160);
    }
}

TEST_F(TroopTest, LeapingSoldierRisesThenWalks) {
    // Kind 1 starts with an upward speed between 1.5 and 3.0.
    SoldierTask s(MapObject{kTypeSoldier, 1, 100, 150, 32, 40}, &map_);
    EXPECT_GE(s.speedY, 1.5 - 1e-9);
    EXPECT_LE(s.speedY, 3.0 + 1e-9);
    int n = 0;
    while (s.param != 0 && n < 200) {
        Step(s);
        ++n;
        if (s.param != 0) {
            // While still in the air, only cells 96 and 128 are allowed.
            EXPECT_TRUE(s.cellX == 96 || s.cellX == 128);
        }
    }
    EXPECT_LT(s.y - CameraY, 40);
    EXPECT_DOUBLE_EQ(std::abs(s.value), 2.2);
}

TEST_F(TroopTest, DoorOpensAndReleasesExactlyOneMaker) {
    // The second field, 200, reappears below as the maker's param 230, which is 200 + 30.
    SoldierDoorTask door(MapObject{kTypeSoldierDoor, 200, 150, 128, 48, 64}, &map_);
    EXPECT_EQ(door.drawLayer, 16);
    std::vector<int> cells;
    for (int f = 0; f < 120; ++f) {
        Step(door);
        EXPECT_TRUE(Drawn(door));
        EXPECT_FALSE(Hittable(door));
        // Records a cell only when it changes, so the list holds the three opening frames in
        // order.
        if (cells.empty() || cells.back() != door.cellX) cells.push_back(door.cellX);
    }
    EXPECT_EQ(cells, (std::vector<int>{48, 96, 144}));
    const auto makers = OfType(kTypeSoldierMaker);
    ASSERT_EQ(makers.size(), 1u);
    const auto* maker = static_cast<SoldierMakerTask*>(makers[0]);
    // The maker sits 8 pixels right of and 16 above the door's corner (150 + 8, 128 + 16).
    EXPECT_EQ(maker->x, 158);
    EXPECT_EQ(maker->y, 144);
    EXPECT_EQ(maker->param, 230);
    EXPECT_EQ(maker->soldierRecord.type, 5);
    EXPECT_EQ(maker->soldierRecord.parameter, 0);
    EXPECT_EQ(maker->width, 2);
    // Moving the camera to 231, just past the maker's 230, should end the door.
    CameraX = 231;
    Step(door);
    EXPECT_TRUE(door.dead);
}

TEST_F(TroopTest, GateReleasesEightNautilusesThenCloses) {
    // A record of size 64 by 48 with value 300 plays the gate that releases nautiluses; value
    // counts them.
    SoldierDoorTask gate(MapObject{kTypeSoldierDoor, 300, 100, 100, 64, 48}, &map_);
    for (int f = 0; f < 100; ++f) Step(gate);
    EXPECT_EQ(gate.value, 8);
    EXPECT_EQ(gate.cellX, 0);  // closed again (the view is above 152)
    EXPECT_EQ(gate.cellY, 0);
}

TEST_F(TroopTest, MakerSpawnsSoldiersOnlyBelowFiveHundredTasks) {
    // Param 9999 is the camera x past which the maker ends; see the check at 10000 below.
    auto* maker = CreateMapObjectTask(&map_, MapObject{kTypeSoldierMaker, 9999, 100, 150, 1, 1});
    ASSERT_NE(maker, nullptr);
    for (int f = 0; f < 60; ++f) maker->Update();
    const auto soldiers = OfType(kTypeSoldier);
    EXPECT_GE(soldiers.size(), 3u);
    EXPECT_LE(soldiers.size(), 10u);
    for (Character* s : soldiers) {
        // Soldiers appear only at x -48 or 336 and use the random-speed kind 2.
        EXPECT_TRUE(s->x == -48 || s->x == 336) << s->x;
        EXPECT_EQ(s->y, 160);
        EXPECT_EQ(static_cast<SoldierTask*>(s)->param, 2);
    }

    while (TaskList.count < 500) TaskList.Append(new brennic_test::ProbeTask("filler"));
    for (int f = 0; f < 60; ++f) maker->Update();
    EXPECT_EQ(TaskList.count, 500);
    EXPECT_FALSE(maker->dead);
    CameraX = 10000;
    maker->Update();
    EXPECT_TRUE(maker->dead);
}

TEST_F(TroopTest, ChromeMakersChainAndChromesBounceLeft) {
    auto* single = CreateMapObjectTask(&map_, MapObject{kTypeChromeRedMaker, 0, 200, 200, 32, 32});
    ASSERT_NE(single, nullptr);
    // Param 0 makes one chrome and no further maker.
    single->Update();
    EXPECT_EQ(OfType(kTypeChromeRedMaker).size(), 1u);
    EXPECT_EQ(OfType(kTypeChromeRed).size(), 1u);
    TaskList.DeleteAll();

    CreateMapObjectTask(&map_, MapObject{kTypeChromeRedMaker, 2, 200, 200, 32, 32});
    // Param 2 chains two more makers, each 64 pixels right of the one before it: 200, 264, 328.
    TaskList.UpdateAll();  // each maker's first update lays the next
    const auto makers = OfType(kTypeChromeRedMaker);
    ASSERT_EQ(makers.size(), 3u);
    EXPECT_EQ(makers[1]->x, 264);
    EXPECT_EQ(makers[2]->x, 328);

    ChromeRedTask chrome(MapObject{kTypeChromeRed, 0, 200, 168, 32, 32}, &map_);
    // Starts just below its bounce point so the first Step bounces it: y becomes 188, param -1 and
    // value -5.
    chrome.y = 188.5;
    Step(chrome);
    EXPECT_DOUBLE_EQ(chrome.y, 188);  // bounced off the ground at 200
    EXPECT_DOUBLE_EQ(chrome.param, -1);
    EXPECT_DOUBLE_EQ(chrome.value, -5);
    EXPECT_TRUE(Hittable(chrome));
    for (int i = 0; i < 40; ++i) Step(chrome);
    EXPECT_LT(chrome.x, 200);
    // After 40 frames it has moved left, and speedX has not gone below -2π.
    EXPECT_GE(chrome.speedX, -2 * 3.14159265358979323846);
    chrome.life = 0;
    Step(chrome);
    EXPECT_TRUE(chrome.dead);
    EXPECT_TRUE(Drawn(chrome));
    EXPECT_FALSE(Hittable(chrome));
    EXPECT_EQ(OfType(kTypeExplode).size(), 3u);
}

TEST_F(TroopTest, AdvancedSoldierJumpsOnceWhenHurtAndDiesIfItSinks) {
    AdvancedSoldierTask a(MapObject{kTypeAdvancedSoldier, 0, 100, 150, 24, 42}, &map_);
    CameraX = 125;
    PlayerPosition.x = 1000;
    Step(a);
    // Dropping life to 30 is treated as a hurt: the soldier jumps (state 2), sets jumped and
    // changes its hit shape to 8.
    a.life = 30;
    Step(a);
    EXPECT_EQ(a.state, 2);
    EXPECT_EQ(a.jumped, 1);
    EXPECT_EQ(a.hitShape, 8);
    int n = 0;
    while (a.state == 2 && n < 200) {
        Step(a);
        ++n;
    }
    EXPECT_EQ(a.state, 1);
    EXPECT_DOUBLE_EQ(a.speedX, 3.2);
    // Another hurt after landing does not jump again, because jumped stays set.
    a.life = 10;
    for (int i = 0; i < 5; ++i) Step(a);
    EXPECT_EQ(a.state, 1);  // never jumps again

    // Its middle under the ground during a jump: life 0, then it dies.
    AdvancedSoldierTask b(MapObject{kTypeAdvancedSoldier, 0, 100, 150, 24, 42}, &map_);
    Step(b);
    Step(b);
    b.life = 30;
    Step(b);
    ASSERT_EQ(b.state, 2);
    // y 190 puts its middle under the ground during the jump, so this Step sets life to 0 and the
    // next one starts the death, state 5.
    b.y = 190;
    Step(b);
    EXPECT_EQ(b.life, 0);
    Step(b);
    EXPECT_EQ(b.state, 5);
}

}  // namespace
}  // namespace brennic

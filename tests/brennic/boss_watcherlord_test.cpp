// The watcher lord: its gates alone and in the towers, the towers rising
// and sinking with their ground points, the eye opening, its death and the
// area ending when the towers are down.
#include <gtest/gtest.h>

#include <vector>

#include "actor_fixture.h"
#include "actors/bosses/watcherlord/GateTowerTask.h"
#include "actors/bosses/watcherlord/WatcherGateTask.h"
#include "actors/bosses/watcherlord/WatcherLordTask.h"
#include "engine/TypeIds.h"

namespace brennic {
namespace {

class WatcherLordTest : public brennic_test::ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        // Points 5 and 8 are the tower tops; the floor is at 192.
        map_.Current().ground = {{0, 192},    {500, 192},  {1000, 192}, {1500, 192}, {1900, 192},
                                 {1968, 192}, {2100, 192}, {2150, 192}, {2192, 192}, {4000, 192}};
        CameraX = 1900;
    }
    WatcherLordTask* SpawnLord() {
        return static_cast<WatcherLordTask*>(Spawn(kTypeWatcherLord, 0, 2016, 0, 128, 72));
    }
    // Steps until the lord reaches the state (at most limit frames); the
    // number of frames stepped.
    int StepUntil(WatcherLordTask* lord, int state, int limit = 400) {
        int n = 0;
        while (lord->state != state && n < limit) {
            Step();
            ++n;
        }
        return n;
    }
};

TEST_F(WatcherLordTest, GateVariantsOpenInThreeStepsAndReleaseEvery16Frames) {
    struct Case {
        int parameter;
        int cellRow;
        int watcherRow;
        double trigger;
        bool selfDrawn;
        int openedAfter;  // updates until fully open
    };
    const Case cases[] = {
        {200, 0, 0, 200, true, 7},    // frames 0, 3, 6
        {720, 0, 32, 720, false, 0},  // open from the start, never drawn
        {1200, 64, 32, 200, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        brennic_test::ResetGameGlobals();
        CameraX = 0;
        auto* gate =
            static_cast<WatcherGateTask*>(Spawn(kTypeWatcherGate, c.parameter, 100, 60, 32, 32));
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(gate->cellY, c.cellRow);
        EXPECT_EQ(gate->param, c.trigger);
        EXPECT_EQ(gate->watcherRecord.type, kTypeWatcher);
        EXPECT_EQ(gate->watcherRecord.parameter, c.watcherRow);
        EXPECT_EQ(gate->watcherRecord.x, 116);
        EXPECT_EQ(gate->watcherRecord.y, 76);
        int updates = 0;
        while (gate->cellX < 96 && updates < 20) {
            Step();
            ++updates;
        }
        EXPECT_EQ(updates, c.openedAfter);
        EXPECT_EQ(InDrawList(gate), c.selfDrawn && updates > 0);
        // 64 more frames: a watcher on each frame that is a multiple of 16.
        int released = 0;
        for (int i = 0; i < 64; ++i) {
            Step();
            for (Character* w : OfType(kTypeWatcher)) released += w->frame == 1;  // new this frame
        }
        EXPECT_EQ(released, 4);
        for (Character* w : OfType(kTypeWatcher)) EXPECT_EQ(w->cellY, c.watcherRow);
        // The row-64 gate hides once open but goes on releasing.
        EXPECT_EQ(gate->drawLayer, c.cellRow == 64 ? 0 : 16);
        EXPECT_FALSE(InHitList(gate));
    }
}

TEST_F(WatcherLordTest, GateWaitsForTheViewAndLeavesBehindIt) {
    CameraX = 0;
    auto* gate = static_cast<WatcherGateTask*>(Spawn(kTypeWatcherGate, 200, 400, 60, 32, 32));
    Step(30);
    EXPECT_EQ(gate->cellX, 0);  // 400 - 0 is not within 200
    EXPECT_EQ(Count(kTypeWatcher), 0);
    CameraX = 201;
    Step(7);
    EXPECT_EQ(gate->cellX, 96);
    CameraX = 497;  // 400 + 32 - 497 = -65
    Step();
    EXPECT_TRUE(gate->dead);
}

TEST_F(WatcherLordTest, TowersRiseOnlyOnceTheCameraIsNearAndCarryTheGround) {
    CameraX = 1879;
    WatcherLordTask* lord = SpawnLord();
    ASSERT_NE(lord, nullptr);
    Step(20);
    ASSERT_NE(lord->leftTower, nullptr);
    EXPECT_EQ(lord->leftTower->y, 192);  // not yet
    EXPECT_EQ(lord->state, 0);

    CameraX = 1880;
    Step(10);
    EXPECT_EQ(lord->leftTower->y, 162);
    EXPECT_EQ(map_.Current().ground[5].x, 1968);  // tower x + 48
    EXPECT_EQ(map_.Current().ground[5].y, 154);
    EXPECT_EQ(map_.Current().ground[8].x, 2192);  // tower x
    EXPECT_EQ(map_.Current().ground[8].y, 154);
    EXPECT_TRUE(InDrawList(lord->leftTower.get()));

    // 48 rises of 3 to y 48, then the gates are built in the next update.
    Step(38);
    EXPECT_EQ(lord->leftTower->y, 48);
    EXPECT_EQ(lord->leftTower->state, 0);
    EXPECT_EQ(map_.Current().ground[5].y, 40);
    Step();
    EXPECT_EQ(lord->leftTower->state, 1);
    EXPECT_EQ(lord->rightTower->state, 1);
    ASSERT_NE(lord->leftTower->gates[3], nullptr);
    EXPECT_EQ(lord->leftTower->gates[3]->x, 1928);
    EXPECT_EQ(lord->leftTower->gates[3]->y, 56 + 48 * 3);
    EXPECT_EQ(lord->leftTower->gates[3]->type, kTypeWatcherGate);
}

TEST_F(WatcherLordTest, EyeOpensBeforeItCanBeHitAndTowerGatesReleasePlainWatchers) {
    WatcherLordTask* lord = SpawnLord();
    StepUntil(lord, 1);
    ASSERT_EQ(lord->state, 1);
    int updates = 0;
    while (lord->cellX < 80 && updates < 30) {
        EXPECT_FALSE(InHitList(lord));
        Step();
        ++updates;
    }
    EXPECT_LE(updates, 16);
    EXPECT_TRUE(InHitList(lord));
    EXPECT_EQ(lord->hitShape, 8);
    EXPECT_EQ(lord->hitWidth, 20);

    // Eight gates open at once (their trigger is wider than the view) and
    // each releases a watcher every 16 frames.
    Step(40);
    const auto watchers = OfType(kTypeWatcher);
    EXPECT_GE(watchers.size(), 16u);
    for (Character* w : watchers) EXPECT_EQ(w->cellY, 0);
    // The tower draws them.
    for (WatcherGateTask* g : brennic_test::RawSlots(lord->leftTower->gates))
        EXPECT_FALSE(InDrawList(g));
}

TEST_F(WatcherLordTest, DestroyedEyeClosesGatesSinksTowersAndEndsTheAreaWhenTheyAreDown) {
    WatcherLordTask* lord = SpawnLord();
    StepUntil(lord, 1);
    Step(16);
    ASSERT_EQ(lord->cellX, 80);
    lord->life = 0;
    Step();
    EXPECT_EQ(lord->state, 2);
    EXPECT_EQ(DefeatPoints, 2000);
    EXPECT_EQ(lord->leftTower->state, 2);
    EXPECT_EQ(lord->rightTower->state, 2);

    // Gates close one step on frames where frame mod 4 = 2: at most 12 frames.
    int closing = 0;
    while (lord->leftTower->state == 2 && closing < 20) {
        Step();
        ++closing;
    }
    EXPECT_LE(closing, 12);
    EXPECT_EQ(lord->leftTower->state, 3);
    for (WatcherGateTask* g : brennic_test::RawSlots(lord->leftTower->gates))
        EXPECT_EQ(g->cellX, 0);

    // The eye keeps bursting while the towers sink (2 per frame from 48 to
    // 192); the area is asked to end when the first tower is down.
    int sinking = 0;
    while (!AreaChangeRequest && sinking < 200) {
        EXPECT_FALSE(lord->dead);
        Step();
        ++sinking;
    }
    EXPECT_EQ(sinking, 73);  // 72 sinking steps, then the request
    EXPECT_EQ(lord->leftTower->y, 192);
    EXPECT_EQ(map_.Current().ground[5].y, 192);
    EXPECT_GT(Count(kTypeExplode), 0);
    // In that frame the ground left of the eye is back at 192: it is gone.
    EXPECT_TRUE(lord->dead);
    EXPECT_EQ(DefeatPoints, 2000);
    EXPECT_PLAYED_MORE_THAN(Played("destroy"), 10);
}

TEST_F(WatcherLordTest, HitFlashSoundsOnEvenFrames) {
    WatcherLordTask* lord = SpawnLord();
    StepUntil(lord, 1);
    Step(16);
    int hits = 0;
    for (int i = 0; i < 4; ++i) {
        lord->life -= 1;
        Step();
        if (lord->flash == 1) ++hits;
    }
    EXPECT_EQ(hits, 4);
    EXPECT_EQ(lord->life, 256);
    EXPECT_PLAYED(Played("hit"), 2);
}

}  // namespace
}  // namespace brennic

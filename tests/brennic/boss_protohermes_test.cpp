// The serpent boss: the stage-2 head with its body chain (entrance, fight
// start, shedding the body, defeat and the stage result), the two stage-5
// heads taking turns, the body's fire and its motion modes, and the shots.
#include <cmath>
#include <vector>

#include "actor_fixture.h"
#include "actors/bosses/protohermes/HermesBigCannonEffectTask.h"
#include "actors/bosses/protohermes/HermesBigCannonTask.h"
#include "actors/bosses/protohermes/HermesBodyTask.h"
#include "actors/bosses/protohermes/HermesEyeTask.h"
#include "actors/bosses/protohermes/HermesHeadTask.h"
#include "actors/bosses/protohermes/HermesSpreaderTask.h"
#include "common/Geometry.h"
#include "engine/TypeIds.h"
#include "test_math.h"

namespace brennic {
namespace {

using brennic_test::ActorWorld;

using test_common::kPi;

// Follows each next link from first until it is null and returns the segments in chain order, so
// index 0 is the segment passed in and a null start gives an empty vector; the pointers stay owned
// by the chain.
std::vector<HermesBodyTask*> Chain(HermesBodyTask* first) {
    std::vector<HermesBodyTask*> out;
    for (HermesBodyTask* s = first; s != nullptr; s = s->next.get()) out.push_back(s);
    return out;
}

TEST(HermesSector, AngleToCell) {
    // Angles are listed in degrees and converted to radians for SectorOf, and centre is compared
    // back in radians; in this table a negative angle sets mirrored only for steps 1 to 3, and
    // 170, 180 and -180 all fall back to step 0 with centre 0.
    struct Case {
        double degrees;
        int step;
        int mirrored;
        double centre;
    } cases[] = {
        {0, 0, 0, 0},     {-20, 0, 0, 0},    {30, 1, 0, 45},   {-45, 1, 1, -45},
        {90, 2, 0, 90},   {-100, 2, 1, -90}, {135, 3, 0, 135}, {-140, 3, 1, -135},
        {157, 3, 0, 135}, {170, 0, 0, 0},    {180, 0, 0, 0},   {-180, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const HermesSector s = SectorOf(c.degrees * kPi / 180.0);
        EXPECT_EQ(s.step, c.step) << c.degrees;
        EXPECT_EQ(s.mirrored, c.mirrored) << c.degrees;
        EXPECT_NEAR(s.centre, c.centre * kPi / 180.0, 1e-12) << c.degrees;
    }
}

// Stage-2 arena, 20 cells wide and 130 tall, with the player parked at (150, 150) so its position
// stays fixed across steps.
class HermesStage2 : public ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        map_.stageNumber = 2;
        map_.Current().width = 20;
        map_.Current().height = 130;  // the camera's bottom is (130 - 15) x 16
        PlayerPosition = DoublePair{150, 150};
    }
    // 115 * 16 = 1840, the camera Y that the fight-start checks need.
    static constexpr int kBottom = (130 - 15) * 16;

    HermesHeadTask* SpawnHead() {
        return static_cast<HermesHeadTask*>(Spawn(kTypeHermesHead, 0, 160, 0, 64, 64));
    }
    // Runs the entrance to the first frame of the fight (state 3).
    HermesHeadTask* HeadInFight() {
        HermesHeadTask* head = SpawnHead();
        // The 400-step cap keeps a head that never reaches state 2 from hanging the test; moving
        // the camera to kBottom and taking one more step then enters state 3.
        for (int i = 0; i < 400 && head->state != 2; ++i) Step();
        CameraY = kBottom;
        Step();
        return head;
    }
};

TEST_F(HermesStage2, EntranceBuildsTheChainFallsAndWaitsBlack) {
    HermesHeadTask* head = SpawnHead();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->life, 2950);
    EXPECT_EQ(head->state, -1);
    // The first update builds the chain: 16 segments in all.
    Step();
    const std::vector<HermesBodyTask*> chain = Chain(head->body.get());
    ASSERT_EQ(chain.size(), 16u);
    for (size_t i = 0; i < chain.size(); ++i) {
        // Segment indices start at 1, so chain[i] carries index i + 1.
        EXPECT_EQ(chain[i]->index, i + 1);
        // Only the last segment, index 16, uses cellY 96; every other segment uses 64.
        EXPECT_EQ(chain[i]->cellY, i + 1 == 16 ? 96 : 64);
        EXPECT_EQ(chain[i]->brightness, 0);
        EXPECT_TRUE(chain[i]->shotProof);
        if (i > 0) {
            // Each segment sits 22 px above the one before it, so the chain hangs upward from the
            // head.
            EXPECT_DOUBLE_EQ(chain[i - 1]->screenY - chain[i]->screenY, 22.0);
        }
    }
    EXPECT_EQ(head->state, 0);
    // Counting back the fall of 5, the head started at screenY -32.
    EXPECT_DOUBLE_EQ(head->screenY, -27.0);  // one fall of 5

    int eyeFlashes = 0;
    int hittableFrames = 0;
    // The frames of the fall are counted as well, because the head must never be hittable at any
    // point before the fight.
    for (int i = 0; i < 200 && head->state != 2; ++i) {
        Step();
        hittableFrames += InHitList(head) ? 1 : 0;
    }
    ASSERT_EQ(head->state, 2);
    EXPECT_LT(head->screenY, 64);
    for (int i = 0; i < 30; ++i) {
        Step();
        hittableFrames += InHitList(head) ? 1 : 0;
        // This is reassigned on every step, so it holds the eye count after the last of the 30
        // steps rather than a running total.
        eyeFlashes = Count(kTypeHermesEye);
    }
    EXPECT_EQ(eyeFlashes, 1);
    EXPECT_EQ(hittableFrames, 0);
    EXPECT_EQ(head->drawLayer, 24);
    for (HermesBodyTask* s : Chain(head->body.get())) EXPECT_FALSE(InHitList(s));

    // From t 61 the camera runs down the shaft and the head sways after it.
    Step(40);
    EXPECT_EQ(head->bodyMode, 1);
    EXPECT_GT(head->vy(), 0.0);

    // The camera at the bottom starts the fight.
    TimeBonus = 1000;
    CameraY = kBottom;
    Step();
    EXPECT_EQ(head->state, 3);
    EXPECT_EQ(head->drawLayer, 12);
    EXPECT_DOUBLE_EQ(head->x, 26.0);
    EXPECT_DOUBLE_EQ(head->screenY, 236.0);  // 240, then up by 4
    EXPECT_EQ(head->bodyMode, 0);
    EXPECT_EQ(TimeBonus, 37000);
    for (HermesBodyTask* s : Chain(head->body.get())) EXPECT_EQ(s->brightness, 255);
    Step();
    // The head enters the hit list only on the step after the fight starts, not on the step that
    // starts it.
    EXPECT_TRUE(InHitList(head));
}

TEST_F(HermesStage2, ShedsTheBodyAt1100AndTheChainIsFreed) {
    HermesHeadTask* head = HeadInFight();
    ASSERT_EQ(head->state, 3);
    // Life and previousLife are set to the same value; at 1100, one step moves the head to state
    // 12 and sets every segment's life to 0.
    head->life = 1100;
    head->previousLife = 1100;
    Step();
    EXPECT_EQ(head->state, 12);
    for (HermesBodyTask* s : Chain(head->body.get())) EXPECT_EQ(s->life, 0);
    // Explosions every 12 frames while it writhes, then the body falls away.
    for (int i = 0; i < 200 && head->state == 12; ++i) Step();
    EXPECT_EQ(head->state, 13);
    EXPECT_EQ(head->bodyMode, 3);
    EXPECT_GT(Count(kTypeExplode), 0);
    // The 400-step cap bounds the wait for the head to release its body pointer.
    for (int i = 0; i < 400 && head->body != nullptr; ++i) Step();
    EXPECT_EQ(head->body, nullptr);  // deleted once, never touched again
    Step(3);
    // It rises to the top row and starts the top attack.
    for (int i = 0; i < 200 && head->state == 13; ++i) Step();
    EXPECT_EQ(head->state, 14);
    // At the top row the head sits at screenY 16, faces angle pi and begins charging.
    EXPECT_DOUBLE_EQ(head->screenY, 16.0);
    EXPECT_DOUBLE_EQ(head->angle(), kPi);
    EXPECT_EQ(head->charging, 1);
}

TEST_F(HermesStage2, TopAttackSweepsTurnsDescendsAndFiresLasers) {
    HermesHeadTask* head = HeadInFight();
    head->life = 1000;
    head->previousLife = 1000;
    // Life 1000 is below the shedding point, so the head goes through states 12 and 13 into the
    // top attack; the loop allows 2000 steps for that.
    for (int i = 0; i < 2000 && head->state != 14; ++i) Step();
    ASSERT_EQ(head->state, 14);
    std::vector<int> seen;
    int cannons = 0;
    int lasers = 0;
    // The loop stops once the recorded states have returned to 14 after at least one other state,
    // which is one full cycle of the top attack.
    for (int i = 0; i < 2000 && !(seen.size() > 1 && seen.back() == 14); ++i) {
        const int before = Count(kTypeHermesBigCannon);
        Step();
        // This counts the steps on which the cannon count rose, not the cannons themselves.
        cannons += Count(kTypeHermesBigCannon) > before ? 1 : 0;
        // Only changes of state are recorded, so a state held for many frames appears once.
        if (seen.empty() || seen.back() != head->state) seen.push_back(head->state);
        // Lasers are counted by type over the whole task list, and only on frame 21 of state 19.
        if (head->state == 19 && head->frame == 21) {
            for (int k = 0; k < TaskList.count; ++k)
                lasers += TaskList[k]->type == kTypeVLLaser ? 1 : 0;
        }
        if (head->state == 19) {
            // Throughout state 19 the head points 135 degrees to one side or the other.
            EXPECT_DOUBLE_EQ(std::fabs(head->angle()), 135 * kPi / 180);
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{14, 15, 16, 17, 18, 19, 20, 14}));
    EXPECT_GT(cannons, 0);
    // One horizontal and one vertical laser bar.
    EXPECT_EQ(lasers, 2);
}

TEST_F(HermesStage2, DefeatScoresOnceSinksAndEndsTheStage) {
    HermesHeadTask* head = HeadInFight();
    TimeBonus = 5000;
    DefeatPoints = 0;
    // One step with life 0 enters state 22, awards 10000 points, sets BossDefeated, moves the 5000
    // time bonus into AreaTimePoints[2] and clears TimeBonus.
    head->life = 0;
    Step();
    EXPECT_EQ(head->state, 22);
    EXPECT_EQ(DefeatPoints, 10000);
    EXPECT_EQ(BossDefeated, 1);
    EXPECT_EQ(AreaTimePoints[2], 5000);
    EXPECT_EQ(TimeBonus, 0);
    EXPECT_FALSE(InHitList(head));
    // frames starts at 1 to count the step that killed the head; 600 steps is the cap.
    int frames = 1;
    while (frames < 600 && !head->dead) {
        Step();
        ++frames;
    }
    ASSERT_TRUE(head->dead);
    EXPECT_EQ(Count(kTypeStageResult), 1);  // the stage result, which takes the points over
    EXPECT_EQ(AreaDefeatPoints[2], 10000);
    // Three more steps confirm that no second stage result is spawned.
    Step(3);
    EXPECT_EQ(Count(kTypeStageResult), 1);
}

// Stage-5 arena, 40 cells wide and 15 tall; CameraX = 20 * 16 = 320 and the player sits 150 px
// right of it.
class HermesStage5 : public ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        map_.stageNumber = 5;
        map_.Current().width = 40;
        map_.Current().height = 15;
        CameraX = (40 - 20) * 16;
        PlayerPosition = DoublePair{CameraX + 150.0, 150};
    }
};

TEST_F(HermesStage5, TwoHeadsSpiralInThenTakeTurns) {
    // The signal is preset to 0.7 so that the check after spawning shows the first head cleared
    // it.
    StageSignals[1] = 0.7;  // cleared by the first head
    auto* a = static_cast<HermesHeadTask*>(Spawn(kTypeHermesHead, 0, CameraX + 160, 120, 64, 64));
    // The two heads differ only in the second Spawn argument, 0 and 1.
    auto* b = static_cast<HermesHeadTask*>(Spawn(kTypeHermesHead, 1, CameraX + 160, 120, 64, 64));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // In stage 5 a head has 800 life, against 2950 in stage 2.
    EXPECT_EQ(a->life, 800);
    EXPECT_DOUBLE_EQ(StageSignals[1], 0.0);
    EXPECT_DOUBLE_EQ(a->scale, 0.0);
    Step();
    EXPECT_EQ(a->state, -3);
    // Growing while it spirals in, not hittable until it takes its place.
    for (int i = 0; i < 119; ++i) {
        Step();
        EXPECT_FALSE(InHitList(a));
    }
    EXPECT_DOUBLE_EQ(a->scale, 1.0);
    Step(2);
    EXPECT_EQ(a->state, -4);
    Step();
    EXPECT_EQ(a->drawLayer, 12);
    // One ends up at the bottom, the other at the top.
    for (int i = 0; i < 300 && !(a->state >= 14 && b->state >= 14); ++i) Step();
    // Which head ends up at the bottom is not fixed here, so it is picked by state 30.
    const bool aBottom = a->state == 30;
    HermesHeadTask* bottom = aBottom ? a : b;
    HermesHeadTask* top = aBottom ? b : a;
    ASSERT_EQ(bottom->state, 30);
    ASSERT_GE(top->state, 14);
    ASSERT_LE(top->state, 20);
    EXPECT_TRUE(InHitList(bottom));

    // The top head's lasers silence the bottom one; then both swap places.
    int silenced = 0;
    for (int i = 0; i < 1500 && top->state != 32; ++i) {
        // The signal is sampled before the step; a value between 0.5 and 1.5 is read as the top
        // head's lasers being active.
        const bool lasers = StageSignals[0] > 0.5 && StageSignals[0] < 1.5;
        Step();
        if (lasers && bottom->state == 30) {
            EXPECT_EQ(bottom->charging, 0);
            ++silenced;
        }
    }
    EXPECT_GT(silenced, 0);
    ASSERT_EQ(top->state, 32);
    // The bottom head follows into state 32 one step after the top head.
    Step();
    EXPECT_EQ(bottom->state, 32);
    // The heads have swapped once the former top head is in state 30 and the former bottom head is
    // in states 14 to 20.
    for (int i = 0; i < 400 && !(top->state == 30 && bottom->state >= 14 && bottom->state <= 20);
         ++i)
        Step();
    EXPECT_EQ(top->state, 30);
    EXPECT_GE(bottom->state, 14);
}

TEST_F(HermesStage5, EachDeathCountsAndTheSurvivorTracksFaster) {
    auto* a = static_cast<HermesHeadTask*>(Spawn(kTypeHermesHead, 0, CameraX + 160, 120, 64, 64));
    auto* b = static_cast<HermesHeadTask*>(Spawn(kTypeHermesHead, 1, CameraX + 160, 120, 64, 64));
    for (int i = 0; i < 400 && !(a->state == 30 || b->state == 30); ++i) Step();
    HermesHeadTask* bottom = a->state == 30 ? a : b;
    HermesHeadTask* top = bottom == a ? b : a;
    DefeatPoints = 0;
    top->life = 0;
    Step();
    // Killing the top head moves it to state -5, adds 2000 points and sets StageSignals[1] to 1.0.
    EXPECT_EQ(top->state, -5);
    EXPECT_EQ(DefeatPoints, 2000);
    EXPECT_DOUBLE_EQ(StageSignals[1], 1.0);
    for (int i = 0; i < 100 && !top->dead; ++i) Step();
    EXPECT_TRUE(top->dead);
    // No further points are added while the dead head finishes.
    EXPECT_EQ(DefeatPoints, 2000);
    // The faster tracking speed is checked only if the survivor is still in state 30.
    if (bottom->state == 30) {
        EXPECT_DOUBLE_EQ(bottom->trackSpeed, 2.0);
    }
    bottom->life = 0;
    Step();
    EXPECT_DOUBLE_EQ(StageSignals[1], 2.0);  // the last breaking wall opens above 1.5
    // The second death adds another 2000 points, but BossDefeated stays 0 in stage 5.
    EXPECT_EQ(DefeatPoints, 4000);
    EXPECT_EQ(BossDefeated, 0);
    Step(100);
    EXPECT_EQ(Count(kTypeStageResult), 0);  // no stage result in stage 5
}

// ------------------------------------------------------------- body

class HermesBody : public ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        map_.stageNumber = 2;
        // A standalone chain outside the task list; the tests drive it only through direct Update,
        // Move and StartFire calls.
        first_ = new HermesBodyTask(&map_, 100, 200, 1);
        // One Update grows the chain to the 16 segments that the first body test asserts.
        first_->Update();
    }
    void TearDown() override {
        delete first_;
        ActorWorld::TearDown();
    }
    HermesBodyTask* first_ = nullptr;
};

TEST_F(HermesBody, StartFireWalksToTheSegmentAndFiresFourFireballs) {
    ASSERT_EQ(Chain(first_).size(), 16u);
    // Every segment is set to 9 first, so the segments StartFire passes over show up as reset to
    // 0.
    for (HermesBodyTask* s : Chain(first_)) s->fireKind = 9;
    // StartFire(5, 0) clears fireKind on segments 1 to 5 along the way and starts the counter at 1
    // only on the fifth segment, chain[4].
    first_->StartFire(5, 0);
    const auto chain = Chain(first_);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(chain[i]->fireKind, i < 5 ? 0 : 9) << i;
        EXPECT_EQ(chain[i]->fireCounter, i == 4 ? 1 : 0) << i;
    }
    // Over 70 updates the counter runs through its firing points and then returns to 0.
    for (int i = 0; i < 70; ++i) first_->Update();
    EXPECT_EQ(chain[4]->fireCounter, 0);
    EXPECT_EQ(Count(kTypeSmallFireBall), 4);  // counters 44, 48, 52 and 56
    // A busy segment does not restart; an idle one does.
    chain[4]->fireCounter = 10;
    first_->StartFire(5, 0);
    EXPECT_EQ(chain[4]->fireCounter, 10);
}

TEST_F(HermesBody, MissileAtCounter40) {
    // Kind 1 on segment 3: there is no spreader after 39 updates, exactly one after the 40th, and
    // the counter is back to 0.
    first_->StartFire(3, 1);
    for (int i = 0; i < 39; ++i) first_->Update();
    EXPECT_EQ(Count(kTypeHermesSpreader), 0);
    first_->Update();
    EXPECT_EQ(Count(kTypeHermesSpreader), 1);
    EXPECT_EQ(Chain(first_)[2]->fireCounter, 0);
    EXPECT_PLAYED(Played("missile"), 1);
}

TEST_F(HermesBody, DelayedFollowRopeAndFall) {
    // Mode 0: the head's velocity reaches the first segment six moves later.
    const double x0 = first_->x;
    // The fourth Move argument, 2.0, shows up in x only on the seventh call; the first six leave x
    // at x0.
    for (int i = 0; i < 6; ++i) {
        first_->Move(0, 0, 0, 2.0, 0.0);
        EXPECT_DOUBLE_EQ(first_->x, x0) << i;
    }
    first_->Move(0, 0, 0, 2.0, 0.0);
    EXPECT_DOUBLE_EQ(first_->x, x0 + 2.0);
    EXPECT_NEAR(first_->speedY, kPi / 2, 1e-12);  // heading right

    // Mode 1: each segment hangs 22 px behind the one before.
    first_->Move(1, 300, 50, 0, 0);
    HermesBodyTask* prevSeg = nullptr;
    for (HermesBodyTask* s : Chain(first_)) {
        const double px = prevSeg ? prevSeg->x : 300;
        const double py = prevSeg ? prevSeg->screenY : 50;
        EXPECT_NEAR(std::hypot(s->x - px, s->screenY - py), 22.0, 1e-9);
        prevSeg = s;
    }

    // Only segments below map y 1728 with life above 1 hurt the player.
    CameraY = 1700;
    first_->Move(2, 0, 0, 0, 0);
    // The hit list is cleared before the update, so only segments that register this frame are
    // counted.
    HitList.Clear();
    first_->Update();
    int hurting = 0;
    for (HermesBodyTask* s : Chain(first_)) hurting += InHitList(s) ? 1 : 0;
    EXPECT_GT(hurting, 0);
    // For each segment, hit-list membership must match exactly whether y is past 1728.
    for (HermesBodyTask* s : Chain(first_)) EXPECT_EQ(InHitList(s), s->y > 1728) << int(s->index);

    // Mode 3: shattered segments fall and die below the screen.
    first_->Shatter();
    // After Shatter, mode-3 moves continue until the first segment is dead, with 300 steps as the
    // cap; it ends with life 1 and adds nothing to the hit list.
    for (int i = 0; i < 300 && !first_->dead; ++i) first_->Move(3, 0, 0, 0, 0);
    EXPECT_TRUE(first_->dead);
    EXPECT_EQ(first_->life, 1);
    HitList.Clear();
    first_->Update();
    EXPECT_EQ(HitList.count, 0);
}

// ------------------------------------------------------------ shots

TEST_F(HermesBody, BigCannonFliesByDirectionAndBurstsWhenShot) {
    struct Case {
        int direction;
        double vx, vy;
    } cases[] = {{0, 0, -6}, {90, 6, 0}, {180, 0, 6}, {-90, -6, 0}};
    for (const Case& c : cases) {
        auto* ball =
            static_cast<HermesBigCannonTask*>(SpawnAt(kTypeHermesBigCannon, c.direction, 100, 100));
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(ball->life, 4);  // stage 2
        Step();
        EXPECT_NEAR(ball->x, 100 + c.vx, 1e-9) << c.direction;
        EXPECT_NEAR(ball->y, 100 + c.vy, 1e-9) << c.direction;
        EXPECT_TRUE(InHitList(ball));
        // Each ball is marked dead by hand so it is gone before the stage switches to 5.
        ball->dead = 1;
    }
    Step();
    map_.stageNumber = 5;
    auto* ball = static_cast<HermesBigCannonTask*>(SpawnAt(kTypeHermesBigCannon, 90, 100, 100));
    // A stage-5 cannon starts with 3 life, one less than in stage 2; setting life to 0 makes it
    // burst into three effects.
    EXPECT_EQ(ball->life, 3);
    ball->life = 0;
    Step();
    EXPECT_TRUE(ball->dead);
    EXPECT_EQ(Count(kTypeHermesBigCannonEffect), 3);
    // The sparks shrink away in 16 updates, the first in the frame they
    // are made.
    Step(14);
    EXPECT_EQ(Count(kTypeHermesBigCannonEffect), 3);
    Step();
    EXPECT_EQ(Count(kTypeHermesBigCannonEffect), 0);
}

TEST_F(HermesBody, BigCannonLeavesWithTheViewOrTheBoss) {
    // Starting at x 280 and moving right at 6, the ball passes 320 within 7 steps; 20 steps is the
    // cap.
    auto* ball = SpawnAt(kTypeHermesBigCannon, 90, 280, 100);
    for (int i = 0; i < 20 && !ball->dead; ++i) Step();
    EXPECT_TRUE(ball->dead);  // past x 320
    Step();
    auto* other = SpawnAt(kTypeHermesBigCannon, 90, 100, 100);
    // Once BossDefeated is set, a ball anywhere on screen dies on the next step.
    BossDefeated = 1;
    Step();
    EXPECT_TRUE(other->dead);
}

TEST_F(HermesBody, SpreaderRisesSlowsAndFansFiveShotsAtThePlayer) {
    PlayerPosition = DoublePair{90, 180};
    auto* missile = SpawnAt(kTypeHermesSpreader, 0, 100, 100);
    ASSERT_NE(missile, nullptr);
    // Although shotProof, the missile is in the hit list on every live frame.
    EXPECT_TRUE(missile->shotProof);
    int frames = 0;
    while (frames < 200 && !missile->dead) {
        Step();
        ++frames;
        if (!missile->dead) {
            EXPECT_TRUE(InHitList(missile));
        }
    }
    ASSERT_TRUE(missile->dead);
    EXPECT_LT(missile->y, 80);
    const auto shots = OfType(kTypeSmallFireBall);
    ASSERT_EQ(shots.size(), 5u);
    // The middle shot goes at the player's centre, the others 20 and 40
    // degrees to either side.
    const double aimX = PlayerPosition.x + 10 - (missile->x + 8);
    const double aimY = PlayerPosition.y - (missile->y + 8);
    for (int i = 0; i < 5; ++i) {
        // GetVectorAngle gives each shot's turn from the aim vector; for i = 0 to 4 the expected
        // turns are -40, -20, 0, 20 and 40 degrees.
        const double turn = GetVectorAngle(aimX, aimY, shots[i]->speedX, shots[i]->speedY);
        EXPECT_NEAR(turn, 20.0 * (i - 2) * kPi / 180.0, 0.08) << i;
    }
}

TEST_F(HermesBody, EyeFlashBrightensInFourAndFadesOut) {
    auto* eye = static_cast<HermesEyeTask*>(SpawnAt(kTypeHermesEye, 0, 100, 60));
    ASSERT_NE(eye, nullptr);
    // An eye spawned at y 60 shows at screenY 28, 32 px higher.
    EXPECT_DOUBLE_EQ(eye->screenY, 28.0);
    Step(4);
    EXPECT_EQ(eye->alpha, 255);
    Step(31);
    EXPECT_FALSE(eye->dead);
    Step();
    EXPECT_TRUE(eye->dead);  // 36 updates in all
}

}  // namespace
}  // namespace brennic

// The Vespa boss in its arena at camera (0, 0) with the floor line at y 192:
// the rotor machine's rise, growth, hit parts, cruise, dash and retreat; the
// falling rotor; the walker's landing, planted-foot walk, laser volleys,
// swing, spinning jump, and its defeat down to the stage result.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "actor_fixture.h"
#include "actors/bosses/vespa/FallingRotarTask.h"
#include "actors/bosses/vespa/VLLaserTask.h"
#include "actors/bosses/vespa/Vespa1Task.h"
#include "actors/bosses/vespa/Vespa2Task.h"
#include "actors/effects/FallingObjectTask.h"
#include "engine/Setting.h"
#include "engine/TypeIds.h"
#include "test_math.h"

namespace brennic {
namespace {

using brennic_test::ActorWorld;
using brennic_test::Filter;

using test_common::kPi;
constexpr double kDeg = kPi / 180.0;

class VespaTest : public ActorWorld {
protected:
    // The first form from the elevator's record.
    Vespa1Task* SpawnFirst() {
        return static_cast<Vespa1Task*>(Spawn(kTypeVespa1, 0, 160, 240, 96, 96));
    }
    // The second form as the first one leaves it, above the view.
    Vespa2Task* SpawnSecond(int x, int life) {
        return static_cast<Vespa2Task*>(Spawn(kTypeVespa2, life, x, -64, 144, 112));
    }
    // Steps until done() holds; the frames it took, or -1 past max.
    int StepUntil(const std::function<bool()>& done, int max) {
        for (int f = 0; f < max; ++f) {
            if (done()) return f;
            Step();
        }
        return done() ? max : -1;
    }
    // Tasks of a type that were created during the last step.
    std::vector<Character*> NewOfType(int type) const {
        std::vector<Character*> out;
        for (int i = 0; i < TaskList.count; ++i) {
            Character* t = TaskList[i];
            if (t->type == type && t->frame == 1) out.push_back(t);
        }
        return out;
    }
    static bool IsHitPart(const Character* t, OnlyCollisionTask* const* parts, int n) {
        for (int i = 0; i < n; ++i) {
            if (parts[i] == t) return true;
        }
        return false;
    }
    // A first form placed in its cruise at (x, y), hit parts built, no
    // ring fired yet: the approach ends and the descent clamps it.
    Vespa1Task* FirstFormAt(double x, double y) {
        Vespa1Task* v = SpawnFirst();
        v->x = x;
        v->y = y + 0.5;
        v->value = 1.0;
        v->state = 1;
        Step();  // state 2, parts built
        v->speedX = v->speedY = 0.0;
        Step();  // clamped to the cruising height: state 3
        return v;
    }
};

// ----------------------------------------------------------- first form

TEST_F(VespaTest, FirstFormRisesGrowsAndCanOnlyBeHitAtFullSize) {
    TimeBonus = 1000;
    Vespa1Task* v = SpawnFirst();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(TimeBonus, 37000);
    EXPECT_EQ(v->life, 2500);
    EXPECT_EQ(v->drawLayer, 17);
    // Rising at 4 pixels a frame until its centre is 64 from the top (46
    // updates), then growing from 0.8 to full size in ten more.
    for (int f = 1; f <= 56; ++f) {
        Step();
        ASSERT_LT(v->state, 2) << f;
        EXPECT_FALSE(InHitList(v)) << f;
        EXPECT_TRUE(InDrawList(v));
        EXPECT_EQ(v->hitParts[0], nullptr);
        if (f == 45) {
            EXPECT_EQ(v->state, 0);
        }
        if (f == 46) {
            EXPECT_EQ(v->state, 1);
        }
    }
    EXPECT_NEAR(v->speedY, 0.0, 1e-9);
    Step();
    EXPECT_EQ(v->state, 2);
    EXPECT_GE(v->value, 1.0);
    EXPECT_EQ(v->drawLayer, 13);
    EXPECT_TRUE(InHitList(v));
    ASSERT_NE(v->hitParts[2], nullptr);
    // Two leg boxes that only hurt by contact, one box above the body that
    // takes shots; all three in the hit list, at their offsets.
    const int ix = static_cast<int>(v->x - v->speedX), iy = static_cast<int>(v->y - v->speedY);
    const int offsets[3][2] = {{-35, 62}, {7, 62}, {-8, -40}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(InHitList(v->hitParts[i].get())) << i;
        EXPECT_EQ(v->hitParts[i]->shotProof, i < 2 ? 1 : 0) << i;
        EXPECT_DOUBLE_EQ(v->hitParts[i]->x, ix + offsets[i][0]) << i;
        EXPECT_DOUBLE_EQ(v->hitParts[i]->y, iy + offsets[i][1]) << i;
    }
    EXPECT_EQ(v->hitParts[2]->hitWidth, 44);
    EXPECT_EQ(v->hitParts[2]->hitHeight, 24);
}

TEST_F(VespaTest, FirstFormTakesDamageOnlyThroughTheBoxAboveTheBody) {
    Vespa1Task* v = FirstFormAt(160, 64);
    ASSERT_EQ(v->state, 3);
    v->hitParts[0]->life -= 2;  // shots never reach the leg boxes; a touch
    v->hitParts[1]->life -= 1;  // takes life from them, and it is ignored
    Step();
    EXPECT_EQ(v->life, 2500);
    v->hitParts[2]->life -= 2;
    v->life -= 1;  // and one on the body itself
    Step();
    EXPECT_EQ(v->life, 2497);
    EXPECT_EQ(v->damageFlash, 3);
    Step();
    EXPECT_EQ(v->damageFlash, 0);
}

TEST_F(VespaTest, FirstFormCruisesDroppingRingsAndDashesBackToTheRight) {
    Vespa1Task* v = SpawnFirst();
    ASSERT_GE(StepUntil([&] { return v->state == 3; }, 100), 0);
    // Rings fall on every third frame of the cruise, below-left of it.
    int rings = 0;
    for (int f = 0; f < 30; ++f) {
        Step();
        for (Character* r : NewOfType(kTypeBoundFire)) {
            ++rings;
            EXPECT_DOUBLE_EQ(r->param, 20.0);
        }
    }
    EXPECT_EQ(rings, 10);
    EXPECT_LT(v->speedX, 0.0);

    // Once the player is not below-left of it and it bobs up fast enough it
    // dashes: it hovers through t 12, then flies right at 4 pixels a frame
    // and resumes cruising past x 288 with the saved vertical speed.
    ASSERT_GE(StepUntil([&] { return v->state == 4; }, 2000), 0);
    EXPECT_LE(v->x + 24, PlayerPosition.x);
    const double hoverX = v->x;
    const double saved = v->resumeSpeedY;
    EXPECT_LT(saved, -1.68);
    Step(12);
    EXPECT_DOUBLE_EQ(v->x, hoverX);
    Step();
    EXPECT_DOUBLE_EQ(v->x, hoverX + 4);
    ASSERT_GE(StepUntil([&] { return v->state == 3; }, 200), 0);
    EXPECT_GT(v->x, 288.0);
    EXPECT_DOUBLE_EQ(v->speedY, saved);
}

TEST_F(VespaTest, FirstFormRetreatsExplodingAndHandsItsLifeToTheSecondForm) {
    Vespa1Task* v = FirstFormAt(160, 64);
    v->life = 1880;
    Step();  // t 0 of the retreat: straight up (the middle keeps x)
    EXPECT_EQ(v->state, 5);
    EXPECT_DOUBLE_EQ(v->speedX, 0.0);
    EXPECT_DOUBLE_EQ(v->speedY, -0.7);
    v->hitParts[2]->life -= 1;  // hits during the retreat still count
    // It stops rising just above y -64 (t 183); the second form comes on the
    // first twelfth frame after t 203.
    Step(203);
    EXPECT_DOUBLE_EQ(v->speedY, 0.0);
    EXPECT_LT(v->y, -64.0);
    EXPECT_GT(v->y, -65.0);
    EXPECT_EQ(Count(kTypeVespa2), 0);
    EXPECT_FALSE(v->dead);
    Step();  // t 204
    EXPECT_TRUE(v->dead);
    ASSERT_EQ(Count(kTypeVespa2), 1);
    Character* second = OfType(kTypeVespa2)[0];
    EXPECT_EQ(second->life, 1879);
    EXPECT_DOUBLE_EQ(second->x, 160.0);
    EXPECT_EQ(v->secondFormRecord.y, -64);
    EXPECT_EQ(v->secondFormRecord.w, 144);
    EXPECT_EQ(v->secondFormRecord.h, 112);
    ASSERT_EQ(Count(kTypeFallingRotar), 1);
    EXPECT_NEAR(OfType(kTypeFallingRotar)[0]->x, 173.0 + 1.6, 1e-9);  // it moved once already
    EXPECT_EQ(DefeatPoints, 0);
    EXPECT_EQ(BossDefeated, 0);
    // One explosion with "destroy" every twelfth frame: t 0, 12, ..., 204.
    EXPECT_PLAYED(Played("destroy"), 18);
}

TEST_F(VespaTest, FallingRotorSpinsDriftsRightFlickersAndLeavesBelow304) {
    auto* r = static_cast<FallingRotarTask*>(SpawnAt(kTypeFallingRotar, 0, 173, -104));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->drawLayer, 12);
    std::vector<bool> shown;
    for (int n = 1; n <= 101; ++n) {
        Step();
        shown.push_back(InDrawList(r));
    }
    EXPECT_FALSE(r->dead);
    EXPECT_NEAR(r->x, 173 + 1.6 * 101, 1e-9);
    EXPECT_NEAR(r->value, 101 * 4 * kDeg, 1e-9);
    EXPECT_FALSE(InHitList(r));
    EXPECT_EQ(shown[0], true);
    EXPECT_EQ(shown[1], false);  // t 2
    EXPECT_EQ(shown[2], true);
    EXPECT_EQ(shown[4], false);  // t 5
    Step();                      // y = -104 + 0.04 x 102 x 101 > 304
    EXPECT_TRUE(r->dead);
}

// ---------------------------------------------------------- second form

struct WalkCase {
    const char* name;
    double playerX;
    Vespa2State walkState;
    int fireMode;
    double direction;  // sign of the body's motion
};

TEST_F(VespaTest, SecondFormLandsAndWalksAwayFromThePlayerOnAPlantedFoot) {
    const WalkCase cases[] = {
        {"player left: walks right with bouncing rings", 100, Vespa2State::WalkRight, 2, 1},
        {"player right: walks left with aimed rings", 290, Vespa2State::WalkLeft, 1, -1},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        brennic_test::ResetGameGlobals();
        PlayerPosition.x = c.playerX;
        Vespa2Task* v = SpawnSecond(160, 1500);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->life, 1500);
        Step();
        EXPECT_TRUE(InHitList(v));  // it can be shot while it falls
        const int fall = StepUntil([&] { return v->state == Vespa2State::Crouch; }, 200);
        ASSERT_GT(fall, 0);
        EXPECT_EQ(v->grounded, 1);
        // The lower foot stands on the floor line.
        EXPECT_NEAR(std::max(v->foot1[1], v->foot2[1]) + 10, 192.0, 1e-9);
        ASSERT_GE(StepUntil([&] { return v->state == c.walkState; }, 200), 0);
        EXPECT_EQ(v->fireMode, c.fireMode);
        const double startX = v->x;
        int rings = 0;
        for (int f = 0; f < 60 && v->state == c.walkState; ++f) {
            const bool foot2Lower = v->foot2[1] >= v->foot1[1];
            const double heldX = foot2Lower ? v->foot2[0] : v->foot1[0];
            Step();
            // The foot that was lower keeps its place unless the other one
            // came down below it.
            if ((v->foot2[1] >= v->foot1[1]) == foot2Lower) {
                EXPECT_NEAR(foot2Lower ? v->foot2[0] : v->foot1[0], heldX, 1e-9) << f;
            }
            EXPECT_NEAR(std::max(v->foot1[1], v->foot2[1]), 182.0, 1e-9) << f;
            for (Character* r : NewOfType(kTypeBoundFire)) {
                ++rings;
                if (c.fireMode == 1) {
                    EXPECT_DOUBLE_EQ(r->param, 20.0);
                } else {
                    EXPECT_LE(r->param, -6.0);
                    EXPECT_GE(r->param, -25.0);
                }
            }
        }
        EXPECT_GT((v->x - startX) * c.direction, 10.0);
        EXPECT_EQ(rings, 20);
        TaskList.DeleteAll();
    }
}

TEST_F(VespaTest, RightHalfSwingsBetweenTwoSingleLaserVolleysThenJumpsLeftSpinning) {
    PlayerPosition.x = 100;
    Vespa2Task* v = SpawnSecond(236, 1500);
    ASSERT_GE(StepUntil([&] { return v->state == Vespa2State::TakePosition; }, 400), 0);
    EXPECT_GE(v->x + 64, 320.0);  // the walk ends at the right edge

    std::vector<Vespa2State> states;
    std::vector<int> laserTimes;
    int fastRings = 0, swingRings = 0;
    std::set<int> glow;
    for (int f = 0; f < 800 && v->state != Vespa2State::CrouchToLeap; ++f) {
        const Vespa2State before = v->state;
        Step();
        if (states.empty() || states.back() != v->state) states.push_back(v->state);
        for (Character* l : NewOfType(kTypeVLLaser)) {
            if (l->width > l->height) laserTimes.push_back(v->frame - 1);
            EXPECT_DOUBLE_EQ(l->param, -4.0);  // flies left
        }
        for (Character* r : NewOfType(kTypeBoundFire)) {
            if (before != Vespa2State::Swing) continue;
            ++swingRings;
            fastRings += r->param <= -26 && r->param >= -45;
        }
        if (v->charging) {
            glow.clear();
            for (int c : v->glowColor) glow.insert(c);
            EXPECT_EQ(glow, (std::set<int>{99, 165, 231}));
        }
    }
    using S = Vespa2State;
    EXPECT_EQ(states,
              (std::vector<Vespa2State>{S::TakePosition, S::Swing, S::Recover, S::Laser, S::Swing,
                                        S::Recover, S::Laser, S::Gather, S::CrouchToLeap}));
    EXPECT_EQ(laserTimes, (std::vector<int>{38, 38}));
    EXPECT_GT(swingRings, 0);
    EXPECT_EQ(fastRings, swingRings);  // the swing's rings are the fast kind
    EXPECT_EQ(v->fireMode, 0);

    // Crouch, leap and a spinning jump that fires a ring every frame and
    // lands on the left side; from then on the side alone picks the walk.
    ASSERT_GE(StepUntil([&] { return v->state == Vespa2State::Jump; }, 200), 0);
    EXPECT_EQ(v->grounded, 0);
    int airborne = 0, rings = 0;
    while (v->state == Vespa2State::Jump && airborne < 200) {
        Step();
        ++airborne;
        if (v->state == Vespa2State::Jump) {
            ++rings;
            EXPECT_EQ(NewOfType(kTypeBoundFire).size(), 1u) << airborne;
        }
    }
    EXPECT_EQ(v->state, Vespa2State::Crouch);
    EXPECT_LT(v->x, 160.0);
    EXPECT_DOUBLE_EQ(v->param, 1.0);
    EXPECT_GT(rings, 50);
    PlayerPosition.x = 10;  // no longer looked at
    ASSERT_GE(StepUntil([&] { return v->state >= Vespa2State::WalkRight; }, 200), 0);
    EXPECT_EQ(v->state, Vespa2State::WalkLeft);
    EXPECT_PLAYED(Played("laser"), 2);
}

TEST_F(VespaTest, LeftHalfFiresOneVolleyOfFourTurningLasers) {
    PlayerPosition.x = 290;
    Vespa2Task* v = SpawnSecond(120, 1500);
    ASSERT_GE(StepUntil([&] { return v->state == Vespa2State::TakePosition; }, 400), 0);
    EXPECT_LE(v->x - 64, 0.0);
    ASSERT_GE(StepUntil([&] { return v->state == Vespa2State::Laser; }, 400), 0);
    EXPECT_DOUBLE_EQ(v->gunAngle, 90 * kDeg);
    std::vector<int> laserTimes;
    while (v->state == Vespa2State::Laser) {
        Step();
        for (Character* l : NewOfType(kTypeVLLaser)) {
            // Turning lasers add branches of their own later.
            auto* laser = static_cast<VLLaserTask*>(l);
            if (l->width <= l->height || !laser->turning) continue;
            laserTimes.push_back(v->frame - 1);
            EXPECT_EQ(laser->maxLength, 32);
        }
    }
    EXPECT_EQ(laserTimes, (std::vector<int>{38, 74, 110, 146}));
    EXPECT_EQ(v->state, Vespa2State::Gather);
    EXPECT_EQ(v->volleyCount, 1);
    Step();
    EXPECT_EQ(v->volleyCount, 0);
}

TEST_F(VespaTest, DefeatPaysOnceFinishesTheStepBreaksUpAndBringsTheStageResult) {
    PlayerPosition.x = 100;
    TimeBonus = 5000;
    Vespa2Task* v = SpawnSecond(236, 1500);
    ASSERT_GE(StepUntil([&] { return v->state == Vespa2State::WalkRight; }, 400), 0);
    Step(3);
    // Shots never reach the walker's eight parts; the body takes them.
    for (OnlyCollisionTask* part : brennic_test::RawSlots(v->hitParts)) {
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->shotProof, 1);
        EXPECT_TRUE(InHitList(part));
    }
    v->life = 1;
    Step();
    v->life -= 1;
    Step();
    EXPECT_EQ(DefeatPoints, 10000);
    EXPECT_EQ(BossDefeated, 1);
    EXPECT_EQ(AreaTimePoints[2], 5000);
    EXPECT_EQ(TimeBonus, 0);
    EXPECT_EQ(v->fireMode, 0);
    // The parts leave the hit list; the body stays in it.
    for (OnlyCollisionTask* part : brennic_test::RawSlots(v->hitParts))
        EXPECT_FALSE(InHitList(part));
    EXPECT_TRUE(InHitList(v));
    // The step under way is finished before the collapse.
    EXPECT_EQ(v->state, Vespa2State::WalkRight);
    ASSERT_GE(StepUntil([&] { return v->state == Vespa2State::Collapse; }, 200), 0);
    v->life -= 5;  // more hits pay nothing more
    ASSERT_GE(StepUntil([&] { return v->state == Vespa2State::Shake; }, 400), 0);
    EXPECT_EQ(DefeatPoints, 10000);
    ASSERT_GE(StepUntil([&] { return v->state == Vespa2State::FallAway; }, 400), 0);
    int pieces = 0;
    for (FallingObjectTask* p : brennic_test::RawSlots(v->pieces)) pieces += p != nullptr;
    EXPECT_EQ(pieces, 8);
    EXPECT_DOUBLE_EQ(v->speedY, -4.0);

    // The result comes in the frame when the body and all eight pieces are
    // below y 360, and the walker goes with it.
    int frames = 0;
    while (!v->dead && frames < 400) {
        const bool allBelow = [&] {
            for (FallingObjectTask* p : brennic_test::RawSlots(v->pieces)) {
                if (p->y + p->speedY + 0.2 <= 360) return false;
            }
            return v->y + v->speedY + 0.2 > 360;
        }();
        Step();
        ++frames;
        EXPECT_EQ(Count(kTypeStageResult), v->dead ? 1 : 0);
        if (v->dead) {
            EXPECT_TRUE(allBelow);
        }
    }
    ASSERT_TRUE(v->dead);
    EXPECT_EQ(Count(kTypeStageResult), 1);
    EXPECT_TRUE(InDrawList(v));  // drawn once more in its last frame
    EXPECT_FALSE(InHitList(v));
}

TEST_F(VespaTest, DefeatStopsTheTuneOnceAndExplodesEveryFourthFrame) {
    PlayerPosition.x = 100;
    Vespa2Task* v = SpawnSecond(236, 1500);
    ASSERT_GE(StepUntil([&] { return v->state == Vespa2State::WalkRight; }, 400), 0);
    // No rings about, whose bursts would mix in.
    v->fireMode = 0;
    for (Character* ring : OfType(kTypeBoundFire)) ring->dead = 1;
    do {
        Step();
    } while (v->frame % 8 != 0);
    ASSERT_EQ(Count(kTypeBoundFire), 0);
    const int before = Count(kTypeExplode);
    v->life = 0;
    Step();  // t % 8 = 0: "destroy" and four explosions
    EXPECT_EQ(Count(kTypeExplode), before + 4);
    Step(3);
    EXPECT_EQ(Count(kTypeExplode), before + 4);
    Step(13);  // t 4, 8, 12, 16 more: four more frames of explosions
    EXPECT_EQ(Count(kTypeExplode), before + 20);
    const std::vector<std::string> ops = kit_->LogOps();
    EXPECT_EQ(Filter(ops, {"pxtone_Tune_Stop"}).size(), 1u);
    EXPECT_EQ(Filter(ops, {"pxtone_Tune_Release"}).size(), 1u);
    EXPECT_EQ(Filter(ops, {"PlaySoundMem ./data/se/destroy.ogg"}).size(), 3u);  // t 0, 8, 16
}

}  // namespace
}  // namespace brennic

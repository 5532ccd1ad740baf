// The scorpion boss's pieces on their own: the neck chain's pose, the head's
// attach point, weak-point parts and laser, the claws' shot-proof parts and
// spreaders, and the three shots (core laser, spreader, small bullet).
#include <cmath>
#include <vector>

#include "actor_fixture.h"
#include "actors/bosses/heterometrus/HMSmallBulletTask.h"
#include "actors/bosses/heterometrus/HeterometrusHandTask.h"
#include "actors/bosses/heterometrus/HeterometrusHeadTask.h"
#include "actors/bosses/heterometrus/HeterometrusLaserTask.h"
#include "actors/bosses/heterometrus/HeterometrusNeckTask.h"
#include "actors/bosses/heterometrus/HeterometrusSpreaderTask.h"
#include "common/Geometry.h"
#include "engine/TypeIds.h"

namespace brennic {
namespace {

using brennic_test::ActorWorld;

constexpr double kDeg = M_PI / 180.0;

class HeterometrusPartsTest : public ActorWorld {};

// ----------------------------------------------------------------- neck

TEST_F(HeterometrusPartsTest, NeckChainIsPosedLinkByLinkFromItsBase) {
    struct Case {
        double base, step, length;
        double tipX, tipY;  // relative to the base point
    };
    const Case cases[] = {
        {0, 0, 19, 0, -76},  // straight up
        {90, 0, 19, 76, 0},  // straight right
        {0, 90, 10, 0, 0},   // up, right, down, left: back home
        {-45, 20, 19,
         19 * (std::sin(-45 * kDeg) + std::sin(-25 * kDeg) + std::sin(-5 * kDeg) +
               std::sin(15 * kDeg)),
         -19 * (std::cos(-45 * kDeg) + std::cos(-25 * kDeg) + std::cos(-5 * kDeg) +
                std::cos(15 * kDeg))},
    };
    HeterometrusNeckTask neck(&map_, 0, 0, 0);
    neck.Update();
    int links = 0;
    for (HeterometrusNeckTask* n = &neck; n != nullptr; n = n->next.get()) ++links;
    ASSERT_EQ(links, 4);
    EXPECT_EQ(neck.next->next->next->index, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base * 1000 + c.step);
        double tip[2] = {};
        neck.Pose(tip, 100, 200, c.base * kDeg, c.step * kDeg, c.length);
        EXPECT_NEAR(tip[0], 100 + c.tipX, 1e-9);
        EXPECT_NEAR(tip[1], 200 + c.tipY, 1e-9);
        EXPECT_NEAR(neck.next->linkAngle, (c.base + c.step) * kDeg, 1e-12);
    }
    neck.Update();  // a complete chain builds nothing more
    links = 0;
    for (HeterometrusNeckTask* n = &neck; n != nullptr; n = n->next.get()) ++links;
    EXPECT_EQ(links, 4);
}

// ----------------------------------------------------------------- head

TEST_F(HeterometrusPartsTest, HeadHangsFromTheTipAndIsImmuneUntilRaised) {
    HeterometrusHeadTask head(&map_);
    EXPECT_EQ(head.life, 2100);
    head.Attach(200, 100, 0.0);
    EXPECT_DOUBLE_EQ(head.x, 211);
    EXPECT_DOUBLE_EQ(head.y, 90);
    head.Attach(200, 100, M_PI / 2);  // R(90)(-11, 10) = (-10, -11)
    EXPECT_NEAR(head.x, 210, 1e-9);
    EXPECT_NEAR(head.y, 111, 1e-9);

    head.Attach(200, 100, 0.0);
    HitList.Clear();
    head.Update();
    for (OnlyCollisionTask* p : brennic_test::RawSlots(head.hitParts)) {
        ASSERT_NE(p, nullptr);
    }
    EXPECT_EQ(HitList.count, 0);  // level: not yet vulnerable
    head.hitParts[0]->life = 0;
    head.Update();
    EXPECT_EQ(head.life, 2100);
    head.hitParts[0]->life = 2;

    head.Attach(200, 100, 0.01);
    HitList.Clear();
    head.Update();
    EXPECT_EQ(head.vulnerable, 1);
    EXPECT_EQ(HitList.count, 5);
    for (OnlyCollisionTask* p : brennic_test::RawSlots(head.hitParts)) {
        EXPECT_EQ(p->shotProof, 0);
    }
    head.Attach(200, 100, -0.3);  // lowered again: it stays vulnerable
    HitList.Clear();
    head.Update();
    EXPECT_EQ(HitList.count, 5);
    // Part 1 runs from R(a)(-10, 20) to R(a)(31, 2) about the centre.
    const OnlyCollisionTask* p1 = head.hitParts[1].get();
    double a[2], b[2];
    RotatePoint(a, head.x - 10, head.y + 20, head.x, head.y, -0.3);
    RotatePoint(b, head.x + 31, head.y + 2, head.x, head.y, -0.3);
    EXPECT_DOUBLE_EQ(p1->x, a[0]);
    EXPECT_DOUBLE_EQ(p1->y, a[1]);
    EXPECT_EQ(p1->hitWidth, TruncToInt(b[0] - a[0]));
    EXPECT_EQ(p1->hitHeight, TruncToInt(b[1] - a[1]));
    EXPECT_EQ(p1->hitShape, kHitSegment);

    // Two hits on each of two parts: four life off and a big flash.
    head.hitParts[2]->life = 0;
    head.hitParts[4]->life = 0;
    head.Update();
    EXPECT_EQ(head.life, 2096);
    EXPECT_EQ(head.damageFlash, 4);
    head.Update();
    EXPECT_EQ(head.damageFlash, 0);
}

TEST_F(HeterometrusPartsTest, HeadFiresOneTurningLaserPerFireOrder) {
    HeterometrusHeadTask head(&map_);
    head.Attach(200, 100, 0.0);
    head.mode = HeterometrusHeadTask::kFire;
    head.Update();
    EXPECT_EQ(head.mode, HeterometrusHeadTask::kIdle);
    ASSERT_EQ(Count(kTypeVLLaser), 1);
    const Character* laser = OfType(kTypeVLLaser)[0];
    EXPECT_EQ(laser->x, 211 + 34);
    EXPECT_EQ(laser->y, 90 + 3);
    head.Update();
    EXPECT_EQ(Count(kTypeVLLaser), 1);

    // Wrecked: the ruined cell and smoke every fourth frame.
    head.mode = HeterometrusHeadTask::kWreck;
    head.frame = 0;
    for (int i = 0; i < 8; ++i) head.Update();
    EXPECT_EQ(head.cellX, 80);
    EXPECT_EQ(Count(kTypeSmallSmoke), 2);
    EXPECT_PLAYED(Played("laser"), 1);
}

// ---------------------------------------------------------------- claws

TEST_F(HeterometrusPartsTest, ClawPartsAreShotProofAndFollowTheCellHeight) {
    struct Case {
        int cellY, height;
    };
    const Case cases[] = {{6, 36}, {48, 48}, {96, 64}, {166, 68}};
    HeterometrusHandTask claw(&map_);
    claw.x = 300;
    claw.y = 150;
    for (const Case& c : cases) {
        claw.cellY = c.cellY;
        HitList.Clear();
        claw.Update();
        EXPECT_EQ(claw.height, c.height) << c.cellY;
        EXPECT_EQ(HitList.count, 5) << c.cellY;
    }
    for (OnlyCollisionTask* p : brennic_test::RawSlots(claw.hitParts)) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->shotProof, 1);
    }
    // Open claw, level: part 0 from (23, 1 - 18) to (37, 4 - 18), part 3
    // from (38, 18 - 5) to (46, 18 - 11); part 4 a circle of 12 at (18, 0).
    claw.cellY = 6;
    claw.Update();
    EXPECT_DOUBLE_EQ(claw.hitParts[0]->x, 323);
    EXPECT_DOUBLE_EQ(claw.hitParts[0]->y, 133);
    EXPECT_EQ(claw.hitParts[0]->hitWidth, 14);
    EXPECT_EQ(claw.hitParts[0]->hitHeight, 3);
    EXPECT_DOUBLE_EQ(claw.hitParts[3]->y, 163);
    EXPECT_EQ(claw.hitParts[3]->hitHeight, -6);
    EXPECT_EQ(claw.hitParts[4]->hitShape, kHitCircle);
    EXPECT_EQ(claw.hitParts[4]->hitWidth, 12);
    EXPECT_DOUBLE_EQ(claw.hitParts[4]->x, 318);
    // Closed claw (h 68): part 1 from (12, 24 - 34) to (15, 10 - 34).
    claw.cellY = 166;
    claw.Update();
    EXPECT_DOUBLE_EQ(claw.hitParts[1]->x, 312);
    EXPECT_DOUBLE_EQ(claw.hitParts[1]->y, 140);
    EXPECT_EQ(claw.hitParts[1]->hitHeight, -14);

    // Once the boss is beaten the claws hurt no more.
    BossDefeated = 1;
    HitList.Clear();
    claw.Update();
    EXPECT_EQ(HitList.count, 0);
}

TEST_F(HeterometrusPartsTest, ClawFiresASpreaderAlongItselfAndChargesItsGlow) {
    struct Case {
        uint8_t firstForm;
        double angle;
        int parameter, height;
    };
    const Case cases[] = {{1, 0.0, 1570, -1}, {0, -0.5, 1070, 1}, {0, -M_PI / 2, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        TaskList.DeleteAll();
        HeterometrusHandTask claw(&map_);
        claw.x = 200;
        claw.y = 150;
        claw.angle = c.angle;
        claw.firstForm = c.firstForm;
        claw.mode = HeterometrusHandTask::kCharge;
        claw.Update();
        claw.Update();
        EXPECT_EQ(claw.glowCellY, 128);  // one step on each even frame
        claw.mode = HeterometrusHandTask::kFire;
        claw.Update();
        EXPECT_EQ(claw.mode, HeterometrusHandTask::kIdle);
        ASSERT_EQ(Count(kTypeHeterometrusSpreader), 1);
        const auto* s =
            static_cast<const HeterometrusSpreaderTask*>(OfType(kTypeHeterometrusSpreader)[0]);
        EXPECT_NEAR(s->param, c.parameter / 1000.0, 1e-12);
        EXPECT_EQ(s->height, c.height);
        // From the muzzle, 32 pixels along the claw.
        EXPECT_EQ(s->x, TruncToInt(200 + 32 * std::cos(c.angle)));
        EXPECT_EQ(s->y, TruncToInt(150 + 32 * std::sin(c.angle)));
    }
}

// ---------------------------------------------------------------- shots

TEST_F(HeterometrusPartsTest, CoreLaserChargesFortyFramesGrowsThenSlidesOff) {
    CameraX = 1000;
    auto* laser =
        static_cast<HeterometrusLaserTask*>(Spawn(kTypeHeterometrusLaser, 0, 1100, 150, 32, 6));
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(laser->shotProof, 1);
    EXPECT_EQ(laser->width, 0);
    Step(40);
    EXPECT_EQ(laser->state, 0);
    EXPECT_TRUE(InHitList(laser));
    Step();  // t 40
    EXPECT_EQ(laser->state, 1);
    Step(35);
    EXPECT_NEAR(laser->length, 31.5, 1e-9);
    EXPECT_EQ(laser->value, 0.0);
    Step();  // the 36th growth passes the full length
    EXPECT_EQ(laser->length, 32.0);
    EXPECT_NEAR(laser->value, 0.4, 1e-9);
    EXPECT_EQ(laser->width, 32);
    EXPECT_EQ(laser->hitWidth, 28);
    EXPECT_EQ(laser->hitHeight, 6);
    EXPECT_EQ(laser->hitX, 2);
    EXPECT_EQ(laser->hitY, -3);
    Step();
    EXPECT_NEAR(laser->value, 0.9, 1e-9);
    // Held on the screen: the camera moving does not leave it behind.
    const double sx = laser->screenX;
    CameraX += 50;
    Step();
    EXPECT_NEAR(laser->x, CameraX + sx + 0.9, 1e-9);
    int frames = 0;
    while (!laser->dead && frames < 400) {
        Step();
        ++frames;
    }
    EXPECT_TRUE(laser->dead);
    EXPECT_GT(laser->screenX, 320);
    Step();
    EXPECT_EQ(Count(kTypeHeterometrusLaser), 0);
    EXPECT_PLAYED(Played("laser"), 1);
}

TEST_F(HeterometrusPartsTest, SpreaderBrakesAtItsLineAndBurstsIntoTenBulletsAroundThePlayer) {
    CameraY = 0;
    PlayerPosition = DoublePair{90.0, 180.0};
    // Flying right (angle 90 degrees from up) from screen x 200: it passes
    // x 256 on its 8th frame, brakes from the 9th by 1.14 a frame and
    // bursts once below 0.2.
    auto* s = static_cast<HeterometrusSpreaderTask*>(
        Spawn(kTypeHeterometrusSpreader, 1571, 200, 150, 1, -1));
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(s->speedX, 8.0, 1e-3);
    EXPECT_NEAR(s->speedY, 0.0, 1e-2);
    Step(8);
    EXPECT_EQ(s->bursting, 0);
    EXPECT_FALSE(InHitList(s));
    EXPECT_TRUE(InDrawList(s));
    Step();
    EXPECT_EQ(s->bursting, 1);
    int frames = 1;
    while (Count(kTypeHMSmallBullet) == 0 && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 29);
    EXPECT_TRUE(s->dead);
    const std::vector<Character*> bullets = OfType(kTypeHMSmallBullet);
    ASSERT_EQ(bullets.size(), 10u);
    int fast = 0;
    for (const Character* b : bullets) {
        const auto* hb = static_cast<const HMSmallBulletTask*>(b);
        fast += hb->param > 1.5 ? 1 : 0;
        EXPECT_EQ(hb->drift, 0.5);  // the spreader came from the first form
    }
    EXPECT_EQ(fast, 5);
    // The middle pair flies straight at the player.
    const auto* mid = static_cast<const HMSmallBulletTask*>(bullets[4]);
    EXPECT_NEAR(std::atan2(mid->speedY, mid->speedX),
                std::atan2(PlayerPosition.y - (s->y), PlayerPosition.x + 10 - s->x), 0.05);
}

TEST_F(HeterometrusPartsTest, SpreaderFlyingUpAndLeftBurstsAtItsFirstBrakedFrame) {
    CameraY = 0;
    // 45 degrees left of up, already above the line at 120 (record width 0).
    Spawn(kTypeHeterometrusSpreader, -785, 150, 100, 0, 1);
    Step();
    EXPECT_EQ(Count(kTypeHeterometrusSpreader), 0);
    EXPECT_EQ(Count(kTypeHMSmallBullet), 10);
    for (const Character* b : OfType(kTypeHMSmallBullet)) {
        EXPECT_EQ(static_cast<const HMSmallBulletTask*>(b)->drift, 0.0);
    }
}

TEST_F(HeterometrusPartsTest, SmallBulletAimsDriftsAndBreaksWhenShotOrWhenTheBossFalls) {
    CameraX = 500;
    auto* b = static_cast<HMSmallBulletTask*>(Spawn(kTypeHMSmallBullet, 18, 600, 100, 700, 100));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->hitShape, kHitCircle);
    EXPECT_EQ(b->hitWidth, 6);
    Step();
    EXPECT_NEAR(b->x, 601.8, 1e-9);
    EXPECT_TRUE(InHitList(b));
    EXPECT_EQ(b->cellX, 110);

    // A negative target height aims at the real target and drifts left.
    auto* d = static_cast<HMSmallBulletTask*>(Spawn(kTypeHMSmallBullet, 10, 600, 100, 600, -200));
    EXPECT_EQ(d->drift, 0.5);
    EXPECT_NEAR(d->speedY, 1.0, 1e-9);
    Step();
    EXPECT_NEAR(d->x, 599.5, 1e-9);
    EXPECT_NEAR(d->y, 101.0, 1e-9);

    b->life = 0;  // shot by the player
    Step();
    EXPECT_TRUE(b->dead);
    EXPECT_FALSE(InHitList(b));
    EXPECT_EQ(Count(kTypeSmallSmoke), 1);

    BossDefeated = 1;
    Step();
    EXPECT_EQ(d->life, 0);
    Step();
    EXPECT_TRUE(d->dead);

    auto* off =
        static_cast<HMSmallBulletTask*>(Spawn(kTypeHMSmallBullet, 18, 500 + 319, 100, 2000, 100));
    Step();  // leaves the right edge of the view
    EXPECT_TRUE(off->dead);
    EXPECT_PLAYED(Played("shock"), 2);
}

}  // namespace
}  // namespace brennic

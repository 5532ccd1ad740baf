// The final boss event frame by frame: set-up, the flash, the hands' pods
// and damage, the face's seeds and departure, pods and their shots, seeds,
// flames and columns of fire, the body's descent, waking, attacks and
// death, and its sparks.
#include <algorithm>
#include <set>

#include "kinds/FinalBoss.h"
#include "kinds/FinalShots.h"
#include "kinds_items_fixture.h"
#include "objects/Kinds.h"

using namespace morvane;
using morvane_test::KindsTest;

namespace {

// Every test here starts from KindsTest's set-up followed by HoldPlayer(16, 160). Tests that call
// ResetWorld or ClearAllObjects call HoldPlayer again, so the player is back in a known spot
// before the next object is made.
class FinalTest : public KindsTest {
protected:
    void SetUp() override {
        KindsTest::SetUp();
        HoldPlayer(16, 160);
    }
    // Objects of `kind` made by the last frame's pass (updated once since).
    static std::vector<GameObject*> Fresh(int kind, int timerSlot = 1) {
        std::vector<GameObject*> out;
        for (int i = 2; i < objectCount; ++i) {
            GameObject* o = objectList[i];
            // The timer has to equal exactly 1, so calling this after each Frame reports a new
            // object only on the frame after its creating pass. This holds as long as the timer in
            // timerSlot keeps advancing on every update.
            if (o->kind == kind && o->params[timerSlot] == 1) out.push_back(o);
        }
        return out;
    }
    static int Listed(int kind) {
        int n = 0;
        // This counts every listed object of the kind, including ones already in kDeadGroup. A
        // zero result therefore means the objects have left the list, not merely that they died.
        for (int i = 2; i < objectCount; ++i) n += objectList[i]->kind == kind;
        return n;
    }
    // The hands share y 73 and a 95 x 99 size; only x tells them apart. SetUpTable shows the hand
    // at x 9 facing 1 with hitX 2, and the one at x 216 facing 0 with hitX 30.
    static GameObject* Hand(int x) { return Create(kKindFinalBossHand, x, 73, 95, 99); }
    // Runs frames until `done` holds (at most `limit`); the frames run.
    template <typename Done>
    static int Until(Done done, int limit = 2000) {
        // The condition is checked before each frame, so an already-true `done` returns 0.
        // Reaching `limit` returns `limit` with `done` still false, which is why callers also
        // assert the state itself.
        int n = 0;
        while (!done() && n < limit) {
            Frame();
            ++n;
        }
        return n;
    }
};

// Each kind is made twice, once per difficulty. Only objects in kGroupEnemy or kGroupEnemyShot
// gain one power on difficulty 1; group, hp, score, cell, hit box and facing must not change with
// difficulty.
TEST_F(FinalTest, SetUpTable) {
    struct Case {
        int kind, p0, group, hp, power, score, cellX, cellY, hitX, hitY, hitW, hitH, facing;
    };
    // Created as 24 x 24 objects at (200, 100), the hands at (9, 73) and
    // (216, 73), the body 88 x 112.
    const Case cases[] = {
        {kKindFinalFlash, 0, kGroupColourBox, 1, 0, 1, 0, 0, 0, 0, 24, 24, 0},
        {kKindFinalBossFace, 0, kGroupBackground, 1, 0, 1, 0, 0, 0, 0, 24, 24, 0},
        {kKindBurstPod, 0, kGroupOverlay, 1, 0, 1, 32, 448, 0, 0, 24, 24, 0},
        {kKindRainShot, 0, kGroupEnemyShot, 1, 3, 1, 48, 448, 0, 0, 24, 24, 0},
        {kKindRainPod, 0, kGroupOverlay, 1, 0, 1, 48, 448, 1, 1, 14, 14, 0},
        {kKindFireSeed, 0, kGroupOverlay, 1, 0, 1, 104, 432, 0, 0, 24, 24, 0},
        {kKindFireSeed, 4, kGroupOverlay, 1, 0, 1, 128, 432, 0, 0, 24, 24, 0},
        {kKindFallingFlame, 0, kGroupEnemyShot, 1, 4, 1, 64, 432, 2, 8, 20, 14, 0},
        {kKindGroundFlame, 0, kGroupEnemyShot, 1, 3, 1, 88, 432, 0, 0, 24, 24, 0},
        {kKindFinalBossEye, 0, kGroupEffect, 1, 0, 1, 304, 344, 0, 0, 24, 24, 0},
        {kKindFlameColumn, 0, kGroupEnemyShot, 1, 10, 1, 96, 376, 0, 0, 24, 24, 0},
        {kKindFinalBossSpark, 0, kGroupEnemyShot, 1, 3, 1, 144, 0, 2, 2, 12, 12, 0},
        {kKindEndingTrigger, 0, kGroupZone, 1, 0, 1, 0, 0, 0, 0, 24, 24, 0},
        {kKindFinalBossHand, 9, kGroupEnemy, 15, 4, 7, 0, 0, 2, 16, 64, 22, 1},
        {kKindFinalBossHand, 216, kGroupEnemy, 15, 4, 7, 0, 0, 30, 16, 64, 22, 0},
        {kKindFinalBoss, 0, kGroupOverlay, 30, 4, 15, 160, 0, 20, 16, 44, 64, 0},
    };
    for (int difficulty : {0, 1}) {
        GameSettings.difficulty = static_cast<uint8_t>(difficulty);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "kind " << c.kind << " p0 " << c.p0 << " difficulty " << difficulty);
            // Hands take their x from p0 and the body has a fixed 88 x 112 box. Every other kind
            // is made 24 x 24 at (200, 100) with p0 as its fifth argument, which is how the second
            // fire-seed row moves cellX from 104 to 128.
            GameObject* o = c.kind == kKindFinalBossHand ? Hand(c.p0)
                            : c.kind == kKindFinalBoss   ? Create(c.kind, 118, 2, 88, 112)
                                                         : Create(c.kind, 200, 100, 24, 24, c.p0);
            EXPECT_EQ(o->group, c.group);
            EXPECT_EQ(o->hp, c.hp);
            const bool bonus =
                difficulty > 0 && (c.group == kGroupEnemy || c.group == kGroupEnemyShot);
            EXPECT_EQ(o->power, c.power + (bonus ? 1 : 0));
            EXPECT_EQ(o->score, c.score);
            EXPECT_EQ(o->cellX, c.cellX);
            EXPECT_EQ(o->cellY, c.cellY);
            EXPECT_EQ(o->hitX, c.hitX);
            EXPECT_EQ(o->hitY, c.hitY);
            EXPECT_EQ(o->hitWidth, c.hitW);
            EXPECT_EQ(o->hitHeight, c.hitH);
            EXPECT_EQ(o->facing, c.facing);
        }
    }
    // The colour box is black and filled; the column starts 10 lower.
    GameObject* flash = Create(kKindFinalFlash, 0, 0, 320, 240);
    // The three colour slots summing to 0 means all three are 0, because the checks below show
    // them reaching 255 and never going negative.
    EXPECT_EQ(
        flash->params[kSlotBoxRed] + flash->params[kSlotBoxGreen] + flash->params[kSlotBoxBlue], 0);
    EXPECT_EQ(flash->params[kSlotBoxFilled], 1);
    // Made at y 50, the column starts at 60, which is the 10-pixel drop the comment above
    // mentions.
    EXPECT_EQ(Create(kKindFlameColumn, 50, 50, 24, 24)->y, 60);
    // The sixth argument's sign sets the facing: -4 gives 1 and 4 gives 0. This matches the
    // running flames checked later, whose facing follows the sign of kGroundFlameSpeed.
    EXPECT_EQ(Create(kKindGroundFlame, 50, 50, 16, 24, 0, -4)->facing, 1);
    EXPECT_EQ(Create(kKindGroundFlame, 50, 50, 16, 24, 0, 4)->facing, 0);
    // Zeroing the bar first proves that the 30 comes from creating the face itself.
    bossHp = 0;
    Create(kKindFinalBossFace, 81, 2, 158, 184);
    EXPECT_EQ(bossHp, 30);
    // Hand and body both start with kFinalHitsLeft equal to hp, 15 and 30 respectively. Their
    // contact slot starts in record mode, so touches are noted rather than applied straight to hp.
    for (GameObject* o : {Hand(9), Create(kKindFinalBoss, 118, 2, 88, 112)}) {
        EXPECT_EQ(o->params[kFinalHitsLeft], o->hp);
        EXPECT_EQ(o->params[kSlotContact], kContactRecord);
    }
}

// Direction, where the 24 x 24 shot made at (100, 100) lands, its cell, hit
// offset, facing and size, and how far it moves in four frames.
TEST_F(FinalTest, BurstShotByDirection) {
    // dx4 and dy4 are the offsets after four frames. Horizontal and vertical shots grow to 32 x 16
    // or 16 x 32 and shift 8 back along their axis, while diagonals shift 4 both ways. The 14 x 14
    // hit box sits at the leading end, for example hitX 17 (17 + 14 = 31) when moving right in a
    // 32-wide shot.
    struct Case {
        int dir, x, y, cellX, cellY, hitX, hitY, facing, w, h, dx4, dy4;
    };
    const Case cases[] = {
        {0, 92, 100, 32, 432, 17, 1, 0, 32, 16, 12, 0},  // steps 2, 2, 4, 4
        {1, 100, 92, 0, 432, 1, 17, 0, 16, 32, 0, 12},
        {2, 92, 100, 32, 432, 1, 1, 1, 32, 16, -12, 0},
        {3, 100, 92, 16, 432, 1, 1, 0, 16, 32, 0, -12},
        {4, 96, 96, 40, 408, 9, 9, 0, 24, 24, 7, 7},  // steps 1, 1, 3, 2
        {5, 96, 96, 40, 408, 1, 9, 1, 24, 24, -7, 7},
        {6, 96, 96, 40, 384, 1, 1, 1, 24, 24, -7, -7},
        {7, 96, 96, 40, 384, 9, 1, 0, 24, 24, 7, -7},
    };
    // Leftward directions 2, 5 and 6 set facing 1. Up and down keep facing 0 but use different
    // cells (cellX 16 and 0), and the diagonals use cellY 408 going down and 384 going up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        GameObject* s = Create(kKindBurstShot, 100, 100, 24, 24, c.dir);
        EXPECT_EQ(s->params[kBurstDirection], c.dir);
        EXPECT_EQ(s->x, c.x);
        EXPECT_EQ(s->y, c.y);
        EXPECT_EQ(s->cellX, c.cellX);
        EXPECT_EQ(s->cellY, c.cellY);
        EXPECT_EQ(s->hitX, c.hitX);
        EXPECT_EQ(s->hitY, c.hitY);
        EXPECT_EQ(s->hitWidth, 14);
        EXPECT_EQ(s->hitHeight, 14);
        EXPECT_EQ(s->facing, c.facing);
        EXPECT_EQ(s->width, c.w);
        EXPECT_EQ(s->height, c.h);
        // Straight shots step 2, 2, 4, 4 for 12 in four frames; diagonals step 1, 1, 3, 2 for 7.
        Frames(4);
        EXPECT_EQ(s->x - c.x, c.dx4);
        EXPECT_EQ(s->y - c.y, c.dy4);
        // Clearing, resetting and holding the player again lets each direction run in a fresh
        // world, so earlier shots cannot shift later counts.
        ClearAllObjects();
        ResetWorld();
        HoldPlayer(16, 160);
    }
    // Gone once wholly off the screen, and not before.
    GameObject* s = Create(kKindBurstShot, 310, 100, 24, 24, 0);
    // Starting at x 310 moving right, the shot must die in the same frame its x first passes 320,
    // neither earlier nor later.
    Until([&] { return s->group == kDeadGroup || s->x > 320; }, 20);
    EXPECT_EQ(s->group, kDeadGroup);
    EXPECT_GT(s->x, 320);
    GameObject* up = Create(kKindBurstShot, 100, 10, 24, 24, 3);
    // The upward shot from y 10 lives until its bottom edge, y + height, is above 0.
    Until([&] { return up->group == kDeadGroup || up->y + up->height < 0; }, 40);
    EXPECT_EQ(up->group, kDeadGroup);
    EXPECT_LT(up->y + up->height, 0);
}

// bossPhase starts at 7 only so the check below shows the flash resetting it to 0 when it ends.
TEST_F(FinalTest, FlashStaysBlackThenFlashesTenTimesAndBringsFaceAndHands) {
    StartWithSounds();
    bossPhase = 7;
    GameObject* f = Create(kKindFinalFlash, 0, 0, 320, 240);
    std::vector<int> whiteAt;
    for (int t = 0; t <= 185; ++t) {
        Frame();
        if (f->params[kSlotBoxRed] == 255) whiteAt.push_back(t);
        // Red and blue are required to match on every frame, so red alone is enough to spot a
        // white frame.
        ASSERT_EQ(f->params[kSlotBoxRed], f->params[kSlotBoxBlue]);
        ASSERT_NE(f->group, kDeadGroup) << t;
    }
    // The flash cycles every 12 frames: white on 72 to 77, dark on 78 to 83, white again from 84.
    // The tenth flash starts at 72 + 9 * 12 = 180 and ends on 185, the last white frame.
    ASSERT_EQ(whiteAt.size(), 60u);  // ten flashes of six frames
    EXPECT_EQ(whiteAt.front(), 72);
    EXPECT_EQ(whiteAt[5], 77);
    EXPECT_EQ(whiteAt[6], 84);
    EXPECT_EQ(whiteAt.back(), 185);
    EXPECT_EQ(Count(kKindFinalBossFace), 0);
    // On t = 186, the flash's 187th update, it dies and brings the face, both hands and a full bar
    // of 30 in the same pass.
    Frame();  // t = 186
    EXPECT_EQ(f->group, kDeadGroup);
    EXPECT_EQ(bossPhase, 0);
    EXPECT_EQ(bossHp, 30);
    GameObject* face = Newest(kKindFinalBossFace);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->x, 81);
    EXPECT_EQ(face->y, 2);
    EXPECT_EQ(face->width, 158);
    EXPECT_EQ(face->height, 184);
    ASSERT_EQ(Count(kKindFinalBossHand), 2);
    std::set<int> handX;
    for (int i = 2; i < objectCount; ++i) {
        const GameObject* o = objectList[i];
        if (o->kind != kKindFinalBossHand) continue;
        handX.insert(o->x);
        EXPECT_EQ(o->y, 73);
        EXPECT_EQ(o->width, 95);
        EXPECT_EQ(o->height, 99);
    }
    EXPECT_EQ(handX, (std::set<int>{9, 216}));
    Finish();
    const std::vector<std::string> played = Played();
    // One flash sound is played per white burst and one voice for the whole event. The boss6 sheet
    // loads once and boss6_2 twice.
    EXPECT_EQ(std::count(played.begin(), played.end(), std::string("sounds\\flash.ogg")), 10);
    EXPECT_EQ(std::count(played.begin(), played.end(), std::string("sounds\\gvoice.ogg")), 1);
    EXPECT_EQ(Calls("LoadGraph graphics\\boss6.png").size(), 1u);
    EXPECT_EQ(Calls("LoadGraph graphics\\boss6_2.png").size(), 2u);
}

TEST_F(FinalTest, HandsThrowPodsThirtyFramesApartWhileThePlayerLives) {
    GameObject* left = Hand(9);
    GameObject* right = Hand(216);
    std::vector<std::pair<int, int>> thrown;  // (frame, x)
    std::set<int> kinds;
    for (int t = 0; t < 120; ++t) {
        Frame();
        for (int kind : {kKindBurstPod, kKindRainPod}) {
            for (GameObject* p : Fresh(kind)) {
                thrown.emplace_back(t, p->x);
                kinds.insert(kind);
                EXPECT_EQ(p->y, 103);
            }
        }
    }
    // The right hand at 15 and 75, the left at 45 and 105; each from the
    // side of the hand that faces the middle.
    const std::vector<std::pair<int, int>> expected = {{15, 268}, {45, 33}, {75, 268}, {105, 33}};
    // Each hand throws every 60 frames, with the two hands offset by 30. Pods come from the inner
    // side, at x 268 = 216 + 52 for the right hand and 33 = 9 + 24 for the left, and always at y
    // 103 = 73 + 30.
    EXPECT_EQ(thrown, expected);
    EXPECT_EQ(left->facing, 1);
    EXPECT_EQ(right->facing, 0);
    EXPECT_FALSE(kinds.empty());

    // With the player's hp at 0, the hands stop throwing and every pod already thrown must leave
    // the list within 120 frames. The `before` check makes sure there were pods to remove.
    Player().hp = 0;
    const int before = Listed(kKindBurstPod) + Listed(kKindRainPod);
    Frames(120);
    EXPECT_EQ(Listed(kKindBurstPod) + Listed(kKindRainPod), 0);
    EXPECT_GT(before, 0);
}

TEST_F(FinalTest, HandHitsLowerTheBarAndEachDeathRaisesThePhaseWhicheverHandGoesFirst) {
    for (bool rightFirst : {false, true}) {
        SCOPED_TRACE(rightFirst);
        ClearAllObjects();
        ResetWorld();
        HoldPlayer(150, 0);  // out of the hands' reach
        bossHp = 30;
        bossPhase = 0;
        GameObject* left = Hand(9);
        GameObject* right = Hand(216);
        // A real attack overlapping the left hand's box is recorded, costs
        // it one hit and loses the hand's hit points.
        Frame();
        GameObject* attack = Make(kGroupAttack, 30, 95, 8, 8, 20, 1);
        Frame();
        Frame();
        // The hand's hp stays 15 while kFinalHitsLeft drops to 14. Damage is counted in that slot
        // and in the shared bossHp bar, not in hp.
        EXPECT_EQ(left->params[kFinalHitsLeft], 14);
        EXPECT_EQ(left->hp, 15);
        EXPECT_EQ(bossHp, 29);
        EXPECT_EQ(left->params[kSlotContact], kContactRecord);
        EXPECT_EQ(attack->hp, 5);

        GameObject* first = rightFirst ? right : left;
        GameObject* second = rightFirst ? left : right;
        // Writing an attack kind into the contact slot counts as one hit per frame. After the real
        // attack, the first hand needs 14 more frames to reach zero hits left.
        for (int hit = 0; first->params[kFinalHitsLeft] > 0; ++hit) {
            first->params[kSlotContact] =
                hit % 2 ? kKindSlash : kKindKnife;  // every attack costs one hit alike
            Frame();
        }
        EXPECT_EQ(bossPhase, 1);
        EXPECT_EQ(first->power, 0);
        EXPECT_EQ(first->params[kFinalState], kFinalDying);
        // Worked case: with the left hand first, 15 + 0 gives a bar of 15. With the right hand
        // first, the left already took the real attack, so 15 + 1 gives 14.
        EXPECT_EQ(bossHp, 30 - 15 - (15 - second->params[kFinalHitsLeft]));
        // Dying: hidden with an explosion on frames divisible by 3, for
        // 122 frames after the death frame, then removed without a drop.
        const uint8_t scoreBefore = score[1];
        int frames = 0;
        while (first->hp > 0) {
            Frame();
            ++frames;
            // The dying hand sits in kGroupZone whenever (frameCounter - 1) is divisible by 3 and
            // in kGroupOverlay otherwise, until its hp runs out.
            const bool burst = (frameCounter - 1) % 3 == 0;
            ASSERT_EQ(first->group, burst ? kGroupZone : kGroupOverlay);
        }
        EXPECT_EQ(frames, 122);
        Frame();
        EXPECT_EQ(Count(kKindItem), 0);
        EXPECT_EQ(score[1], scoreBefore);
        EXPECT_EQ(Count(kKindFinalBossHand), 1);
        // The second hand is finished with a single hit, so bossPhase reaches 2 whichever hand
        // died first.
        second->params[kFinalHitsLeft] = 1;
        second->params[kSlotContact] = kKindKnife;
        Frame();
        EXPECT_EQ(bossPhase, 2);
    }
}

TEST_F(FinalTest, FaceSpitsSeedsWithOneHandLeftOrInRoundTwo) {
    struct Case {
        int round, phase;
        bool spits;
    };
    // Only round 1 phase 0, with both hands alive, is silent. One dead hand (phase 1) or round 2
    // makes the face spit.
    for (const Case c : {Case{1, 0, false}, Case{1, 1, true}, Case{2, 0, true}}) {
        SCOPED_TRACE(testing::Message() << "round " << c.round << " phase " << c.phase);
        ClearAllObjects();
        ResetWorld();
        HoldPlayer(16, 160);
        roundNumber = static_cast<uint8_t>(c.round);
        bossPhase = c.phase;
        Create(kKindFinalBossFace, 81, 2, 158, 184);
        std::vector<int> at;
        for (int t = 0; t < 300; ++t) {
            Frame();
            for (GameObject* s : Fresh(kKindFireSeed)) {
                at.push_back(t);
                EXPECT_EQ(s->x, 148);
                EXPECT_EQ(s->y, 73);
                EXPECT_EQ(s->width, 24);
                EXPECT_EQ(s->height, 19);
                EXPECT_EQ(s->params[kSeedBecomes], kSeedFallingFlame);
            }
        }
        // Seeds come out at t 20 and again at 265, 245 frames later. They start at (148, 73), are
        // 24 x 19 and are set to become falling flames.
        const std::vector<int> expected = c.spits ? std::vector<int>{20, 265} : std::vector<int>();
        EXPECT_EQ(at, expected);
    }
    // Never while the player is dead.
    ClearAllObjects();
    ResetWorld();
    HoldPlayer(16, 160);
    roundNumber = 2;
    Player().hp = 0;
    Create(kKindFinalBossFace, 81, 2, 158, 184);
    Frames(300);
    EXPECT_EQ(Listed(kKindFireSeed), 0);
}

TEST_F(FinalTest, FaceBringsTheBodyBlinksAndLeavesWithTheSecondTune) {
    for (bool playerAlive : {true, false}) {
        SCOPED_TRACE(playerAlive);
        ClearAllObjects();
        ResetWorld();
        HoldPlayer(16, 160);
        // Music is turned on in both the settings and the session so that tune loads are logged
        // and can be counted below.
        GameSettings.music = 1;
        morvane_test::SessionOptions session;
        session.music = true;
        Start(session);
        GameObject* face = Create(kKindFinalBossFace, 81, 2, 158, 184);
        bossPhase = 1;
        Frames(30);
        // Phase 2 lasts one face update. On it the face raises the phase to 3, makes the body at
        // (118, 2) and starts blinking in kGroupZone.
        bossPhase = 2;
        if (!playerAlive) Player().hp = 0;
        Frame();
        EXPECT_EQ(bossPhase, 3);
        GameObject* body = Newest(kKindFinalBoss);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->x, 118);
        EXPECT_EQ(body->y, 2);
        EXPECT_EQ(body->width, 88);
        EXPECT_EQ(body->height, 112);
        EXPECT_EQ(face->group, kGroupZone);
        int frames = 1;
        while (face->group != kDeadGroup && frames < 400) {
            Frame();
            ++frames;
            if (face->group != kDeadGroup) {
                // While blinking, the face is in kGroupZone when its timer mod 4 is 1 or 2 and in
                // kGroupBackground otherwise.
                ASSERT_EQ(face->group,
                          face->params[kFinalTimer] % 4 == 1 || face->params[kFinalTimer] % 4 == 2
                              ? kGroupZone
                              : kGroupBackground);
            }
        }
        // Counting the phase-2 frame as 1, the face is gone after 151 frames and has moved the
        // phase to 4.
        EXPECT_EQ(frames, 151);
        EXPECT_EQ(bossPhase, 4);
        Finish();
        const std::vector<std::string> loads = Calls("pxtone_Tune_Load");
        ASSERT_FALSE(loads.empty());
        EXPECT_EQ(loads.front(), "pxtone_Tune_Load sounds\\boss.ptcop");
        // The first tune is always the boss tune. The second tune is loaded last only when the
        // player is alive as the face leaves.
        EXPECT_EQ(loads.back() == "pxtone_Tune_Load sounds\\boss2.ptcop", playerAlive);
    }
}

TEST_F(FinalTest, BurstPodBurstsStraightOrDiagonallyNeverMixed) {
    std::set<std::set<int>> seen;
    // Twelve random seeds must between them produce both shot patterns. The exact set comparison
    // also fails if any single pod ever mixes straight and diagonal directions.
    for (int seed = 1; seed <= 12; ++seed) {
        ClearAllObjects();
        ResetWorld();
        HoldPlayer(16, 160);
        SeedRandom(static_cast<uint32_t>(seed));
        GameObject* pod = Create(kKindBurstPod, 150, 100, 16, 16);
        for (int t = 0; t < 30; ++t) {
            Frame();
            // For its first 30 frames the pod blinks, in kGroupZone when t mod 4 is 0 or 1, and
            // fires nothing.
            ASSERT_EQ(pod->group, t % 4 < 2 ? kGroupZone : kGroupOverlay) << t;
        }
        EXPECT_EQ(Listed(kKindBurstShot), 0);
        // On the 31st frame the pod dies and its four shots appear in the same pass.
        Frame();
        EXPECT_EQ(pod->group, kDeadGroup);
        std::set<int> dirs;
        for (int i = 2; i < objectCount; ++i) {
            if (objectList[i]->kind == kKindBurstShot)
                dirs.insert(objectList[i]->params[kBurstDirection]);
        }
        seen.insert(dirs);
    }
    EXPECT_EQ(seen, (std::set<std::set<int>>{{0, 1, 2, 3}, {4, 5, 6, 7}}));
}

TEST_F(FinalTest, RainPodDropsOneShotMoreForEachDeadHandAndItsShotsFall) {
    for (int phase : {0, 1, 2}) {
        SCOPED_TRACE(phase);
        ClearAllObjects();
        ResetWorld();
        HoldPlayer(150, 0);  // above the pod: the aim points up
        bossPhase = phase;
        Create(kKindRainPod, 150, 150, 16, 16);
        std::vector<int> drops;
        std::set<int32_t> shots;
        for (int t = 0; t < 120; ++t) {
            Frame();
            for (int i = 2; i < objectCount; ++i) {
                GameObject* s = objectList[i];
                if (s->kind != kKindRainShot) continue;
                // Shot serials are used to catch each new shot once, whatever its timer. Drops
                // land at 30, 45 and 60, one more for each phase step.
                if (shots.insert(s->serial).second) drops.push_back(t);
                // Aimed up at the player, its steps are taken downward.
                ASSERT_GE(s->y, 150);
            }
        }
        std::vector<int> expected;
        for (int k = 0; k <= phase; ++k) expected.push_back(30 + 15 * k);
        EXPECT_EQ(drops, expected);
        // Once it has dropped its shots, the pod must be gone from the list, not just dead.
        EXPECT_EQ(Listed(kKindRainPod), 0);
    }
}

TEST_F(FinalTest, SeedsBecomeFallingFlamesOrColumns) {
    StartWithSounds();
    struct Case {
        int what, frames, becomes;
    };
    // The falling-flame seed changes on its 91st frame and the column seed on its 35th. The new
    // object keeps the seed's x of 100 and width of 24.
    for (const Case c : {Case{kSeedFallingFlame, 90, kKindFallingFlame},
                         Case{kSeedFlameColumn, 34, kKindFlameColumn}}) {
        SCOPED_TRACE(c.what);
        GameObject* seed = Create(kKindFireSeed, 100, 60, 24, 19, c.what);
        Frames(c.frames);
        EXPECT_EQ(Listed(c.becomes), 0);
        EXPECT_NE(seed->group, kDeadGroup);
        Frame();
        EXPECT_EQ(seed->group, kDeadGroup);
        GameObject* made = Newest(c.becomes);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->x, 100);
        EXPECT_EQ(made->width, 24);
        // The extra frames let the made object run before the next case starts. The flame sound
        // must total two plays across both cases.
        Frames(5);
    }
    Finish();
    const std::vector<std::string> played = Played();
    EXPECT_EQ(std::count(played.begin(), played.end(), std::string("sounds\\flame.ogg")), 2);
}

TEST_F(FinalTest, FallingFlameStopsAtAnyTileAndSplitsIntoTwoRunningFlames) {
    // Tile 5 is not solid, yet the flame stops on it. A falling flame ends on any nonzero tile.
    SetMapTile(12, 5, 5);  // open grass, not solid
    GameObject* f = Create(kKindFallingFlame, 68, 100, 24, 24);
    int frames = Until([&] { return f->group == kDeadGroup; }, 100);
    EXPECT_EQ(frames, 13);  // 100 + 6 * 13 = 178: its probe (80, 194) meets the grass
    EXPECT_EQ(f->y, 178);
    std::vector<GameObject*> runners;
    for (int i = 2; i < objectCount; ++i)
        if (objectList[i]->kind == kKindGroundFlame) runners.push_back(objectList[i]);
    ASSERT_EQ(runners.size(), 2u);
    for (GameObject* r : runners) {
        // The runners are made 4 right of and 4 above the landing flame, at (72, 174).
        EXPECT_EQ(r->y, 174);
        EXPECT_EQ(r->width, 16);
        EXPECT_EQ(r->height, 24);
        // Created at x 72, they have run once in the pass that made them.
        EXPECT_EQ(r->x, 72 + r->params[kGroundFlameSpeed]);
        EXPECT_EQ(r->facing, r->params[kGroundFlameSpeed] < 0 ? 1 : 0);
    }
    GameObject* left = runners[0]->params[kGroundFlameSpeed] < 0 ? runners[0] : runners[1];
    frames = Until([&] { return left->group == kDeadGroup; }, 100);
    // The left runner is removed on the first step that puts its right edge at -4, which is fully
    // past the left edge.
    EXPECT_EQ(left->x + left->width, -4);  // the first step wholly off the left edge
}

TEST_F(FinalTest, FlameColumnGrowsFallsAndBreaksOnlyBreakableFloorWhileTheBossLives) {
    for (int hp : {10, 0}) {
        SCOPED_TRACE(hp);
        ClearAllObjects();
        ResetWorld();
        HoldPlayer(16, 0);
        // Row 13 is floor tile 64 throughout. Under columns 5 and 6, row 14 holds tile 30, which
        // must survive, and tile 61.
        for (int col = 0; col < 20; ++col) SetMapTile(13, col, 64);
        SetMapTile(14, 5, 30);  // solid but not breakable
        SetMapTile(14, 6, 61);
        bossHp = static_cast<int8_t>(hp);
        GameObject* c = Create(kKindFlameColumn, 80, 150, 24, 24);
        ASSERT_EQ(c->y, 160);
        // For four frames the column grows down in place: height and cell grow by 6 and the hit
        // box by 5, while y stays at 160.
        for (int k = 1; k <= 4; ++k) {
            Frame();
            EXPECT_EQ(c->height, 24 + 6 * k);
            EXPECT_EQ(c->cellY, 376 - 6 * k);
            EXPECT_EQ(c->hitHeight, 24 + 5 * k);
            EXPECT_EQ(c->y, 160);
        }
        Frame();
        EXPECT_EQ(c->y, 166);
        Frame();  // y 172: probes (86, 212) and (98, 212) in row 13
        const bool breaks = hp > 0;
        // Only the two probed tiles break, and only while bossHp is above 0. Each break makes an
        // explosion at y 212, at x 81 or 98.
        EXPECT_EQ(mapTiles[13 * 20 + 5], breaks ? 0 : 64);
        EXPECT_EQ(mapTiles[13 * 20 + 6], breaks ? 0 : 64);
        EXPECT_EQ(mapTiles[13 * 20 + 4], 64);
        EXPECT_EQ(mapTiles[13 * 20 + 7], 64);
        int blasts = 0;
        for (int i = 2; i < objectCount; ++i) {
            const GameObject* o = objectList[i];
            if (o->kind != kKindExplosion) continue;
            ++blasts;
            EXPECT_EQ(o->y, 212);
            EXPECT_TRUE(o->x == 81 || o->x == 98) << o->x;
        }
        EXPECT_EQ(blasts, breaks ? 2 : 0);
        const int frames = Until([&] { return c->group == kDeadGroup; }, 100);
        // After breaking, it falls 6 per frame from y 172 to 244, which is 12 frames, and breaks
        // tile 61 on the way but not tile 30.
        EXPECT_EQ(c->y, 244);
        EXPECT_EQ(frames, 12);
        EXPECT_EQ(mapTiles[14 * 20 + 5], 30);
        EXPECT_EQ(mapTiles[14 * 20 + 6], breaks ? 0 : 61);
    }
}

TEST_F(FinalTest, SparkFliesOutHangsThenAimsDownwardAndLeavesOnlyAfterItsTime) {
    HoldPlayer(16, 100);
    // The last two arguments give a per-frame step: 36 frames of (2, -2) take it from (100, 100)
    // to (172, 28).
    GameObject* s = Create(kKindFinalBossSpark, 100, 100, 16, 16, 2, -2);
    Frames(36);
    EXPECT_EQ(s->x, 172);
    EXPECT_EQ(s->y, 28);
    std::set<int> cells;
    for (int k = 0; k < 24; ++k) {
        Frame();
        cells.insert(s->cellY);
        ASSERT_EQ(s->x, 172);
        ASSERT_EQ(s->y, 28);
    }
    // While hanging for 24 frames the spark alternates between cells at y 368 and 384 without
    // moving.
    EXPECT_EQ(cells, (std::set<int>{368, 384}));
    int lastY = s->y;
    for (int k = 0; k < 20; ++k) {
        Frame();
        // With the player at x 16 below it, the aimed flight goes left and never upward.
        EXPECT_LT(s->x, 172);  // towards the player on the left
        EXPECT_GE(s->y, lastY);
        lastY = s->y;
    }
    // Off the screen from the start, it stays until it is older than 120.
    ClearAllObjects();
    ResetWorld();
    HoldPlayer(16, 100);
    // Made far off the screen, the spark survives 121 frames and is removed on the 122nd.
    GameObject* far = Create(kKindFinalBossSpark, 400, 300, 16, 16, 2, 2);
    Frames(121);
    EXPECT_NE(far->group, kDeadGroup);
    Frame();
    EXPECT_EQ(far->group, kDeadGroup);
}

}  // namespace

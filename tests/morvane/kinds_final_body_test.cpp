// The final boss's body frame by frame: it waits for the face to go,
// descends, opens its eye and wakes; roams and stops to seed a column of
// fire and fire sparks; and dies, clearing the room, mending the floor and
// leaving the ending zone.
#include <algorithm>

#include "kinds/FinalBoss.h"
#include "kinds/FinalShots.h"
#include "kinds_items_fixture.h"
#include "objects/Kinds.h"

using namespace morvane;
using morvane_test::KindsTest;

namespace {

class FinalBodyTest : public KindsTest {
protected:
    void SetUp() override {
        KindsTest::SetUp();
        HoldPlayer(16, 160);
    }
    template <typename Done>
    static int Until(Done done, int limit = 3000) {
        int n = 0;
        while (!done() && n < limit) {
            Frame();
            ++n;
        }
        return n;
    }
    // A body made where the face makes it, brought down and awake.
    static GameObject* AwakeBody() {
        bossPhase = 4;
        GameObject* b = Create(kKindFinalBoss, 118, 2, 88, 112);
        Until([&] { return b->group == kGroupEnemy; });
        return b;
    }
    static int Listed(int kind) {
        int n = 0;
        for (int i = 2; i < objectCount; ++i) n += objectList[i]->kind == kind;
        return n;
    }
};

TEST_F(FinalBodyTest, WaitsForTheFaceThenDescendsOpensItsEyeAndWakesAwayFromThePlayer) {
    for (int playerX : {16, 250}) {
        SCOPED_TRACE(playerX);
        ResetWorld();
        HoldPlayer(playerX, 160);
        bossPhase = 3;
        bossHp = 0;
        GameObject* b = Create(kKindFinalBoss, 118, 2, 88, 112);
        // Untouchable before it wakes: an attack over it is not even seen.
        GameObject* attack = Make(kGroupAttack, 150, 40, 8, 8, 5, 1);
        Frames(40);
        EXPECT_EQ(b->y, 2);
        EXPECT_EQ(b->params[kFinalState], kFinalWaiting);
        EXPECT_EQ(b->group, kGroupOverlay);

        bossPhase = 4;
        int frames = 0, lastStep = -1;
        while (Listed(kKindFinalBossEye) == 0 && frames < 400) {
            const int y = b->y;
            Frame();
            ++frames;
            if (b->y != y) {
                ASSERT_EQ(b->y, y + 1);
                if (lastStep >= 0) {
                    ASSERT_EQ(frames - lastStep, 4) << "one pixel every four frames";
                }
                lastStep = frames;
            }
        }
        EXPECT_EQ(b->y, 48);
        EXPECT_EQ(b->params[kFinalState], kFinalWaking);
        GameObject* eye = Newest(kKindFinalBossEye);
        ASSERT_NE(eye, nullptr);
        EXPECT_EQ(eye->x, 156);
        EXPECT_EQ(eye->y, 68);
        EXPECT_EQ(eye->width, 8);
        EXPECT_EQ(eye->height, 24);
        EXPECT_EQ(attack->hp, 5);
        EXPECT_EQ(b->params[kFinalHitsLeft], 30);

        // The eye opens after 10 frames and wakes the body after 20.
        Frames(9);
        EXPECT_EQ(eye->cellX, 304);
        Frame();
        EXPECT_EQ(eye->cellX, 312);
        Frames(9);
        EXPECT_EQ(bossPhase, 4);
        EXPECT_EQ(b->cellY, 0);
        EXPECT_EQ(bossHp, 0);
        Frame();
        EXPECT_EQ(bossPhase, 5);
        EXPECT_EQ(eye->group, kDeadGroup);
        Frame();
        EXPECT_EQ(b->cellY, 112);
        EXPECT_EQ(bossHp, 30);
        // Vulnerable 80 frames after it reached y 48, setting off away from
        // the player's half.
        Frames(58);
        EXPECT_EQ(b->group, kGroupOverlay);
        Frame();
        EXPECT_EQ(b->group, kGroupEnemy);
        EXPECT_EQ(b->params[kFinalState], kFinalRoaming);
        EXPECT_EQ(b->params[kFinalMoveX], playerX < 144 ? 2 : -2);
        ClearAllObjects();
    }
}

TEST_F(FinalBodyTest, RoamsInAWaveWithinTheScreenEdges) {
    GameObject* b = AwakeBody();
    int minX = 1000, maxX = -1000, minY = 1000, maxY = -1000, stops = 0;
    for (int f = 0; f < 4000; ++f) {
        const int state = b->params[kFinalState];
        Frame();
        if (state == kFinalRoaming && b->params[kFinalState] == kFinalAttacking) {
            ++stops;
            EXPECT_EQ((b->x + 26) % 16, 0);
            EXPECT_EQ(b->params[kFinalMoveX], 0);
            EXPECT_EQ(b->params[kFinalMoveY], 0);
        }
        minX = std::min<int>(minX, b->x);
        maxX = std::max<int>(maxX, b->x);
        minY = std::min<int>(minY, b->y);
        maxY = std::max<int>(maxY, b->y);
    }
    EXPECT_GT(stops, 3);
    EXPECT_GE(minX, -28);
    EXPECT_LT(minX, -20);  // it goes past the left edge
    EXPECT_LE(maxX, 264);
    EXPECT_GT(maxX, 255);  // and the right one, then turns
    EXPECT_LT(minY, 80);   // a wave about y 80
    EXPECT_GT(maxY, 80);
}

TEST_F(FinalBodyTest, StopsToSeedAColumnAndFireSparksOnceOrTwiceThenResumes) {
    struct Case {
        int round;
        bool playerAlive;
        std::vector<int> sparkFrames;
    };
    const Case cases[] = {{1, true, {60}}, {2, true, {60, 90}}, {1, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "round " << c.round << " alive " << c.playerAlive);
        ResetWorld();
        HoldPlayer(16, 160);
        roundNumber = static_cast<uint8_t>(c.round);
        GameObject* b = AwakeBody();
        if (!c.playerAlive) Player().hp = 0;
        Until([&] { return b->params[kFinalState] == kFinalAttacking; });
        ASSERT_EQ(b->params[kFinalState], kFinalAttacking);
        const int x = b->x, y = b->y, keptX = b->params[kFinalKeptX],
                  keptY = b->params[kFinalKeptY];
        std::vector<int> seeds, sparks;
        int t = 0;
        while (b->params[kFinalState] == kFinalAttacking && t < 400) {
            const int seedsBefore = Listed(kKindFireSeed),
                      sparksBefore = Listed(kKindFinalBossSpark);
            Frame();
            ++t;
            ASSERT_EQ(b->x, x);
            ASSERT_EQ(b->y, y);
            if (Listed(kKindFireSeed) > seedsBefore) {
                seeds.push_back(t);
                const GameObject* s = Newest(kKindFireSeed);
                EXPECT_EQ(s->x, x + 30);
                EXPECT_EQ(s->y, y + 71);
                EXPECT_EQ(s->params[kSeedBecomes], kSeedFlameColumn);
            }
            if (Listed(kKindFinalBossSpark) > sparksBefore) {
                sparks.push_back(t);
                EXPECT_EQ(Listed(kKindFinalBossSpark) - sparksBefore, 4);
                int corners = 0;
                for (int i = 2; i < objectCount; ++i) {
                    const GameObject* s = objectList[i];
                    if (s->kind != kKindFinalBossSpark || s->params[kSparkAge] != 1) continue;
                    // Made at (x + 34, y + 24), moved once by its first motion.
                    EXPECT_EQ(std::abs(s->params[kSparkMoveX]), 2);
                    EXPECT_EQ(std::abs(s->params[kSparkMoveY]), 2);
                    EXPECT_EQ(s->x, x + 34 + s->params[kSparkMoveX]);
                    EXPECT_EQ(s->y, y + 24 + s->params[kSparkMoveY]);
                    corners |=
                        1 << ((s->params[kSparkMoveX] > 0) * 2 + (s->params[kSparkMoveY] > 0));
                }
                EXPECT_EQ(corners, 15);
            }
        }
        EXPECT_EQ(t, 215);
        EXPECT_EQ(seeds, c.playerAlive ? std::vector<int>{5} : std::vector<int>());
        EXPECT_EQ(sparks, c.sparkFrames);
        // It resumes its roam with the motion it had.
        EXPECT_EQ(b->params[kFinalState], kFinalRoaming);
        EXPECT_EQ(b->params[kFinalMoveX], keptX);
        EXPECT_EQ(b->params[kFinalMoveY], keptY);
        ClearAllObjects();
    }
}

TEST_F(FinalBodyTest,
       HitsCountOnlyAfterWakingAndItsDeathClearsTheRoomMendsTheFloorAndLeavesTheZone) {
    StartWithSounds();
    for (int i = 0; i < 400; ++i) mapTiles[i] = static_cast<uint8_t>(i % 7);
    GameObject* b = AwakeBody();
    EXPECT_EQ(bossHp, 30);
    b->params[kSlotContact] = kKindKnife;
    Frame();
    EXPECT_EQ(b->params[kFinalHitsLeft], 29);
    EXPECT_EQ(b->params[kSlotContact], kContactRecord);
    EXPECT_EQ(bossHp, 30);  // the bar shows the count from before this frame's hit
    Frame();
    EXPECT_EQ(bossHp, 29);

    GameObject* bystander = Make(kGroupEnemyShot, 200, 20, 8, 8);
    b->params[kFinalHitsLeft] = 1;
    b->params[kSlotContact] = kKindSlash;
    Frame();
    EXPECT_EQ(b->params[kFinalState], kFinalDying);
    EXPECT_EQ(b->power, 0);
    EXPECT_EQ(bystander->group, kDeadGroup);
    EXPECT_NE(b->group, kDeadGroup);  // it keeps itself for its death throes
    for (int i = 0; i < 400; ++i) {
        const int expected = i >= 260 && i < 280 ? 68 : i >= 280 && i < 300 ? 67 : i % 7;
        ASSERT_EQ(mapTiles[i], expected) << i;
    }
    const int x = b->x, y = b->y;
    score[1] = 10;
    int frames = 1;
    while (b->hp > 0 && frames < 400) {
        Frame();
        ++frames;
        ASSERT_EQ(b->x, x);
        ASSERT_EQ(b->y, y);
        if (b->hp > 0) {
            ASSERT_EQ(b->group, (frameCounter - 1) % 3 == 0 ? kGroupZone : kGroupOverlay);
        }
    }
    EXPECT_EQ(frames, 204);
    EXPECT_EQ(score[1], 40);  // twice its worth of 15
    EXPECT_EQ(bossHp, 0);
    GameObject* zone = Newest(kKindEndingTrigger);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->x, 0);
    EXPECT_EQ(zone->y, 184);
    EXPECT_EQ(zone->width, 320);
    EXPECT_EQ(zone->height, 192);
    EXPECT_EQ(zone->group, kGroupZone);
    Frame();
    EXPECT_EQ(Listed(kKindFinalBoss), 0);
    EXPECT_EQ(Listed(kKindItem), 0);
    EXPECT_EQ(score[1], 40);
    Finish();
    EXPECT_EQ(Calls("pxtone_Tune_Stop").size(), 1u);
    const std::vector<std::string> played = Played();
    EXPECT_EQ(std::count(played.begin(), played.end(), std::string("sounds\\hit.ogg")), 2);
    EXPECT_EQ(std::count(played.begin(), played.end(), std::string("sounds\\gvoice.ogg")), 1);
}

// The body's death discards everything from entry 2 on, but pods and seeds
// blink in every update: those after the body in the list take a group back
// in the same pass and live on, while those before it are gone. A column
// seed that lives on still becomes its column, which breaks nothing now
// that the body's hits are gone.
TEST_F(FinalBodyTest, PodsAndSeedsAfterTheBodyInTheListOutliveItsDeath) {
    GameObject* b = AwakeBody();
    GameObject* earlySeed = Create(kKindFireSeed, 40, 100, 24, 19, kSeedFlameColumn);
    GameObject* earlyPod = Create(kKindRainPod, 40, 60, 16, 16);
    // Put the body behind the two: [.., earlyPod, earlySeed, body].
    int body = -1, pod = -1;
    for (int i = 2; i < objectCount; ++i) {
        if (objectList[i] == b) body = i;
        if (objectList[i] == earlyPod) pod = i;
    }
    ASSERT_LT(body, pod);
    std::swap(objectList[body], objectList[pod]);
    GameObject* latePod = Create(kKindBurstPod, 200, 60, 16, 16);
    GameObject* lateSeed = Create(kKindFireSeed, 100, 100, 24, 19, kSeedFlameColumn);

    b->params[kFinalHitsLeft] = 1;  // its last hit
    b->params[kSlotContact] = kKindSlash;
    Frame();
    ASSERT_EQ(b->params[kFinalState], kFinalDying);
    EXPECT_EQ(earlyPod->group, kDeadGroup);
    EXPECT_EQ(earlySeed->group, kDeadGroup);
    EXPECT_EQ(latePod->group, kGroupZone);  // its timer is 0: the hidden half
    EXPECT_EQ(lateSeed->group, kGroupZone);
    Frames(2);
    EXPECT_EQ(latePod->group, kGroupOverlay);
    EXPECT_EQ(lateSeed->group, kGroupOverlay);

    int columns = 0, burstShots = 0, rainShots = 0, columnFrame = -1;
    for (int f = 4; f <= 70; ++f) {  // f: frames since the death, this one included
        Frame();
        const int c = Listed(kKindFlameColumn);
        if (c > 0 && columnFrame < 0) columnFrame = f;
        columns = std::max(columns, c);
        burstShots = std::max(burstShots, Listed(kKindBurstShot));
        rainShots = std::max(rainShots, Listed(kKindRainShot));
    }
    EXPECT_EQ(columns, 1);       // the late seed's only
    EXPECT_EQ(columnFrame, 35);  // made in its 35th update, listed after it
    EXPECT_EQ(burstShots, 4);    // the late pod bursts
    EXPECT_EQ(rainShots, 0);     // the early pod is gone
    EXPECT_EQ(bossHp, 0);
    // The column has fallen through the mended floor (codes 67 and 68, both
    // breakable) without breaking it.
    EXPECT_EQ(Listed(kKindFlameColumn), 0);
    for (int i = 260; i < 300; ++i) ASSERT_EQ(mapTiles[i], i < 280 ? 68 : 67) << i;
    EXPECT_EQ(b->params[kFinalState], kFinalDying);
}

}  // namespace

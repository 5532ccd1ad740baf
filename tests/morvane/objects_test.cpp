/*
 * Checks the object list against the world WorldTest builds, where the player is entry 0 and the
 * held weapon entry 1, so new objects start at index 2. The tests cover creation with its score
 * and power set-up, the capacity limits of the list and of the group lists that Regroup rebuilds,
 * and RemoveDeadObjects with its explosions, items, score carries and gap filling. Spawning from
 * spawnList, object references, scroll-following movement, the random generator, aiming and colour
 * clamping are checked with worked numbers.
 */
#include "app/Colour.h"
#include "kinds/Effects.h"
#include "morvane_fixture.h"
#include "objects/Chance.h"
#include "objects/Kinds.h"
#include "stage/StageFile.h"

using namespace morvane;
using morvane_test::WorldTest;

class ObjectsTest : public WorldTest {};

TEST_F(ObjectsTest, ConstructorFillsTheRecordAndAppends) {
    // The six trailing arguments land in params, the sixth in params[5], while params[6] keeps
    // zero; the count rises from 2 to 3.
    GameObject* o = CreateObject(kInertKind, 5, 6, 24, 16, 1, 2, 3, 4, 5, 6);
    ASSERT_EQ(objectCount, 3);
    EXPECT_EQ(objectList[2], o);
    EXPECT_EQ(o->hitWidth, 24);
    EXPECT_EQ(o->hitHeight, 16);
    EXPECT_EQ(o->hp, 1);
    EXPECT_EQ(o->params[5], 6);
    EXPECT_EQ(o->params[6], 0);
    EXPECT_EQ(o->score, 1);  // the common tail: score from hp
}

TEST_F(ObjectsTest, ScoreFromHitPointsAndHardPower) {
    // Pairs of hit points and expected score: up to 5 the score equals hp, above it the cases
    // match hp / 2 truncated, so 7 gives 3 and 30 gives 15.
    const int cases[][2] = {{1, 1}, {5, 5}, {6, 3}, {7, 3}, {30, 15}};
    for (const auto& c : cases) {
        GameObject* o = CreateObject(kInertKind, 0, 0, 8, 8);
        o->hp = static_cast<int16_t>(c[0]);
        // Init runs again because CreateObject computed the score from the object's earlier hp.
        o->Init();
        EXPECT_EQ(o->score, c[1]) << c[0];
    }
    // With difficulty 1, Init raises power from 2 to 3 only in groups 2 and 3; every other group
    // keeps 2.
    GameSettings.difficulty = 1;
    for (int group = 0; group < kGroupCount; ++group) {
        GameObject* o = CreateObject(kInertKind, 0, 0, 8, 8);
        o->group = static_cast<uint8_t>(group);
        o->power = 2;
        o->Init();
        EXPECT_EQ(o->power, group == 2 || group == 3 ? 3 : 2) << group;
    }
}

TEST_F(ObjectsTest, FullListRefusesNewObjects) {
    while (objectCount < kObjectCapacity) CreateObject(kInertKind, 0, 0, 8, 8);
    // Past capacity CreateObject still returns an object with the given fields, but it stays out
    // of the list, is dead, and its reference resolves to nothing.
    GameObject* refused = CreateObject(kInertKind, 1, 2, 3, 4, 7);
    EXPECT_EQ(objectCount, kObjectCapacity);
    for (int i = 0; i < objectCount; ++i) EXPECT_NE(objectList[i], refused);
    EXPECT_EQ(refused->group, kDeadGroup);
    EXPECT_EQ(refused->params[0], 7);
    EXPECT_EQ(ResolveObjectRef(ObjectRef(refused)), nullptr);
    refused->params[3] = 9;  // writable, harmless
    // Removing one makes room again.
    objectList[5]->group = kDeadGroup;
    RemoveDeadObjects();
    EXPECT_EQ(objectCount, kObjectCapacity - 1);
    // After one removal the count is capacity - 1, so the next object is appended in the last
    // slot.
    GameObject* fresh = CreateObject(kInertKind, 0, 0, 8, 8);
    EXPECT_EQ(objectList[kObjectCapacity - 1], fresh);
}

TEST_F(ObjectsTest, FullGroupsLeaveExtraMembersOut) {
    // With the held weapon this makes 41 effects; member k of the group is list entry k, so the
    // member at index kGroupCapacity being entry 30 leaves 11 out, which ungroupedMembers has to
    // count.
    for (int i = 0; i < 40; ++i) Make(kGroupEffect, 0, 0, 8, 8);
    Regroup();
    EXPECT_EQ(GroupSize(kGroupEffect), kGroupCapacity);
    // The held weapon (entry 1) is an effect too, so it comes first.
    EXPECT_EQ(objectGroups[kGroupEffect][1], 1);
    EXPECT_EQ(objectGroups[kGroupEffect][kGroupCapacity], 30);
    EXPECT_EQ(ungroupedMembers >= 10u, true);
}

TEST_F(ObjectsTest, GroupsListMembersInListOrder) {
    // List entries 2 to 5 are enemy, item, enemy and dead; group members are read from index 1 of
    // a group row.
    Make(kGroupEnemy, 0, 0, 8, 8);
    Make(kGroupItem, 0, 0, 8, 8);
    Make(kGroupEnemy, 0, 0, 8, 8);
    Make(kDeadGroup, 0, 0, 8, 8);
    Regroup();
    ASSERT_EQ(GroupSize(kGroupEnemy), 2);
    EXPECT_EQ(objectGroups[kGroupEnemy][1], 2);
    EXPECT_EQ(objectGroups[kGroupEnemy][2], 4);
    EXPECT_EQ(GroupSize(kGroupItem), 1);
    int total = 0;
    // Player, held weapon, two enemies and the item make 5 grouped objects.
    for (int g = 0; g < kGroupCount; ++g) total += GroupSize(g);
    EXPECT_EQ(total, 5);  // the dead one is in no group
}

TEST_F(ObjectsTest, RemovalDropsExplosionItemAndScore) {
    // hp 0 and hp -3 both count as dead; the enemy yields an explosion and an item and passes its
    // score on, the shot only an explosion.
    GameObject* enemy = Make(kGroupEnemy, 10, 20, 31, 15);
    enemy->score = 7;
    enemy->hp = 0;
    GameObject* shot = Make(kGroupEnemyShot, 100, 100, 4, 4);
    shot->hp = -3;
    Make(kGroupItem, 0, 0, 8, 8)->group = kDeadGroup;  // discarded: no drops
    RemoveDeadObjects();
    // cx = 10 + 15.5 -> 25, cy = 20 + 7.5 -> 27.
    std::vector<GameObject*> made(objectList + 2, objectList + objectCount);
    ASSERT_EQ(made.size(), 3u);
    int explosions = 0, items = 0;
    for (GameObject* o : made) {
        if (o->kind == kKindExplosion) {
            ++explosions;
            if (o->params[kExplosionGroup] == kGroupEnemy) {
                // Each explosion sits 3 left of and 2 above the centre: 25 - 3 = 22 and 27 - 2 =
                // 25; the shot's centre 102, 102 gives 99, 100.
                EXPECT_EQ(o->x, 22);
                EXPECT_EQ(o->y, 25);
            } else {
                EXPECT_EQ(o->params[kExplosionGroup], kGroupEnemyShot);
                EXPECT_EQ(o->x, 99);
                EXPECT_EQ(o->y, 100);
            }
            EXPECT_EQ(o->width, 1);
        } else {
            ASSERT_EQ(o->kind, kKindItem);
            ++items;
            // The 16-wide item is centred: 25 - 8 = 17 and 27 - 8 = 19.
            EXPECT_EQ(o->x, 17);
            EXPECT_EQ(o->y, 19);
            EXPECT_EQ(o->width, 16);
        }
    }
    EXPECT_EQ(explosions, 2);
    EXPECT_EQ(items, 1);
    EXPECT_EQ(score[1], 7);
}

TEST_F(ObjectsTest, RemovalTruncatesNegativeCentresTowardZero) {
    GameObject* enemy = Make(kGroupEnemy, -20, -9, 15, 4);
    enemy->hp = 0;
    RemoveDeadObjects();
    // cx = -20 + 7.5 = -12.5 -> -12; cy = -9 + 2 = -7.
    bool found = false;
    for (int i = 2; i < objectCount; ++i) {
        if (objectList[i]->kind == kKindItem) {
            // The item again sits 8 left of and 8 above the centre: -12 - 8 = -20 and -7 - 8 =
            // -15.
            EXPECT_EQ(objectList[i]->x, -20);
            EXPECT_EQ(objectList[i]->y, -15);
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

// A spawn entry's width can put a centre past the int16 range: it wraps as
// positions do (in the sanitizer build, with no out-of-range conversion).
TEST_F(ObjectsTest, RemovalWrapsCentresPastTheSixteenBitRange) {
    GameObject* enemy = Make(kGroupEnemy, 30000, -30000, 32000, -32000);
    enemy->hp = 0;
    RemoveDeadObjects();
    // cx = 30000 + 16000 = 46000 -> -19536; cy = -30000 - 16000 -> 19536.
    bool found = false;
    for (int i = 2; i < objectCount; ++i) {
        if (objectList[i]->kind == kKindItem) {
            // 46000 - 65536 = -19536 and -46000 + 65536 = 19536; the item then sits 8 off each
            // centre.
            EXPECT_EQ(objectList[i]->x, -19536 - 8);
            EXPECT_EQ(objectList[i]->y, 19536 - 8);
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(ObjectsTest, PlayerIsNeverRemovedAndLastMovesIntoTheGap) {
    Player().hp = 0;
    GameObject* a = Make(kGroupEnemy, 0, 0, 8, 8);
    GameObject* b = Make(kGroupEnemy, 0, 0, 8, 8);
    GameObject* c = Make(kGroupEnemy, 0, 0, 8, 8);
    a->group = kDeadGroup;
    c->group = kDeadGroup;  // moves into a's slot and is examined again
    // List 0 player, 1 weapon, 2 a, 3 b, 4 c: removing a moves c into slot 2; c is dead too, so b
    // moves in and the count ends at 3.
    RemoveDeadObjects();
    ASSERT_EQ(objectCount, 3);
    EXPECT_EQ(objectList[0]->kind, kKindPlayer);
    EXPECT_EQ(objectList[2], b);
}

TEST_F(ObjectsTest, ScoreCarriesOncePerPassAndEvenCarriesGiveALife) {
    for (int i = 0; i < 2; ++i) {
        GameObject* e = Make(kGroupEnemy, 0, 0, 8, 8);
        e->score = 60;
        e->hp = 0;
    }
    // Two scores of 60 make 120 in score[1]: one carry leaves 20 and raises score[0] to 1.
    RemoveDeadObjects();
    EXPECT_EQ(score[1], 20);
    EXPECT_EQ(score[0], 1);
    EXPECT_EQ(lives, 2);

    score[1] = 250;
    score[0] = 1;
    // 250 carries only once per pass, to 150; score[0] reaching 2 adds a life, 2 to 3.
    RemoveDeadObjects();
    EXPECT_EQ(score[1], 150);
    EXPECT_EQ(score[0], 2);
    EXPECT_EQ(lives, 3);
    lives = 9;
    score[0] = 3;
    // score[0] goes from 3 to 4, an even carry, yet lives stays capped.
    RemoveDeadObjects();
    EXPECT_EQ(score[1], 50);
    EXPECT_EQ(lives, 9);  // at most 9

    score[0] = 99;
    score[1] = 100;
    RemoveDeadObjects();
    EXPECT_EQ(score[0], 0);  // 100 wraps to 0
}

TEST_F(ObjectsTest, SpawnEntriesNeedOnePixelOfOverlap) {
    Player().kind = kInertKind;  // a player without behaviour leaves the scroll alone
    scrollX = 100;
    scrollY = 50;
    spawnList[0] = {16, 60, 60, 100, 80};    // x2 = scrollX: only touches
    spawnList[1] = {17, 60, 60, 101, 80};    // one pixel inside
    spawnList[2] = {-18, 150, 60, 180, 80};  // already spawned
    spawnList[3] = {19, 420, 60, 440, 80};   // x1 = scrollX + 320
    spawnList[4] = {20, 419, 289, 440, 300};
    spawnCount = 4;
    UpdateObjects();
    // Only entries 1 and 4 spawn: entry 0 only touches the view, entry 2 has a negative kind and
    // entry 3 starts at scrollX + 320.
    ASSERT_EQ(objectCount, 4);
    EXPECT_EQ(objectList[2]->kind, 17);
    // Positions are relative to the scroll, 60 - 100 = -40 and 60 - 50 = 10; width is x2 - x1 = 41
    // and height y2 - y1 = 20.
    EXPECT_EQ(objectList[2]->x, -40);
    EXPECT_EQ(objectList[2]->y, 10);
    EXPECT_EQ(objectList[2]->width, 41);
    EXPECT_EQ(objectList[2]->height, 20);
    EXPECT_EQ(objectList[3]->kind, 20);
    EXPECT_EQ(spawnList[0].kind, 16);
    // A spawned entry's kind is negated, which keeps it from spawning on the next pass.
    EXPECT_EQ(spawnList[1].kind, -17);
    EXPECT_EQ(spawnList[4].kind, -20);
    UpdateObjects();
    EXPECT_EQ(objectCount, 4);  // spawned once only
}

TEST_F(ObjectsTest, ObjectReferencesSurviveMovesAndEndWithRemoval) {
    GameObject* held = Make(kGroupEnemy, 0, 0, 8, 8);
    GameObject* other = Make(kGroupEnemy, 0, 0, 8, 8);
    GameObject* holder = Make(kGroupEnemyShot, 0, 0, 8, 8);
    holder->params[5] = ObjectRef(held);
    EXPECT_NE(holder->params[5], 0);
    other->group = kDeadGroup;  // the last entry moves into its slot
    // The holder, last in the list, moves into other's slot, yet the reference still finds held.
    RemoveDeadObjects();
    EXPECT_EQ(ResolveObjectRef(holder->params[5]), held);
    held->group = kDeadGroup;
    RemoveDeadObjects();
    EXPECT_EQ(ResolveObjectRef(holder->params[5]), nullptr);
    EXPECT_EQ(ResolveObjectRef(0), nullptr);
}

TEST_F(ObjectsTest, MoveWithScrollFollowsTheFramesScroll) {
    GameObject* o = Make(kGroupEnemy, 100, 100, 8, 8);
    frameScrollX = 10;
    scrollX = 13;
    frameScrollY = 5;
    scrollY = 3;
    // The move adds the step and subtracts scroll minus frame scroll: 100 + 2 - (13 - 10) = 99 and
    // 100 - 1 - (3 - 5) = 101.
    o->MoveWithScroll(2, -1);
    EXPECT_EQ(o->x, 99);
    EXPECT_EQ(o->y, 101);
}

TEST(Chance, GeneratorSequenceAndDraws) {
    // From seed 1 the draws are 16838, 5758, 10113, 17515, 31051, 5627,
    // 23010, 7419 (seeds 1103527590, 2524885223, ...).
    SeedRandom(1);
    const std::vector<uint32_t> draws = {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419};
    for (uint32_t expected : draws) EXPECT_EQ(RandomDraw(), expected);
    // Unit draws: 16838 x 5758 = 96953204 -> 0.53204; 10113 x 17515 =
    // 177129195 -> 0.29195.
    SeedRandom(1);
    EXPECT_DOUBLE_EQ(RandomUnit(), 0.53204);
    EXPECT_DOUBLE_EQ(RandomUnit(), 0.29195);
    // RandomBelow: trunc(0.53204 x 65535) = 34867, mod 80 = 67;
    // trunc(0.29195 x 65535) = 19132, mod 7 = 1; 31051 x 5627 -> 0.23977,
    // 15713 mod 60 = 53; 23010 x 7419 -> 0.11190, 7333 mod 2 = 1.
    SeedRandom(1);
    EXPECT_EQ(RandomBelow(80), 67);
    EXPECT_EQ(RandomBelow(7), 1);
    EXPECT_EQ(RandomBelow(60), 53);
    EXPECT_EQ(RandomBelow(2), 1);

    SeedRandom(12345);
    // Over 1000 draws RandomBelow(1) is always 0, RandomBelow(7) stays below 7 and RandomUnit
    // stays in [0, 1).
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(RandomBelow(1), 0);
        EXPECT_LT(RandomBelow(7), 7);
        const double u = RandomUnit();
        EXPECT_GE(u, 0.0);
        EXPECT_LT(u, 1.0);
    }
    SeedRandom(99);
    std::vector<uint16_t> a, b;
    for (int i = 0; i < 20; ++i) a.push_back(RandomBelow(80));
    SeedRandom(99);
    for (int i = 0; i < 20; ++i) b.push_back(RandomBelow(80));
    EXPECT_EQ(a, b);
}

TEST(Chance, AimStepsSubtractOnlyThePreviousStep) {
    struct Case {
        int x1, y1, x2, y2;
        double speed;
        int32_t out[8];
    };
    // out holds four x steps, then four y steps.
    const Case cases[] = {
        // vx = 1.5: 1, 2, 2, 4; vy = 0.
        {0, 0, 10, 0, 1.5, {1, 2, 2, 4, 0, 0, 0, 0}},
        // integer speed 2 straight up: v, v, 2v, 2v.
        {5, 5, 5, -20, 2.0, {0, 0, 0, 0, -2, -2, -4, -4}},
        // 3-4-5 triangle at speed 5: vx = 3, vy = -4.
        {0, 0, 30, -40, 5.0, {3, 3, 6, 6, -4, -4, -8, -8}},
        // vx = -1.5 truncates toward zero: -1, -2, -2, -4.
        {10, 0, 0, 0, 1.5, {-1, -2, -2, -4, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        int32_t out[8] = {};
        AimAt(static_cast<int16_t>(c.x1), static_cast<int16_t>(c.y1), static_cast<int16_t>(c.x2),
              static_cast<int16_t>(c.y2), c.speed, out);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(out[i], c.out[i]) << c.x2 << "," << c.y2 << " i " << i;
    }
    int32_t untouched[8] = {7, 7, 7, 7, 7, 7, 7, 7};
    // An aim at its own start point leaves out unchanged.
    AimAt(3, 3, 3, 3, 2.0, untouched);
    for (int v : untouched) EXPECT_EQ(v, 7);
}

TEST(Colour, ComponentsOutsideTheRangeAreClamped) {
    // A fade step can compute a grey of -2.
    EXPECT_EQ(MakeColor(-2, -2, -2), GetColor(0, 0, 0));
    EXPECT_EQ(MakeColor(300, 128, -1), GetColor(255, 128, 0));
    EXPECT_EQ(MakeColor(254, 1, 2), GetColor(254, 1, 2));
}

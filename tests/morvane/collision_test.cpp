/*
 * Tests the edge-exclusive rectangle test and the collision pass over made objects: player damage
 * and invulnerability, contact marks on shots, items and zones, the enemy contact word that
 * decides an attack's outcome, and removal of what the pass kills. Each test makes its objects,
 * calls Regroup, then CollideObjects, and reads hit points and params slots afterwards.
 */
#include "objects/Collision.h"
#include "morvane_fixture.h"
#include "objects/Kinds.h"

using namespace morvane;
using morvane_test::WorldTest;

class CollisionTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Starting at 15 hit points makes each damage step visible, as in 15 to 12 or 15 to 13.
        Player().hp = 15;
        // The player's hit box: (24, 136) to (40, 176).
        Player().hitX = 8;
        Player().hitY = 8;
        Player().hitWidth = 16;
        Player().hitHeight = 40;
    }
};

// A rectangle's far edges are exclusive: the boxes (0, 0, 10, 10) and (10, 0, 20, 10) only touch,
// while starting the second at 9 gives a one-pixel overlap.
TEST(RectOverlapTest, SharedEdgesDoNotOverlap) {
    EXPECT_EQ(RectOverlap(0, 0, 10, 10, 10, 0, 20, 10), 0);
    EXPECT_EQ(RectOverlap(0, 0, 10, 10, 9, 0, 20, 10), 1);
    EXPECT_EQ(RectOverlap(0, 0, 10, 10, 0, 10, 10, 20), 0);
    EXPECT_EQ(RectOverlap(0, 0, 10, 10, 0, 9, 10, 20), 1);
    EXPECT_EQ(RectOverlap(0, 0, 10, 10, 2, 2, 4, 4), 1);  // inside
    EXPECT_EQ(RectOverlap(-10, -10, -1, -1, -2, -2, 5, 5), 1);
}

TEST_F(CollisionTest, HitBoxesUseTheirOffsets) {
    GameObject* o = Make(kGroupEnemy, 40, 130, 20, 20);
    Regroup();
    // The enemy's box starts at x 40, where the player's hit box ends. At x 39 the boxes share a
    // column, and hitX 1 moves the box back to 40.
    EXPECT_EQ(ObjectsOverlap(0, 2), 0);  // sprite overlaps, hit box edge only touches
    o->x = 39;
    EXPECT_EQ(ObjectsOverlap(0, 2), 1);
    o->hitX = 1;
    EXPECT_EQ(ObjectsOverlap(0, 2), 0);
}

TEST_F(CollisionTest, OnlyTheFirstEnemyHurtsThenInvulnerability) {
    Make(kGroupEnemy, 20, 140, 10, 10, 1, 3);
    Make(kGroupEnemy, 20, 150, 10, 10, 1, 5);
    Regroup();
    CollideObjects();
    // The two enemies would take 3 and 5; the drop from 15 to 12 shows only the first counted, and
    // the hurt slot is set to 60.
    EXPECT_EQ(Player().hp, 12);
    EXPECT_EQ(Player().params[kSlotHurt], 60);
    CollideObjects();  // still invulnerable
    EXPECT_EQ(Player().hp, 12);
}

TEST_F(CollisionTest, ShotsMarkedOnlyWhenTheyHurt) {
    GameObject* shot = Make(kGroupEnemyShot, 20, 140, 10, 10, 1, 2);
    Regroup();
    Player().params[kSlotHurt] = 1;  // invulnerable
    CollideObjects();
    // While the player is invulnerable the shot stays unmarked (0) and does no damage; once it
    // hits, it is marked -1 and takes 2.
    EXPECT_EQ(shot->params[kSlotContact], 0);
    EXPECT_EQ(Player().hp, 15);
    Player().params[kSlotHurt] = 0;
    CollideObjects();
    EXPECT_EQ(shot->params[kSlotContact], -1);
    EXPECT_EQ(Player().hp, 13);
}

TEST_F(CollisionTest, ItemsAndZonesAreTouchedWhateverTheInvulnerability) {
    GameObject* item = Make(kGroupItem, 20, 140, 10, 10);
    GameObject* zone = Make(kGroupZone, 30, 170, 10, 10);
    GameObject* far = Make(kGroupZone, 200, 10, 10, 10);
    Regroup();
    Player().params[kSlotHurt] = 50;
    CollideObjects();
    EXPECT_EQ(item->params[kSlotContact], -1);
    EXPECT_EQ(zone->params[kSlotContact], -1);
    // The far zone at (200, 10) lies outside the player's hit box, so it stays 0.
    EXPECT_EQ(far->params[kSlotContact], 0);
}

TEST_F(CollisionTest, ContactWordDecidesTheAttacksOutcome) {
    struct Case {
        int32_t word;
        int attackHp, enemyHp;
        int32_t expectedWord;
        int expectedAttackHp, expectedEnemyHp;
    };
    const Case cases[] = {
        {0, 1, 5, 0, -4, 3},     // normal: both lose
        {4, 99, 2, 4, 97, 0},    // any word of 0 or more is normal
        {-1, 1, 5, 2, -4, 5},    // records the attack's kind
        {-2, 3, 2, 2, 1, 2},     // records kind and where it came from
        {-3, 99, 4, -3, 91, 4},  // reflects: twice its hit points
        {-4, 1, 5, -4, 1, 5},    // nothing
    };
    for (const Case& c : cases) {
        ResetWorld();
        Player().hp = 15;
        GameObject* attack = Make(kGroupAttack, 200, 100, 10, 10, c.attackHp, 2, kKindKnife);
        GameObject* enemy = Make(kGroupEnemy, 220, 108, 10, 10, c.enemyHp);
        attack->x = 200;
        enemy->x = 205;
        enemy->y = 100;
        attack->y = 108;
        enemy->params[kSlotContact] = c.word;
        Regroup();
        CollideObjects();
        EXPECT_EQ(enemy->params[kSlotContact], c.expectedWord) << c.word;
        EXPECT_EQ(attack->hp, c.expectedAttackHp) << c.word;
        EXPECT_EQ(enemy->hp, c.expectedEnemyHp) << c.word;
        if (c.word == -2) {
            // The recorded offsets are the enemy's position less the attack's: 205 - 200 and 100 -
            // 108.
            EXPECT_EQ(enemy->params[kSlotAttackX], 5);
            EXPECT_EQ(enemy->params[kSlotAttackY], -8);
        }
    }
}

TEST_F(CollisionTest, KnifeStrikesOneEnemySlashStrikesAll) {
    for (int kind : {kKindSlash, kKindKnife}) {
        ResetWorld();
        Player().hp = 15;
        GameObject* attack = Make(kGroupAttack, 200, 100, 30, 10, 99, 1, kind);
        GameObject* a = Make(kGroupEnemy, 205, 100, 10, 10, 3);
        GameObject* b = Make(kGroupEnemy, 215, 100, 10, 10, 3);
        Regroup();
        CollideObjects();
        EXPECT_EQ(a->hp, 2) << kind;
        EXPECT_EQ(b->hp, kind == kKindSlash ? 2 : 3) << kind;
        // The slash hits both enemies and loses 3 for each (99 to 93); the knife stops at the
        // first (99 to 96).
        EXPECT_EQ(attack->hp, kind == kKindSlash ? 93 : 96) << kind;
    }
}

TEST_F(CollisionTest, NothingHappensWhileThePlayerIsDown) {
    Player().hp = 0;
    Make(kGroupEnemy, 20, 140, 10, 10, 1, 3);
    GameObject* attack = Make(kGroupAttack, 200, 100, 10, 10, 1, 1, kKindKnife);
    GameObject* enemy = Make(kGroupEnemy, 200, 100, 10, 10, 5);
    GameObject* item = Make(kGroupItem, 20, 140, 10, 10);
    Regroup();
    CollideObjects();
    EXPECT_EQ(Player().hp, 0);
    EXPECT_EQ(Player().params[kSlotHurt], 0);
    EXPECT_EQ(attack->hp, 1);
    EXPECT_EQ(enemy->hp, 5);
    EXPECT_EQ(item->params[kSlotContact], 0);
}

TEST_F(CollisionTest, DestroyedByThePassIsRemovedInTheSameFrame) {
    Make(kGroupAttack, 200, 100, 10, 10, 1, 5, kKindKnife);
    Make(kGroupEnemy, 200, 100, 10, 10, 5);
    Regroup();
    CollideObjects();
    RemoveDeadObjects();
    // Both gone; each left an explosion, the enemy an item too.
    int explosions = 0, items = 0;
    for (int i = 2; i < objectCount; ++i) {
        explosions += objectList[i]->kind == kKindExplosion;
        items += objectList[i]->kind == kKindItem;
    }
    // Objects 0 and 1 are skipped by the count; the attack and enemy are gone, leaving two
    // explosions and one item, which makes five objects.
    EXPECT_EQ(objectCount, 5);
    EXPECT_EQ(explosions, 2);
    EXPECT_EQ(items, 1);
}

// Removal of dead tasks and the three hit passes on small fixtures.
#include <gtest/gtest.h>

#include "engine/Character.h"

using namespace oskvald;

namespace {

// Counts Box destructions; SetUp zeroes it so each test sees only the deletions it caused.
int gDeleted = 0;

// A Character that joins its group in the constructor and never moves, so creating one is enough
// for RemoveDeadTasks and CheckGroupHits to see it.
struct Box : Character {
    Box(int group, double x, double y, int w, int h, int pow = 0) : Character(-1, 0, 0) {
        this->x = x;
        this->y = y;
        hitWidth = w;
        hitHeight = h;
        power = pow;
        AppendToGroup(group);
    }
    ~Box() override { ++gDeleted; }
};

struct TaskGroupsTest : ::testing::Test {
    void SetUp() override { gDeleted = 0; }
    // Deletes every task left in the global groups so the next test starts with empty groups.
    void TearDown() override { Character::DeleteAllTasks(); }
};

}  // namespace

// Slots start as a,b,c,d; a is dead so d takes slot 0, d is dead too so c takes slot 0, leaving
// c,b with c->slot updated to 0.
TEST_F(TaskGroupsTest, RemovalMovesTheLastTaskAndReexaminesTheSlot) {
    Box* a = new Box(kGroupEnemy, 0, 0, 1, 1);
    Box* b = new Box(kGroupEnemy, 0, 0, 1, 1);
    Box* c = new Box(kGroupEnemy, 0, 0, 1, 1);
    Box* d = new Box(kGroupEnemy, 0, 0, 1, 1);
    a->dead = 1;
    d->dead = 1;  // moved into a's slot, removed in the same pass
    Character::RemoveDeadTasks();
    EXPECT_EQ(gDeleted, 2);
    ASSERT_EQ(TaskGroups[kGroupEnemy].count, 2);
    EXPECT_EQ(TaskGroups[kGroupEnemy].tasks[0], c);
    EXPECT_EQ(c->slot, 0);
    EXPECT_EQ(TaskGroups[kGroupEnemy].tasks[1], b);

    c->dead = 1;
    b->dead = 1;
    Character::RemoveDeadTasks();
    EXPECT_EQ(TaskGroups[kGroupEnemy].count, 0);
    EXPECT_EQ(gDeleted, 4);
}

// The power-1 shot overlaps both the player and the power-2 sword; the test expects the shot to
// record 3, the value that turns a shot round.
TEST_F(TaskGroupsTest, ShotOnPlayerAndSwordTheSwordWins) {
    Box* player = new Box(kGroupPlayer, 0, 0, 20, 20);
    Box* shot = new Box(kGroupEnemyShot, 10, 10, 4, 4, 1);
    Box* sword = new Box(kGroupPlayerAttack, 8, 8, 10, 10, 2);
    Character::CheckGroupHits();
    EXPECT_EQ(player->hitReceived, 2);
    EXPECT_EQ(shot->hitReceived, 3);
    (void)sword;
}

TEST_F(TaskGroupsTest, HitPassValues) {
    Box* player = new Box(kGroupPlayer, 0, 0, 20, 20);
    Box* enemy = new Box(kGroupEnemy, 10, 0, 20, 20);
    Box* reflected = new Box(kGroupEnemyShot, 12, 5, 4, 4, 2);
    Box* farEnemy = new Box(kGroupEnemy, 100, 100, 20, 20);
    Box* foot = new Box(kGroupPlayerAttack, 95, 95, 10, 10, 1);
    Box* farShot = new Box(kGroupEnemyShot, 96, 96, 2, 2, 1);
    Character::CheckGroupHits();
    EXPECT_EQ(player->hitReceived, 1);  // the enemy body; the reflected shot never hurts
    EXPECT_EQ(reflected->hitReceived, -1);
    EXPECT_EQ(enemy->hitReceived, 2);     // struck by the reflected shot
    EXPECT_EQ(farEnemy->hitReceived, 1);  // the walking foot box
    EXPECT_EQ(farShot->hitReceived, -1);  // a power-1 attack never reflects
    (void)foot;
}

// Boxes spanning 0..10 and 10..20 only share an edge, so no hit; at x 9.5 they overlap by half a
// pixel and the player records 1. The fully overlapping ghost has kShapeNone and must not count.
TEST_F(TaskGroupsTest, TouchingBoxesDoNotHitAndNoShapeNeverHits) {
    Box* player = new Box(kGroupPlayer, 0, 0, 10, 10);
    Box* enemy = new Box(kGroupEnemy, 10, 0, 10, 10);
    Box* ghost = new Box(kGroupEnemy, 0, 0, 10, 10);
    ghost->hitShape = kShapeNone;
    Character::CheckGroupHits();
    EXPECT_EQ(player->hitReceived, -1);
    enemy->x = 9.5;
    Character::CheckGroupHits();
    EXPECT_EQ(player->hitReceived, 1);
}

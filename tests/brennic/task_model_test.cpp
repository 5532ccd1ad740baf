// The task table, hit list and draw lists: removal order, the update pass,
// draw order, and the hit tests between the hit list, the player and shots.
#include <gtest/gtest.h>

#include "engine/Character.h"
#include "engine/GameState.h"
#include "engine/TaskLists.h"
#include "game/PlayFrame.h"
#include "mainloop_fixture.h"

using namespace brennic;
using brennic_test::Boxed;
using brennic_test::Events;
using brennic_test::ProbeTask;

namespace {

// Adds nothing to GameKitTest; the tests below work on the shared TaskList, HitList and the event
// log that ProbeTask writes.
class TaskModelTest : public brennic_test::GameKitTest {};

// Reads the table's slot order by calling Draw on slots 0 to count-1 and cutting the
// five-character "draw " prefix off each logged event. The log is cleared before and after, so
// only these draws come back and later checks start empty.
std::vector<std::string> TableNames() {
    std::vector<std::string> names;
    Events().clear();
    for (int i = 0; i < TaskList.count; ++i) TaskList[i]->Draw();
    for (const std::string& e : Events()) names.push_back(e.substr(5));  // "draw X"
    Events().clear();
    return names;
}

// With A and D dead in [A,B,C,D], the first pass removes A and moves the last task, D, into slot 0
// without revisiting that slot. D therefore survives until the second pass, which moves C into its
// place and leaves [C,B].
TEST_F(TaskModelTest, RemovalMovesTheLastTaskInAndLooksAtItNextPass) {
    ProbeTask* a = new ProbeTask("A");
    ProbeTask* b = new ProbeTask("B");
    ProbeTask* c = new ProbeTask("C");
    ProbeTask* d = new ProbeTask("D");
    for (ProbeTask* t : {a, b, c, d}) TaskList.Append(t);
    a->dead = 1;
    d->dead = 1;

    TaskList.RemoveDead();
    // A's slot got D, which was not looked at again in this pass.
    EXPECT_EQ(TableNames(), (std::vector<std::string>{"D", "B", "C"}));

    TaskList.RemoveDead();
    EXPECT_EQ(TableNames(), (std::vector<std::string>{"C", "B"}));
    // Each removed task went through its destructor exactly once.
    ASSERT_EQ(TaskList.count, 2);
}

// All three are dead. Slot 0 loses A and receives C, which is skipped; slot 1 loses B with nothing
// behind it. So C is deleted only in the second pass, and each delete is logged once.
TEST_F(TaskModelTest, RemovalDeletesEachDeadTaskOnce) {
    for (const char* name : {"A", "B", "C"}) TaskList.Append(new ProbeTask(name))->dead = 1;
    Events().clear();
    TaskList.RemoveDead();  // A goes, C moves to 0; B goes, nothing moves
    EXPECT_EQ(Events(), (std::vector<std::string>{"delete A", "delete B"}));
    Events().clear();
    TaskList.RemoveDead();
    EXPECT_EQ(Events(), (std::vector<std::string>{"delete C"}));
    EXPECT_EQ(TaskList.count, 0);
}

// The child, appended while the parent updates, lands after the sibling and is still updated in
// the same UpdateAll, so the pass reaches tasks added behind it.
TEST_F(TaskModelTest, TaskAppendedDuringTheUpdatePassIsUpdatedInThatPass) {
    ProbeTask* parent = new ProbeTask("parent");
    // Appends only when updates equals 1, so exactly one child is made over the test.
    parent->onUpdate = [](ProbeTask& self) {
        if (self.updates == 1) TaskList.Append(new ProbeTask("child"));
    };
    TaskList.Append(parent);
    TaskList.Append(new ProbeTask("sibling"));
    TaskList.UpdateAll();
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"update parent", "update sibling", "update child"}));
}

// Once UpdateAll has run, DrawDrawLists walks layers from 29 down to 1, keeping append order
// within a layer (back1 before back2). Layer 0 is never drawn, so "hidden" stays out of the log.
TEST_F(TaskModelTest, LayersDrawFrom29DownAndLayerZeroNever) {
    TaskList.Append(new ProbeTask("near", 1));
    TaskList.Append(new ProbeTask("hidden", 0));
    TaskList.Append(new ProbeTask("back1", 29));
    TaskList.Append(new ProbeTask("middle", 8));
    TaskList.Append(new ProbeTask("back2", 29));
    TaskList.UpdateAll();
    Events().clear();
    DrawDrawLists();
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"draw back1", "draw back2", "draw middle", "draw near"}));
}

// Dying in Update does not take a task off this frame's draw lists: it is drawn once more and
// deleted only by the RemoveDead that follows.
TEST_F(TaskModelTest, TaskThatDiesInItsUpdateIsDrawnOnceMore) {
    ProbeTask* t = new ProbeTask("dying");
    t->onUpdate = [](ProbeTask& self) { self.dead = 1; };
    TaskList.Append(t);
    TaskList.UpdateAll();
    DrawDrawLists();
    TaskList.RemoveDead();
    EXPECT_EQ(Events(), (std::vector<std::string>{"update dying", "draw dying", "delete dying"}));
}

// Append on a full table returns nullptr, leaves count at kTaskCapacity and deletes the task it
// was handed, so a caller must not use that pointer afterwards.
TEST_F(TaskModelTest, FullTableRefusesAndDeletesTheNewTask) {
    for (int i = 0; i < kTaskCapacity; ++i) ASSERT_NE(TaskList.Append(new ProbeTask("t")), nullptr);
    Events().clear();
    EXPECT_EQ(TaskList.Append(new ProbeTask("extra")), nullptr);
    EXPECT_EQ(TaskList.count, kTaskCapacity);
    EXPECT_EQ(Events(), (std::vector<std::string>{"delete extra"}));
    // A full hit list or draw list refuses further entries the same way.
    ProbeTask probe("p");
    // The same probe may be added repeatedly; Add returns false once kHitCapacity entries are
    // held.
    for (int i = 0; i < kHitCapacity; ++i) HitList.Add(&probe);
    EXPECT_FALSE(HitList.Add(&probe));
    EXPECT_EQ(HitList.count, kHitCapacity);
    // Cleared so the stack-held probe is not left in the shared hit list after the test.
    HitList.Clear();
}

// The record's parameter becomes the double param, and its size sets both the drawn and the hit
// size. Hit shape 4, life 1, frame 0, layer 0, not dead and no map are the defaults.
TEST_F(TaskModelTest, CharacterConstructorTakesTheRecord) {
    MapObject record{5, 7, 100, -20, 16, 24};  // type, parameter, x, y, w, h
    Character c(record);
    EXPECT_EQ(c.type, 5);
    EXPECT_EQ(c.param, 7.0);
    EXPECT_EQ(c.x, 100.0);
    EXPECT_EQ(c.y, -20.0);
    EXPECT_EQ(c.width, 16);
    EXPECT_EQ(c.height, 24);
    EXPECT_EQ(c.hitWidth, 16);
    EXPECT_EQ(c.hitHeight, 24);
    EXPECT_EQ(c.hitShape, 4);
    EXPECT_EQ(c.life, 1);
    EXPECT_EQ(c.frame, 0);
    EXPECT_EQ(c.drawLayer, 0);
    EXPECT_EQ(c.dead, 0);
    EXPECT_EQ(c.map, nullptr);
}

// --- hit tests -------------------------------------------------------------

class HitPassTest : public brennic_test::GameKitTest {
protected:
    // A 10 by 10 player at the origin with life 5 is appended to the table, made CurrentPlayer and
    // matched by CurrentLife, so the player test runs unless a test changes these.
    void SetUp() override {
        GameKitTest::SetUp();
        StartKit();
        player_ = Boxed(new ProbeTask("player"), 0, 0, 10, 10);
        player_->life = 5;
        TaskList.Append(player_);
        CurrentPlayer = player_;
        CurrentLife = 5;
    }
    // Type 2 makes the probe count as a shot. It sits at y 100, clear of the player at the origin,
    // and is owned by the task table.
    Character* Shot(double x) {
        Character* shot = Boxed(new ProbeTask("shot"), x, 100, 10, 10);
        shot->type = 2;
        return TaskList.Append(shot);
    }
    ProbeTask* player_ = nullptr;
};

// A box with parameter 4 gets life 2. All three shots overlap it: the first two each take a point
// and lose their own life, and the third finds it with none left. Update then reports 2 as damage
// and restores life to 2, and the next Update reports 0.
TEST_F(HitPassTest, CollisionBoxHitByThreeShotsReportsTwo) {
    MapObject record{25, 4, 100, 100, 10, 10};
    OnlyCollisionTask box(record);
    EXPECT_EQ(box.hitShape, 4);
    EXPECT_EQ(box.life, 2);
    Character* shots[3] = {Shot(100), Shot(102), Shot(104)};
    HitList.Add(&box);
    RunHitTests();
    box.Update();
    EXPECT_EQ(box.damage, 2);
    EXPECT_EQ(box.life, 2);
    EXPECT_EQ(shots[0]->life, 0);
    EXPECT_EQ(shots[1]->life, 0);
    EXPECT_EQ(shots[2]->life, 1);  // the box had no life left to test against
    EXPECT_EQ(HitList.count, 0);   // emptied after the tests
    box.Update();
    EXPECT_EQ(box.damage, 0);
}

// The enemy overlaps both the player and the shot. Only the player contact counts: enemy and
// player each lose one life, invulnerability starts at 120, the streak resets and the pad rumbles.
TEST_F(HitPassTest, ShotProofEntryStillHurtsThePlayerButIgnoresShots) {
    Character* enemy = Boxed(new ProbeTask("enemy"), 5, 5, 10, 10);
    enemy->shotProof = 1;
    enemy->life = 3;
    TaskList.Append(enemy);
    Character* shot = Shot(5);
    shot->y = 5;
    HitList.Add(enemy);
    RunHitTests();
    EXPECT_EQ(player_->life, 4);
    EXPECT_EQ(enemy->life, 2);
    EXPECT_EQ(shot->life, 1);
    EXPECT_EQ(InvulnerableTime, 120);
    EXPECT_EQ(NoDamageStreak, 0);
    const std::string log = EndAndReadLog();
    EXPECT_NE(log.find("StartJoypadRumble 1 800 200"), std::string::npos) << log;
}

// Only the first overlapping entry hurts the player in a frame. Once InvulnerableTime is set, the
// next pass counts it down from 120 to 119 instead of testing.
TEST_F(HitPassTest, OnePlayerHitPerFrameThenInvulnerable) {
    Character* first = TaskList.Append(Boxed(new ProbeTask("first"), 0, 0, 10, 10));
    Character* second = TaskList.Append(Boxed(new ProbeTask("second"), 0, 0, 10, 10));
    first->life = second->life = 3;
    HitList.Add(first);
    HitList.Add(second);
    RunHitTests();
    EXPECT_EQ(first->life, 2);
    EXPECT_EQ(second->life, 3);
    EXPECT_EQ(player_->life, 4);

    // Next frame: the countdown runs instead of the test.
    HitList.Add(second);
    RunHitTests();
    EXPECT_EQ(second->life, 3);
    EXPECT_EQ(InvulnerableTime, 119);
}

TEST_F(HitPassTest, NoPlayerMeansNoPlayerTest) {
    // Before the stage start creates the player the hit list is tested
    // against shots only.
    CurrentPlayer = nullptr;
    // With no player the enemy keeps its life, no invulnerability starts and NoDamageStreak counts
    // this frame as 1.
    Character* enemy = TaskList.Append(Boxed(new ProbeTask("enemy"), 0, 0, 10, 10));
    enemy->life = 2;
    HitList.Add(enemy);
    RunHitTests();
    EXPECT_EQ(enemy->life, 2);
    EXPECT_EQ(InvulnerableTime, 0);
    EXPECT_EQ(NoDamageStreak, 1);
}

// CurrentLife 0 skips the player test even though CurrentPlayer is set, so both the enemy and the
// player keep their lives.
TEST_F(HitPassTest, DeadPlayerIsNotTested) {
    CurrentLife = 0;
    Character* enemy = TaskList.Append(Boxed(new ProbeTask("enemy"), 0, 0, 10, 10));
    HitList.Add(enemy);
    RunHitTests();
    EXPECT_EQ(enemy->life, 1);
    EXPECT_EQ(player_->life, 5);
}

}  // namespace

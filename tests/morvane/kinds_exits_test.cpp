// The stage exit and the room door on a headless kit: what makes them fire,
// and the stage change or room slide they start.
#include <sys/stat.h>

#include "app/Resources.h"
#include "kinds/Jumpers.h"
#include "kinds/Player.h"
#include "kinds/StageExits.h"
#include "music_scene_fixture.h"
#include "objects/Collision.h"
#include "objects/Kinds.h"

using namespace morvane;
using morvane_test::SceneTest;
using morvane_test::SessionOptions;
using morvane_test::WorldTest;

namespace {

void Frame() {
    CollideObjects();
    RemoveDeadObjects();
    UpdateObjects();
}

// A still player (no behaviour) with its in-play hit box, at (x, 100).
void PlacePlayer(int x, int posture) {
    GameObject& p = Player();
    p.kind = WorldTest::kInertKind;
    p.x = static_cast<int16_t>(x);
    p.y = 100;
    p.hitX = 8;
    p.hitY = 8;
    p.hitWidth = 16;
    p.hitHeight = 40;
    p.params[kPlayerPosture] = posture;
}

constexpr int kStanding = 0, kCrouching = 1, kInAir = 2;

class ExitTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        HeldWeapon().kind = kInertKind;
        ASSERT_EQ(::mkdir("data", 0755), 0);
        morvane_test::WriteBytes("data/data1.dat", morvane_test::FilledStage(0));
        morvane_test::WriteBytes("data/data2.dat", morvane_test::FilledStage(0));
        Start(SessionOptions{});
    }
};

TEST_F(ExitTest, StageExitFiresOnlyForAPlayerStandingInsideIt) {
    currentStage = 0;
    scrollLock = 1;
    GameObject* exit = CreateObject(kKindStageExit, 200, 0, 40, 240);
    EXPECT_EQ(exit->group, kGroupZone);
    for (int posture : {kInAir, kCrouching}) {
        PlacePlayer(200, posture);
        Frame();
        EXPECT_EQ(currentStage, 0);
        EXPECT_NE(exit->group, kDeadGroup);
    }
    // Touched in the air, then landed outside it: an old touch does not count.
    PlacePlayer(20, kStanding);
    Frame();
    EXPECT_EQ(currentStage, 0);
    EXPECT_EQ(scrollLock, 1);

    PlacePlayer(200, kStanding);
    timeLeft[0] = 1;
    timeLeft[1] = 17;
    Frame();
    Finish();
    EXPECT_EQ(currentStage, 1);
    EXPECT_EQ(timeLeft[0], 5);  // the stage change sets the area's time
    EXPECT_EQ(timeLeft[1], 0);
    EXPECT_EQ(scrollLock, 0);
    EXPECT_EQ(exit->group, kDeadGroup);
    // Shifted by -210 to -10, then brought onto the screen in steps of 16.
    EXPECT_EQ(Player().x, 6);
    EXPECT_EQ(Player().y, 100);
    EXPECT_EQ(Player().facing, 0);
}

TEST_F(ExitTest, StageExitOutsideTheTableDoesNothing) {
    currentStage = 3;
    scrollLock = 1;
    GameObject* exit = CreateObject(kKindStageExit, 0, 0, 320, 240);
    PlacePlayer(100, kStanding);
    Frame();
    Frame();
    Finish();
    EXPECT_EQ(currentStage, 3);
    EXPECT_EQ(scrollLock, 1);  // a boss fight's lock is not released
    EXPECT_NE(exit->group, kDeadGroup);
}

TEST_F(ExitTest, RoomDoorWorksOnlyWhileThePlayerPressesAScreenEdge) {
    currentStage = 1;
    GameObject* door = CreateObject(kKindRoomDoor, 260, 0, 60, 240);
    PlacePlayer(250, kStanding);  // inside the door, 38 pixels from the edge
    Frame();
    EXPECT_EQ(currentStage, 1);
    EXPECT_EQ(door->params[kSlotContact], 0);  // the touch is forgotten at once

    PlacePlayer(290, kInAir);  // x + width reaches 320
    Frame();
    Finish();
    EXPECT_EQ(currentStage, 2);
    EXPECT_EQ(door->group, kDeadGroup);
    // The slide moves the player 31 times by -270 / 30.
    EXPECT_EQ(Player().x, 290 - 31 * 9);
    EXPECT_EQ(Player().y, 100);
    EXPECT_EQ(scrollX, 0);
    EXPECT_EQ(scrollY, 0);
}

// A room door with a jumper of the same room beside it, listed before or
// after the door, on the sample data (for the sounds), with every object
// created in the log.
class LeftBehindTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        HeldWeapon().kind = kInertKind;
        ASSERT_TRUE(MakeSampleData());
        morvane_test::WriteBytes("data/data2.dat", morvane_test::FilledStage(0));
        SessionOptions s;
        s.logTasks = true;
        Start(s);
        for (int i = 0; i < kSoundEffectCount; ++i)
            soundEffects[i] = LoadSoundMem(kSoundEffectFiles[i]);
        currentStage = 1;
    }
    void PlaceRoom(bool jumperFirst) {
        if (!jumperFirst) CreateObject(kKindRoomDoor, 260, 0, 60, 240);
        jumper_ = CreateObject(kKindJumper, 100, 150, 24, 24);
        jumper_->params[kJumperState] = kJumperStanding;
        jumper_->hp = 50;
        if (jumperFirst) CreateObject(kKindRoomDoor, 260, 0, 60, 240);
    }
    void TearDown() override {
        std::fill(std::begin(soundEffects), std::end(soundEffects), -1);
        SceneTest::TearDown();
    }
    // The jumper's next update fires an aimed shot and, struck by a knife,
    // sounds the hit.
    void ArmJumper() {
        jumper_->params[kJumperTimer] = 70;
        jumper_->params[kSlotContact] = kKindKnife;
    }
    static int Listed(int kind) {
        int n = 0;
        for (int i = 0; i < objectCount; ++i) n += objectList[i]->kind == kind;
        return n;
    }
    // The log from the reading of the new room's file on (after Finish).
    std::string AfterTheRead() const {
        const size_t read = log_.find("FileOpenRead data\\data2.dat");
        EXPECT_NE(read, std::string::npos) << log_;
        return read == std::string::npos ? std::string() : log_.substr(read);
    }
    GameObject* jumper_ = nullptr;
};

TEST_F(LeftBehindTest, NothingOfTheRoomLeftActsAfterTheNewRoomIsRead) {
    PlaceRoom(false);
    // In its own room the armed jumper shoots and sounds.
    PlacePlayer(200, kStanding);
    ArmJumper();
    Frame();
    EXPECT_EQ(Listed(kKindAimedShot), 1);
    // Its shot goes; the player passes the door at the screen's right edge
    // while the jumper is armed again.
    for (int i = 2; i < objectCount; ++i) {
        if (objectList[i]->kind == kKindAimedShot) objectList[i]->group = kDeadGroup;
    }
    PlacePlayer(290, kInAir);
    const int16_t hp = Player().hp;
    ArmJumper();
    Frame();  // the door, listed before the jumper, changes the room first
    EXPECT_EQ(currentStage, 2);
    EXPECT_EQ(Listed(kKindAimedShot), 0);
    EXPECT_EQ(jumper_->params[kJumperTimer], 70);  // not updated after the change
    for (int i = 0; i < 40; ++i) Frame();
    Finish();
    EXPECT_EQ(objectCount, 2);  // the player and the held weapon only
    EXPECT_EQ(Player().hp, hp);
    EXPECT_EQ(Player().params[kPlayerHurt], 0);

    const std::string after = AfterTheRead();
    ASSERT_FALSE(after.empty());
    const std::string before = log_.substr(0, log_.size() - after.size());
    EXPECT_NE(before.find("Spawn 65"), std::string::npos);  // the shot in its own room
    EXPECT_NE(before.find("PlaySoundMem sounds\\hit.ogg"), std::string::npos);
    EXPECT_EQ(after.find(" Spawn "), std::string::npos) << after;
    EXPECT_EQ(after.find("PlaySoundMem"), std::string::npos) << after;
}

// Struck down in the pass the door fires in (by its own update when listed
// first, by anything else otherwise), the jumper still leaves no explosion,
// debris or sound behind in the new room.
class LeftBehindAtNoHpTest : public LeftBehindTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LeftBehindAtNoHpTest, GoesWithoutAnyEffect) {
    PlaceRoom(GetParam());
    PlacePlayer(290, kInAir);
    Regroup();  // the door in its group, for the contacts
    CollideObjects();
    RemoveDeadObjects();
    jumper_->hp = 0;
    UpdateObjects();  // the door changes the room
    ASSERT_EQ(currentStage, 2);
    for (int i = 0; i < 10; ++i) Frame();
    Finish();
    EXPECT_EQ(objectCount, 2);
    const std::string after = AfterTheRead();
    EXPECT_EQ(after.find(" Spawn "), std::string::npos) << after;
    EXPECT_EQ(after.find("PlaySoundMem"), std::string::npos) << after;
}

INSTANTIATE_TEST_SUITE_P(JumperListed, LeftBehindAtNoHpTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "BeforeTheDoor" : "AfterTheDoor");
                         });

TEST(StageExitRoutes, TheTableRows) {
    const StageExitRoute* r = FindStageExitRoute(15);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->to, 16);
    EXPECT_EQ(r->shiftX, 0);
    EXPECT_EQ(r->shiftY, -210);
    EXPECT_EQ(r->cardNumber, 3);
    r = FindStageExitRoute(22);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->shiftX, -320);
    EXPECT_EQ(r->shiftY, 48);
    EXPECT_EQ(r->cardNumber, 4);
    for (int stage : {1, 8, 38, 48})
        EXPECT_EQ(FindStageExitRoute(static_cast<uint8_t>(stage)), nullptr);
}

class DoorSetUpTest : public WorldTest {};

TEST_F(DoorSetUpTest, DoorValuesComeFromTheStageItIsMadeIn) {
    struct Case {
        int stage;
        int32_t p[6];
    };
    const Case cases[] = {
        {1, {2, 1, 0, 0, -270, 0}},
        {3, {4, 1, 0, 240, -270, 0}},
        {11, {12, 2, 0, 0, 0, -210}},
        {27, {28, 1, 0, 480, -270, 0}},
        {36, {37, 1, 0, 2160, -270, 0}},
        {47, {48, 2, 0, 0, 0, -210}},
        // No row: the last stage of each area, the first and the last.
        {0, {0, 0, 0, 0, 0, 0}},
        {7, {0, 0, 0, 0, 0, 0}},
        {15, {0, 0, 0, 0, 0, 0}},
        {22, {0, 0, 0, 0, 0, 0}},
        {30, {0, 0, 0, 0, 0, 0}},
        {37, {0, 0, 0, 0, 0, 0}},
        {48, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        currentStage = static_cast<uint8_t>(c.stage);
        GameObject* d = CreateObject(kKindRoomDoor, 300, 0, 20, 240);
        EXPECT_EQ(d->group, kGroupZone);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(d->params[i + 1], c.p[i]) << c.stage << " " << i;
    }
    // Every stage with a row leads to the next one.
    int rows = 0;
    for (int s = 0; s <= 48; ++s) {
        const RoomDoorRoute r = FindRoomDoorRoute(static_cast<uint8_t>(s));
        if (r.target == 0) continue;
        ++rows;
        EXPECT_EQ(r.target, s + 1);
        EXPECT_EQ(r.direction == 1 ? r.shiftX : r.shiftY, r.direction == 1 ? -270 : -210);
    }
    EXPECT_EQ(rows, 42);
}

}  // namespace

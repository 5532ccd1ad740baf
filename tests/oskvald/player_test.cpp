// The player on the sample area: landing, the sword's strike and
// reflection, damage with invulnerability, death, restart and game over.
#include "play_fixture.h"

#include "engine/Character.h"
#include "kit/DxLib.h"
#include "scenes/PlayerTask.h"
#include "scenes/ScreenTasks.h"

using namespace oskvald;
using oskvald_test::CountOccurrences;

namespace {

PlayerTask* Player() {
    return TaskGroups[kGroupPlayer].count
               ? static_cast<PlayerTask*>(TaskGroups[kGroupPlayer].tasks[0])
               : nullptr;
}

// A box in a group that only collides; a shot turns round the way the
// game's shots do when the sword strikes it.
struct Target : Character {
    Target(int group, double x, double y, int w, int h, int pow) : Character(-1, 0, 0) {
        this->x = x;
        this->y = y;
        hitWidth = w;
        hitHeight = h;
        power = pow;
        life = 10;
        AppendToGroup(group);
    }
    void Update() override {
        if (group == kGroupEnemyShot && power == 1 && hitReceived == 3) {
            power = 2;
            speedX *= -2;
        }
        if (group == kGroupEnemy) {
            if (hitReceived > 0) life -= hitReceived;
            hitReceived = -1;
        }
    }
};

int CountGroup(int group) { return TaskGroups[group].count; }

}  // namespace

class PlayerTest : public oskvald_test::PlayFixture {};

TEST_F(PlayerTest, LandsOnTheGroundAndWalks) {
    BeginNewGame(map);
    Frames(60);
    PlayerTask* p = Player();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->airborne, 0);
    EXPECT_DOUBLE_EQ(p->y + 48, map.GetGroundHeight(p->x + 16));
    double x0 = p->x;
    for (int i = 0; i < 10; ++i) Frame(false, true);
    EXPECT_NEAR(p->x - x0, 12.0, 1e-9);
    EXPECT_EQ(p->turn, 0);
    // Both arrows held count as neither.
    for (int i = 0; i < 5; ++i) Frame(true, true);
    EXPECT_NEAR(p->x - x0, 12.0, 1e-9);
    EXPECT_EQ(PlayerPosition[0], p->x);
}

TEST_F(PlayerTest, ForwardStrikeHurtsAnEnemyAndReflectsAShot) {
    BeginNewGame(map);
    Frames(60);
    PlayerTask* p = Player();
    ASSERT_NE(p, nullptr);
    // Where the first strike cell's box stands: x + 32, y + 1, 26 x 42.
    auto* enemy = new Target(kGroupEnemy, p->x + 40, p->y + 10, 8, 8, 0);
    auto* shot = new Target(kGroupEnemyShot, p->x + 50, p->y + 30, 4, 4, 1);
    shot->speedX = -1.5;
    Frame(false, true);  // tap: forward attack
    EXPECT_EQ(p->state, 1);
    Frame();
    for (int i = 0; i < 4; ++i) Frame();  // counter 4: first swing cell
    EXPECT_EQ(p->cellX, 96);
    EXPECT_EQ(p->cellY, 0);
    EXPECT_EQ(p->sword->power, 2);
    EXPECT_EQ(enemy->life, 10);
    Frame();  // the next hit pass sees the blade
    EXPECT_EQ(enemy->life, 8);
    EXPECT_EQ(shot->power, 2);
    EXPECT_DOUBLE_EQ(shot->speedX, 3.0);
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_EQ(p->state, 0);
    EXPECT_EQ(p->cellY, 160);
    std::string log = Log();
    EXPECT_EQ(CountOccurrences(log, "PlaySoundMem ./data/se/swing_2.ogg"), 1);
}

TEST_F(PlayerTest, TurningStrikeReversesTheFacing) {
    BeginNewGame(map);
    Frames(60);
    PlayerTask* p = Player();
    Frame(true, false);  // facing right, Left tapped: turning attack
    EXPECT_EQ(p->state, 2);
    EXPECT_EQ(p->cellY, 80);
    int turned = -1;
    for (int i = 0; i < 16 && p->state == 2; ++i) {
        Frame(true, false);
        if (turned < 0 && p->turn == 1) turned = p->counter;
    }
    EXPECT_EQ(turned, 7);  // reversed in the update of counter 6
    EXPECT_EQ(p->state, 0);
    std::string log = Log();
    EXPECT_EQ(CountOccurrences(log, "PlaySoundMem ./data/se/swing_1.ogg"), 1);
}

TEST_F(PlayerTest, DamageInvulnerabilityDeathAndRestart) {
    BeginNewGame(map);
    Frames(60);
    PlayerTask* p = Player();
    new Target(kGroupEnemy, p->x, p->y, 32, 48, 0);  // stands on the player
    Frame();
    EXPECT_EQ(p->life, 2);
    EXPECT_EQ(CurrentLife, 2);
    Frames(100);
    EXPECT_EQ(p->life, 2);  // invulnerable for 120 frames
    Frames(30);
    EXPECT_EQ(p->life, 1);
    Frames(90);
    EXPECT_EQ(p->life, 1);
    while (p->state != 4) Frame();
    EXPECT_EQ(p->life, 0);
    EXPECT_EQ(CurrentTune, std::string("./bgm/out.pttune"));
    Frames(199);
    int fades = CountGroup(kGroupEffect);
    Frame();
    EXPECT_EQ(CountGroup(kGroupEffect), fades + 1);  // the fade-out at counter 200
    Frames(79);
    EXPECT_EQ(RestartRequest, 0);
    Frame();
    EXPECT_EQ(RestartRequest, 1);
    int stock = PlayerStock;
    Frame();  // restart: a new player, the area read again
    EXPECT_EQ(PlayerStock, stock - 1);
    EXPECT_EQ(CurrentLife, 3);
    ASSERT_NE(Player(), nullptr);
    // A fresh player (the old one may share its address once freed).
    EXPECT_EQ(Player()->state, 0);
    EXPECT_EQ(Player()->life, 3);
    EXPECT_EQ(CurrentTune, std::string("./bgm/stage1.pttune"));
    EXPECT_EQ(ExitReason, 0);
}

TEST_F(PlayerTest, DeathWithoutStockEndsThePlay) {
    BeginNewGame(map);
    PlayerStock = 0;
    Frames(60);
    Player()->life = 0;
    Frames(201);
    auto* fade =
        dynamic_cast<BlackOutTask*>(TaskGroups[kGroupEffect].tasks[CountGroup(kGroupEffect) - 1]);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->letters, 1);
    Frames(89);
    EXPECT_NE(fade->letterX[0], 76);
    Frame();
    EXPECT_DOUBLE_EQ(fade->letterX[0], 76);  // "GAME OVER" settled 90 frames in
    EXPECT_DOUBLE_EQ(fade->letterX[8], 236);
    Frames(189);
    EXPECT_EQ(RestartRequest, 0);
    Frame();
    EXPECT_EQ(RestartRequest, 1);  // counter 480
    Frame();
    EXPECT_EQ(ExitReason, 1);
}

TEST_F(PlayerTest, PauseHoldsTasksAndNeedsLife) {
    BeginNewGame(map);
    Frames(60);
    PlayerTask* p = Player();
    Frame(false, false, true);
    EXPECT_EQ(Paused, 1);
    double x = p->x;
    for (int i = 0; i < 10; ++i) Frame(false, true, true);  // held: toggles once
    EXPECT_EQ(Paused, 1);
    EXPECT_EQ(p->x, x);
    Frame();
    Frame(false, false, true);
    EXPECT_EQ(Paused, 0);
    p->life = 0;
    Frame();
    Frame(false, false, true);
    EXPECT_EQ(Paused, 0) << "no pause once life is gone";
}

TEST_F(PlayerTest, StageClearEndsThePlayAfter640Frames) {
    BeginNewGame(map);
    Frames(60);
    new StageClearTask();
    EXPECT_EQ(InputEnabled, 0);
    EXPECT_EQ(CurrentTune, std::string("./bgm/clear.pttune"));
    PlayerTask* p = Player();
    double x = p->x;
    int frames = 0;
    while (ExitReason == 0 && frames < 700) {
        Frame(false, true, frames % 2 == 0);  // keys read as up
        ++frames;
    }
    EXPECT_EQ(frames, 641);
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(p->x, x);
}

TEST_F(PlayerTest, AreaChangeShiftsTasksByTheCameraChange) {
    BeginNewGame(map);
    Frames(60);
    for (int i = 0; i < 200; ++i) Frame(false, true);
    PlayerTask* p = Player();
    int camera = CameraX;
    ASSERT_GT(camera, 0);
    double screenX = p->x - camera;
    AreaChangeRequest = 1;
    Frame();
    EXPECT_EQ(map.areaNumber, 2);
    EXPECT_STREQ(map.path, "./data/map/map1_2.dat");
    EXPECT_EQ(AreaChangeRequest, 0);
    EXPECT_NEAR(p->x - CameraX, screenX, 1.5);  // one frame of standing still
    EXPECT_EQ(Player(), p);
}

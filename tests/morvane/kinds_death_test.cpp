// The player's death: the body's fall, then game over with no lives left
// or a restart at the stage's restart point through the stage change.
#include <sys/stat.h>

#include "kinds/DyingPlayer.h"
#include "kinds_items_fixture.h"
#include "objects/Kinds.h"

using namespace morvane;
using morvane_test::KindsTest;

namespace {

class DeathTest : public KindsTest {
protected:
    void SetUp() override {
        KindsTest::SetUp();
        Ground();
        Frames(30);  // the player lands
        bossHp = 12;
        bossPhase = 3;
    }
    // Kills the player and runs the frame in which the body appears.
    static GameObject* Die() {
        Player().hp = 0;
        Frame();
        return Newest(kKindDyingPlayer);
    }
};

TEST_F(DeathTest, TheBodyIsThrownBackFallsAndLiesDown) {
    Start(morvane_test::SessionOptions{});
    Player().facing = 1;
    const int x0 = Player().x, y0 = Player().y;
    GameObject* body = Die();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(Player().group, kGroupZone);  // neither drawn nor touched
    EXPECT_EQ(body->group, kGroupEffect);
    EXPECT_EQ(body->cellX, 288);
    EXPECT_EQ(body->facing, 1);
    // First update: back (right, away from the left-facing player) and up.
    EXPECT_EQ(body->x, x0 + 2);
    EXPECT_EQ(body->y, y0 - 4);
    EXPECT_EQ(HeldWeapon().x, 400);
    int top = body->y;
    for (int i = 0; i < 60 && body->height == 48; ++i) {
        Frame();
        top = std::min<int>(top, body->y);
    }
    Finish();
    EXPECT_EQ(top, y0 - 20);
    ASSERT_EQ(body->height, 16);
    EXPECT_EQ(body->width, 48);
    EXPECT_EQ(body->cellX, 96);
    EXPECT_EQ(body->cellY, 80);
    EXPECT_EQ(body->y + 16, 208);  // back at its height: lying on the ground
    const int lyingX = body->x;
    Frames(20);
    EXPECT_EQ(body->x, lyingX);
    EXPECT_EQ(Calls("pxtone_Tune_Stop").size(), 1u);
}

TEST_F(DeathTest, AWallStopsTheBackwardDrift) {
    Wall(1, 0, 12);
    Player().x = 40;
    Player().facing = 0;
    GameObject* body = Die();
    ASSERT_NE(body, nullptr);
    Frames(20);
    EXPECT_EQ(body->params[kDyingDrift], 0);
    // Stopped at x 28 (its left probe at 31, in the wall), then 8 pixels
    // further left on lying down.
    EXPECT_EQ(body->x, 20);
    EXPECT_EQ(body->height, 16);
}

TEST_F(DeathTest, WithNoLivesLeftTheGameIsOverThreeSecondsLater) {
    lives = 0;
    GameObject* body = Die();
    ASSERT_NE(body, nullptr);
    Frames(179);  // 180 updates
    EXPECT_EQ(gameOver, 0);
    EXPECT_EQ(bossHp, 12);
    Frame();
    EXPECT_EQ(gameOver, 1);
    EXPECT_EQ(bossHp, 0);
    EXPECT_EQ(bossPhase, 0);
    EXPECT_NE(body->group, kDeadGroup);
    EXPECT_EQ(lives, 0);
}

TEST_F(DeathTest, WithLivesLeftTheStageRestartsAtItsRestartPoint) {
    ASSERT_EQ(::mkdir("data", 0755), 0);
    morvane_test::StageBytes stage;
    stage.u8(20).u8(15).u8(4).i16(0).i16(0).i16(16).i16(128);
    for (int i = 0; i < 20 * 15 + 1; ++i) stage.u8(i >= 13 * 20 && i < 14 * 20 ? 20 : 0);
    stage.u8(0).entry(30, 100, 100, 120, 120);
    morvane_test::WriteBytes("data/data4.dat", stage.b);
    currentStage = 9;  // area 2
    restartStage = 4;
    restartScrollX = 0;
    restartScrollY = 0;
    restartX = 48;
    restartY = 96;
    lives = 2;
    Player().facing = 1;
    Start(morvane_test::SessionOptions{});
    GameObject* body = Die();
    ASSERT_NE(body, nullptr);
    Make(kGroupEnemy, 200, 100, 16, 16);
    Frames(179);
    EXPECT_EQ(lives, 2);
    Frame();
    Finish();
    EXPECT_EQ(gameOver, 0);
    EXPECT_EQ(lives, 1);
    EXPECT_EQ(currentStage, 4);
    GameObject& p = Player();
    EXPECT_EQ(p.group, kGroupPlayer);
    EXPECT_EQ(p.hp, 15);
    EXPECT_EQ(p.x, 48);
    EXPECT_EQ(p.y, 96);
    EXPECT_EQ(p.facing, 0);
    EXPECT_EQ(bossHp, 0);
    EXPECT_EQ(body->group, kDeadGroup);
    // The stage change ran: the tune of the new stage's area starts.
    EXPECT_EQ(Calls("pxtone_Tune_Load"),
              std::vector<std::string>{"pxtone_Tune_Load sounds\\stage1.ptcop"});
    // Play goes on in the new stage: everything else is gone and the
    // player lands on its ground.
    Frames(40);
    EXPECT_EQ(objectCount, 2);
    EXPECT_EQ(lives, 1);
    EXPECT_EQ(Player().y + 48, 208);
}

}  // namespace

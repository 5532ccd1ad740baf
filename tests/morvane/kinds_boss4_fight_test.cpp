// The fourth boss drawn once it has faded in: its standing cell from its
// own picture, and the boss bar.
#include "objects/Kinds.h"
#include "kinds_boss3_fight_fixture.h"

using namespace morvane;

namespace {

class Boss4FightTest : public morvane_test::DrawnBossTest {};

TEST_F(Boss4FightTest, FadedInPhantomInFrameWithTheBossBar) {
    for (int col = 0; col < 20; ++col) SetMapTile(13, col, kSolidTile);
    ASSERT_TRUE(Open(200, 20, 160)) << "sample data generator missing";
    GameObject* b = CreateObject(kKindBoss4, 100, 40, 88, 72);
    Play(201, [] {});
    const morvane_test::Picture frame = Shot(200, "boss4-fight");
    ASSERT_FALSE(frame.Empty());
    EXPECT_GE(FrameOf("LoadGraph graphics\\boss4.png"), 0) << log_;
    ASSERT_EQ(b->params[0], 0);
    ASSERT_EQ(b->group, kGroupEnemy);
    // The standing cell's body colour (mirrored: it faces the player on the left).
    EXPECT_GT(Pixels(frame, 0x968CC8, b->x, b->y, b->x + 88, b->y + 72), 88 * 72 / 2);
    EXPECT_EQ(frame.At(229, 6), 0xFFFF00u);
}

}  // namespace

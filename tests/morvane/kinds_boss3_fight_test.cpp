// The third boss drawn in a water room: it surfaces to spit, with its
// picture, the sheet's spit cells and the boss bar on screen.
#include "kinds/Water.h"
#include "objects/Kinds.h"
#include "kinds_boss3_fight_fixture.h"

using namespace morvane;

namespace {

class Boss3FightTest : public morvane_test::DrawnBossTest {};

TEST_F(Boss3FightTest, SurfacesToSpitInFrameWithTheBossBar) {
    // Ground on the right, water under y 192 everywhere else.
    for (int col = 14; col < 20; ++col) {
        for (int row = 11; row < 15; ++row) SetMapTile(row, col, kSolidTile);
    }
    ASSERT_TRUE(Open(70, 250, 128)) << "sample data generator missing";
    GameObject* b = CreateObject(kKindBoss3, 0, kWaterLine, 104, 0);
    // Straight into the dive: far from the player, it comes up to spit.
    b->params[0] = 2;
    int spits = 0;
    Play(71, [&] {
        for (int i = 2; i < objectCount; ++i) spits += objectList[i]->kind == kKindBoss3Spit;
    });
    const morvane_test::Picture frame = Shot(70, "boss3-fight");
    ASSERT_FALSE(frame.Empty());
    EXPECT_GE(FrameOf("LoadGraph graphics\\boss3.png"), 0) << log_;
    ASSERT_EQ(b->params[0], 4);
    EXPECT_EQ(b->height, 76);
    EXPECT_GT(spits, 0);
    // The spitting cell's body colour fills the boss's rectangle.
    EXPECT_GT(Pixels(frame, 0x5AAA96, b->x, b->y, b->x + 104, b->y + 76), 104 * 76 / 2);
    EXPECT_EQ(frame.At(229, 6), 0xFFFF00u);  // the boss bar
}

}  // namespace

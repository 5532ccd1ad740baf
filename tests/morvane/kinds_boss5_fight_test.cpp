// The fifth boss's tall room of the sample data played headless and drawn:
// the fire climbs with the view to the top, the crawler comes in, the
// wall breaks, and a frame of the crawl is kept with the boss bar.
#include "kinds/Boss5.h"
#include "kinds_boss3_fight_fixture.h"
#include "palette.h"
#include "stage/StageFile.h"

using namespace morvane;

namespace {

class Boss5FightTest : public morvane_test::DrawnBossTest {};

TEST_F(Boss5FightTest, TallRoomClimbToTheCrawlerFight) {
    // The head arrives in update 4488 (below); the crawl is well under way
    // 252 frames later.
    constexpr int kShot = 4488 + 252;
    ASSERT_TRUE(Open(kShot, 40, 144)) << "sample data generator missing";
    LoadStage(37);
    ASSERT_EQ(mapHeight, 150);
    scrollX = frameScrollX = restartScrollX;
    scrollY = frameScrollY = restartScrollY;
    scrollMode = 0;
    ASSERT_EQ(scrollY, 2160);
    int arrival = -1, crawling = -1;
    int frame = 0;
    Play(kShot + 1, [&] {
        // The player climbs the room as the view does: it keeps its place
        // on the screen, clear of the fire.
        Player().x = 40;
        Player().y = 144;
        frameScrollX = scrollX;
        frameScrollY = scrollY;
        ++frame;
        if (arrival < 0 && bossHp > 0) arrival = frame;
        if (crawling < 0 && bossPhase == kBoss5Crawling) crawling = frame;
    });
    const morvane_test::Picture pic = Shot(kShot, "boss5-fight");
    ASSERT_FALSE(pic.Empty());
    EXPECT_EQ(scrollY, 0);
    EXPECT_EQ(scrollLock, 1);
    EXPECT_GT(Player().hp, 0);
    // The fire's counter is k - 1 in its k-th update (it is spawned and
    // updated in the first pass). The view climbs at the odd counts from 169,
    // so its 2160th pixel comes at count 169 + 2 x 2159 = 4487, the 4488th
    // update; that update finds the view at the top and the room empty and
    // brings the head in, which shows its hits in the same pass.
    EXPECT_EQ(arrival, 4488);
    // The head rises from y 280 to 16 (132 frames) after a first frame that
    // only sets its speed, and bossPhase follows a frame later.
    EXPECT_EQ(crawling - arrival, 134);
    EXPECT_GE(FrameOf("LoadGraph graphics\\boss5.png"), 0) << log_;
    EXPECT_GE(FrameOf("pxtone_Tune_Load sounds\\boss.ptcop"), 0) << log_;
    for (int index : {194, 195, 214, 215, 234, 235, 254, 255})
        EXPECT_EQ(mapTiles[index], 0) << index;
    EXPECT_GT(Pixels(pic, morvane_palette::kBoss5Head), 400) << "the head";
    EXPECT_GT(Pixels(pic, morvane_palette::kBoss5Segment) +
                  Pixels(pic, morvane_palette::kBoss5SegmentStep),
              400)
        << "the segments";
    EXPECT_GT(Pixels(pic, morvane_palette::kBoss5Fire, 0, 180, 320, 240), 3000)
        << "the fire at the bottom";
    EXPECT_EQ(pic.At(229, 6), 0xFFFF00u) << "the boss bar";
}

}  // namespace

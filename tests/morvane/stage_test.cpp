#include <sys/stat.h>

#include "morvane_fixture.h"
#include "stage/StageFile.h"

using namespace morvane;
using morvane_test::StageBytes;
using morvane_test::WorldTest;

namespace {

// A 3 x 2 map, restart point (4, 300, -16, 5, 128), tiles 1..6 plus the
// extra byte 99, then `count` and the entries.
StageBytes SmallStage(int count, int entries) {
    StageBytes s;
    s.u8(3).u8(2).u8(4).i16(300).i16(-16).i16(5).i16(128);
    for (int t = 1; t <= 6; ++t) s.u8(t);
    s.u8(99);
    s.u8(count);
    for (int i = 0; i < entries; ++i) s.entry(30 + i, 10 * i, -5, 10 * i + 16, 400 + i);
    return s;
}

}  // namespace

class StageFileTest : public WorldTest {};

TEST_F(StageFileTest, PathHasNoLeadingZeros) {
    EXPECT_EQ(StageFilePath(0), "data\\data0.dat");
    EXPECT_EQ(StageFilePath(7), "data\\data7.dat");
    EXPECT_EQ(StageFilePath(10), "data\\data10.dat");
    EXPECT_EQ(StageFilePath(48), "data\\data48.dat");
}

TEST_F(StageFileTest, GoodFileFillsMapRestartPointAndSpawnList) {
    const StageBytes s = SmallStage(3, 4);
    ApplyStageFile(s.b.data(), s.b.size(), 2);
    EXPECT_EQ(mapWidth, 3);
    EXPECT_EQ(mapHeight, 2);
    EXPECT_EQ(restartStage, 4);
    EXPECT_EQ(restartScrollX, 300);
    EXPECT_EQ(restartScrollY, -16);
    EXPECT_EQ(restartX, 5);
    EXPECT_EQ(restartY, 128);
    for (int t = 0; t < 6; ++t) EXPECT_EQ(mapTiles[t], t + 1);
    EXPECT_EQ(mapTiles[6], 99);  // the byte just after the map
    ASSERT_EQ(spawnCount, 3);
    EXPECT_EQ(spawnList[3].kind, 33);
    EXPECT_EQ(spawnList[3].x1, 30);
    EXPECT_EQ(spawnList[3].y1, -5);
    EXPECT_EQ(spawnList[3].x2, 46);
    EXPECT_EQ(spawnList[3].y2, 403);
}

TEST_F(StageFileTest, RoundOneLeavesTheLastEntryUnread) {
    const StageBytes s = SmallStage(3, 4);
    ApplyStageFile(s.b.data(), s.b.size(), 1);
    ASSERT_EQ(spawnCount, 2);
    EXPECT_EQ(spawnList[2].kind, 32);
}

TEST_F(StageFileTest, SpawnCountIsClampedToTheList) {
    struct Case {
        int countByte, entriesInFile, round, expectedLast;
    };
    const Case cases[] = {
        {0, 1, 1, -1},                        // round 1 with a count of 0: no entries (not 256)
        {0, 1, 2, 0},                         // round 2: the one entry
        {29, 30, 1, 28},                      // the largest list the format allows
        {29, 30, 2, 29},  {30, 31, 2, 29},    // one too many in round 2
        {30, 31, 1, 29},  {255, 256, 2, 29},  // absurd counts read no further than 30 entries
        {255, 40, 1, 29},
    };
    for (const Case& c : cases) {
        spawnCount = -1;
        const StageBytes s = SmallStage(c.countByte, c.entriesInFile);
        ApplyStageFile(s.b.data(), s.b.size(), static_cast<uint8_t>(c.round));
        EXPECT_EQ(spawnCount, c.expectedLast) << "count " << c.countByte << " round " << c.round;
    }
}

TEST_F(StageFileTest, ShortFileKeepsTheFieldsItDoesNotReach) {
    const StageBytes full = SmallStage(3, 4);
    ApplyStageFile(full.b.data(), full.b.size(), 2);

    // A 2 x 2 map cut inside its tiles: the restart point and the spawn list
    // stay, the tiles it holds are replaced.
    StageBytes cut;
    cut.u8(2).u8(2).u8(9).i16(1).i16(2).i16(3).i16(4).u8(50).u8(51);
    ApplyStageFile(cut.b.data(), cut.b.size(), 2);
    EXPECT_EQ(mapWidth, 2);
    EXPECT_EQ(restartStage, 9);
    EXPECT_EQ(restartY, 4);
    EXPECT_EQ(mapTiles[0], 50);
    EXPECT_EQ(mapTiles[1], 51);
    EXPECT_EQ(mapTiles[2], 3);  // from the earlier file
    EXPECT_EQ(spawnCount, 3);   // no count byte: the list stays
    EXPECT_EQ(spawnList[3].kind, 33);

    // Cut in the middle of a 16-bit field: only its low byte changes.
    StageBytes mid;
    mid.u8(2).u8(2).u8(9).u8(0x34);
    restartScrollX = 0x1200;
    ApplyStageFile(mid.b.data(), mid.b.size(), 2);
    EXPECT_EQ(restartScrollX, 0x1234);
}

TEST_F(StageFileTest, MissingFileShowsTheMessageAndKeepsTheStage) {
    morvane_test::TempDir dir;
    const StageBytes s = SmallStage(3, 4);
    ApplyStageFile(s.b.data(), s.b.size(), 2);
    KitRunOptions opt;
    opt.headless = true;
    opt.logFile = dir.path() + "/kit.log";
    KitConfigure(opt);
    ASSERT_EQ(DxLib_Init(), 0);
    scrollX = 40;
    LoadStage(5);
    DxLib_End();
    EXPECT_EQ(currentStage, 5);
    EXPECT_EQ(scrollX, 0);
    EXPECT_EQ(mapWidth, 3);
    EXPECT_EQ(spawnCount, 3);
    const std::string log = morvane_test::ReadText(opt.logFile);
    EXPECT_NE(log.find("エラー"), std::string::npos) << log;
    EXPECT_NE(log.find("データの読み込みに失敗しました。"), std::string::npos) << log;
}

TEST_F(StageFileTest, LoadStageReadsTheNumberedFileWithBackslashPath) {
    morvane_test::TempDir dir;
    ASSERT_EQ(::mkdir("data", 0755), 0);
    morvane_test::WriteBytes("data/data12.dat", SmallStage(1, 2).b);
    roundNumber = 1;
    scrollY = 64;
    LoadStage(12);
    EXPECT_EQ(currentStage, 12);
    EXPECT_EQ(scrollY, 0);
    EXPECT_EQ(mapWidth, 3);
    EXPECT_EQ(spawnCount, 0);
}

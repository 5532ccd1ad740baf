// The recorded playthrough (tests/playthroughs/brennic.txt, made by
// brennic-autopilot) replayed by brennic-headless on freshly generated
// sample data, twice: from program start through a lost first try of stage
// 1 (two restarts and a game over answered with CONTINUE), the five stages
// and their bosses, to the ending. Both logs must match; each stage's
// result saves the settings (stages 1 to 4 with the clear tune), the
// ending's tune follows, and every id the two factories know is created but
// the few listed in kNotCreated.
//
// A game continued once (and played at VITALITY 17) gets the short ending,
// whose tune is the game-over tune; the long ending's ADAM and cast tasks
// belong to a game without a continue at VITALITY 5 or less.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "test_files.h"

namespace fs = std::filesystem;

namespace {

#if defined(BRENNIC_HEADLESS) && defined(BRENNIC_DATA_GENERATOR)

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The frames of the log lines holding `text`, in order.
std::vector<long long> FramesOf(const std::string& log, const std::string& text) {
    std::vector<long long> frames;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find(text) != std::string::npos) frames.push_back(std::atoll(line.c_str()));
    }
    return frames;
}

// The ids logged by one factory ("CreateTask 9" -> 9).
std::set<int> CreatedIds(const std::string& log, const std::string& op) {
    std::set<int> ids;
    std::istringstream in(log);
    std::string line;
    const std::string key = " " + op + " ";
    while (std::getline(in, line)) {
        const size_t at = line.find(key);
        if (at != std::string::npos && line.find(' ', at + key.size()) == std::string::npos)
            ids.insert(std::atoi(line.c_str() + at + key.size()));
    }
    return ids;
}

// Every id each factory knows, 0 aside.
const std::set<int> kMapObjectIds = {1,  3,  4,  5,  6,  7,  8,  10, 11, 14, 15, 17, 18, 19, 20, 21,
                                     22, 23, 24, 26, 33, 35, 36, 37, 38, 39, 40, 42, 43, 44, 46, 49,
                                     50, 55, 56, 57, 58, 59, 61, 67, 69, 70, 71, 72, 73, 75, 76, 77,
                                     78, 79, 80, 81, 82, 86, 88, 89, 90, 91, 92, 93, 94, 95, 100};
const std::set<int> kTaskIds = {9,  13, 16, 28, 29,  31,  32,  33,  34,  41,  45, 48, 49,
                                51, 52, 53, 54, 60,  62,  63,  64,  65,  66,  68, 74, 83,
                                85, 96, 97, 98, 101, 102, 103, 104, 106, 107, 108};

// Ids the recorded play does not create, with the reason:
// - run-time 49: no actor makes the wrecked boar at run time (only area
//   records, map-object id 49, do);
// - run-time 85: the second elevator owns its heavy-tracer controller and
//   drives its updates, so it builds it itself (a factory-made task would
//   join the task table, which drives and deletes its tasks itself);
// - run-time 107, 108: the long ending only (see above).
const std::set<int> kNotCreated = {49, 85, 107, 108};

TEST(PlaythroughProgram, RecordedPlaythroughReachesTheEndingTheSameWayTwice) {
    if (kSanitized)
        GTEST_SKIP() << "the whole playthrough replays in the Release suite (too slow here)";
    const std::string dir = std::string(TEST_SOURCE_DIR) + "/../playthroughs/";
    const std::string script = test_common::ReadText(dir + "brennic.txt");
    ASSERT_FALSE(script.empty()) << "no recorded playthrough; run the brennic-playthrough target";
    const size_t at = script.find("# frames ");
    ASSERT_NE(at, std::string::npos);
    const long long frames = std::atoll(script.c_str() + at + 9);
    ASSERT_GT(frames, 0);

    const test_common::TempDir work("brennic_playthrough");
    const std::string root = work.path();
    std::string cmd;
    for (const char* run : {"a", "b"}) {
        const std::string data = root + "/" + run;
        ASSERT_EQ(std::system(("'" BRENNIC_DATA_GENERATOR "' '" + data + "' > /dev/null").c_str()),
                  0);
        fs::copy_file(dir + "brennic.setting.dat", data + "/setting.dat");
        cmd += "(cd '" + data + "' && '" BRENNIC_HEADLESS "' --frames " +
               std::to_string(frames + 10) + " --input '" + dir +
               "brennic.txt' --log log.txt --log-tasks > out.txt 2>&1) & ";
    }
    cmd += "wait";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string log = test_common::ReadText(root + "/a/log.txt");
    ASSERT_FALSE(log.empty()) << test_common::ReadText(root + "/a/out.txt");
    EXPECT_TRUE(log == test_common::ReadText(root + "/b/log.txt")) << "the two replays differ";
    // The sample data is complete: nothing fails to load or save.
    EXPECT_EQ(test_common::ReadText(root + "/a/out.txt"), "");

    // The first try of stage 1 is lost: two restarts, then CONTINUE (the
    // stage start comes again right after the game-over tune).
    const std::vector<long long> restarts = FramesOf(log, "CreateTask 31");
    ASSERT_GE(restarts.size(), 2u);
    EXPECT_GE(FramesOf(log, "CreateTask 29").size(), 6u);  // stages 1 to 5, and 1 again

    // Five stage results save the settings; the first four play the clear
    // tune just before; the ending tune comes after the fifth.
    const std::vector<long long> saves = FramesOf(log, "WriteFile setting.dat");
    const std::vector<long long> clears = FramesOf(log, "pxtone_Tune_Load ./bgm/clear.pttune");
    const std::vector<long long> endings = FramesOf(log, "pxtone_Tune_Load ./bgm/gameover.pttune");
    ASSERT_EQ(saves.size(), 5u);
    ASSERT_EQ(clears.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_LT(clears[i], saves[i]);
        if (i > 0) {
            EXPECT_GT(clears[i], saves[i - 1]);
        }
    }
    // The game over of the first try comes before stage 1's result; the
    // short ending plays the same tune after stage 5's.
    ASSERT_GE(endings.size(), 2u);
    EXPECT_LT(endings.front(), saves[0]);
    size_t beforeFirstResult = 0;
    for (long long f : endings) beforeFirstResult += f < saves[0] ? 1 : 0;
    EXPECT_EQ(beforeFirstResult, 1u);
    EXPECT_GT(endings.back(), saves[4]);
    EXPECT_EQ(FramesOf(log, "CreateTask 106").size(), 1u);
    EXPECT_EQ(FramesOf(log, "CreateTask 34").size(), 5u);

    // Every id each factory knows was created in the play.
    const std::set<int> mapIds = CreatedIds(log, "CreateMapObjectTask");
    const std::set<int> taskIds = CreatedIds(log, "CreateTask");
    for (int id : kMapObjectIds)
        EXPECT_EQ(mapIds.count(id), 1u) << "map object id " << id << " never created";
    for (int id : kTaskIds) {
        if (kNotCreated.count(id) != 0) continue;
        EXPECT_EQ(taskIds.count(id), 1u) << "task id " << id << " never created";
    }
    if (!HasFailure()) fs::remove_all(root);
}

#endif

}  // namespace

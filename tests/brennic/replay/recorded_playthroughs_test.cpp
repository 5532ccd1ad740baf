// What the recorded playthroughs (tests/playthroughs/, made by
// brennic-autopilot) reach, read from the logs of their replays by
// brennic-headless on freshly generated sample data (replay_logs.h), up to
// each recording's close.
//
// brennic.txt plays from program start through a lost first try of stage 1
// (two restarts and a game over answered with CONTINUE), the five stages
// and their bosses, to the ending. Each stage's result saves the settings
// (stages 1 to 4 with the clear tune), and the ending's tune follows. A
// game continued once (and played at VITALITY 17) gets the short ending,
// whose tune is the game-over tune.
//
// brennic-ending.txt plays with the default settings (VITALITY 5) and never
// continues, so it gets the long ending: ADAM, the ending's tune and the
// cast. Its replay must reach the stage results and the ending at the
// frames the autopilot saw them (noted in the script's header).
//
// Between them the two plays create every id the two factories know but
// the few listed in kNotCreated. (That each replays the same twice, writes
// nothing on stdout or stderr, so nothing fails to load or save, dies where
// and when its recording does and never stands about, the tests in
// CMakeLists.txt check.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "replay_logs.h"

namespace {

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

// Ids neither recorded play creates, with the reason:
// - run-time 49: no actor makes the wrecked boar at run time (only area
//   records, map-object id 49, do);
// - run-time 85: the second elevator owns its heavy-tracer controller and
//   drives its updates, so it builds it itself (a factory-made task would
//   join the task table, which drives and deletes its tasks itself).
const std::set<int> kNotCreated = {49, 85};

// The numbers after `key` in the script's header ("# frames 123"), up to
// the end of the line or a ';'.
std::vector<long long> HeaderNumbers(const std::string& script, const std::string& key) {
    std::vector<long long> numbers;
    const size_t at = script.find(key);
    if (at == std::string::npos) return numbers;
    const size_t from = at + key.size();
    std::istringstream in(script.substr(from, script.find_first_of(";\n", from) - from));
    long long n;
    while (in >> n) numbers.push_back(n);
    return numbers;
}

TEST(RecordedPlaythroughs, ReachBothEndings) {
    const std::string script = brennic_replay::Recording("brennic");
    const std::string endingScript = brennic_replay::Recording("brennic-ending");
    ASSERT_FALSE(script.empty()) << "no recorded playthrough; run the brennic-playthrough target";
    ASSERT_FALSE(endingScript.empty())
        << "no recorded playthrough to the long ending; run the brennic-ending-playthrough target";
    const std::string log = brennic_replay::UpTo(brennic_replay::ReplayLog("brennic"),
                                                 test_common::LastScriptFrame(script));
    const std::string endingLog = brennic_replay::UpTo(brennic_replay::ReplayLog("brennic-ending"),
                                                       test_common::LastScriptFrame(endingScript));
    ASSERT_FALSE(log.empty()) << "brennic.txt was not replayed";
    ASSERT_FALSE(endingLog.empty()) << "brennic-ending.txt was not replayed";

    {
        SCOPED_TRACE("brennic.txt");
        // The first try of stage 1 is lost: two restarts, then CONTINUE (the
        // stage start comes again right after the game-over tune).
        const std::vector<long long> restarts = FramesOf(log, "CreateTask 31");
        ASSERT_GE(restarts.size(), 2u);
        EXPECT_GE(FramesOf(log, "CreateTask 29").size(), 6u);  // stages 1 to 5, and 1 again

        // Five stage results save the settings; the first four play the
        // clear tune just before; the ending tune comes after the fifth.
        const std::vector<long long> saves = FramesOf(log, "WriteFile setting.dat");
        const std::vector<long long> clears = FramesOf(log, "pxtone_Tune_Load ./bgm/clear.pttune");
        const std::vector<long long> endings =
            FramesOf(log, "pxtone_Tune_Load ./bgm/gameover.pttune");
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
        EXPECT_TRUE(FramesOf(log, "./bgm/ending.pttune").empty());
    }
    {
        SCOPED_TRACE("brennic-ending.txt");
        // No game over, so no continue: each stage starts once, and the
        // game-over tune never plays.
        EXPECT_TRUE(FramesOf(endingLog, "CreateTask 32").empty());
        EXPECT_TRUE(FramesOf(endingLog, "./bgm/gameover.pttune").empty());
        EXPECT_EQ(FramesOf(endingLog, "CreateTask 29").size(), 5u);
        // Five stage results, each saving the settings, at the frames where
        // the autopilot saw them (a task made in a frame is seen as the next
        // one starts); then the ending.
        const std::vector<long long> results = FramesOf(endingLog, "CreateTask 34");
        const std::vector<long long> saves = FramesOf(endingLog, "WriteFile setting.dat");
        const std::vector<long long> seen =
            HeaderNumbers(endingScript, "# stage results at frames ");
        ASSERT_EQ(results.size(), 5u);
        ASSERT_EQ(saves.size(), 5u);
        ASSERT_EQ(seen.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(results[i] + 1, seen[i]) << "stage result " << i + 1;
            EXPECT_GT(saves[i], results[i]);
            if (i + 1 < 5) {
                EXPECT_LT(saves[i], results[i + 1]);
            }
        }
        const std::vector<long long> ending = FramesOf(endingLog, "CreateTask 106");
        const std::vector<long long> seenEnding = HeaderNumbers(endingScript, "; ending at frame ");
        ASSERT_EQ(ending.size(), 1u);
        ASSERT_EQ(seenEnding.size(), 1u);
        EXPECT_EQ(ending[0] + 1, seenEnding[0]);
        EXPECT_GT(ending[0], saves[4]);
        // The long ending: ADAM rises, then its tune, then the cast.
        const std::vector<long long> adam = FramesOf(endingLog, "CreateTask 107");
        const std::vector<long long> tune =
            FramesOf(endingLog, "pxtone_Tune_Load ./bgm/ending.pttune");
        const std::vector<long long> cast = FramesOf(endingLog, "CreateTask 108");
        ASSERT_EQ(adam.size(), 1u);
        ASSERT_EQ(tune.size(), 1u);
        ASSERT_FALSE(cast.empty());
        EXPECT_GT(adam[0], ending[0]);
        EXPECT_GT(tune[0], adam[0]);
        EXPECT_GT(cast[0], tune[0]);
    }

    // Every id each factory knows was created in one of the two plays.
    std::set<int> mapIds = CreatedIds(log, "CreateMapObjectTask");
    std::set<int> taskIds = CreatedIds(log, "CreateTask");
    for (int id : CreatedIds(endingLog, "CreateMapObjectTask")) mapIds.insert(id);
    for (int id : CreatedIds(endingLog, "CreateTask")) taskIds.insert(id);
    for (int id : kMapObjectIds)
        EXPECT_EQ(mapIds.count(id), 1u) << "map object id " << id << " never created";
    for (int id : kTaskIds) {
        if (kNotCreated.count(id) != 0) continue;
        EXPECT_EQ(taskIds.count(id), 1u) << "task id " << id << " never created";
    }
}

}  // namespace

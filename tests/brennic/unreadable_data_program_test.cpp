// Whole-program runs with a data file the game cannot read at all: a FIFO
// (a named pipe no one writes to) in place of the settings or of the first
// area, and the first area missing. The file is named on stderr once; the
// run never waits on the FIFO and plays to its last frame; and an area that
// could not be read leads to no load from an empty name (no next area, no
// tune).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "edited_data_run.h"

namespace {

#if defined(BRENNIC_HEADLESS) && defined(BRENNIC_DATA_GENERATOR)

namespace fs = std::filesystem;

// START skips the opening and the title's fly-in and chooses GAME START:
// stage 1 is entered in frame 46, its player (and the area's tune) comes in
// frame 298.
const char* const kPlayStageOne =
    "5 button 1 0 down\n6 button 1 0 up\n10 button 1 0 down\n11 button 1 0 up\n"
    "13 button 1 0 down\n14 button 1 0 up\n";
constexpr int kFrames = 400;
// Far beyond what the run takes, even in the sanitizer build.
constexpr int kTimeLimitSeconds = 120;

// The log lines ("FRAME OP PATH ...") of loads whose path is empty.
std::string LoadsFromAnEmptyPath(const std::string& log) {
    std::istringstream lines(log);
    std::string line, found;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string frame, op;
        words >> frame >> op;
        if (op != "FileOpenRead" && op != "LoadGraph" && op != "LoadSoundMem" &&
            op != "pxtone_Tune_Load")
            continue;
        const size_t at = line.find(op) + op.size();
        // One space, then the path: nothing, or a second space, is empty.
        if (at + 1 >= line.size() || line[at + 1] == ' ') found += line + "\n";
    }
    return found;
}

TEST(UnreadableDataProgramTest, IsNamedOnceAndNeverWaitedOn) {
    test_common::SampleDataCopies copies(BRENNIC_DATA_GENERATOR, "brennic_unreadable");
    ASSERT_TRUE(copies.Made());
    const auto fifo = [](const char* file) {
        return [file](const fs::path& data) {
            ASSERT_TRUE(test_common::ReplaceWithFifo((data / file).string()));
        };
    };
    struct Case {
        std::string name;
        std::function<void(const fs::path&)> prepare;
        std::string err;
    } cases[] = {
        {"fifo_setting", fifo("setting.dat"),
         "brennic-headless: cannot load setting.dat: it is not a regular file\n"},
        {"fifo_area", fifo("data/map/map1_1.dat"),
         "brennic-headless: cannot load ./data/map/map1_1.dat: it is not a regular file\n"},
        {"missing_area", [](const fs::path& data) { fs::remove(data / "data/map/map1_1.dat"); },
         "brennic-headless: cannot load ./data/map/map1_1.dat: No such file or directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test_common::EditedRun run = copies.Run(BRENNIC_HEADLESS, c.name, c.prepare,
                                                      kPlayStageOne, kFrames, kTimeLimitSeconds);
        test_common::ExpectCleanRunToTheEnd(run, kFrames);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(LoadsFromAnEmptyPath(run.log), "");
        // The settings are the defaults (none in the sample data, or none
        // that could be read).
        EXPECT_NE(run.log.find("\n0 SetJoypadDeadZoneRate 1 0.2\n"), std::string::npos);
        EXPECT_NE(run.log.find("\n46 FileOpenRead ./data/map/map1_1.dat"), std::string::npos);
        // The stage's start tune still plays: the game went on.
        EXPECT_NE(run.log.find("\n47 pxtone_Tune_Load ./bgm/start.pttune\n"), std::string::npos);
    }
}

#endif

}  // namespace

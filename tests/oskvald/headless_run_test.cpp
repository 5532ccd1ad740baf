// Whole-program runs of oskvald-headless on the generated sample data with
// scripted keys: the title to play flow, repeatability, the screen mode
// chosen by Shift, a missing first area and ESC right after the title.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "headless_run.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

using test_common::Count;
using test_common::ReadText;

#if defined(OSKVALD_HEADLESS) && defined(OSKVALD_DATA_GENERATOR)

struct RunResult {
    int rc;
    std::string log;
    fs::path shots;
};

class HeadlessRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = fs::temp_directory_path() / ("oskvald_headless_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        data_ = root_ / "data";
        std::string cmd = std::string(OSKVALD_DATA_GENERATOR) + " " + data_.string();
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    RunResult Start(const std::string& name, const std::string& script, int frames,
                    const std::string& shotArgs = "", const fs::path& dataDir = {}) {
        fs::path dir = root_ / name;
        fs::create_directories(dir / "shots");
        std::ofstream(dir / "script.txt") << script;
        std::string cmd = "cd '" + (dataDir.empty() ? data_ : dataDir).string() + "' && '" +
                          OSKVALD_HEADLESS + "' --frames " + std::to_string(frames) + " --input '" +
                          (dir / "script.txt").string() + "' --log '" + (dir / "log.txt").string() +
                          "'";
        if (!shotArgs.empty()) cmd += " --shots '" + (dir / "shots").string() + "' " + shotArgs;
        int rc = std::system(cmd.c_str());
        return {rc, ReadText((dir / "log.txt").string()), dir / "shots"};
    }
    static fs::path root_, data_;
};
fs::path HeadlessRun::root_, HeadlessRun::data_;

// SPACE held from the start does not start the game; a fresh press does.
// Walk right, strike, pause and resume, F2 back to the title, start again.
const char* kFlow =
    "0 key SPACE down\n"
    "30 key SPACE up\n"
    "40 key SPACE down\n"
    "42 key SPACE up\n"
    "45 key SPACE down\n"  // during the fade: changes nothing
    "46 key SPACE up\n"
    "200 key RIGHT down\n"
    "260 key RIGHT up\n"
    "270 key RIGHT down\n"
    "271 key RIGHT up\n"
    "300 key SPACE down\n"
    "302 key SPACE up\n"
    "320 key SPACE down\n"
    "321 key SPACE up\n"
    "350 key F2 down\n"
    "351 key F2 up\n"
    "380 key SPACE down\n"
    "381 key SPACE up\n";

TEST_F(HeadlessRun, TitleToPlayAndBackIsRepeatable) {
    RunResult a = Start("flow_a", kFlow, 520, "--shot-every 40");
    RunResult b = Start("flow_b", kFlow, 520, "--shot-every 40");
    ASSERT_EQ(a.rc, 0);
    ASSERT_EQ(b.rc, 0);
    EXPECT_EQ(a.log, b.log);
    int shots = 0;
    for (const auto& e : fs::directory_iterator(a.shots)) {
        ++shots;
        EXPECT_EQ(ReadText(e.path().string()), ReadText((b.shots / e.path().filename()).string()))
            << e.path();
    }
    EXPECT_GE(shots, 10);
    // The game started only after the fresh press at 40 (85 fade frames).
    EXPECT_NE(a.log.find("126 pxtone_Tune_Load ./bgm/stage1.pttune"), std::string::npos) << a.log;
    EXPECT_EQ(Count(a.log, "pxtone_Tune_Load ./bgm/stage1.pttune"), 2);  // again after F2
    EXPECT_EQ(Count(a.log, "PlaySoundMem ./data/se/swing_2.ogg"), 2);
    EXPECT_EQ(Count(a.log, "LoadGraph ./data/graphics/title.png"), 2);
    EXPECT_EQ(Count(a.log, "SetWindowText"), 1);  // no error title
}

TEST_F(HeadlessRun, ShiftAtStartChoosesTheScreenMode) {
    RunResult full = Start("shift", "0 key LSHIFT down\n", 5);
    RunResult window = Start("noshift", "", 5);
    EXPECT_NE(full.log.find("SetGraphMode 320 240 16 60"), std::string::npos);
    EXPECT_NE(full.log.find("ChangeWindowMode 0"), std::string::npos);
    EXPECT_NE(window.log.find("SetGraphMode 640 480 16 60"), std::string::npos);
    EXPECT_NE(window.log.find("ChangeWindowMode 1"), std::string::npos);
}

TEST_F(HeadlessRun, MissingFirstAreaSetsTheTitleAndPlaysOn) {
    fs::path copy = root_ / "nomap_data";
    fs::remove_all(copy);
    fs::copy(data_, copy, fs::copy_options::recursive);
    fs::remove(copy / "data" / "map" / "map1_1.dat");
    RunResult r = Start("nomap", "10 key SPACE down\n11 key SPACE up\n", 200, "", copy);
    EXPECT_EQ(r.rc, 0);
    EXPECT_NE(r.log.find("SetWindowText Error : MapData::Load() : File not found"),
              std::string::npos);
    EXPECT_EQ(Count(r.log, "pxtone_Tune_Load"), 0);
    EXPECT_NE(r.log.find("200 DxLib_End"), std::string::npos);
}

TEST_F(HeadlessRun, EscRightAfterTheTitleEndsCleanly) {
    // The title's fade ends in frame 96; ESC is seen by the first play frame,
    // before the player ever made its sword and gauge.
    RunResult r = Start("esc", "10 key SPACE down\n11 key SPACE up\n97 key ESCAPE down\n", 300);
    EXPECT_EQ(r.rc, 0);
    EXPECT_NE(r.log.find("97 DxLib_End"), std::string::npos) << r.log;
}

#endif

}  // namespace

// Whole-program runs of brennic-headless on the generated sample data:
// repeatable runs, a screenshot taken from the pause, ESC ending the game
// from play, F2 going back to the title, and the line saying no pad is
// connected.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "mainloop_fixture.h"

namespace fs = std::filesystem;

namespace {

#if defined(BRENNIC_HEADLESS) && defined(BRENNIC_DATA_GENERATOR)

// START (button 0) at frame 5 skips the opening, at frame 10 the title's
// fly-in, and at frame 13 chooses GAME START, whose fade ends the title in
// frame 45. The play begins in frame 46 with the 276-frame stage start; its
// player comes in frame 298 and input is on again from frame 323.
const char* const kToPlay =
    "5 button 1 0 down\n6 button 1 0 up\n10 button 1 0 down\n11 button 1 0 up\n"
    "13 button 1 0 down\n14 button 1 0 up\n";

bool Logged(const std::string& log, const std::string& line) {
    return log.find("\n" + line + "\n") != std::string::npos;
}

class ProgramTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dataRoot_ = std::make_unique<test_common::TempDir>("brennic_program_data",
                                                           test_common::TempDir::kStayOutside);
        data_ = dataRoot_->path() + "/data";
        ASSERT_EQ(std::system(("'" BRENNIC_DATA_GENERATOR "' '" + data_ + "' > /dev/null").c_str()),
                  0);
    }
    static void TearDownTestSuite() { dataRoot_.reset(); }
    void SetUp() override {
        scratch_ = std::make_unique<test_common::TempDir>("brennic_program",
                                                          test_common::TempDir::kStayOutside);
        dir_ = scratch_->path();
    }

    // Runs the game in the sample data folder with this input script and
    // these options; returns its exit code. The kit log goes to log.txt.
    int Run(const std::string& script, const std::string& options,
            const std::string& logName = "log.txt") {
        std::ofstream(dir_ + "/input.txt") << script;
        const std::string cmd = "cd '" + data_ + "' && '" BRENNIC_HEADLESS "' --input '" + dir_ +
                                "/input.txt' " + options + " --log '" + dir_ + "/" + logName +
                                "' > '" + dir_ + "/out.txt' 2>&1";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Log(const std::string& name = "log.txt") {
        return brennic_test::ReadFile(dir_ + "/" + name);
    }

    static std::unique_ptr<test_common::TempDir> dataRoot_;
    static std::string data_;
    std::unique_ptr<test_common::TempDir> scratch_;
    std::string dir_;
};

std::unique_ptr<test_common::TempDir> ProgramTest::dataRoot_;
std::string ProgramTest::data_;

TEST_F(ProgramTest, SampleDataRunIsTheSameEveryTime) {
    // Into the play, then walking right and firing until frame 600.
    const std::string script = std::string(kToPlay) + "330 button 1 7 down\n330 axis 1 z 1000\n";
    for (const char* run : {"a", "b"}) {
        const std::string out = dir_ + "/" + run;
        fs::create_directories(out);
        ASSERT_EQ(
            Run(script,
                "--frames 600 --seed 7 --date \"2026-05-04 10:20:30\" --shot-every 60 --shots '" +
                    out + "'",
                std::string(run) + ".txt"),
            0)
            << brennic_test::ReadFile(dir_ + "/out.txt");
    }
    const std::string logA = Log("a.txt");
    ASSERT_FALSE(logA.empty());
    EXPECT_EQ(logA, Log("b.txt"));
    EXPECT_TRUE(Logged(logA, "0 SetWindowText Quessaric"));
    EXPECT_TRUE(Logged(logA, "46 LoadGraph ./data/map/st1tiles.png"));
    EXPECT_TRUE(Logged(logA, "298 LoadGraph ./data/graphics/player.png"));
    EXPECT_TRUE(Logged(logA, "330 PlaySoundMem ./data/se/pshot.ogg"));
    EXPECT_TRUE(Logged(logA, "600 DxLib_End"))
        << logA.substr(logA.size() > 400 ? logA.size() - 400 : 0);
    int shots = 0;
    for (const auto& entry : fs::directory_iterator(dir_ + "/a")) {
        if (entry.path().extension() != ".png") continue;
        ++shots;
        const std::string other = dir_ + "/b/" + entry.path().filename().string();
        EXPECT_EQ(brennic_test::ReadFile(entry.path().string()), brennic_test::ReadFile(other))
            << entry.path().filename();
    }
    EXPECT_EQ(shots, 10);
}

// Brennic is played with a pad: a run with none says so once on stderr; a
// run with a scripted pad (or --pads) prints nothing.
TEST_F(ProgramTest, RunWithoutAPadSaysTheGameWantsOne) {
    const struct {
        const char* script;
        const char* options;
        const char* out;
    } cases[] = {
        {"20 key SPACE down\n40 key SPACE up\n", "--frames 60",
         "brennic-headless: this game is played with a game pad, and none is connected\n"},
        {kToPlay, "--frames 60", ""},
        {"20 key SPACE down\n", "--frames 60 --pads 1", ""},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Run(c.script, c.options), 0);
        EXPECT_EQ(brennic_test::ReadFile(dir_ + "/out.txt"), c.out) << c.script << c.options;
    }
}

TEST_F(ProgramTest, LeavingThePauseWithSpaceHeldSavesAShotNamedByTheDate) {
    // START enters the pause at frame 340 and leaves it at frame 360 while
    // SPACE is held (from frame 350).
    const std::string script = std::string(kToPlay) +
                               "340 button 1 0 down\n341 button 1 0 up\n350 key SPACE down\n"
                               "360 button 1 0 down\n361 button 1 0 up\n";
    const std::string shot = data_ + "/2024_3_5_9_7_2.bmp";
    fs::remove(shot);
    ASSERT_EQ(Run(script, "--frames 380 --date \"2024-03-05 09:07:02\""), 0)
        << brennic_test::ReadFile(dir_ + "/out.txt");
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::exists(shot) ? fs::file_size(shot) : 0u, 320u * 240u);
    fs::remove(shot);
    const std::string log = Log();
    EXPECT_TRUE(Logged(log, "340 pxtone_Tune_SetVolume 0.40")) << log.substr(log.find("\n330 "));
    EXPECT_TRUE(Logged(log, "360 SaveDrawScreen 2024_3_5_9_7_2.bmp"));
    EXPECT_TRUE(Logged(log, "360 pxtone_Tune_SetVolume 1.00"));
    EXPECT_EQ(log.find("SaveDrawScreen"), log.rfind("SaveDrawScreen"));  // one shot only
}

TEST_F(ProgramTest, EscapeEndsTheGameFromTheOpeningTitleAndPlay) {
    struct Case {
        std::string script;
        int escape;  // ESC is in force from this frame
        bool playStarted;
    };
    const Case cases[] = {
        {"", 3, false},                                      // in the opening
        {"5 button 1 0 down\n6 button 1 0 up\n", 8, false},  // in the title
        {kToPlay, 340, true},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Run(c.script + std::to_string(c.escape) + " key ESCAPE down\n", "--frames 500"),
                  0);
        const std::string log = Log();
        // The loop test before that frame sees ESC and the game shuts down
        // at once, well before the frame limit; an opening left by ESC does
        // not lead on to the title.
        EXPECT_TRUE(Logged(log, std::to_string(c.escape) + " pxtone_Release"))
            << c.escape << "\n"
            << log.substr(log.size() > 400 ? log.size() - 400 : 0);
        EXPECT_TRUE(Logged(log, std::to_string(c.escape) + " DxLib_End")) << c.escape;
        EXPECT_EQ(Logged(log, "298 LoadGraph ./data/graphics/player.png"), c.playStarted)
            << c.escape;
    }
}

TEST_F(ProgramTest, ScreenModeThreeWithFrameSkipStretchesEachDrawnFrame) {
    // The setting's first fields: vitality, lives, BGM quality, sound
    // effects, screen size 3 and 30 drawn frames a second.
    const std::vector<uint8_t> setting = {5, 2, 3, 0, 0, 0, 1, 3, 0, 0, 0, 30, 0, 0, 0};
    brennic_test::WriteFile(data_ + "/setting.dat", setting);
    const int rc = Run(kToPlay, "--frames 160 --shots '" + dir_ + "' --shot-at 30,151");
    fs::remove(data_ + "/setting.dat");
    ASSERT_EQ(rc, 0) << brennic_test::ReadFile(dir_ + "/out.txt");
    const std::string log = Log();
    EXPECT_EQ(log.find("0 SetGraphMode 640 480 16 60\n"), 0u) << log.substr(0, 400);
    EXPECT_TRUE(Logged(log, "46 LoadGraph ./data/map/st1tiles.png"));
    for (const char* name : {"/frame-000030.png", "/frame-000151.png"}) {
        const std::string png = brennic_test::ReadFile(dir_ + name);
        ASSERT_GT(png.size(), 24u) << name;
        // Width and height from the PNG header: the 320 x 240 picture is
        // stretched onto the 640 x 480 screen.
        auto be32 = [&](size_t at) {
            return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
                   (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
        };
        EXPECT_EQ(be32(16), 640u) << name;
        EXPECT_EQ(be32(20), 480u) << name;
    }
}

TEST_F(ProgramTest, F2GoesBackToTheTitleAndStageOneStartsAgain) {
    // F2 in play at frame 340; then the title again: its fly-in skipped at
    // frame 350 and GAME START at 353, whose fade ends in frame 385.
    const std::string script =
        std::string(kToPlay) +
        "340 key F2 down\n341 key F2 up\n350 button 1 0 down\n351 button 1 0 up\n"
        "353 button 1 0 down\n354 button 1 0 up\n";
    ASSERT_EQ(Run(script, "--frames 420"), 0);
    const std::string log = Log();
    ASSERT_TRUE(Logged(log, "46 LoadGraph ./data/map/st1tiles.png")) << log;
    // F2 is read in frame 340, which runs to its end; the loop test before
    // frame 341 ends the play and the tidy-up runs; the opening is skipped
    // and the title runs again.
    EXPECT_TRUE(Logged(log, "341 pxtone_Tune_Stop")) << log.substr(log.find("\n340 "));
    EXPECT_TRUE(Logged(log, "341 LoadGraph ./data/graphics/title.png"));
    // Stage 1 starts again with its stage-start screen.
    EXPECT_TRUE(Logged(log, "386 LoadGraph ./data/map/st1tiles.png"));
    EXPECT_TRUE(Logged(log, "386 LoadGraph ./data/graphics/strtdemo.png"));
    EXPECT_TRUE(Logged(log, "387 pxtone_Tune_Load ./bgm/start.pttune"));
    EXPECT_TRUE(Logged(log, "420 DxLib_End"));
}

#endif

}  // namespace

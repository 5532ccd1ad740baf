// Whole-program runs of brennic-headless: repeatable runs on the generated
// sample data, a screenshot taken from the pause, and ESC ending the game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <type_traits>

#include "engine/Screens.h"
#include "mainloop_fixture.h"

namespace fs = std::filesystem;

namespace {

#ifdef BRENNIC_HEADLESS

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/brennic_program_XXXXXX";
        dir_ = ::mkdtemp(tmpl);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the game in `workDir` with these options; returns its exit code.
    int Run(const std::string& workDir, const std::string& options) {
        const std::string cmd = "cd '" + workDir + "' && '" BRENNIC_HEADLESS "' " + options +
                                " > '" + dir_ + "/out.txt' 2>&1";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string dir_;
};

#ifdef BRENNIC_DATA_GENERATOR
TEST_F(ProgramTest, SampleDataRunIsTheSameEveryTime) {
    const std::string data = dir_ + "/data";
    ASSERT_EQ(std::system(("'" BRENNIC_DATA_GENERATOR "' '" + data + "' > /dev/null").c_str()), 0);
    for (const char* run : {"a", "b"}) {
        fs::create_directories(dir_ + "/" + run);
        const std::string out = dir_ + "/" + run;
        ASSERT_EQ(Run(data, "--frames 600 --seed 7 --date \"2026-05-04 10:20:30\" --shot-every 60 --shots '" +
                                out + "' --log '" + out + "/log.txt'"),
                  0)
            << brennic_test::ReadFile(dir_ + "/out.txt");
    }
    const std::string logA = brennic_test::ReadFile(dir_ + "/a/log.txt");
    EXPECT_FALSE(logA.empty());
    EXPECT_EQ(logA, brennic_test::ReadFile(dir_ + "/b/log.txt"));
    // The first stage's first area is loaded and the game runs to the limit.
    EXPECT_NE(logA.find("SetWindowText Quessaric"), std::string::npos);
    EXPECT_NE(logA.find("600 DxLib_End"), std::string::npos) << logA.substr(logA.size() > 400 ? logA.size() - 400 : 0);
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
#endif

TEST_F(ProgramTest, LeavingThePauseWithSpaceHeldSavesAShotNamedByTheDate) {
    // START (button 0) enters the pause at frame 10 and leaves it at frame
    // 30 while SPACE is held. The script assumes play starts at frame 2, as
    // it does while the opening and title are stand-ins.
    if (!std::is_same<brennic::OpeningScreen, brennic::StandInOpeningDemo>::value ||
        !std::is_same<brennic::TitleScreen, brennic::StandInTitleScreen>::value) {
        GTEST_SKIP() << "the script must first pass the real opening and title";
    }
    const std::string script =
        "10 button 1 0 down\n11 button 1 0 up\n20 key SPACE down\n30 button 1 0 down\n31 button 1 0 up\n";
    {
        std::ofstream(dir_ + "/input.txt") << script;
    }
    ASSERT_EQ(Run(dir_, "--frames 40 --input input.txt --date \"2024-03-05 09:07:02\" --log log.txt"), 0)
        << brennic_test::ReadFile(dir_ + "/out.txt");
    EXPECT_TRUE(fs::exists(dir_ + "/2024_3_5_9_7_2.bmp"));
    const std::string log = brennic_test::ReadFile(dir_ + "/log.txt");
    EXPECT_NE(log.find("pxtone_Tune_SetVolume 0.40"), std::string::npos) << log;
    EXPECT_NE(log.find("SaveDrawScreen 2024_3_5_9_7_2.bmp"), std::string::npos) << log;
}

TEST_F(ProgramTest, EscapeEndsTheGameFromPlay) {
    std::ofstream(dir_ + "/input.txt") << "20 key ESCAPE down\n";
    ASSERT_EQ(Run(dir_, "--frames 100 --input input.txt --log log.txt"), 0);
    const std::string log = brennic_test::ReadFile(dir_ + "/log.txt");
    // ESC is in force from frame 20; the loop test after that frame sees it
    // and the game shuts down, well before the frame limit.
    EXPECT_NE(log.find("20 pxtone_Release"), std::string::npos) << log;
    EXPECT_NE(log.find("20 DxLib_End"), std::string::npos) << log;
}

TEST_F(ProgramTest, F2GoesBackToTheTitleAndStageOneStartsAgain) {
    brennic_test::WriteFile(dir_ + "/data/map/map1_1.dat",
                            brennic_test::SimpleArea(40, 15, 0, 0, "", {}, {"marker"}));
    std::ofstream(dir_ + "/input.txt") << "30 key F2 down\n31 key F2 up\n";
    ASSERT_EQ(Run(dir_, "--frames 60 --input input.txt --log log.txt"), 0);
    const std::string log = brennic_test::ReadFile(dir_ + "/log.txt");
    // F2 is read in frame 30, which runs to its end; the loop test before
    // frame 31 ends the play and the tidy-up runs; the opening is skipped
    // and the title runs again.
    ASSERT_NE(log.find("LoadGraph ./data/graphics/marker.png"), std::string::npos) << log;
    EXPECT_NE(log.find("31 pxtone_Tune_Stop"), std::string::npos) << log;
    EXPECT_NE(log.find("60 DxLib_End"), std::string::npos);
    if (std::is_same<brennic::TitleScreen, brennic::StandInTitleScreen>::value) {
        // The stand-in title chooses GAME START at once: stage 1 again.
        EXPECT_NE(log.find("32 LoadGraph ./data/graphics/marker.png"), std::string::npos) << log;
    }
}

#endif  // BRENNIC_HEADLESS

}  // namespace

// The whole game on the sample data from program start: the opening skipped
// with START, the title, GAME START, the stage start, play with the player
// walking into stage 1's soldiers, a death with the area restart, a second
// death and the game-over screen, left once with CONTINUE and once with END.
// The setting gives one life cell and one spare life so that the deaths come
// quickly. Frame PNGs of each screen are kept under flow_pngs/ in the test's
// working folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Setting.h"
#include "headless_run.h"
#include "mainloop_fixture.h"

namespace fs = std::filesystem;

namespace {

#if defined(BRENNIC_HEADLESS) && defined(BRENNIC_DATA_GENERATOR)

// START skips the opening (frame 5) and the title's fly-in (frame 10), then
// chooses GAME START (frame 13): the play begins in frame 46 and its player
// comes in frame 298. From frame 330 the player walks right, holding the
// button through the deaths that follow.
const char* const kWalkIntoTheSoldiers =
    "5 button 1 0 down\n6 button 1 0 up\n10 button 1 0 down\n11 button 1 0 up\n"
    "13 button 1 0 down\n14 button 1 0 up\n330 button 1 7 down\n";

using test_common::Count;
using test_common::FrameOf;

// Frames at which the probe run (the walk alone) reached each step.
struct Steps {
    long long player = -1, hit = -1, restart = -1, secondHit = -1, gameOver = -1;
};

class FlowProgramTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        scratch_ = std::make_unique<test_common::TempDir>("brennic_flow",
                                                          test_common::TempDir::kStayOutside);
        root_ = scratch_->path();
        data_ = root_ + "/data";
        ASSERT_EQ(std::system(("'" BRENNIC_DATA_GENERATOR "' '" + data_ + "' > /dev/null").c_str()),
                  0);
        brennic::ResetSettingDefaults();
        brennic::SettingData::Vitality = 1;
        brennic::SettingData::Lives = 1;
        const std::vector<uint8_t> bytes = brennic::SettingBytes();
        brennic::ResetSettingDefaults();
        brennic_test::WriteFile(data_ + "/setting.dat", bytes);

        probe_ = Run(kWalkIntoTheSoldiers, 1500, "", "probe");
        steps_.player = FrameOf(probe_, "LoadGraph ./data/graphics/player.png");
        steps_.hit = FrameOf(probe_, "StartJoypadRumble 1 800 200");
        steps_.restart = FrameOf(probe_, "LoadGraph ./data/graphics/player.png", 0, 1);
        steps_.secondHit = FrameOf(probe_, "StartJoypadRumble 1 800 200", 0, 1);
        steps_.gameOver = FrameOf(probe_, "pxtone_Tune_Load ./bgm/gameover.pttune");
    }
    static void TearDownTestSuite() { scratch_.reset(); }

    // Runs the game on the sample data; frame PNGs at `shotAt` go to
    // flow_pngs/<name>/. Returns the kit log, with what the game creates.
    static std::string Run(const std::string& script, long long frames, const std::string& shotAt,
                           const std::string& name) {
        std::ofstream(root_ + "/input.txt") << script;
        std::string shots;
        if (!shotAt.empty()) {
            const std::string folder = fs::current_path().string() + "/flow_pngs/" + name;
            fs::remove_all(folder);
            fs::create_directories(folder);
            shots = " --shots '" + folder + "' --shot-at " + shotAt;
        }
        const std::string cmd = "cd '" + data_ + "' && '" BRENNIC_HEADLESS "' --frames " +
                                std::to_string(frames) + " --seed 3 --input '" + root_ +
                                "/input.txt'" + shots + " --log '" + root_ +
                                "/log.txt' --log-tasks > '" + root_ + "/out.txt' 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << brennic_test::ReadFile(root_ + "/out.txt");
        return brennic_test::ReadFile(root_ + "/log.txt");
    }

    static std::string At(long long frame, const std::string& what) {
        return "\n" + std::to_string(frame) + " " + what + "\n";
    }
    static std::string List(const std::vector<long long>& frames) {
        std::string list;
        for (long long f : frames) list += (list.empty() ? "" : ",") + std::to_string(f);
        return list;
    }
    // The log lines of the frames before `frame`.
    static std::string Before(const std::string& log, long long frame) {
        for (size_t at = 0; at < log.size();) {
            if (std::stoll(log.substr(at, log.find(' ', at) - at)) >= frame)
                return log.substr(0, at);
            const size_t next = log.find('\n', at);
            if (next == std::string::npos) break;
            at = next + 1;
        }
        return log;
    }
    static bool ShotExists(const std::string& name, long long frame) {
        char file[32];
        std::snprintf(file, sizeof file, "/frame-%06lld.png", frame);
        return fs::exists(fs::current_path().string() + "/flow_pngs/" + name + file);
    }
    // The script of the probe with the game-over choice added.
    static std::string GameOverScript(const std::string& choice) {
        return std::string(kWalkIntoTheSoldiers) + choice;
    }

    static std::unique_ptr<test_common::TempDir> scratch_;
    static std::string root_, data_, probe_;
    static Steps steps_;
};

std::unique_ptr<test_common::TempDir> FlowProgramTest::scratch_;
std::string FlowProgramTest::root_;
std::string FlowProgramTest::data_;
std::string FlowProgramTest::probe_;
Steps FlowProgramTest::steps_;

TEST_F(FlowProgramTest, PlayDeathRestartAndGameOver) {
    const Steps& s = steps_;
    ASSERT_EQ(s.player, 298) << probe_.substr(0, 3000);
    ASSERT_GT(s.hit, 330) << "the player was never hit";
    ASSERT_GT(s.restart, s.hit) << "no restart after the first death";
    ASSERT_GT(s.secondHit, s.restart);
    ASSERT_GT(s.gameOver, s.secondHit) << "no game over after the second death";
    const std::string& log = probe_;

    // The opening and title once, then stage 1 with its soldiers.
    EXPECT_NE(log.find(At(5, "LoadGraph ./data/graphics/title.png")), std::string::npos);
    EXPECT_EQ(Count(log, "LoadGraph ./data/graphics/title.png"), 1);
    EXPECT_NE(log.find(At(46, "LoadGraph ./data/graphics/soldier.png")), std::string::npos);
    EXPECT_NE(log.find(At(46, "LoadGraph ./data/graphics/strtdemo.png")), std::string::npos);

    // The hit: its sound, then the player's death (its tune stopped).
    EXPECT_NE(log.find(At(s.hit, "PlaySoundMem ./data/se/vibrate.ogg")), std::string::npos);
    EXPECT_NE(log.find(At(s.hit, "pxtone_Tune_Stop")), std::string::npos);
    // The restart after the fade: every sound stopped, the area loaded again
    // from its file, the player and the area tune back, no stage start.
    EXPECT_NE(log.find(At(s.restart, "StopSoundMem ./data/se/pshot.ogg")), std::string::npos);
    EXPECT_NE(log.find(At(s.restart, "LoadGraph ./data/map/st1tiles.png")), std::string::npos);
    EXPECT_NE(log.find(At(s.restart, "pxtone_Tune_Load ./bgm/stage1.pttune")), std::string::npos);
    EXPECT_EQ(Count(log, "LoadGraph ./data/graphics/strtdemo.png"), 1);
    // The death fade takes 85 frames after the death sequence: the restart
    // cannot follow the hit sooner.
    EXPECT_GT(s.restart - s.hit, 85);
    // The spare life is used up: the second death brings the game-over
    // screen and no further restart, and the game-over screen runs on.
    EXPECT_EQ(Count(log, "LoadGraph ./data/graphics/player.png"), 2);
    EXPECT_EQ(Count(log, "pxtone_Tune_Load ./bgm/gameover.pttune"), 1);
    EXPECT_NE(log.find(At(1500, "DxLib_End")), std::string::npos);
    // Each death is logged as a line of its own as its sequence starts (with
    // the long rumble), naming the area, and so is the game over, as its
    // screen is made: what the recorded playthroughs' checks read.
    const std::string death = "PlayerDeath ./data/map/map1_1.dat";
    EXPECT_EQ(Count(log, " PlayerDeath "), 2);
    EXPECT_EQ(Count(log, " GameOver "), 1);
    const long long deaths[] = {FrameOf(log, death), FrameOf(log, death, 0, 1)};
    EXPECT_EQ(deaths[0], FrameOf(log, "StartJoypadRumble 1 800 1500"));
    EXPECT_EQ(deaths[1], FrameOf(log, "StartJoypadRumble 1 800 1500", 0, 1));
    EXPECT_GE(deaths[0], s.hit);
    EXPECT_LT(deaths[0], s.restart);
    EXPECT_GE(deaths[1], s.secondHit);
    const long long over = FrameOf(log, "GameOver ./data/map/map1_1.dat");
    EXPECT_GT(over, deaths[1]);
    EXPECT_NE(log.find(At(over, "CreateTask 32")), std::string::npos);

    // Frame PNGs of each step from a second run, which repeats the first.
    const long long end = s.gameOver + 91;
    const std::vector<long long> frames = {30,         150,           400,
                                           s.hit + 20, s.restart + 4, s.gameOver + 90};
    const std::string again = Run(kWalkIntoTheSoldiers, end, List(frames), "death");
    EXPECT_EQ(Before(again, end), Before(log, end));
    for (long long f : frames) EXPECT_TRUE(ShotExists("death", f)) << f;
}

TEST_F(FlowProgramTest, ContinueStartsTheSameStageWithoutTheTitle) {
    const Steps& s = steps_;
    ASSERT_GT(s.gameOver, 0) << "no game over in the probe run";
    // The choice is open 80 frames after the screen starts; CONTINUE is the
    // first one. START is read while held.
    const long long choose = s.gameOver + 100;
    const std::string script = GameOverScript(std::to_string(choose) + " button 1 0 down\n" +
                                              std::to_string(choose + 1) + " button 1 0 up\n");
    const long long end = choose + 400;
    // The game-over screen, its fade after the choice, and the stage start.
    const std::string log =
        Run(script, end, List({s.gameOver + 90, choose + 30, choose + 150}), "continue");
    EXPECT_EQ(Before(log, choose), Before(probe_, choose));
    EXPECT_NE(log.find(At(choose, "pxtone_Tune_Fadeout 1000")), std::string::npos)
        << log.substr(log.find(At(choose - 1, "")));
    EXPECT_NE(log.find(At(choose, "PlaySoundMem ./data/se/vanish.ogg")), std::string::npos);
    // The fade to black ends the play; stage 1 starts again at once with its
    // stage-start screen: the tidy-up and the new play share a frame, so the
    // title (built, and its picture loaded) did not run.
    const long long again = FrameOf(log, "LoadGraph ./data/graphics/strtdemo.png", 0, 1);
    ASSERT_GT(again, choose) << log.substr(log.find(At(choose, "")));
    EXPECT_LT(again, choose + 100);
    EXPECT_NE(log.find(At(again, "pxtone_Tune_Stop")), std::string::npos);
    EXPECT_NE(log.find(At(again, "LoadGraph ./data/map/st1tiles.png")), std::string::npos);
    EXPECT_NE(log.find(At(again + 1, "pxtone_Tune_Load ./bgm/start.pttune")), std::string::npos);
    // The new play gets its player after the stage start.
    EXPECT_NE(log.find(At(again + 1 + 251, "LoadGraph ./data/graphics/player.png")),
              std::string::npos);
    for (long long f : {s.gameOver + 90, choose + 30, choose + 150})
        EXPECT_TRUE(ShotExists("continue", f)) << f;
}

TEST_F(FlowProgramTest, EndGoesBackToTheTitle) {
    const Steps& s = steps_;
    ASSERT_GT(s.gameOver, 0) << "no game over in the probe run";
    // Down to END (the cursor sound), then START.
    const long long down = s.gameOver + 90, choose = s.gameOver + 100;
    const std::string script =
        GameOverScript(std::to_string(down) + " hat 1 18000\n" + std::to_string(down + 1) +
                       " hat 1 -1\n" + std::to_string(choose) + " button 1 0 down\n" +
                       std::to_string(choose + 1) + " button 1 0 up\n");
    const long long end = choose + 200;
    // The title is back within 100 frames of the choice (checked below), so
    // the last PNG shows it.
    const std::string log = Run(script, end, List({down + 2, choose + 30, choose + 150}), "end");
    EXPECT_NE(log.find(At(down, "PlaySoundMem ./data/se/cursol.ogg")), std::string::npos)
        << log.substr(log.find(At(down - 1, "")));
    EXPECT_NE(log.find(At(choose, "pxtone_Tune_Fadeout 1000")), std::string::npos);
    // After the fade the title runs again (the opening does not), and no
    // stage is loaded.
    const long long title = FrameOf(log, "LoadGraph ./data/graphics/title.png", 0, 1);
    ASSERT_GT(title, choose) << log.substr(log.find(At(choose, "")));
    EXPECT_LT(title, choose + 100);
    EXPECT_NE(log.find(At(title, "pxtone_Tune_Stop")), std::string::npos);
    EXPECT_EQ(Count(log, "LoadGraph ./data/map/st1tiles.png"), 2);  // the start and the restart
    EXPECT_NE(log.find(At(end, "DxLib_End")), std::string::npos);
    for (long long f : {down + 2, choose + 30, choose + 150})
        EXPECT_TRUE(ShotExists("end", f)) << f;
}

#endif

}  // namespace

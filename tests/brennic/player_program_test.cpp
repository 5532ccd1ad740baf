// A whole-program run on the sample data: through the opening and title to
// stage 1's start screen, the player created 251 frames after play starts,
// then walking and firing both guns, with frame PNGs of play and the HUD.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headless_run.h"
#include "mainloop_fixture.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

#if defined(BRENNIC_HEADLESS) && defined(BRENNIC_DATA_GENERATOR)

using test_common::FirstFrameOf;

TEST(PlayerProgram, SampleStageOneStartsCreatesThePlayerAndPlays) {
    const test_common::TempDir scratch("brennic_player_program",
                                       test_common::TempDir::kStayOutside);
    const std::string& dir = scratch.path();
    const std::string data = dir + "/data";
    ASSERT_EQ(std::system(("'" BRENNIC_DATA_GENERATOR "' '" + data + "' > /dev/null").c_str()), 0);
    // START every 10 frames until frame 150 gets through the opening and
    // the title; the stage start ignores the rest (input is off). From frame
    // 420 on: walk right, aim the left gun up and the right gun right.
    {
        std::ofstream script(dir + "/input.txt");
        for (int f = 5; f <= 150; f += 10)
            script << f << " button 1 0 down\n" << f + 1 << " button 1 0 up\n";
        script << "420 button 1 7 down\n420 axis 1 y -1000\n420 axis 1 z 1000\n";
    }
    const std::string cmd = "cd '" + data +
                            "' && '" BRENNIC_HEADLESS "' --frames 480 --seed 5 --input '" + dir +
                            "/input.txt' --shots '" + dir + "' --shot-at 470 --log '" + dir +
                            "/log.txt' > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string log = brennic_test::ReadFile(dir + "/log.txt");

    const long long playStart = FirstFrameOf(log, "LoadGraph ./data/graphics/strtdemo.png");
    ASSERT_GT(playStart, 0) << "the play never started";
    ASSERT_LT(playStart, 160);
    // The stage start is created before the first play frame, which is the
    // next kit frame; the player comes in that play frame + 251.
    EXPECT_EQ(FirstFrameOf(log, "pxtone_Tune_Load ./bgm/start.pttune"), playStart + 1);
    EXPECT_EQ(FirstFrameOf(log, "LoadGraph ./data/graphics/player.png"), playStart + 1 + 251);
    EXPECT_EQ(FirstFrameOf(log, "pxtone_Tune_Load ./bgm/stage1.pttune"), playStart + 1 + 251);
    // No pause although START was pressed during the stage start.
    EXPECT_EQ(log.find("pxtone_Tune_SetVolume 0.40"), std::string::npos);
    // Shots from frame 420 on, one sound a frame.
    int shotSounds = 0;
    for (size_t at = log.find("PlaySoundMem ./data/se/pshot.ogg"); at != std::string::npos;
         at = log.find("PlaySoundMem ./data/se/pshot.ogg", at + 1))
        ++shotSounds;
    const long long last = FirstFrameOf(log, "DxLib_End");
    EXPECT_EQ(FirstFrameOf(log, "PlaySoundMem ./data/se/pshot.ogg"), 420);
    EXPECT_EQ(shotSounds, last - 420);  // the run ends as frame `last` begins
    EXPECT_TRUE(fs::exists(dir + "/frame-000470.png"));
}

#endif

}  // namespace

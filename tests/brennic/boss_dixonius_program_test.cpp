// A whole-program run on the sample data: through the opening and title into
// stage 1, then walking right with both guns firing until the camera reaches
// the area's right end, where the Dixonius entrance fades the stage tune,
// opens its gate and shutters and brings the boss in with its tune.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "headless_run.h"
#include "mainloop_fixture.h"
#include "test_files.h"

namespace {

using test_common::FrameOf;

#if defined(BRENNIC_HEADLESS) && defined(BRENNIC_DATA_GENERATOR)

TEST(DixoniusProgram, SampleStageOneReachesTheBossArena) {
    const test_common::TempDir scratch("brennic_dixonius_program",
                                       test_common::TempDir::kStayOutside);
    const std::string& dir = scratch.path();
    const std::string data = dir + "/data";
    ASSERT_EQ(std::system(("'" BRENNIC_DATA_GENERATOR "' '" + data + "' > /dev/null").c_str()), 0);
    {
        std::ofstream script(dir + "/input.txt");
        for (int f = 5; f <= 150; f += 10)
            script << f << " button 1 0 down\n" << f + 1 << " button 1 0 up\n";
        script << "420 button 1 7 down\n420 axis 1 y -1000\n420 axis 1 z 1000\n";
    }
    const std::string cmd = "cd '" + data +
                            "' && '" BRENNIC_HEADLESS "' --frames 1300 --seed 5 --input '" + dir +
                            "/input.txt' --log '" + dir + "/log.txt' > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string log = brennic_test::ReadFile(dir + "/log.txt");

    const long long fade = FrameOf(log, "pxtone_Tune_Fadeout 1200");
    ASSERT_GT(fade, 0) << "the camera never reached the arena";
    // Gate (12 frames) and shutters (28 + 28) open one step a frame; the
    // boss tune and the core come in the frame after.
    const long long boss = FrameOf(log, "pxtone_Tune_Load bgm/boss.pttune");
    EXPECT_EQ(boss, fade + 68);
    EXPECT_EQ(FrameOf(log, "PlaySoundMem ./data/se/hit3.ogg", log.find("pxtone_Tune_Fadeout")),
              fade);
    // The core updates in the frame it is created; its legs start their
    // first flex step at its t 30, and the pivot leg's 40-frame step ends
    // with its sound.
    EXPECT_EQ(
        FrameOf(log, "PlaySoundMem ./data/se/bound.ogg", log.find("pxtone_Tune_Load bgm/boss")),
        boss + 69);
}

#endif

}  // namespace

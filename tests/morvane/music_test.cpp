// PlayMusic's calls to the music library for each tune and setting.
#include "scenes/Music.h"
#include "music_scene_fixture.h"

using namespace morvane;
using morvane_test::SceneTest;
using morvane_test::SessionOptions;

namespace {

// Each case opens and closes its own headless session, so the log that Calls reads holds only that
// case's library calls.
class MusicTest : public SceneTest {};

TEST_F(MusicTest, CallSequenceByTuneAndSetting) {
    // One tune request: the tune number, the stage the area tune is chosen from, the music
    // setting, and the library calls expected in order.
    struct Case {
        uint8_t which;
        uint8_t stage;  // chooses the area for the area tune
        uint8_t music;
        std::vector<std::string> calls;
    };
    // With music off the current tune is still stopped and released, but nothing is loaded or
    // started.
    const std::vector<std::string> stopOnly = {"pxtone_Tune_Stop", "pxtone_Tune_Release"};
    // Stages 0, 16 and 48 pick three different area files, tune 9 with stage 8 expects the stage2
    // file, and the ending is the only tune expected with SetLoop 0.
    const Case cases[] = {
        {0,
         0,
         1,
         {"pxtone_Tune_Stop", "pxtone_Tune_Release", "pxtone_Tune_Load sounds\\stage1.ptcop",
          "pxtone_Tune_SetLoop 1", "pxtone_Tune_Start 0 0"}},
        {0,
         16,
         1,
         {"pxtone_Tune_Stop", "pxtone_Tune_Release", "pxtone_Tune_Load sounds\\stage3.ptcop",
          "pxtone_Tune_SetLoop 1", "pxtone_Tune_Start 0 0"}},
        {0,
         48,
         1,
         {"pxtone_Tune_Stop", "pxtone_Tune_Release", "pxtone_Tune_Load sounds\\stage6.ptcop",
          "pxtone_Tune_SetLoop 1", "pxtone_Tune_Start 0 0"}},
        {1,
         0,
         1,
         {"pxtone_Tune_Stop", "pxtone_Tune_Release", "pxtone_Tune_Load sounds\\boss.ptcop",
          "pxtone_Tune_SetLoop 1", "pxtone_Tune_Start 0 0"}},
        {2,
         30,
         1,
         {"pxtone_Tune_Stop", "pxtone_Tune_Release", "pxtone_Tune_Load sounds\\boss2.ptcop",
          "pxtone_Tune_SetLoop 1", "pxtone_Tune_Start 0 0"}},
        {3,
         0,
         1,
         {"pxtone_Tune_Stop", "pxtone_Tune_Release", "pxtone_Tune_Load sounds\\ending.ptcop",
          "pxtone_Tune_SetLoop 0", "pxtone_Tune_Start 0 0"}},
        {9,
         8,
         1,
         {"pxtone_Tune_Stop", "pxtone_Tune_Release", "pxtone_Tune_Load sounds\\stage2.ptcop",
          "pxtone_Tune_SetLoop 1", "pxtone_Tune_Start 0 0"}},
        {0, 16, 0, stopOnly},
        {1, 0, 0, stopOnly},
        {3, 0, 0, stopOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.which) + " in stage " + std::to_string(c.stage) +
                     (c.music ? " with music" : " without music"));
        GameSettings.music = c.music;
        currentStage = c.stage;
        Start(SessionOptions{});
        PlayMusic(c.which);
        // Finish reads the kit log into log_, so Calls can only see this case's calls after it.
        Finish();
        EXPECT_EQ(Calls("pxtone_"), c.calls);
    }
}

// Unlike the log-only cases this drives the started music library, so the sample tunes must exist
// and IsStreaming reports real playback.
TEST_F(MusicTest, MusicOffStopsTheRunningTune) {
    ASSERT_TRUE(MakeSampleData());
    SessionOptions s;
    s.music = true;
    Start(s);
    PlayMusic(kTuneBoss);
    EXPECT_TRUE(pxtone_Tune_IsStreaming());
    GameSettings.music = 0;
    // Turning music off and asking for another tune stops the boss tune rather than leaving it
    // playing.
    PlayMusic(kTuneArea);
    EXPECT_FALSE(pxtone_Tune_IsStreaming());
    GameSettings.music = 1;
    PlayMusic(kTuneEnding);
    EXPECT_TRUE(pxtone_Tune_IsStreaming());
    Finish();
}

}  // namespace

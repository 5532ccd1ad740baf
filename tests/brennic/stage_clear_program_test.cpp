// A whole-program run on the sample data from program start to stage 2:
// through the opening and title into stage 1, walking right with both guns
// firing to the Dixonius arena, then standing and aiming both guns at the
// core until the boss breaks up. Its stage result plays the clear tune,
// saves "setting.dat" and starts stage 2. Only game inputs and a setting
// the option screen offers (VITALITY 17) are used. The run is made twice and
// both logs and frames must match; frame PNGs of the fight, the result and
// stage 2's start are kept under stage_clear_pngs/ in the test's folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Setting.h"
#include "headless_run.h"
#include "mainloop_fixture.h"

namespace fs = std::filesystem;

namespace {

#if defined(BRENNIC_HEADLESS) && defined(BRENNIC_DATA_GENERATOR)

// START skips the opening (frame 5) and the title's fly-in (10), then GAME
// START (13). From frame 330 the player walks right with the left gun up and
// the right gun to the right; in frame 1017 the camera reaches the arena and
// the player stops there.
const char* const kToTheArena =
    "5 button 1 0 down\n6 button 1 0 up\n10 button 1 0 down\n11 button 1 0 up\n"
    "13 button 1 0 down\n14 button 1 0 up\n"
    "330 button 1 7 down\n330 axis 1 y -1000\n330 axis 1 z 1000\n1017 button 1 7 up\n";

// The fight: from each frame on, both guns aim this many degrees right of
// straight up. The player stands still; the aims follow the core through
// the entrance, the first phase, the cartwheel to the arena's right side,
// the climb and swing back and the beam phase. The table was found by
// trying aims 30 frames at a time and keeping the one whose shots hit the
// core most (and the player least).
struct Aim {
    int frame;
    double degrees;
};
const Aim kFight[] = {
    {1100, 20}, {1160, 10}, {1400, 16}, {1460, 28}, {1580, 22}, {1700, 20}, {1730, 23},
    {1790, 17}, {1820, 23}, {1850, 26}, {1940, 23}, {1970, 29}, {2030, 26}, {2060, 20},
    {2300, 26}, {2360, 20}, {2420, 23}, {2450, 10}, {2840, -2}, {2870, -5}, {2930, 0},
    {2990, -3}, {3050, 9},  {3080, 20}, {3200, 32}, {3230, 52}, {3260, 49}, {3560, 29},
    {3590, 17}, {3620, 20}, {3650, 17}, {3710, 23}, {3770, 20},
};

std::string Script() {
    std::ostringstream s;
    s << kToTheArena;
    for (const Aim& aim : kFight) {
        const double a = aim.degrees * 3.14159265358979323846 / 180.0;
        const long x = std::lround(1000 * std::sin(a)), y = std::lround(-1000 * std::cos(a));
        for (const char* axis : {"x", "z"})
            s << aim.frame << " axis 1 " << axis << " " << x << "\n";
        for (const char* axis : {"y", "rz"})
            s << aim.frame << " axis 1 " << axis << " " << y << "\n";
    }
    return s.str();
}

using test_common::Count;
using test_common::FrameOf;

const long long kFrames = 5700;
const char* const kShotAt = "1700,2900,3300,4300,4450,4600,5000,5400,5650";

// Log offset of the first line of kit frame `frame` or later.
size_t FromFrame(const std::string& log, long long frame) {
    for (size_t at = 0; at < log.size();) {
        if (std::stoll(log.substr(at, log.find(' ', at) - at)) >= frame) return at;
        const size_t next = log.find('\n', at);
        if (next == std::string::npos) break;
        at = next + 1;
    }
    return log.size();
}

TEST(StageClearProgram, SampleStageOneBossBeatenIntoStageTwo) {
    const test_common::TempDir scratch("brennic_stage_clear", test_common::TempDir::kStayOutside);
    const std::string& root = scratch.path();
    const std::string pngs = fs::current_path().string() + "/stage_clear_pngs";
    fs::remove_all(pngs);
    brennic::ResetSettingDefaults();
    brennic::SettingData::Vitality = 17;
    const std::vector<uint8_t> setting = brennic::SettingBytes();
    brennic::ResetSettingDefaults();

    // Two runs side by side, each in its own data folder (the game writes
    // "setting.dat" into it).
    std::string cmd;
    for (const char* run : {"a", "b"}) {
        const std::string dir = root + "/" + run;
        ASSERT_EQ(std::system(("'" BRENNIC_DATA_GENERATOR "' '" + dir + "' > /dev/null").c_str()),
                  0);
        brennic_test::WriteFile(dir + "/setting.dat", setting);
        std::ofstream(dir + "/input.txt") << Script();
        fs::create_directories(root + "/shots/" + run);
        cmd += "(cd '" + dir + "' && '" BRENNIC_HEADLESS "' --frames " + std::to_string(kFrames) +
               " --seed 5 --input input.txt --log log.txt --shots '" + root + "/shots/" + run +
               "' --shot-at " + kShotAt + " > out.txt 2>&1) & ";
    }
    cmd += "wait";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string log = brennic_test::ReadFile(root + "/a/log.txt");
    ASSERT_FALSE(log.empty()) << brennic_test::ReadFile(root + "/a/out.txt");
    EXPECT_EQ(log, brennic_test::ReadFile(root + "/b/log.txt"));

    // The boss comes in with its tune after the stage tune fades out.
    const long long fade = FrameOf(log, "pxtone_Tune_Fadeout 1200");
    ASSERT_GT(fade, 0) << "the camera never reached the arena";
    const long long boss = FrameOf(log, "pxtone_Tune_Load bgm/boss.pttune");
    EXPECT_EQ(boss, fade + 68);

    // The boss falls: its tune stops, its core bursts, and the stage result
    // starts the clear tune. The player never died on the way.
    const long long clear = FrameOf(log, "pxtone_Tune_Load ./bgm/clear.pttune");
    ASSERT_GT(clear, boss) << "the boss was not beaten; player hits: "
                           << Count(log, "StartJoypadRumble 1 800 200");
    EXPECT_GT(FrameOf(log, "PlaySoundMem ./data/se/explode.ogg", FromFrame(log, boss)), boss);
    EXPECT_LT(FrameOf(log, "PlaySoundMem ./data/se/explode.ogg", FromFrame(log, boss)), clear);
    EXPECT_EQ(Count(log, "StartJoypadRumble 1 800 1500"), 0);
    EXPECT_EQ(Count(log, "gameover.pttune"), 0);
    EXPECT_LT(Count(log, "StartJoypadRumble 1 800 200"), 17);

    // The result saves the settings, then stage 2 starts: its stage start
    // tune in the next frame and its player 251 frames into the play, on an
    // area that is not stage 1's (stage 2's areas name no Dixonius sheet).
    const long long saved = FrameOf(log, "WriteFile setting.dat");
    ASSERT_GT(saved, clear);
    const std::string afterClear = log.substr(FromFrame(log, clear));
    EXPECT_EQ(Count(afterClear, "WriteFile setting.dat"), 1);
    const long long start2 =
        FrameOf(log, "pxtone_Tune_Load ./bgm/start.pttune", FromFrame(log, saved));
    EXPECT_EQ(start2, saved + 2);
    EXPECT_EQ(FrameOf(log, "LoadGraph ./data/graphics/player.png", FromFrame(log, saved)),
              start2 + 251);
    EXPECT_EQ(Count(afterClear, "LoadGraph ./data/graphics/dixonius.png"), 0);
    EXPECT_EQ(Count(log.substr(0, FromFrame(log, saved)), "LoadGraph ./data/map/st1back.png"), 1);
    EXPECT_EQ(Count(afterClear, "LoadGraph ./data/map/st1back.png"), 1);
    // The saved settings keep the vitality the game started with.
    brennic_test::WriteFile(root + "/expected.dat", setting);
    EXPECT_EQ(brennic_test::ReadFile(root + "/a/setting.dat"),
              brennic_test::ReadFile(root + "/expected.dat"));

    // The frames match between the runs; the ones of the fight, the result
    // and stage 2's start are kept.
    fs::create_directories(pngs);
    int shots = 0;
    for (const auto& entry : fs::directory_iterator(root + "/shots/a")) {
        ++shots;
        EXPECT_EQ(brennic_test::ReadFile(entry.path().string()),
                  brennic_test::ReadFile(root + "/shots/b/" + entry.path().filename().string()));
        fs::copy_file(entry.path(), pngs + "/" + entry.path().filename().string());
    }
    EXPECT_EQ(shots, 9);
}

#endif

}  // namespace

// Whole-program runs on damaged copies of the sample data: an area, tile
// map or animation table that breaks its format, and settings whose values
// the game cannot use. Each damaged file is named on stderr once with what
// is wrong (no byte of it printed raw), the values are brought within what
// the game can use, and the game plays on: under the sanitizer build a run
// that overflowed or converted out of range where a value is used would
// end with a report instead of exit code 0.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/Setting.h"
#include "mainloop_fixture.h"

namespace fs = std::filesystem;

namespace {

#if defined(BRENNIC_HEADLESS) && defined(BRENNIC_DATA_GENERATOR)

// START skips the opening (frame 5) and the title's fly-in (frame 10), then
// chooses GAME START (frame 13): the play begins in frame 46 and its player
// comes in frame 298. From frame 330 the player walks right.
const char* const kPlayStageOne =
    "5 button 1 0 down\n6 button 1 0 up\n10 button 1 0 down\n11 button 1 0 up\n"
    "13 button 1 0 down\n14 button 1 0 up\n330 button 1 7 down\n";

// The menu's OPTIONS (open from frame 31), down five times to PLAY OF
// ANALOG-STICKS and right (frame 52), down to VIBRATION and right (60).
std::string OptionsScript() {
    std::string s =
        "5 button 1 0 down\n6 button 1 0 up\n10 button 1 0 down\n11 button 1 0 up\n"
        "20 hat 1 18000\n21 hat 1 -1\n30 button 1 0 down\n31 button 1 0 up\n";
    for (int f = 40; f <= 48; f += 2)
        s += std::to_string(f) + " hat 1 18000\n" + std::to_string(f + 1) + " hat 1 -1\n";
    s += "52 hat 1 9000\n53 hat 1 -1\n56 hat 1 18000\n57 hat 1 -1\n60 hat 1 9000\n61 hat 1 -1\n";
    return s;
}

using Bytes = std::string;

Bytes ReadBytes(const std::string& path) { return brennic_test::ReadFile(path); }
void WriteBytes(const std::string& path, const Bytes& b) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << b;
}
Bytes Le32(int32_t v) {
    Bytes b(4, '\0');
    std::memcpy(&b[0], &v, 4);
    return b;
}
Bytes Le64(double v) {
    Bytes b(8, '\0');
    std::memcpy(&b[0], &v, 8);
    return b;
}

struct Outcome {
    int exitCode = -1;
    std::string err, log;
};

class DamagedDataProgramTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        char tmpl[] = "/tmp/brennic_damaged_XXXXXX";
        root_ = ::mkdtemp(tmpl);
        ASSERT_EQ(std::system(
                      ("'" BRENNIC_DATA_GENERATOR "' '" + root_ + "/sample' > /dev/null").c_str()),
                  0);
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    // A fresh copy of the sample data, damaged by `damage` (given the
    // copy's folder), played with the script.
    static Outcome Play(const std::function<void(const std::string&)>& damage,
                        const std::string& script, int frames) {
        const std::string data = root_ + "/play";
        fs::remove_all(data);
        fs::copy(root_ + "/sample", data, fs::copy_options::recursive);
        damage(data);
        std::ofstream(root_ + "/input.txt") << script;
        const std::string cmd = "cd '" + data + "' && '" BRENNIC_HEADLESS "' --frames " +
                                std::to_string(frames) + " --input '" + root_ +
                                "/input.txt' --log '" + root_ + "/log.txt' 2> '" + root_ +
                                "/err.txt' > /dev/null";
        Outcome run;
        const int status = std::system(cmd.c_str());
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.err = ReadBytes(root_ + "/err.txt");
        run.log = ReadBytes(root_ + "/log.txt");
        return run;
    }
    // Replaces bytes at `offset` of a data file.
    static std::function<void(const std::string&)> Patch(const std::string& file, size_t offset,
                                                         const Bytes& bytes) {
        return [=](const std::string& data) {
            Bytes b = ReadBytes(data + "/" + file);
            ASSERT_LE(offset + bytes.size(), b.size()) << file;
            b.replace(offset, bytes.size(), bytes);
            WriteBytes(data + "/" + file, b);
        };
    }

    static std::string root_;
};

std::string DamagedDataProgramTest::root_;

bool Logged(const std::string& log, const std::string& line) {
    return log.find("\n" + line + "\n") != std::string::npos;
}

// The stage's first area with a width the game cannot use: named once, the
// width brought to the bound, and the stage plays on (the player comes and
// walks, the camera follows) without an overflow.
TEST_F(DamagedDataProgramTest, AreaWidthOutOfRangeIsNamedAndBounded) {
    for (int32_t width : {100000000, std::numeric_limits<int32_t>::max(), -5}) {
        SCOPED_TRACE(width);
        const Outcome run = Play(Patch("data/map/map1_1.dat", 0, Le32(width)), kPlayStageOne, 700);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "brennic-headless: ./data/map/map1_1.dat is damaged: the width " +
                               std::to_string(width) + " is out of range 0..65536\n");
        EXPECT_TRUE(Logged(run.log, "46 SetWindowText Error : LoadProperty"))
            << run.log.substr(0, 3000);
        EXPECT_NE(run.log.find("LoadGraph ./data/graphics/player.png"), std::string::npos);
    }
}

// Area, tile-map and animation-table damage: each file named once, with the
// bytes it holds escaped.
TEST_F(DamagedDataProgramTest, DamagedAreaFilesAreNamedOnceWithTheReason) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> damage;
        std::string err;
    } cases[] = {
        {"control bytes in the tune name", Patch("data/map/map1_1.dat", 17, "\x1b[2J\x01\xe3"),
         "brennic-headless: ./data/map/map1_1.dat is damaged: the tune name "
         "\"\\x1b[2J\\x01\\xe3\" holds a control byte\n"
         "brennic-headless: cannot load ./bgm/\\x1b[2J\\x01\\xe3.pttune: No such file or "
         "directory\n"},
        {"a start camera far outside",
         Patch("data/map/map1_1.dat", 12, Le32(std::numeric_limits<int32_t>::min())),
         "brennic-headless: ./data/map/map1_1.dat is damaged: the start camera y -2147483648 is "
         "out of range -4194304..4194304\n"},
        {"a cut tile map",
         [](const std::string& data) { fs::resize_file(data + "/data/map/map1_1a.lyr", 100); },
         "brennic-headless: ./data/map/map1_1a.lyr is damaged: it holds 100 tile bytes, the "
         "layer has 1500 cells\n"},
        {"an animation without frames", Patch("data/map/st1tiles.anm", 1, Bytes(1, '\0')),
         "brennic-headless: ./data/map/st1tiles.anm is damaged: entry 1 has no frames\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome run = Play(c.damage, kPlayStageOne, 400);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, c.err);
        // The stage plays on: its player comes.
        EXPECT_NE(run.log.find("LoadGraph ./data/graphics/player.png"), std::string::npos);
    }
}

// Settings the game cannot use: named once with every value repaired, the
// defaults in their place; the option screen then steps STICK PLAY and
// VIBRATION from the defaults (0.2 -> 0.3, 800 -> 900) without a value
// that overflows or converts out of range.
TEST_F(DamagedDataProgramTest, SettingsOutOfRangeAreNamedAndRepaired) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::function<void(Bytes*)> damage;
        std::string why;
    } cases[] = {
        {[](Bytes* b) { b->replace(23, 4, Le32(std::numeric_limits<int32_t>::max())); },
         "VIBRATION 2147483647 is not 0..1000"},
        {[=](Bytes* b) { b->replace(15, 8, Le64(nan)); }, "STICK PLAY nan is not 0..1"},
        {[](Bytes* b) { b->replace(15, 8, Le64(1e300)); }, "STICK PLAY 1e+300 is not 0..1"},
        {[=](Bytes* b) {
             b->replace(15, 8, Le64(-inf));
             b->replace(23, 4, Le32(-100));
             b->replace(27, 4, Le32(std::numeric_limits<int32_t>::min()));
             (*b)[43] = 0;
             b->replace(45, 4, Le32(0x1800));
             b->replace(57, 4, Le32(-1));
         },
         "STICK PLAY -inf is not 0..1; VIBRATION -100 is not 0..1000; the left stick's up "
         "reference -2147483648, -1000 is not within -1000..1000; the left stick's sign 0 is "
         "not 1 or -1; the move-left button 6144 is not one button; the high score -1 is not "
         "0..99999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        brennic::ResetSettingDefaults();
        const std::vector<uint8_t> defaults = brennic::SettingBytes();
        Bytes bytes(defaults.begin(), defaults.end());
        c.damage(&bytes);
        const Outcome run =
            Play([&](const std::string& data) { WriteBytes(data + "/setting.dat", bytes); },
                 OptionsScript(), 80);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "brennic-headless: setting.dat is damaged: " + c.why + "\n");
        EXPECT_TRUE(Logged(run.log, "0 SetJoypadDeadZoneRate 1 0.2")) << run.log.substr(0, 1500);
        EXPECT_TRUE(Logged(run.log, "52 SetJoypadDeadZoneRate 1 0.3"));
        EXPECT_TRUE(Logged(run.log, "60 StartJoypadRumble 1 900 200"));
    }
}

#endif

}  // namespace

// Whole-program runs on damaged copies of the sample data: an area, tile
// map or animation table that breaks its format, and settings whose values
// the game cannot use. Each damaged file is named on stderr once with what
// is wrong (no byte of it printed raw), the values are brought within what
// the game can use, and the game plays on: under the sanitizer build a run
// that overflowed or converted out of range where a value is used would
// end with a report instead of exit code 0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "edited_data_run.h"
#include "engine/Setting.h"

namespace {

#if defined(BRENNIC_HEADLESS) && defined(BRENNIC_DATA_GENERATOR)

using Bytes = test_common::FileBytes;
using test_common::ExpectCleanRunToTheEnd;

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

// Puts bytes at an offset of the file.
std::function<void(Bytes&)> Put(size_t offset, const void* data, size_t size) {
    const Bytes bytes(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
    return [=](Bytes& b) {
        ASSERT_LE(offset + bytes.size(), b.size());
        std::copy(bytes.begin(), bytes.end(), b.begin() + offset);
    };
}
std::function<void(Bytes&)> PutI32(size_t offset, int32_t v) { return Put(offset, &v, 4); }
std::function<void(Bytes&)> PutF64(size_t offset, double v) { return Put(offset, &v, 8); }

bool Logged(const std::string& log, const std::string& line) {
    return log.find("\n" + line + "\n") != std::string::npos;
}

class DamagedDataProgramTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        copies_ = new test_common::SampleDataCopies(BRENNIC_DATA_GENERATOR, "brennic_damaged");
    }
    static void TearDownTestSuite() {
        delete copies_;
        copies_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(copies_->Made()); }
    // A run on a fresh copy with `file` edited.
    static test_common::EditedRun Play(const std::string& file,
                                       const std::function<void(Bytes&)>& change,
                                       const std::string& script, int frames) {
        return copies_->Play(BRENNIC_HEADLESS, "run" + std::to_string(runs_++), file, change,
                             script, frames);
    }
    static test_common::SampleDataCopies* copies_;
    static int runs_;
};
test_common::SampleDataCopies* DamagedDataProgramTest::copies_ = nullptr;
int DamagedDataProgramTest::runs_ = 0;

// The stage's first area with a width the game cannot use: named once, the
// width brought to the bound, and the stage plays on (the player comes and
// walks, the camera follows) without an overflow.
TEST_F(DamagedDataProgramTest, AreaWidthOutOfRangeIsNamedAndBounded) {
    for (int32_t width : {100000000, std::numeric_limits<int32_t>::max(), -5}) {
        SCOPED_TRACE(width);
        const auto run = Play("data/map/map1_1.dat", PutI32(0, width), kPlayStageOne, 700);
        ExpectCleanRunToTheEnd(run, 700);
        EXPECT_EQ(run.err, "brennic-headless: ./data/map/map1_1.dat is damaged: the width " +
                               std::to_string(width) + " is out of range 0..65536\n");
        EXPECT_TRUE(Logged(run.log, "46 SetWindowText Error : LoadProperty"));
        EXPECT_NE(run.log.find("LoadGraph ./data/graphics/player.png"), std::string::npos);
    }
}

// Area, tile-map and animation-table damage: each file named once, with the
// bytes it holds escaped.
TEST_F(DamagedDataProgramTest, DamagedAreaFilesAreNamedOnceWithTheReason) {
    struct Case {
        const char* file;
        std::function<void(Bytes&)> damage;
        std::string err;
    } cases[] = {
        {"data/map/map1_1.dat", Put(17, "\x1b[2J\x01\xe3", 6),
         "brennic-headless: ./data/map/map1_1.dat is damaged: the tune name "
         "\"\\x1b[2J\\x01\\xe3\" holds a control byte\n"
         "brennic-headless: cannot load ./bgm/\\x1b[2J\\x01\\xe3.pttune: No such file or "
         "directory\n"},
        {"data/map/map1_1.dat", PutI32(12, std::numeric_limits<int32_t>::min()),
         "brennic-headless: ./data/map/map1_1.dat is damaged: the start camera y -2147483648 is "
         "out of range -4194304..4194304\n"},
        {"data/map/map1_1a.lyr", [](Bytes& b) { b.resize(100); },
         "brennic-headless: ./data/map/map1_1a.lyr is damaged: it holds 100 tile bytes, the "
         "layer has 1500 cells\n"},
        {"data/map/st1tiles.anm", [](Bytes& b) { b.at(1) = 0; },
         "brennic-headless: ./data/map/st1tiles.anm is damaged: entry 1 has no frames\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const auto run = Play(c.file, c.damage, kPlayStageOne, 400);
        ExpectCleanRunToTheEnd(run, 400);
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
    const int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        std::function<void(Bytes&)> damage;
        std::string why;
    } cases[] = {
        {PutI32(23, std::numeric_limits<int32_t>::max()), "VIBRATION 2147483647 is not 0..1000"},
        {PutF64(15, std::copysign(nan, -1.0)), "STICK PLAY is not a number"},  // 0.0 / 0.0 on x86
        {PutF64(15, 1e300), "STICK PLAY 1e+300 is not 0..1"},
        {[=](Bytes& b) {
             PutF64(15, -inf)(b);
             PutI32(23, -100)(b);
             PutI32(27, kMin)(b);
             b.at(43) = 0;
             PutI32(45, 0x1800)(b);
             PutI32(57, -1)(b);
         },
         "STICK PLAY -inf is not 0..1; VIBRATION -100 is not 0..1000; the left stick's up "
         "reference -2147483648, -1000 is not within -1000..1000; the left stick's sign 0 is "
         "not 1 or -1; the move-left button 6144 is not one button; the high score -1 is not "
         "0..99999999"},
    };
    brennic::ResetSettingDefaults();
    const Bytes defaults = brennic::SettingBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The sample data has no settings: write the defaults, then damage them.
        const auto run = Play(
            "setting.dat",
            [&](Bytes& b) {
                b = defaults;
                c.damage(b);
            },
            OptionsScript(), 80);
        ExpectCleanRunToTheEnd(run, 80);
        EXPECT_EQ(run.err, "brennic-headless: setting.dat is damaged: " + c.why + "\n");
        EXPECT_TRUE(Logged(run.log, "0 SetJoypadDeadZoneRate 1 0.2"));
        EXPECT_TRUE(Logged(run.log, "52 SetJoypadDeadZoneRate 1 0.3"));
        EXPECT_TRUE(Logged(run.log, "60 StartJoypadRumble 1 900 200"));
    }
}

#endif

}  // namespace

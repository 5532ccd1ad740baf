// The settings record "setting.dat": exact bytes, round trip, short, long
// and out-of-range files, the atomic save, and the screen modes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "engine/Setting.h"
#include "setting_test_kit.h"

namespace brennic {
namespace {

using brennic_test::Capture;
using brennic_test::Filter;
using brennic_test::KitSession;
using brennic_test::ReadBytes;
using brennic_test::ScratchDir;
using brennic_test::WriteBytes;

const std::vector<uint8_t> kDefaultFile = {
    0x05, 0x02, 0x03, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x3c, 0x00, 0x00,
    0x00, 0x9a, 0x99, 0x99, 0x99, 0x99, 0x99, 0xc9, 0x3f, 0x20, 0x03, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x18, 0xfc, 0xff, 0xff, 0x00, 0x00, 0x00, 0x00, 0x18, 0xfc, 0xff,
    0xff, 0x01, 0x01, 0x00, 0x04, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x10, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};

class SettingTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSettingDefaults(); }
    void TearDown() override { ResetSettingDefaults(); }
};

// Changes every field away from its default to a value the game can use,
// each to one no other field of its width holds (but the two stick signs,
// which can only be -1 away from the default), so two fields swapped in
// both save and load show.
void SetEveryField() {
    SettingData::Vitality = 17;
    SettingData::Lives = 7;
    SettingData::BgmQuality = 0;
    SettingData::SoundEffect = 0;
    SettingData::ScreenSize = 3;
    SettingData::DrawRate = 30;
    SettingData::StickPlay = 0.30000000000000004;
    SettingData::VibrationPower = 700;
    StickUpReference[0] = 123;
    StickUpReference[1] = -456;
    StickUpReference[2] = 789;
    StickUpReference[3] = -999;
    StickSign[0] = -1;
    StickSign[1] = -1;
    SettingData::MoveLeftButton = 0x20;
    SettingData::MoveRightButton = 0x40000;
    SettingData::StartButton = 0x80;
    SettingData::HighScore = 12345678;
    ResultBonusTable = 2;
    VitalityItemShown = 1;
    SettingData::RightStickAxes = 1;
}

void ExpectEveryFieldSet() {
    EXPECT_EQ(SettingData::Vitality, 17);
    EXPECT_EQ(SettingData::Lives, 7);
    EXPECT_EQ(SettingData::BgmQuality, 0);
    EXPECT_EQ(SettingData::SoundEffect, 0);
    EXPECT_EQ(SettingData::ScreenSize, 3);
    EXPECT_EQ(SettingData::DrawRate, 30);
    EXPECT_EQ(SettingData::StickPlay, 0.30000000000000004);
    EXPECT_EQ(SettingData::VibrationPower, 700);
    EXPECT_EQ(StickUpReference[0], 123);
    EXPECT_EQ(StickUpReference[1], -456);
    EXPECT_EQ(StickUpReference[2], 789);
    EXPECT_EQ(StickUpReference[3], -999);
    EXPECT_EQ(StickSign[0], -1);
    EXPECT_EQ(StickSign[1], -1);
    EXPECT_EQ(SettingData::MoveLeftButton, 0x20);
    EXPECT_EQ(SettingData::MoveRightButton, 0x40000);
    EXPECT_EQ(SettingData::StartButton, 0x80);
    EXPECT_EQ(SettingData::HighScore, 12345678);
    EXPECT_EQ(ResultBonusTable, 2);
    EXPECT_EQ(VitalityItemShown, 1);
    EXPECT_EQ(SettingData::RightStickAxes, 1);
}

// The file SetEveryField saves, written out field by field at the record's
// offsets, little-endian.
std::vector<uint8_t> EveryFieldFile() {
    std::vector<uint8_t> b(70, 0xAA);
    auto put32 = [&](size_t at, int32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
    };
    b[0] = 17;
    b[1] = 7;
    put32(2, 0);
    b[6] = 0;
    put32(7, 3);
    put32(11, 30);
    // 0.30000000000000004 = 0x3FD3333333333334
    const uint8_t stickPlay[8] = {0x34, 0x33, 0x33, 0x33, 0x33, 0x33, 0xD3, 0x3F};
    std::memcpy(&b[15], stickPlay, 8);
    put32(23, 700);
    put32(27, 123);
    put32(31, -456);
    put32(35, 789);
    put32(39, -999);
    b[43] = 0xFF;
    b[44] = 0xFF;
    put32(45, 0x20);
    put32(49, 0x40000);
    put32(53, 0x80);
    put32(57, 12345678);
    put32(61, 2);
    b[65] = 1;
    put32(66, 1);
    return b;
}

TEST_F(SettingTest, DefaultsSaveAsTheExactSeventyBytes) {
    KitSession kit;
    ASSERT_TRUE(kit.started());
    SaveSetting();
    EXPECT_EQ(ReadBytes("setting.dat"), kDefaultFile);
    // Written through a temporary file that is renamed over the target.
    EXPECT_EQ(Filter(kit.LogOps(), {"WriteFile"}),
              std::vector<std::string>{"WriteFile setting.dat"});
}

TEST_F(SettingTest, RoundTripKeepsEveryField) {
    ScratchDir dir;
    SetEveryField();
    SaveSetting();
    const std::vector<uint8_t> saved = ReadBytes("setting.dat");
    ASSERT_EQ(saved.size(), 70u);
    const std::vector<uint8_t> expected = EveryFieldFile();
    for (size_t i = 0; i < saved.size(); ++i) EXPECT_EQ(saved[i], expected[i]) << "byte " << i;
    ResetSettingDefaults();
    LoadSetting();
    ExpectEveryFieldSet();
    EXPECT_EQ(SettingBytes(), saved);
}

TEST_F(SettingTest, SaveReplacesTheOldFileWhole) {
    ScratchDir dir;
    WriteBytes("setting.dat", std::vector<uint8_t>(100, 0xEE));
    SaveSetting();
    EXPECT_EQ(ReadBytes("setting.dat"), kDefaultFile);
    // No temporary file is left beside it.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST_F(SettingTest, MissingFileKeepsTheDefaults) {
    ScratchDir dir;
    SetEveryField();
    ResetSettingDefaults();
    LoadSetting();
    EXPECT_EQ(SettingBytes(), kDefaultFile);
}

TEST_F(SettingTest, LongerFileLoadsTheFirstSeventyBytes) {
    ScratchDir dir;
    SetEveryField();
    std::vector<uint8_t> bytes = SettingBytes();
    bytes.resize(90, 0x7F);
    ResetSettingDefaults();
    WriteBytes("setting.dat", bytes);
    LoadSetting();
    ExpectEveryFieldSet();
}

TEST_F(SettingTest, SixtySixByteFileLeavesOnlyTheStickAxesAtZero) {
    ScratchDir dir;
    SetEveryField();
    std::vector<uint8_t> bytes = SettingBytes();
    bytes.resize(66);
    WriteBytes("setting.dat", bytes);
    ResetSettingDefaults();
    SettingData::RightStickAxes = 1;  // whatever it was, a missing field reads 0
    LoadSetting();
    EXPECT_EQ(SettingData::RightStickAxes, 0);
    SettingData::RightStickAxes = 1;
    ExpectEveryFieldSet();
}

// A file that ends inside a field keeps that field's default whole, and
// every field after it.
TEST_F(SettingTest, FieldCutInTheMiddleKeepsItsDefault) {
    struct Case {
        size_t size;
        const char* what;
    };
    const Case cases[] = {
        {0, "empty"},
        {1, "vitality only"},
        {4, "inside BGM quality"},
        {9, "inside screen size"},
        {20, "inside stick play"},
        {60, "inside high score"},
        {69, "inside the stick axes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        // Every byte 0x00 except what must stay valid: a field read in part
        // would come out different from its default.
        std::vector<uint8_t> bytes(c.size, 0x00);
        if (c.size > 0) bytes[0] = 9;
        WriteBytes("setting.dat", bytes);
        ResetSettingDefaults();
        LoadSetting();
        std::vector<uint8_t> expected = kDefaultFile;
        // Whole fields in the file came from it; the repair turns their
        // unusable zeros (screen size, frame rate, bonus table) back to the
        // defaults, so only the bytes of whole fields may differ.
        const std::vector<uint8_t> loaded = SettingBytes();
        const size_t fieldEnds[] = {1,  2,  6,  7,  11, 15, 23, 27, 31, 35, 39,
                                    43, 44, 45, 49, 53, 57, 61, 65, 66, 70};
        size_t whole = 0;
        for (size_t end : fieldEnds) {
            if (end <= c.size) whole = end;
        }
        for (size_t i = whole; i < 70; ++i) {
            EXPECT_EQ(loaded[i], expected[i]) << "byte " << i;
        }
        if (c.size > 0) {
            EXPECT_EQ(SettingData::Vitality, 9);
        }
    }
}

// Values the game cannot use fall back to the defaults at load (and are
// named); every usable value is kept. A BGM QUALITY outside 0..3 is kept
// too: it plays as OFF.
TEST_F(SettingTest, OutOfRangeValuesFallBackToTheDefaults) {
    constexpr int32_t kMin = INT32_MIN, kMax = INT32_MAX;
    struct Case {
        size_t offset;
        int32_t stored;
        int32_t* field;
        int32_t loaded;
    };
    const Case cases[] = {
        {7, 4, &SettingData::ScreenSize, 1},
        {7, -1, &SettingData::ScreenSize, 1},
        {7, 0, &SettingData::ScreenSize, 0},
        {7, 3, &SettingData::ScreenSize, 3},
        {2, 4, &SettingData::BgmQuality, 4},
        {2, -7, &SettingData::BgmQuality, -7},
        {2, 0, &SettingData::BgmQuality, 0},
        {2, 1, &SettingData::BgmQuality, 1},
        {11, 0, &SettingData::DrawRate, 60},
        {11, 61, &SettingData::DrawRate, 60},
        {11, -30, &SettingData::DrawRate, 60},
        {11, 30, &SettingData::DrawRate, 30},
        {11, 60, &SettingData::DrawRate, 60},
        {11, 1, &SettingData::DrawRate, 1},
        {23, kMax, &SettingData::VibrationPower, 800},  // one step up would overflow
        {23, -100, &SettingData::VibrationPower, 800},
        {23, 1001, &SettingData::VibrationPower, 800},
        {23, 0, &SettingData::VibrationPower, 0},
        {23, 1000, &SettingData::VibrationPower, 1000},
        {23, 850, &SettingData::VibrationPower, 850},
        {27, kMin, &StickUpReference[0], 0},
        {31, 1001, &StickUpReference[1], -1000},
        {35, -1000, &StickUpReference[2], -1000},
        {45, 0, &SettingData::MoveLeftButton, 0x400},
        {45, 0x8, &SettingData::MoveLeftButton, 0x400},  // a direction, not a button
        {45, 0x1800, &SettingData::MoveLeftButton, 0x400},
        {49, kMin, &SettingData::MoveRightButton, 0x800},
        {53, 0x40000000, &SettingData::StartButton, 0x40000000},
        {57, -1, &SettingData::HighScore, 0},
        {57, 100000000, &SettingData::HighScore, 0},
        {57, 99999999, &SettingData::HighScore, 99999999},
        {61, 0, &ResultBonusTable, 1},
        {61, 3, &ResultBonusTable, 1},
        {61, 2, &ResultBonusTable, 2},
        {66, 7, &SettingData::RightStickAxes, 7},  // leaves the right stick's axes as they are
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "offset " << c.offset << " value " << c.stored);
        std::vector<uint8_t> bytes = kDefaultFile;
        for (int i = 0; i < 4; ++i)
            bytes[c.offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(c.stored) >> (8 * i));
        ResetSettingDefaults();
        const std::string repaired = SettingFromBytes(bytes.data(), bytes.size());
        EXPECT_EQ(*c.field, c.loaded);
        EXPECT_EQ(repaired.empty(), c.loaded == c.stored) << repaired;
    }
}

// The same for the one-byte fields and the stick dead zone, which must be
// a finite rate.
TEST_F(SettingTest, OutOfRangeBytesAndDeadZonesFallBackToTheDefaults) {
    struct ByteCase {
        size_t offset;
        uint8_t stored;
        int loaded;
        const char* why;
    };
    const ByteCase bytesCases[] = {
        {0, 0, 5, "VITALITY 0 is not 1..17"},
        {0, 18, 5, "VITALITY 18 is not 1..17"},
        {0, 0xFF, 5, "VITALITY -1 is not 1..17"},
        {0, 1, 1, ""},
        {0, 17, 17, ""},
        {1, 0x80, 2, "the spare lives -128 is not 0..99"},
        {1, 100, 2, "the spare lives 100 is not 0..99"},
        {1, 0, 0, ""},
        {6, 2, 1, "SOUND EFFECT 2 is not 0 or 1"},
        {43, 0, 1, "the left stick's sign 0 is not 1 or -1"},
        {44, 0xFF, -1, ""},
        {65, 9, 1, "the VITALITY item flag 9 is not 0 or 1"},
    };
    auto value = [](size_t offset) -> int {
        switch (offset) {
            case 0: return SettingData::Vitality;
            case 1: return SettingData::Lives;
            case 6: return SettingData::SoundEffect;
            case 43: return StickSign[0];
            case 44: return StickSign[1];
            default: return VitalityItemShown;
        }
    };
    for (const ByteCase& c : bytesCases) {
        SCOPED_TRACE(::testing::Message() << "offset " << c.offset << " byte " << int(c.stored));
        std::vector<uint8_t> bytes = kDefaultFile;
        bytes[c.offset] = c.stored;
        ResetSettingDefaults();
        EXPECT_EQ(SettingFromBytes(bytes.data(), bytes.size()), c.why);
        EXPECT_EQ(value(c.offset), c.loaded);
    }

    // A NaN is named alike whatever its sign bit and payload.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double stored, loaded;
        const char* why;
    } deadZones[] = {
        {nan, 0.2, "STICK PLAY is not a number"},
        {std::copysign(nan, -1.0), 0.2, "STICK PLAY is not a number"},
        {std::numeric_limits<double>::signaling_NaN(), 0.2, "STICK PLAY is not a number"},
        {inf, 0.2, "STICK PLAY inf is not 0..1"},
        {-inf, 0.2, "STICK PLAY -inf is not 0..1"},
        {1e300, 0.2, "STICK PLAY 1e+300 is not 0..1"},
        {-0.1, 0.2, "STICK PLAY -0.1 is not 0..1"},
        {1.5, 0.2, "STICK PLAY 1.5 is not 0..1"},
        {0.0, 0.0, ""},
        {1.0, 1.0, ""},
        {0.9, 0.9, ""},
    };
    for (const auto& c : deadZones) {
        SCOPED_TRACE(c.stored);
        std::vector<uint8_t> bytes = kDefaultFile;
        std::memcpy(&bytes[15], &c.stored, 8);
        ResetSettingDefaults();
        EXPECT_EQ(SettingFromBytes(bytes.data(), bytes.size()), c.why);
        EXPECT_EQ(SettingData::StickPlay, c.loaded);
    }
}

// The kit calls of each screen mode after the kit has started, and the
// draw target each leaves selected.
TEST_F(SettingTest, ScreenModesSetGraphModeWindowAndTarget) {
    struct Case {
        int mode;
        const char* graphMode;
        const char* window;
        const char* scale;
    };
    const Case cases[] = {
        {0, "SetGraphMode 320 240 16 60", "ChangeWindowMode 1", "SetWindowSizeExtendRate 1 -1"},
        {1, "SetGraphMode 320 240 16 60", "ChangeWindowMode 1", "SetWindowSizeExtendRate 2 -1"},
        {2, "SetGraphMode 320 240 16 60", "ChangeWindowMode 0", "SetWindowSizeExtendRate 1 -1"},
        {3, "SetGraphMode 640 480 16 60", "ChangeWindowMode 1", "SetWindowSizeExtendRate 1 -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        KitSession kit;
        ASSERT_TRUE(kit.started());
        OffscreenGraph = 0;
        SettingData::ScreenSize = c.mode;
        ApplyScreenMode(0);
        EXPECT_EQ(AppliedScreenMode, c.mode);
        if (c.mode == 3) {
            EXPECT_NE(OffscreenGraph, 0);
            EXPECT_EQ(GetDrawScreen(), OffscreenGraph);
            int w = 0, h = 0;
            EXPECT_EQ(GetGraphSize(OffscreenGraph, &w, &h), 0);
            EXPECT_EQ(w, 320);
            EXPECT_EQ(h, 240);
        } else {
            EXPECT_EQ(GetDrawScreen(), KIT_SCREEN_BACK);
        }
        const std::vector<std::string> ops =
            Filter(kit.LogOps(), {"SetGraphMode", "ChangeWindowMode", "SetWindowSizeExtendRate"});
        // The first SetGraphMode/ChangeWindowMode pair belongs to the start.
        const std::vector<std::string> expected = {c.graphMode, c.window, c.scale};
        ASSERT_GE(ops.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(ops.end() - 3, ops.end()), expected);
    }
    OffscreenGraph = 0;
}

TEST_F(SettingTest, StartupCallStopsBeforeTheDrawTarget) {
    KitSession kit;
    SettingData::ScreenSize = 2;
    AppliedScreenMode = 1;
    ApplyScreenMode(1);
    EXPECT_EQ(AppliedScreenMode, 2);
    EXPECT_EQ(Filter(kit.LogOps(), {"SetGraphMode", "ChangeWindowMode", "SetWindowSizeExtendRate"}),
              (std::vector<std::string>{"SetGraphMode 320 240 16 60", "ChangeWindowMode 0"}));
}

// Mode 3 draws into the 320 x 240 graphic, which the flip stretches over the
// 640 x 480 screen. Applying the mode again (the kit drops every graphic on a
// mode change) leaves a usable graphic, not a stale handle.
TEST_F(SettingTest, ModeThreeStretchesTheOffscreenPictureToDoubleSize) {
    KitSession kit;
    ASSERT_TRUE(kit.started());
    OffscreenGraph = 0;
    SettingData::ScreenSize = 3;
    ApplyScreenMode(0);
    ApplyScreenMode(0);
    ASSERT_EQ(GetDrawScreen(), OffscreenGraph);
    int w = 0, h = 0;
    ASSERT_EQ(GetGraphSize(OffscreenGraph, &w, &h), 0);

    ClsDrawScreen();
    DrawBox(10, 20, 30, 40, GetColor(255, 0, 0), 1);
    // What the main loop does at each flip in this mode.
    SetDrawScreen(KIT_SCREEN_BACK);
    DrawStretchGraph(0, 0, 640, 480, OffscreenGraph, 0);
    Capture shot(640, 480);
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.at(20, 40), 0xFF0000u);
    EXPECT_EQ(shot.at(59, 79), 0xFF0000u);
    EXPECT_EQ(shot.at(60, 80), 0x000000u);
    EXPECT_EQ(shot.at(19, 39), 0x000000u);
    SetDrawScreen(OffscreenGraph);
    OffscreenGraph = 0;
}

}  // namespace
}  // namespace brennic

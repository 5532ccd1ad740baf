#include <functional>

#include "edited_data_run.h"
#include "morvane_fixture.h"

using namespace morvane;
using morvane_test::ReadBytes;
using morvane_test::ReadText;
using morvane_test::TempDir;
using morvane_test::WriteBytes;

namespace {

const std::vector<uint8_t> kDefaultFile = {0x01, 0x01, 0x00, 0x3C, 0x01, 0x0F, 0x01, 0x20, 0x00,
                                           0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00,
                                           0x00, 0x00, 0x04, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00};

bool SameSettings(const Settings& a, const Settings& b) {
    uint8_t ea[kSettingsFileSize], eb[kSettingsFileSize];
    EncodeSettings(a, ea);
    EncodeSettings(b, eb);
    return std::equal(ea, ea + kSettingsFileSize, eb);
}

}  // namespace

TEST(Settings, BuiltInValuesEncodeToTheDefaultFile) {
    uint8_t out[kSettingsFileSize];
    EncodeSettings(Settings(), out);
    EXPECT_EQ(std::vector<uint8_t>(out, out + kSettingsFileSize), kDefaultFile);
}

TEST(Settings, SaveThenLoadRestoresEveryField) {
    TempDir dir;
    Settings custom;
    custom.music = 0;
    custom.soundEffect = 0;
    custom.difficulty = 2;
    custom.frameSkip = 30;
    custom.screenSize = 2;
    custom.startHp = 9;
    custom.startWeapon = 4;
    custom.jumpMask = 0x100;
    custom.attackMask = 0x80;
    custom.weaponRMask = 0x12345678;
    custom.weaponLMask = 0x200;
    custom.pauseMask = 0x10000;
    GameSettings = custom;
    SaveSetting();
    const std::vector<uint8_t> file = ReadBytes("setting.dat");
    ASSERT_EQ(file.size(), 27u);
    // WEAPON R is stored before WEAPON L.
    EXPECT_EQ(file[15], 0x78);
    EXPECT_EQ(file[18], 0x12);
    EXPECT_EQ(file[20], 0x02);

    GameSettings = Settings();
    LoadSetting();
    EXPECT_TRUE(SameSettings(GameSettings, custom));
    GameSettings = Settings();
}

TEST(Settings, MissingFileKeepsTheBuiltInValues) {
    TempDir dir;
    GameSettings = Settings();
    GameSettings.music = 0;
    ::testing::internal::CaptureStderr();
    LoadSetting();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");  // not named
    EXPECT_EQ(GameSettings.music, 0);
    Settings expected;
    expected.music = 0;
    EXPECT_TRUE(SameSettings(GameSettings, expected));
    GameSettings = Settings();
}

TEST(Settings, ShortFilesChangeOnlyTheBytesTheyHold) {
    struct Case {
        const char* name;
        Settings before;
        std::vector<uint8_t> bytes;
        Settings expected;
    };
    std::vector<Case> cases;
    {
        Case c{"seven byte fields", Settings(), {0, 0, 1, 30, 0, 3, 2}, Settings()};
        c.expected.music = 0;
        c.expected.soundEffect = 0;
        c.expected.difficulty = 1;
        c.expected.frameSkip = 30;
        c.expected.screenSize = 0;
        c.expected.startHp = 3;
        c.expected.startWeapon = 2;
        cases.push_back(c);
    }
    {
        // The jump mask is cut after two of its bytes: its high bytes stay.
        Case c{"cut mid-field", Settings(), {1, 1, 0, 60, 1, 15, 1, 0x11, 0x22}, Settings()};
        c.before.jumpMask = 0xAABBCCDD;
        c.expected.jumpMask = 0xAABB2211;
        cases.push_back(c);
    }
    cases.push_back(Case{"empty", Settings(), {}, Settings()});
    for (Case& c : cases) {
        DecodeSettings(c.bytes.data(), c.bytes.size(), &c.before);
        EXPECT_TRUE(SameSettings(c.before, c.expected)) << c.name;
    }
}

TEST(Settings, OverLongFileReadsOnlyTheFirst27Bytes) {
    TempDir dir;
    std::vector<uint8_t> bytes = kDefaultFile;
    bytes[0] = 0;
    bytes.resize(300, 0xEE);
    WriteBytes("setting.dat", bytes);
    GameSettings = Settings();
    LoadSetting();
    Settings expected;
    expected.music = 0;
    EXPECT_TRUE(SameSettings(GameSettings, expected));
    GameSettings = Settings();
}

TEST(Settings, ScreenSizeAbove2IsA320x240Window) {
    for (int value : {0, 1, 2, 3, 4, 127, 255}) {
        std::vector<uint8_t> bytes = kDefaultFile;
        bytes[4] = static_cast<uint8_t>(value);
        Settings s;
        DecodeSettings(bytes.data(), bytes.size(), &s);
        EXPECT_EQ(s.screenSize, value <= 2 ? value : 0) << value;
    }
}

TEST(Settings, FrameSkipOtherThan30DrawsEveryFrame) {
    // 0 would divide by zero in the draw gate, above 60 take a modulo by zero.
    for (int value : {0, 1, 29, 31, 59, 60, 61, 120, 255}) {
        std::vector<uint8_t> bytes = kDefaultFile;
        bytes[3] = static_cast<uint8_t>(value);
        Settings s;
        DecodeSettings(bytes.data(), bytes.size(), &s);
        EXPECT_EQ(s.frameSkip, 60) << value;
        EXPECT_EQ(DrawGateInterval(static_cast<uint8_t>(value)), 1) << value;
    }
    EXPECT_EQ(DrawGateInterval(30), 2);
}

namespace {

// The field of `s` at file offset `at`, `size` bytes little-endian.
uint32_t FieldAt(const Settings& s, int at, int size) {
    uint8_t bytes[kSettingsFileSize];
    EncodeSettings(s, bytes);
    uint32_t v = 0;
    for (int i = 0; i < size; ++i) v |= uint32_t{bytes[at + i]} << (8 * i);
    return v;
}

}  // namespace

// Each field out of range in an otherwise built-in file: what is named and
// the value the game goes on with.
TEST(Settings, ValuesOutOfRangeAreNamedAndBroughtWithinRange) {
    struct Case {
        int at, size;
        uint32_t value;
        std::string named;  // "" for a value in range, kept as it is
        uint32_t used;
    };
    const Case cases[] = {
        {0, 1, 2, "MUSIC 2 is not 0 or 1", 1},
        {1, 1, 255, "SOUND EFFECT 255 is not 0 or 1", 1},
        {2, 1, 2, "", 2},  // VERY HARD only comes from the file
        {2, 1, 3, "DIFFICULTY 3 is not 0..2", 2},
        {3, 1, 0, "FRAME SKIP 0 is not 30 or 60", 60},
        {3, 1, 61, "FRAME SKIP 61 is not 30 or 60", 60},
        {3, 1, 30, "", 30},
        {4, 1, 3, "SCREEN SIZE 3 is not 0..2", 0},
        {4, 1, 2, "", 2},
        {5, 1, 0, "the start HP 0 is not 1..57", 1},
        {5, 1, 57, "", 57},
        {5, 1, 58, "the start HP 58 is not 1..57", 57},
        {5, 1, 99, "the start HP 99 is not 1..57", 57},
        {6, 1, 0, "the start weapon 0 is not a weapon (1..5 or 7)", 1},
        {6, 1, 6, "the start weapon 6 is not a weapon (1..5 or 7)", 1},
        {6, 1, 200, "the start weapon 200 is not a weapon (1..5 or 7)", 1},
        {6, 1, 7, "", 7},
        {7, 4, 0, "the JUMP mask 0x0 is not one or more buttons", 0x20},
        {11, 4, 0xF, "the ATTACK mask 0xF is not one or more buttons", 0x10},
        {11, 4, 0x80000001, "", 0x80000001},  // a button, with a direction
        {15, 4, 0, "the WEAPON R mask 0x0 is not one or more buttons", 0x800},
        {19, 4, 1, "the WEAPON L mask 0x1 is not one or more buttons", 0x400},
        {23, 4, 0, "the PAUSE mask 0x0 is not one or more buttons", 0x40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named.empty() ? std::to_string(c.at) + " " + std::to_string(c.value)
                                     : c.named);
        std::vector<uint8_t> bytes = kDefaultFile;
        for (int i = 0; i < c.size; ++i) bytes[c.at + i] = static_cast<uint8_t>(c.value >> (8 * i));
        Settings s;
        EXPECT_EQ(DecodeSettings(bytes.data(), bytes.size(), &s), c.named);
        EXPECT_EQ(FieldAt(s, c.at, c.size), c.used);
        // Every other field is as the file has it.
        Settings expected;
        std::vector<uint8_t> rest = bytes;
        for (int i = 0; i < c.size; ++i) rest[c.at + i] = static_cast<uint8_t>(c.used >> (8 * i));
        DecodeSettings(rest.data(), rest.size(), &expected);
        EXPECT_TRUE(SameSettings(s, expected));
    }
}

// A file cut short is checked only as far as it goes: the fields it does not
// reach keep their values, even one out of range, and are not named.
TEST(Settings, ShortFileNamesOnlyTheFieldsItHolds) {
    Settings s;
    s.pauseMask = 0;
    const std::vector<uint8_t> bytes = {3, 1, 0, 60, 1, 200};
    EXPECT_EQ(DecodeSettings(bytes.data(), bytes.size(), &s),
              "MUSIC 3 is not 0 or 1; the start HP 200 is not 1..57");
    EXPECT_EQ(s.music, 1);
    EXPECT_EQ(s.startHp, 57);
    EXPECT_EQ(s.pauseMask, 0u);
    // Two bytes into the jump mask: it is checked, with its high bytes kept.
    s = Settings();
    s.jumpMask = 0xAABBCCDD;
    const std::vector<uint8_t> cut = {1, 1, 0, 60, 1, 15, 1, 0x0F, 0x00};
    EXPECT_EQ(DecodeSettings(cut.data(), cut.size(), &s), "");
    EXPECT_EQ(s.jumpMask, 0xAABB000Fu);
}

#if defined(MORVANE_HEADLESS) && defined(MORVANE_DATA_GENERATOR)

// GAME START on the title with Z (the key that presses the ATTACK mask).
constexpr const char* kStart = "0 key Z down\n1 key Z up\n60 key Z down\n61 key Z up\n";
constexpr int kStartFrames = 240;

// The whole program on a damaged setting.dat: one line on stderr naming the
// file with every field brought within range, and the title is left all the
// same (without the fall-back, masks of 0 would keep it on the title for
// good).
TEST(SettingsProgram, DamagedFileIsNamedOnceAndTheGameStarts) {
    test_common::SampleDataCopies copies(MORVANE_DATA_GENERATOR, "morvane_settings");
    ASSERT_TRUE(copies.Made());
    const std::string prefix = "morvane-headless: setting.dat is damaged: ";
    struct Case {
        std::string name;
        std::function<void(test_common::FileBytes&)> change;
        std::string err;
    };
    const Case cases[] = {
        {"masks_0",
         [](test_common::FileBytes& b) {
             b = kDefaultFile;
             for (int i = 7; i < 27; ++i) b[i] = 0;
         },
         prefix +
             "the JUMP mask 0x0 is not one or more buttons; the ATTACK mask 0x0 is not one or "
             "more buttons; the WEAPON R mask 0x0 is not one or more buttons; the WEAPON L mask "
             "0x0 is not one or more buttons; the PAUSE mask 0x0 is not one or more buttons\n"},
        {"byte_fields", [](test_common::FileBytes& b) { b = {9, 9, 9, 9, 9, 0, 9}; },
         prefix + "MUSIC 9 is not 0 or 1; SOUND EFFECT 9 is not 0 or 1; DIFFICULTY 9 is not 0..2; "
                  "FRAME SKIP 9 is not 30 or 60; SCREEN SIZE 9 is not 0..2; the start HP 0 is not "
                  "1..57; the start weapon 9 is not a weapon (1..5 or 7)\n"},
        {"recording",
         [](test_common::FileBytes& b) {
             const std::string file =
                 ReadText(std::string(TEST_SOURCE_DIR) + "/../playthroughs/morvane.setting.dat");
             b.assign(file.begin(), file.end());
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test_common::EditedRun r =
            copies.Play(MORVANE_HEADLESS, c.name, "setting.dat", c.change, kStart, kStartFrames);
        test_common::ExpectCleanRunToTheEnd(r, kStartFrames);
        EXPECT_EQ(r.err, c.err);
        EXPECT_NE(r.log.find("FileOpenRead data\\data0.dat"), std::string::npos);
    }
}

#endif

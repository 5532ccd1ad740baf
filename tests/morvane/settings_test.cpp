#include "morvane_fixture.h"

using namespace morvane;
using morvane_test::ReadBytes;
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
    LoadSetting();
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

// The title menu and the option screen driven in process: the stick windows
// of the title's cursor and their re-arming, START during the logo's
// fly-in, the option items' wrap rules, the nine steps of the game pad
// set-up with the masks, references and signs they store, and the help
// lines inside their window.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/Input.h"
#include "engine/Setting.h"
#include "kit/DxLib.h"
#include "mainloop_fixture.h"
#include "scenes/OptionScreenTask.h"
#include "scenes/TitleScreenTask.h"
#include "setting_test_kit.h"

namespace {

using namespace brennic;

constexpr double kDegree = 3.14159265358979323846 / 180.0;

class MenuInputTest : public brennic_test::GameKitTest {
protected:
    void SetUp() override {
        GameKitTest::SetUp();
        ResetSettingDefaults();
        StartKit();
        ButtonState[0] = ButtonState[1] = 0;
        HatState[0] = HatState[1] = -1;
        for (int32_t& s : StickState) s = 0;
    }
    void TearDown() override {
        ResetSettingDefaults();
        GameKitTest::TearDown();
    }

    // One update with the given buttons, left stick and hat; the previous
    // frame's buttons and hat move to [1] as UpdateInput does.
    void Step(Character& task, int32_t buttons = 0, int32_t sx = 0, int32_t sy = 0,
              int32_t hat = -1) {
        ButtonState[1] = ButtonState[0];
        ButtonState[0] = buttons;
        HatState[1] = HatState[0];
        HatState[0] = hat;
        StickState[0] = sx;
        StickState[1] = sy;
        task.Update();
    }
    // The left stick pushed fully at an angle clockwise from straight up.
    void StepAt(Character& task, double degrees) {
        Step(task, 0, static_cast<int32_t>(std::lround(1000 * std::sin(degrees * kDegree))),
             static_cast<int32_t>(std::lround(-1000 * std::cos(degrees * kDegree))));
    }
    // A title at its menu: START in the fly-in skips to it.
    void ToMenu(TitleScreenTask& title) {
        Step(title, SettingData::StartButton);
        Step(title);
        ASSERT_EQ(static_cast<int>(title.state), 0);
    }
    // A hat press and its release.
    void Hat(Character& task, int32_t direction) {
        Step(task, 0, 0, 0, direction);
        Step(task);
    }
};

// ----------------------------------------------------------------- title

TEST_F(MenuInputTest, TitleCursorMovesInsideTheUpAndDownStickWindowsOnly) {
    struct Case {
        double degrees;
        bool moves;
    };
    const Case cases[] = {
        {0, true},    {19, true},   {-19, true},   {21, false}, {-21, false}, {90, false},
        {-90, false}, {159, false}, {-159, false}, {161, true}, {-161, true}, {180, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        TitleScreenTask title;
        ToMenu(title);
        StepAt(title, c.degrees);
        EXPECT_EQ(title.cursor, c.moves ? 1 : 0);
    }
}

// The windows are measured from the stored up reference, turned by the
// stored sign: with "up" stored as the stick's right and the sign -1, a push
// to the right is up and a push to the left is down.
TEST_F(MenuInputTest, TitleWindowsFollowTheStickReferenceAndSign) {
    StickUpReference[0] = 1000;
    StickUpReference[1] = 0;
    StickSign[0] = -1;
    TitleScreenTask title;
    ToMenu(title);
    Step(title, 0, 0, -1000);  // straight up: 90 degrees from the reference
    EXPECT_EQ(title.cursor, 0);
    EXPECT_NEAR(title.stickAngle, 90 * kDegree, 1e-9);  // -90 turned by the sign
    Step(title);
    Step(title, 0, 1000, 0);
    EXPECT_EQ(title.cursor, 1);
    EXPECT_EQ(title.stickAngle, 0.0);
    Step(title);
    Step(title, 0, -1000, 0);
    EXPECT_EQ(title.cursor, 0);
}

TEST_F(MenuInputTest, TitleStickMovesOnceUntilItReadsExactlyCentreAndTheHatMovesByEdges) {
    TitleScreenTask title;
    ToMenu(title);
    for (int i = 0; i < 5; ++i) Step(title, 0, 0, -1000);  // held up
    EXPECT_EQ(title.cursor, 1);
    Step(title, 0, 1, 0);  // nearly centred is not centred
    EXPECT_EQ(title.stickReleased, 0);
    Step(title, 0, 0, -1000);
    EXPECT_EQ(title.cursor, 1);
    Step(title);  // exactly (0, 0) re-arms
    EXPECT_EQ(title.stickReleased, 1);
    EXPECT_NEAR(title.stickAngle, TitleScreenTask::kCentred, 1e-12);
    Step(title, 0, 0, -1000);
    EXPECT_EQ(title.cursor, 0);
    // With the stick held nothing moves the cursor, the hat neither.
    Step(title, 0, 0, -1000, 18000);
    EXPECT_EQ(title.cursor, 0);
    // With the stick centred each new hat press moves it once; holding the
    // hat does nothing more.
    Step(title);
    Step(title, 0, 0, 0, 18000);
    EXPECT_EQ(title.cursor, 1);
    Step(title, 0, 0, 0, 18000);
    EXPECT_EQ(title.cursor, 1);
    Step(title, 0, 0, 0, -1);
    Step(title, 0, 0, 0, 0);
    EXPECT_EQ(title.cursor, 0);
}

TEST_F(MenuInputTest, StartDuringTheFlyInShowsTheFinishedLogoAtOnce) {
    TitleScreenTask title;
    for (int i = 0; i < 10; ++i) Step(title);
    EXPECT_EQ(static_cast<int>(title.state), -1);
    Step(title, SettingData::StartButton);
    EXPECT_EQ(static_cast<int>(title.state), -4);
    Step(title, SettingData::StartButton);  // held: the skip happens once
    EXPECT_EQ(static_cast<int>(title.state), 0);
    EXPECT_EQ(title.fade, 0);
    EXPECT_EQ(title.barThickness, 16);
    EXPECT_EQ(title.wave, 12.0);
    EXPECT_EQ(title.bars[2], 24.0);
    for (int r = 0; r < TitleScreenTask::kHistory; ++r) {
        for (int j = 0; j < TitleScreenTask::kPieces; ++j) {
            EXPECT_EQ(title.historyX[r][j], title.targetX[j]);
            EXPECT_EQ(title.historyAlpha[r][j], 64);
            EXPECT_EQ(title.historyScale[r][j], 1.0);
        }
    }
    EXPECT_EQ(title.cursor, 0);  // the held START chose nothing

    // START in the settling phase skips as well.
    TitleScreenTask settling;
    for (int i = 0; i < 113; ++i) Step(settling);
    ASSERT_EQ(static_cast<int>(settling.state), -2);
    Step(settling, SettingData::StartButton);
    EXPECT_EQ(static_cast<int>(settling.state), -4);
}

TEST_F(MenuInputTest, StartInTheFrameTheFlyInEndsIsIgnored) {
    TitleScreenTask title;
    for (int i = 0; i < 112; ++i) Step(title);  // frames 0 to 111
    EXPECT_EQ(static_cast<int>(title.state), -1);
    Step(title, SettingData::StartButton);  // frame 112
    EXPECT_EQ(static_cast<int>(title.state), -2);
    EXPECT_EQ(title.frame, 0);
    EXPECT_NE(title.fade, 0);
}

// ------------------------------------------------------------ option items

// The value each item takes after a hat press left or right from a start.
TEST_F(MenuInputTest, OptionItemsWrapAsTheirTablesSay) {
    struct Case {
        int item;
        int32_t* field;
        int32_t from;
        int direction;  // hat: +1 right, -1 left
        int32_t to;
    };
    // Stand-ins for the fields that are not 32-bit settings.
    int32_t soundEffect = 0, vitality = 0, stickPlay = 0;
    const Case cases[] = {
        {OptionScreenTask::kBgmQuality, &SettingData::BgmQuality, 0, 1, 1},
        {OptionScreenTask::kBgmQuality, &SettingData::BgmQuality, 3, 1, 0},
        {OptionScreenTask::kBgmQuality, &SettingData::BgmQuality, 0, -1, 3},
        {OptionScreenTask::kBgmQuality, &SettingData::BgmQuality, 2, -1, 1},
        // A value from the file outside 0..3 plays as OFF and moves as OFF.
        {OptionScreenTask::kBgmQuality, &SettingData::BgmQuality, 7, 1, 1},
        {OptionScreenTask::kBgmQuality, &SettingData::BgmQuality, 7, -1, 3},
        {OptionScreenTask::kBgmQuality, &SettingData::BgmQuality, -5, -1, 3},
        {OptionScreenTask::kSoundEffect, &soundEffect, 1, 1, 0},
        {OptionScreenTask::kSoundEffect, &soundEffect, 0, -1, 1},
        {OptionScreenTask::kScreenSize, &SettingData::ScreenSize, 0, 1, 1},
        {OptionScreenTask::kScreenSize, &SettingData::ScreenSize, 1, 1, 3},
        {OptionScreenTask::kScreenSize, &SettingData::ScreenSize, 3, 1, 2},
        {OptionScreenTask::kScreenSize, &SettingData::ScreenSize, 2, 1, 0},
        {OptionScreenTask::kScreenSize, &SettingData::ScreenSize, 0, -1, 2},
        {OptionScreenTask::kScreenSize, &SettingData::ScreenSize, 2, -1, 3},
        {OptionScreenTask::kScreenSize, &SettingData::ScreenSize, 3, -1, 1},
        {OptionScreenTask::kScreenSize, &SettingData::ScreenSize, 1, -1, 0},
        {OptionScreenTask::kFrameSkip, &SettingData::DrawRate, 60, 1, 30},
        {OptionScreenTask::kFrameSkip, &SettingData::DrawRate, 30, -1, 60},
        {OptionScreenTask::kFrameSkip, &SettingData::DrawRate, 20, 1, 30},
        {OptionScreenTask::kStickPlay, &stickPlay, 9, 1, 1},
        {OptionScreenTask::kStickPlay, &stickPlay, 1, -1, 9},
        {OptionScreenTask::kStickPlay, &stickPlay, 4, 1, 5},
        {OptionScreenTask::kVibration, &SettingData::VibrationPower, 1000, 1, 0},
        {OptionScreenTask::kVibration, &SettingData::VibrationPower, 0, -1, 1000},
        {OptionScreenTask::kVibration, &SettingData::VibrationPower, 900, 1, 1000},
        {OptionScreenTask::kVitality, &vitality, 17, 1, 1},
        {OptionScreenTask::kVitality, &vitality, 1, -1, 17},
        {OptionScreenTask::kVitality, &vitality, 5, 1, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "item " << c.item << " from " << c.from << " dir " << c.direction);
        ResetSettingDefaults();
        if (c.field == &soundEffect) {
            SettingData::SoundEffect = static_cast<uint8_t>(c.from);
        } else if (c.field == &vitality) {
            SettingData::Vitality = static_cast<int8_t>(c.from);
        } else if (c.field == &stickPlay) {
            SettingData::StickPlay = c.from * 0.1 + 1e-9;  // read back as c.from tenths
        } else {
            *c.field = c.from;
        }
        OptionScreenTask options;
        options.cursor = static_cast<uint8_t>(c.item);
        Hat(options, c.direction > 0 ? 9000 : 27000);
        int32_t now = *c.field;
        if (c.field == &soundEffect) now = SettingData::SoundEffect;
        if (c.field == &vitality) now = SettingData::Vitality;
        if (c.field == &stickPlay) {
            now = options.stickPlayValue;
            EXPECT_DOUBLE_EQ(SettingData::StickPlay, now * 0.1);
        }
        EXPECT_EQ(now, c.to);
        // The next press changes it again: the hat needs no re-arming.
        Hat(options, c.direction > 0 ? 9000 : 27000);
        if (c.field != &soundEffect && c.field != &stickPlay && c.field != &vitality) {
            EXPECT_NE(*c.field, c.to);
        }
    }
}

TEST_F(MenuInputTest, HiddenVitalityIsSkippedBothWaysAndShownItemIsVisited) {
    {
        OptionScreenTask options;
        options.cursor = OptionScreenTask::kVibration;
        Hat(options, 18000);
        EXPECT_EQ(options.cursor, OptionScreenTask::kExit);
        Hat(options, 0);
        EXPECT_EQ(options.cursor, OptionScreenTask::kVibration);
        Hat(options, 0);
        Hat(options, 0);
        Hat(options, 0);
        Hat(options, 0);
        Hat(options, 0);
        Hat(options, 0);
        EXPECT_EQ(options.cursor, OptionScreenTask::kBgmQuality);
        Hat(options, 0);  // up from the first item wraps to EXIT
        EXPECT_EQ(options.cursor, OptionScreenTask::kExit);
    }
    SettingData::Vitality = 9;  // not 5: the item is shown at once
    OptionScreenTask options;
    EXPECT_EQ(VitalityItemShown, 1);
    options.cursor = OptionScreenTask::kVibration;
    Hat(options, 18000);
    EXPECT_EQ(options.cursor, OptionScreenTask::kVitality);
    Hat(options, 18000);
    Hat(options, 18000);  // down from EXIT wraps to the first item
    EXPECT_EQ(options.cursor, OptionScreenTask::kBgmQuality);
}

// A stick push changes a value once; it must come back to exactly (0, 0)
// before the next change, and the side windows lie between 70 and 110
// degrees from up.
TEST_F(MenuInputTest, OptionStickSideWindowsAndRearming) {
    OptionScreenTask options;
    options.cursor = OptionScreenTask::kVibration;  // 800
    StepAt(options, 71);
    EXPECT_EQ(SettingData::VibrationPower, 900);
    StepAt(options, 90);  // still held: no change
    EXPECT_EQ(SettingData::VibrationPower, 900);
    Step(options);
    StepAt(options, -109);
    EXPECT_EQ(SettingData::VibrationPower, 800);
    Step(options);
    StepAt(options, 69);
    StepAt(options, -111);
    Step(options);
    StepAt(options, 111);
    EXPECT_EQ(SettingData::VibrationPower, 800);
}

// A BGM QUALITY outside 0..3 shows as OFF, drawn with the sample font.
TEST_F(MenuInputTest, OutOfRangeBgmQualityShowsOff) {
    const std::string data = brennic_test::SampleDataDir();
    if (data.empty()) GTEST_SKIP() << "built without the sample-data generator";
    std::error_code ec;
    std::filesystem::create_directory_symlink(data + "/data", "data", ec);
    ASSERT_FALSE(ec) << ec.message();
    LoadFonts();
    auto valuePixels = [&](int32_t quality) {
        SettingData::BgmQuality = quality;
        OptionScreenTask options;
        options.cursor = OptionScreenTask::kExit;  // no cursor bar over the row
        ClsDrawScreen();
        options.Draw();
        brennic_test::Capture shot(320, 240);
        std::vector<uint32_t> out;
        for (int y = 40; y < 48; ++y) {
            for (int x = 224; x < 272; ++x) out.push_back(shot.at(x, y));
        }
        return out;
    };
    const std::vector<uint32_t> off = valuePixels(0);
    EXPECT_NE(off, valuePixels(1));  // the value is drawn at all
    EXPECT_EQ(valuePixels(7), off);
    EXPECT_EQ(valuePixels(-2), off);
    for (int& f : FontHandles) f = 0;
}

// ------------------------------------------------------------ pad set-up

TEST_F(MenuInputTest, PadSetUpRunsItsNineStepsAndStoresMasksReferencesAndSigns) {
    OptionScreenTask options;
    options.cursor = OptionScreenTask::kGamepadSetting;
    Step(options, SettingData::StartButton);
    ASSERT_EQ(options.mode, 1);
    ASSERT_EQ(options.setupStep, 1);
    Step(options);

    // 1: a button with the stick pushed past 399 does not count; the
    // direction bits alone never count.
    Step(options, 0x40, 400, 0);
    Step(options);
    Step(options, 0x1);
    Step(options);
    EXPECT_EQ(options.setupStep, 1);
    Step(options, 0x40, 399, -399);
    EXPECT_EQ(options.setupStep, 2);
    EXPECT_EQ(options.stickReleased, 1);
    Step(options);

    // 2: the left stick's up, here a pad whose up reads as +y.
    Step(options, 0, 0, 801);
    EXPECT_EQ(options.setupStep, 3);
    EXPECT_EQ(StickUpReference[0], 0);
    EXPECT_EQ(StickUpReference[1], 1000);
    // 3: a push still held from step 2 does not count; after a rest within
    // 800 a push to the right, counter-clockwise from that up, stores -1.
    Step(options, 0, 1000, 1000);
    EXPECT_EQ(options.setupStep, 3);
    Step(options, 0, 800, -800);
    Step(options, 0, 1000, 0);
    EXPECT_EQ(options.setupStep, 4);
    EXPECT_EQ(StickSign[0], -1);

    // 4 and 5: the right stick, up read as -x, then clockwise.
    auto right = [&](int32_t rx, int32_t ry) {
        StickState[2] = rx;
        StickState[3] = ry;
        Step(options);
    };
    right(0, 0);
    right(-900, 0);
    EXPECT_EQ(options.setupStep, 5);
    EXPECT_EQ(StickUpReference[2], -1000);
    EXPECT_EQ(StickUpReference[3], 0);
    right(0, 0);
    right(0, -900);  // from -x a turn to -y is clockwise
    EXPECT_EQ(options.setupStep, 6);
    EXPECT_EQ(StickSign[1], 1);
    right(0, 0);

    // 6 to 8: one button each, never two at once nor one already chosen.
    Step(options, 0x30);
    Step(options);
    EXPECT_EQ(options.setupStep, 6);
    Step(options, 0x40);
    EXPECT_EQ(options.setupStep, 7);
    EXPECT_EQ(SettingData::MoveLeftButton, 0x40);
    Step(options);
    Step(options, 0x40);
    Step(options);
    EXPECT_EQ(options.setupStep, 7);
    Step(options, 0x100);
    EXPECT_EQ(options.setupStep, 8);
    EXPECT_EQ(SettingData::MoveRightButton, 0x100);
    Step(options);
    Step(options, 0x40);
    Step(options);
    Step(options, 0x100);
    Step(options);
    EXPECT_EQ(options.setupStep, 8);
    Step(options, 0x20);
    EXPECT_EQ(options.setupStep, 9);
    EXPECT_EQ(SettingData::StartButton, 0x20);
    Step(options);

    // 9: any press ends the set-up; nothing is written before EXIT.
    Step(options, 0x400);
    EXPECT_EQ(options.mode, 0);
    EXPECT_EQ(options.setupStep, 1);
    EXPECT_FALSE(std::filesystem::exists("setting.dat"));

    // The menu now reads the stick through the new reference and sign:
    // the stick's +y is up, so -y is down.
    Step(options);
    Step(options, 0, 0, -1000);
    EXPECT_EQ(options.cursor, OptionScreenTask::kStickPlay);
    // EXIT with the new START button writes what the set-up chose.
    options.cursor = OptionScreenTask::kExit;
    Step(options);
    Step(options, 0x20);
    EXPECT_TRUE(options.dead);
    const std::vector<uint8_t> file = brennic_test::ReadBytes("setting.dat");
    ASSERT_EQ(file.size(), 70u);
    auto i32 = [&](size_t at) {
        return static_cast<int32_t>(file[at] | file[at + 1] << 8 | file[at + 2] << 16 |
                                    static_cast<uint32_t>(file[at + 3]) << 24);
    };
    EXPECT_EQ(i32(27), 0);
    EXPECT_EQ(i32(31), 1000);
    EXPECT_EQ(i32(35), -1000);
    EXPECT_EQ(i32(39), 0);
    EXPECT_EQ(static_cast<int8_t>(file[43]), -1);
    EXPECT_EQ(static_cast<int8_t>(file[44]), 1);
    EXPECT_EQ(i32(45), 0x40);
    EXPECT_EQ(i32(49), 0x100);
    EXPECT_EQ(i32(53), 0x20);
}

// Each stick step stores the nearest of the four directions as up.
TEST_F(MenuInputTest, PadSetUpStoresTheUpReferenceOfEachDirection) {
    struct Case {
        int32_t sx, sy;
        int32_t refX, refY;
    };
    const Case cases[] = {
        {0, -801, 0, -1000}, {801, 0, 1000, 0},     {0, 801, 0, 1000},
        {-801, 0, -1000, 0}, {900, -900, 0, -1000},  // y is tested first
        {900, 900, 1000, 0},                         // then x to the right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sx << "," << c.sy);
        OptionScreenTask options;
        options.mode = 1;
        options.setupStep = 2;
        options.stickReleased = 1;
        Step(options, 0, c.sx, c.sy);
        EXPECT_EQ(options.setupStep, 3);
        EXPECT_EQ(StickUpReference[0], c.refX);
        EXPECT_EQ(StickUpReference[1], c.refY);
    }
}

// ------------------------------------------------------------ help lines

// Every help line stays inside the help window (x 16 to 304): drawn from a
// glyph sheet whose every cell is solid white, no white reaches x 300.
TEST_F(MenuInputTest, EveryHelpLineFitsInsideItsWindow) {
    const int sheet = MakeGraph(160, 240);
    ASSERT_GT(sheet, 0);
    ASSERT_EQ(SetDrawScreen(sheet), 0);
    DrawBox(0, 0, 160, 240, GetColor(255, 255, 255), 1);
    SetDrawScreen(KIT_SCREEN_BACK);

    struct Screen {
        int mode, value;
    };
    std::vector<Screen> screens;
    for (int item = 0; item < 9; ++item) screens.push_back({0, item});
    for (int step = 1; step <= 9; ++step) screens.push_back({1, step});
    for (const Screen& s : screens) {
        SCOPED_TRACE(::testing::Message() << (s.mode == 0 ? "item " : "step ") << s.value);
        OptionScreenTask options;
        DeleteGraph(options.graph);
        options.graph = sheet;
        options.mode = static_cast<uint8_t>(s.mode);
        if (s.mode == 0)
            options.cursor = static_cast<uint8_t>(s.value);
        else
            options.setupStep = static_cast<uint8_t>(s.value);
        ClsDrawScreen();
        options.Draw();
        options.graph = 0;  // the sheet is drawn again for the next screen
        brennic_test::Capture shot(320, 240);
        ASSERT_TRUE(shot.ok());
        EXPECT_EQ(shot.at(20, 190), 0xFFFFFFu);  // a first line is drawn
        int widest = 0;
        for (int y = 190; y < 229; ++y) {
            for (int x = 20; x < 320; ++x) {
                if (shot.at(x, y) == 0xFFFFFFu && x + 1 > widest) widest = x + 1;
            }
        }
        EXPECT_LE(widest, 300) << "ink ends at x " << widest;
        EXPECT_EQ(shot.at(303, 200), 0xF7F7F7u);  // the window's right edge
    }
    DeleteGraph(sheet);
}

}  // namespace

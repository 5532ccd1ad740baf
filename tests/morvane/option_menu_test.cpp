// The option menu driven by scripted keys on a headless kit.
#include "menus/Menus.h"
#include "menus/OptionMenu.h"
#include "music_scene_fixture.h"

using namespace morvane;
using morvane_test::SceneTest;
using morvane_test::SessionOptions;

namespace {

// Key presses two frames long, four frames apart, starting at frame 2;
// "ESCAPE" is held to the end.
std::string Presses(const std::vector<std::string>& keys) {
    // For DOWN then ESCAPE the script is DOWN down at frame 2 and up at 4, then ESCAPE down at 6
    // and never up.
    std::string script;
    long long f = 2;
    for (const std::string& k : keys) {
        script += std::to_string(f) + " key " + k + " down\n";
        if (k != "ESCAPE") script += std::to_string(f + 2) + " key " + k + " up\n";
        f += 4;
    }
    return script;
}

class OptionMenuTest : public SceneTest {
protected:
    // pads defaults to 0, so no pad is attached; frameLimit 400 ends a session the menu never
    // leaves, and frame_ records the frame the menu returned in.
    int Run(const std::string& script, int pads = 0) {
        SessionOptions s;
        s.script = script;
        s.pads = pads;
        s.frameLimit = 400;
        Start(s);
        const int result = RunOptionMenu();
        frame_ = KitCurrentFrame();
        Finish();
        return result;
    }
    long long frame_ = -1;
};

TEST_F(OptionMenuTest, EntriesChangeTheSettingsAndTheCursorWraps) {
    struct Case {
        const char* name;
        void (*before)(Settings&);
        std::vector<std::string> keys;
        void (*check)(const Settings&);
    };
    // The cursor starts on DIFFICULTY: RIGHT toggles NORMAL and HARD, LEFT from NORMAL gives HARD,
    // and from VERY HARD RIGHT gives NORMAL and LEFT gives HARD; two DOWNs reach the frame skip,
    // where RIGHT makes 30 and LEFT brings back 60.
    const Case cases[] = {
        {"difficulty toggles NORMAL and HARD",
         [](Settings&) {},
         {"RIGHT", "RIGHT", "RIGHT"},
         [](const Settings& s) { EXPECT_EQ(s.difficulty, 1); }},
        {"left from NORMAL is HARD",
         [](Settings&) {},
         {"LEFT"},
         [](const Settings& s) { EXPECT_EQ(s.difficulty, 1); }},
        {"right from VERY HARD is NORMAL",
         [](Settings& s) { s.difficulty = 2; },
         {"RIGHT"},
         [](const Settings& s) { EXPECT_EQ(s.difficulty, 0); }},
        {"left from VERY HARD is HARD",
         [](Settings& s) { s.difficulty = 2; },
         {"LEFT"},
         [](const Settings& s) { EXPECT_EQ(s.difficulty, 1); }},
        {"frame skip",
         [](Settings&) {},
         {"DOWN", "DOWN", "RIGHT"},
         [](const Settings& s) { EXPECT_EQ(s.frameSkip, 30); }},
        {"frame skip back",
         [](Settings&) {},
         {"DOWN", "DOWN", "RIGHT", "LEFT"},
         [](const Settings& s) { EXPECT_EQ(s.frameSkip, 60); }},
        {"sound effect",
         [](Settings&) {},
         {"DOWN", "DOWN", "DOWN", "LEFT"},
         [](const Settings& s) {
             EXPECT_EQ(s.soundEffect, 0);
             EXPECT_EQ(s.music, 1);
         }},
        {"music, reached upwards through OK(SAVE) and DEFAULT",
         [](Settings& s) { s.music = 0; },
         {"UP", "UP", "UP", "UP", "RIGHT"},
         [](const Settings& s) {
             EXPECT_EQ(s.music, 1);
             EXPECT_EQ(s.soundEffect, 1);
         }},
        {"screen size stays local when leaving by Esc",
         [](Settings&) {},
         {"DOWN", "RIGHT"},
         [](const Settings& s) { EXPECT_EQ(s.screenSize, 1); }},
        // The first frame processes every entry with its input.
        {"a press in the first frame reaches every value",
         [](Settings&) {},
         {},
         [](const Settings& s) {
             EXPECT_EQ(s.difficulty, 1);
             EXPECT_EQ(s.frameSkip, 30);
             EXPECT_EQ(s.soundEffect, 0);
             EXPECT_EQ(s.music, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ResetWorld restores the settings that the previous case changed.
        ResetWorld();
        c.before(GameSettings);
        std::vector<std::string> keys = c.keys;
        keys.push_back("ESCAPE");
        std::string script = Presses(keys);
        // With no keys, RIGHT is held from frame 0 and never released, so it is already down in
        // the first frame.
        if (c.keys.empty()) script = "0 key RIGHT down\n" + script;
        // Every case ends on the held ESCAPE, which returns -1.
        EXPECT_EQ(Run(script), -1);  // Esc
        c.check(GameSettings);
        EXPECT_NE(::access("setting.dat", F_OK), 0);  // nothing saved without OK(SAVE)
    }
}

TEST_F(OptionMenuTest, OkSaveAppliesTheScreenSizeAndWritesTheFile) {
    GameSettings.jumpMask = 0x1000;  // masks are saved too
    // SCREEN SIZE 1 -> 0, then up twice: DIFFICULTY, then OK(SAVE).
    EXPECT_EQ(Run(Presses({"DOWN", "LEFT", "UP", "UP", "Z"})), kOptionBackToTitle);
    EXPECT_EQ(GameSettings.screenSize, 0);
    const std::vector<uint8_t> file = morvane_test::ReadBytes("setting.dat");
    // The file is 27 bytes, exactly what EncodeSettings makes of the final settings.
    ASSERT_EQ(file.size(), 27u);
    uint8_t expected[kSettingsFileSize];
    EncodeSettings(GameSettings, expected);
    EXPECT_EQ(file, std::vector<uint8_t>(expected, expected + kSettingsFileSize));
    EXPECT_EQ(file[4], 0);
    // jumpMask 0x1000 shows up as 0x00 then 0x10 at bytes 7 and 8, low byte first.
    EXPECT_EQ(file[7], 0x00);
    EXPECT_EQ(file[8], 0x10);
    // The mode was applied while the kit runs: window scale 1, sheet reloaded.
    EXPECT_EQ(Calls("SetWindowSizeExtendRate 1").size(), 1u) << log_;
    EXPECT_EQ(Calls("LoadGraph graphics\\graphics.PNG").size(), 1u) << log_;
    // The new graph mode is set before the settings file is written.
    EXPECT_LT(log_.find("SetGraphMode"), log_.find("WriteFile setting.dat"));
}

TEST_F(OptionMenuTest, DefaultRestoresValuesButNotMasksAndStaysOnDefault) {
    GameSettings.difficulty = 1;
    GameSettings.frameSkip = 30;
    GameSettings.soundEffect = 0;
    GameSettings.music = 0;
    GameSettings.startHp = 3;
    GameSettings.startWeapon = 5;
    GameSettings.screenSize = 2;
    GameSettings.attackMask = 0x100;
    GameSettings.pauseMask = 0x200;
    // Down from GAMEPAD SETTING lands on DEFAULT; after it, one down is
    // OK(SAVE). ATTACK is the pad's button 4 here, so confirm with it.
    std::string script = Presses({"DOWN", "DOWN", "DOWN", "DOWN", "DOWN", "DOWN"});
    // Button 4 on pad 1 at frame 26 confirms DEFAULT, DOWN at 30 moves to OK(SAVE), and button 4
    // at 34 saves.
    script +=
        "26 button 1 4 down\n28 button 1 4 up\n30 key DOWN down\n32 key DOWN up\n"
        "34 button 1 4 down\n36 button 1 4 up\n";
    EXPECT_EQ(Run(script, 1), kOptionBackToTitle);
    // DEFAULT gives difficulty 0, frame skip 60, both sounds on, start hp 15, start weapon 1 and
    // screen size 1, while the attack and pause masks keep their values.
    EXPECT_EQ(GameSettings.difficulty, 0);
    EXPECT_EQ(GameSettings.frameSkip, 60);
    EXPECT_EQ(GameSettings.soundEffect, 1);
    EXPECT_EQ(GameSettings.music, 1);
    EXPECT_EQ(GameSettings.startHp, 15);
    EXPECT_EQ(GameSettings.startWeapon, 1);
    EXPECT_EQ(GameSettings.screenSize, 1);
    EXPECT_EQ(GameSettings.attackMask, 0x100u);
    EXPECT_EQ(GameSettings.pauseMask, 0x200u);
    // Byte 5 of the saved file holds the restored start hp.
    EXPECT_EQ(morvane_test::ReadBytes("setting.dat")[5], 15);
}

TEST_F(OptionMenuTest, GamepadSettingStoresTheScreenSizeAndNeedsAPad) {
    // SCREEN SIZE 1 -> 2, then down to GAMEPAD SETTING and confirm.
    const std::vector<std::string> keys = {"DOWN", "RIGHT", "DOWN", "DOWN",
                                           "DOWN", "DOWN",  "SPACE"};
    // SPACE on GAMEPAD SETTING with one pad returns kOptionOpenPadSetting.
    EXPECT_EQ(Run(Presses(keys), 1), kOptionOpenPadSetting);
    EXPECT_EQ(GameSettings.screenSize, 2);  // stored, not applied
    EXPECT_TRUE(Calls("SetGraphMode").empty()) << log_;
    EXPECT_TRUE(Calls("WriteFile").empty()) << log_;

    // Without a pad the menu stays (up from DEFAULT reaches GAMEPAD SETTING).
    ResetWorld();
    // Six DOWNs reach DEFAULT by frame 22, UP goes back to GAMEPAD SETTING, Z comes at frame 30
    // and ESCAPE at 34.
    std::vector<std::string> noPad = {"DOWN", "DOWN", "DOWN", "DOWN",  "DOWN",
                                      "DOWN", "UP",   "Z",    "ESCAPE"};
    EXPECT_EQ(Run(Presses(noPad), 0), -1);
    // The return came after frame 30, so the Z press on GAMEPAD SETTING did not leave the menu;
    // ESCAPE did.
    EXPECT_GT(frame_, 30);
}

TEST_F(OptionMenuTest, GamepadSettingIgnoresAPressRightAfterDefault) {
    // ATTACK on DEFAULT restarts the frame count; in the next frame UP and a
    // new PAUSE reach GAMEPAD SETTING too early to open it.
    std::string script = Presses({"DOWN", "DOWN", "DOWN", "DOWN", "DOWN", "DOWN"});
    // Frame 26 presses Z on DEFAULT, frame 27 adds UP and SPACE, and ESCAPE at 30 ends the menu,
    // so -1 shows the pad setting never opened.
    script += "26 key Z down\n27 key UP down\n27 key SPACE down\n30 key ESCAPE down\n";
    EXPECT_EQ(Run(script, 1), -1);
}

TEST_F(OptionMenuTest, MenuPictureShowsLabelsValuesAndTheMissingPad) {
    ASSERT_TRUE(MakeSampleData());
    SessionOptions s;
    // Five DOWNs reach GAMEPAD SETTING by frame 18 and Z comes at 22; pads stays at -1 and the
    // script uses no pad buttons.
    s.script = Presses({"DOWN", "DOWN", "DOWN", "DOWN", "DOWN", "Z", "ESCAPE"});
    s.frameLimit = 400;
    // Frame 20 is before the Z press and frame 24 after it.
    s.shotAt = {20, 24};
    Start(s);
    // The sheet is loaded only after Start, once the kit runs.
    spriteSheet = LoadGraph(kSpriteSheetPath, 0);
    EXPECT_EQ(RunOptionMenu(), -1);
    Finish();
    const morvane_test::Picture before = morvane_test::ReadPicture(ShotPath(20));
    const morvane_test::Picture after = morvane_test::ReadPicture(ShotPath(24));
    ASSERT_FALSE(before.Empty());
    ASSERT_FALSE(after.Empty());
    // Counts non-black pixels in a box, with alpha ignored.
    auto inked = [](const morvane_test::Picture& p, int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) n += p.At(x, y) != 0;
        return n;
    };
    EXPECT_GT(inked(before, 40, 48, 190, 56), 0);     // DIFFICULTY label
    EXPECT_GT(inked(before, 190, 48, 280, 56), 0);    // its value
    EXPECT_GT(inked(before, 190, 112, 280, 120), 0);  // MUSIC's value
    // Before Z the pad message row is still blank.
    EXPECT_EQ(inked(before, 60, 144, 230, 152), 0);
    EXPECT_GT(inked(after, 60, 144, 230, 152), 0);  // GAMEPAD NOT FOUND
    EXPECT_GT(inked(after, 27, 125, 35, 136), 0);   // arrow on GAMEPAD SETTING
    // After Z no arrow is left on the DIFFICULTY row.
    EXPECT_EQ(inked(after, 27, 45, 35, 56), 0);
}

}  // namespace

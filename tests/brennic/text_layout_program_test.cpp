// Every text of the game where it lands (brennic-headless --log-text on the
// sample data): the opening's story, the title, the option menu with each
// item's help and the whole game pad set-up, the stage start and the pause.
// No two texts may overlap, none may leave the screen, the help lines stay
// inside the help window, and no opaque art drawn later may cover part of a
// text. (The recorded playthroughs' texts: replay/recorded_texts_test.cpp.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_run.h"
#include "test_files.h"
#include "text_layout.h"

namespace {

#if defined(BRENNIC_HEADLESS) && defined(BRENNIC_DATA_GENERATOR)

const std::string kPlaythroughs = std::string(TEST_SOURCE_DIR) + "/../playthroughs/";

// The option screen's help window outline, (16, 184) to (304, 232): its
// lines keep inside the outline's pixels, on both of its pages.
const std::vector<test_common::TextFrame> kHelpWindow = {
    {"the help window", "OPTION MENU", {16, 184, 304, 232}, {17, 185, 303, 231}},
    {"the help window", "GAMEPAD SETTING", {16, 184, 304, 232}, {17, 185, 303, 231}},
};

// Pad 1: a button pressed for one frame, the hat pushed for one frame, a
// stick held for 20 frames.
struct Script {
    std::string text;
    void Press(long long f, int button) {
        text += std::to_string(f) + " button 1 " + std::to_string(button) + " down\n" +
                std::to_string(f + 1) + " button 1 " + std::to_string(button) + " up\n";
    }
    void Hat(long long f, int value) {
        text += std::to_string(f) + " hat 1 " + std::to_string(value) + "\n" +
                std::to_string(f + 1) + " hat 1 -1\n";
    }
    void Stick(long long f, const char* axis, int value) {
        text += std::to_string(f) + " axis 1 " + axis + " " + std::to_string(value) + "\n" +
                std::to_string(f + 20) + " axis 1 " + axis + " 0\n";
    }
};

TEST(TextLayoutProgram, OpeningTitleOptionsSetUpStageStartAndPause) {
    // The opening runs to its end (the title comes at frame 3157); then, 40
    // frames apart: OPTIONS, each of the nine items down to EXIT, back up
    // to GAMEPAD SETTING and through its nine steps, down to EXIT, GAME
    // START, and the pause in stage 1. VITALITY 17 shows its item.
    Script s;
    long long t = 3180;
    s.Press(t, 0);  // the title's fly-in
    t = 3240;
    s.Hat(t, 18000);
    s.Press(t + 20, 0);
    t += 60;
    for (int i = 0; i < 8; ++i, t += 40) s.Hat(t, 18000);
    for (int i = 0; i < 4; ++i, t += 40) s.Hat(t, 0);
    s.Press(t, 0);
    t += 40;
    s.Press(t, 1);  // step 1: a button
    t += 40;
    // Steps 2 to 5: the left stick up and right, then the right stick.
    const struct {
        const char* axis;
        int value;
    } sticks[] = {{"y", -1000}, {"x", 1000}, {"rz", -1000}, {"z", 1000}};
    for (const auto& stick : sticks) {
        s.Stick(t, stick.axis, stick.value);
        t += 50;
    }
    for (int button : {6, 7, 0, 1}) {  // steps 6 to 9: left, right, START, done
        s.Press(t, button);
        t += 40;
    }
    for (int i = 0; i < 4; ++i, t += 40) s.Hat(t, 18000);
    s.Press(t, 0);  // EXIT
    t += 60;
    s.Hat(t, 0);
    s.Press(t + 20, 0);  // GAME START
    t += 340;
    s.Press(t, 0);  // pause
    s.Press(t + 80, 0);
    const long long frames = t + 120;

    const test_common::TempDir work("brennic_texts");
    const std::string log =
        test_common::RunWithTextLog(BRENNIC_HEADLESS, BRENNIC_DATA_GENERATOR, work.path(), s.text,
                                    frames, "", kPlaythroughs + "brennic.setting.dat");
    test_common::ExpectTextsShown(
        log,
        {"LONG AGO THE SKY CITY", "YOU AND THE SKY CITY.", "GAME START", "HIGH SCORE",
         "SOUND QUALITY OF THE MUSIC.", "SOUND EFFECTS ON OR OFF.", "FIXED KEEPS A 640*480 MODE.",
         "ON A SLOW MACHINE.", "STICKS AND BUTTONS.", "BEFORE THEY COUNT.",
         "STRENGTH OF THE VIBRATION.", "IS RECORDED.", "SAVE THE SETTINGS AND LEAVE.",
         "PRESS A BUTTON OF YOUR PAD.", "LEAN RIGHT ANALOG-STICK RIGHT", "THE BUTTON THAT PAUSES.",
         "PRESS ANY BUTTON TO FINISH", "THE PAD IS SET UP.", "PAUSE"});
    const auto faults = test_common::TextLayoutFaults(test_common::ReadTextDraws(log), kHelpWindow);
    EXPECT_TRUE(faults.empty()) << test_common::FaultLines(faults);
}

#endif

}  // namespace

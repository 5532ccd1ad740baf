// Every text of the game where it lands (morvane-headless --log-text on the
// sample data): the title, the option menu, the game pad setting with a
// pad, the head-up display and the pause; then the recorded playthrough
// through the six bosses, the ending and into the second round. No two
// texts may overlap, none may leave the screen, and no opaque art drawn
// later may cover part of a text (a room's slide that draws its tiles over
// the whole last picture hides it, and is no fault).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_run.h"
#include "test_files.h"
#include "text_layout.h"

namespace {

#if defined(MORVANE_HEADLESS) && defined(MORVANE_DATA_GENERATOR)

// OPTION, a value changed, down to GAMEPAD SETTING and its five buttons
// (X attacks from then on), FINISH, up to OK(SAVE), GAME START, and the
// pause for 80 frames in the first room.
const char* const kMenus =
    "30 key DOWN down\n31 key DOWN up\n40 key Z down\n41 key Z up\n"
    "70 key RIGHT down\n71 key RIGHT up\n"
    "100 key DOWN down\n101 key DOWN up\n130 key DOWN down\n131 key DOWN up\n"
    "160 key DOWN down\n161 key DOWN up\n190 key DOWN down\n191 key DOWN up\n"
    "220 key DOWN down\n221 key DOWN up\n260 key Z down\n261 key Z up\n"
    "300 button 1 X down\n301 button 1 X up\n330 button 1 A down\n331 button 1 A up\n"
    "360 button 1 LB down\n361 button 1 LB up\n390 button 1 RB down\n391 button 1 RB up\n"
    "420 button 1 START down\n421 button 1 START up\n480 button 1 X down\n481 button 1 X up\n"
    "550 key UP down\n551 key UP up\n580 button 1 X down\n581 button 1 X up\n"
    "640 button 1 X down\n641 button 1 X up\n"
    "960 button 1 START down\n961 button 1 START up\n1040 button 1 START down\n"
    "1041 button 1 START up\n";

// Runs the script on fresh sample data (with `setting` as setting.dat
// unless empty): it must reach each text of `shows`, and the layout hold.
void CheckRun(const std::string& script, const std::string& options, const std::string& setting,
              const std::vector<const char*>& shows) {
    const test_common::TempDir work("morvane_texts");
    const std::string log =
        test_common::RunWithTextLog(MORVANE_HEADLESS, MORVANE_DATA_GENERATOR, work.path(), script,
                                    test_common::LastScriptFrame(script) + 60, options, setting);
    test_common::ExpectTextsShown(log, shows);
    const auto faults = test_common::TextLayoutFaults(test_common::ReadTextDraws(log));
    EXPECT_TRUE(faults.empty()) << test_common::FaultLines(faults);
}

TEST(TextLayoutProgram, TitleOptionsPadSettingHudAndPause) {
    CheckRun(kMenus, "--pads 1", "",
             {"GAME START", "-OPTION MENU-", "OK(SAVE)", "-GAME PAD SETTING-", "PRESS PAUSE BUTTON",
              "FINISH", "SCORE", "-PAUSE-"});
}

TEST(TextLayoutProgram, RecordedPlaythrough) {
    if (test_common::kSanitizedBuild)
        GTEST_SKIP() << "the whole playthrough replays in the Release suite (too slow here)";
    const std::string dir = std::string(TEST_SOURCE_DIR) + "/../playthroughs/";
    const std::string recorded = test_common::ReadText(dir + "morvane.txt");
    ASSERT_FALSE(recorded.empty());
    CheckRun(recorded, "", dir + "morvane.setting.dat",
             {"BOSS", "CONGRATULATIONS.", "YOU FULFILED YOUR MISSION.", "ROLE IN THIS STORY."});
}

#endif

}  // namespace

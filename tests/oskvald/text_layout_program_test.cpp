// Every text of the game where it lands (oskvald-headless --log-text on the
// sample data): the title, the lives count beside its LIFE box, the pause,
// and the recorded playthrough to the stage clear. No two texts may
// overlap, none may leave the screen, and no opaque art drawn later may
// cover part of a text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_run.h"
#include "test_files.h"
#include "text_layout.h"

namespace {

#if defined(OSKVALD_HEADLESS) && defined(OSKVALD_DATA_GENERATOR)

TEST(TextLayoutProgram, TitlePlayPauseAndThePlaythroughToTheStageClear) {
    const std::string recorded =
        test_common::ReadText(std::string(TEST_SOURCE_DIR) + "/../playthroughs/oskvald.txt");
    ASSERT_FALSE(recorded.empty());
    const struct {
        const char* name;
        std::string script;
        std::vector<const char*> shows;  // texts the run must reach
    } runs[] = {
        // SPACE starts, a walk, SPACE pauses for 80 frames and resumes.
        {"pause",
         "1 key SPACE down\n3 key SPACE up\n60 key RIGHT down\n120 key RIGHT up\n"
         "150 key SPACE down\n152 key SPACE up\n230 key SPACE down\n232 key SPACE up\n",
         {"PRESS SPACE TO START", "*", "3", "PAUSE"}},
        {"playthrough", recorded, {"*", "STAGE CLEAR!"}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        const test_common::TempDir work("oskvald_texts");
        const std::string log =
            test_common::RunWithTextLog(OSKVALD_HEADLESS, OSKVALD_DATA_GENERATOR, work.path(),
                                        run.script, test_common::LastScriptFrame(run.script) + 60);
        test_common::ExpectTextsShown(log, run.shows);
        const auto faults = test_common::TextLayoutFaults(test_common::ReadTextDraws(log));
        EXPECT_TRUE(faults.empty()) << test_common::FaultLines(faults);
    }
}

#endif

}  // namespace

// The whole program with a FIFO (a named pipe no one writes to) in place of
// setting.dat: the file is named on stderr once as not a regular file, the
// defaults apply and the run goes on to its last frame instead of waiting
// for a writer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "edited_data_run.h"

namespace {

#if defined(MORVANE_HEADLESS) && defined(MORVANE_DATA_GENERATOR)

constexpr int kFrames = 120;

TEST(UnreadableSettings, FifoIsNamedOnceAndNeverWaitedOn) {
    test_common::SampleDataCopies copies(MORVANE_DATA_GENERATOR, "morvane_unreadable");
    ASSERT_TRUE(copies.Made());
    const test_common::EditedRun run = copies.Run(
        MORVANE_HEADLESS, "fifo_setting",
        [](const std::filesystem::path& data) {
            ASSERT_TRUE(test_common::ReplaceWithFifo((data / "setting.dat").string()));
        },
        "", kFrames, /*timeLimitSeconds=*/120);
    test_common::ExpectCleanRunToTheEnd(run, kFrames);
    EXPECT_EQ(run.err, "morvane-headless: cannot load setting.dat: it is not a regular file\n");
    // The title came up.
    EXPECT_NE(run.log.find("\n0 LoadGraph graphics\\title.png\n"), std::string::npos);
}

#endif

}  // namespace

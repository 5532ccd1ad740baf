// The whole program with a FIFO (a named pipe no one writes to) in place of
// the first area: the area is named on stderr once as not a regular file,
// and the run goes on to its last frame instead of waiting for a writer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "edited_data_run.h"

namespace {

#if defined(OSKVALD_HEADLESS) && defined(OSKVALD_DATA_GENERATOR)

// Start (the first area is opened in frame 96), then walk right.
constexpr const char* kStartAndWalk =
    "10 key SPACE down\n11 key SPACE up\n120 key RIGHT down\n200 key RIGHT up\n";
constexpr int kFrames = 300;

TEST(UnreadableArea, FifoIsNamedOnceAndNeverWaitedOn) {
    test_common::SampleDataCopies copies(OSKVALD_DATA_GENERATOR, "oskvald_unreadable");
    ASSERT_TRUE(copies.Made());
    const test_common::EditedRun run = copies.Run(
        OSKVALD_HEADLESS, "fifo_area",
        [](const std::filesystem::path& data) {
            ASSERT_TRUE(test_common::ReplaceWithFifo((data / "data/map/map1_1.dat").string()));
        },
        kStartAndWalk, kFrames, /*timeLimitSeconds=*/120);
    test_common::ExpectCleanRunToTheEnd(run, kFrames);
    EXPECT_EQ(run.err,
              "oskvald-headless: cannot load ./data/map/map1_1.dat: it is not a regular file\n");
    EXPECT_NE(run.log.find("\n96 FileOpenRead ./data/map/map1_1.dat failed\n"), std::string::npos);
}

#endif

}  // namespace

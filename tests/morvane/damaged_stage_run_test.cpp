// Damaged stage files: what the reader finds wrong, and the whole program
// (morvane-headless) playing a copy of the sample data whose first stage
// is damaged. The game names the file and the problem on stderr once, plays
// on as with any short file (the fields it does not reach keep their
// values), and (in the sanitizer build) shows no undefined behaviour.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "edited_data_run.h"
#include "morvane_fixture.h"
#include "stage/StageFile.h"
#include "stage/TileMap.h"

using morvane_test::StageBytes;
using test_common::Count;
using test_common::ReadText;

namespace {

using Bytes = test_common::FileBytes;

// A 3 x 2 map, its extra byte, spawn count 2 and three entries.
StageBytes SoundStage() {
    StageBytes s;
    s.u8(3).u8(2).u8(4).i16(0).i16(0).i16(16).i16(128);
    for (int t = 0; t < 7; ++t) s.u8(20);
    s.u8(2);
    for (int i = 0; i < 3; ++i) s.entry(30, 10 * i, 0, 10 * i + 16, 16);
    return s;
}

TEST(StageFileCheck, NamesWhatIsWrong) {
    struct Case {
        std::string what;
        std::function<void(Bytes&)> change;
        std::string problem;
    };
    const Case cases[] = {
        {"sound", [](Bytes&) {}, ""},
        {"header cut", [](Bytes& b) { b.resize(7); }, "it ends in the header (7 of 11 bytes)"},
        {"tiles cut", [](Bytes& b) { b.resize(13); }, "it ends in the 3 x 2 tiles (2 of 7 bytes)"},
        {"no count", [](Bytes& b) { b.resize(18); }, "it ends before the spawn count"},
        {"entry cut", [](Bytes& b) { b.resize(b.size() - 1); }, "it ends in spawn entry 3 of 3"},
        {"trailing", [](Bytes& b) { b.push_back(0); },
         "it holds 1 bytes after its last spawn entry"},
        {"restart stage", [](Bytes& b) { b[2] = 49; },
         "the restart stage 49 is not a stage (0..48)"},
        {"restart view", [](Bytes& b) { b[3] = 16; },
         "the restart view 16, 0 is outside the 3 x 2 map (0..0, 0..0)"},
        {"count 0", [](Bytes& b) { b[18] = 0; }, "the spawn count 0 is outside 1..29"},
        {"count 30", [](Bytes& b) { b[18] = 30; }, "the spawn count 30 is outside 1..29"},
    };
    for (const Case& c : cases) {
        Bytes b = SoundStage().b;
        c.change(b);
        EXPECT_EQ(morvane::CheckStageFile(b.data(), b.size()), c.problem) << c.what;
    }
}

TEST(StageFileCheck, RestartStagePastTheLastRestartsInThisStage) {
    using namespace morvane;
    Bytes b = SoundStage().b;
    b[2] = 200;
    currentStage = 9;
    restartStage = 3;
    ApplyStageFile(b.data(), b.size(), 2);
    EXPECT_EQ(restartStage, 9);
    b[2] = 48;
    ApplyStageFile(b.data(), b.size(), 2);
    EXPECT_EQ(restartStage, 48);
}

#if defined(MORVANE_HEADLESS) && defined(MORVANE_DATA_GENERATOR)

// GAME START on the title, then walk right and jump.
constexpr const char* kWalk =
    "0 key Z down\n1 key Z up\n"
    "150 key RIGHT down\n300 key X down\n310 key X up\n"
    "400 key RIGHT up\n";
constexpr int kFrames = 600;

class DamagedStage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        copies_ = new test_common::SampleDataCopies(MORVANE_DATA_GENERATOR, "morvane_damaged");
    }
    static void TearDownTestSuite() {
        delete copies_;
        copies_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(copies_->Made()); }
    static test_common::SampleDataCopies* copies_;
};
test_common::SampleDataCopies* DamagedStage::copies_ = nullptr;

TEST_F(DamagedStage, SampleStagesAreSound) {
    int stages = 0;
    for (int stage = 0; stage <= morvane::kLastStage; ++stage) {
        const std::string text = ReadText(
            (copies_->Sample() / "data" / ("data" + std::to_string(stage) + ".dat")).string());
        if (text.empty()) continue;
        const Bytes b(text.begin(), text.end());
        EXPECT_EQ(morvane::CheckStageFile(b.data(), b.size()), "") << "stage " << stage;
        ++stages;
    }
    EXPECT_GE(stages, 40);
}

TEST_F(DamagedStage, IsNamedOnceWithTheReasonAndPlaysOn) {
    struct Case {
        std::string name;
        std::function<void(Bytes&)> change;
        std::string reason;  // after "data/data0.dat is damaged: "
    };
    const Case cases[] = {
        {"cut_to_20", [](Bytes& b) { b.resize(20); },
         "it ends in the 40 x 15 tiles (9 of 601 bytes)"},
        // Garbled: no such restart stage, and a spawn count past the list.
        {"garbled",
         [](Bytes& b) {
             b[2] = 0xff;
             b[11 + 40 * 15 + 1] = 0xff;
         },
         "the restart stage 255 is not a stage (0..48)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test_common::EditedRun r =
            copies_->Play(MORVANE_HEADLESS, c.name, "data/data0.dat", c.change, kWalk, kFrames);
        test_common::ExpectCleanRunToTheEnd(r, kFrames);
        EXPECT_EQ(Count(r.err, " is damaged: "), 1) << r.err;
        EXPECT_NE(r.err.find("data/data0.dat is damaged: " + c.reason), std::string::npos) << r.err;
    }
}

#endif

}  // namespace

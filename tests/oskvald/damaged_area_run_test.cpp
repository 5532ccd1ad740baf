// Damaged area files on the whole program: oskvald-headless plays a copy of
// the sample data whose first area holds values the game cannot use. The
// game names the file and the problem on stderr once, with every byte from
// the file printable, plays on, and (in the sanitizer build) shows no
// undefined behaviour where the values are used.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "edited_data_run.h"
#include "engine/MapData.h"

namespace fs = std::filesystem;

namespace {

using test_common::Count;
using test_common::ReadText;

#if defined(OSKVALD_HEADLESS) && defined(OSKVALD_DATA_GENERATOR)

using Bytes = test_common::FileBytes;

void PutI32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
}

// Where the first object record of an area file starts.
size_t FirstObjectAt(const Bytes& b) {
    size_t at = 25;  // six numbers and the scroll locks
    for (int name = 0; name < 2; ++name)
        while (b.at(at++) != 0) {}
    at += 1 + 8 * size_t{b.at(at)};  // the ground points
    EXPECT_GT(b.at(at), 0) << "the sample area has no objects";
    return at + 1;
}

// Start, walk right and back (the camera scrolls).
constexpr const char* kWalk =
    "10 key SPACE down\n11 key SPACE up\n"
    "120 key RIGHT down\n400 key RIGHT up\n"
    "420 key LEFT down\n600 key LEFT up\n";
constexpr int kFrames = 700;

class DamagedArea : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        copies_ = new test_common::SampleDataCopies(OSKVALD_DATA_GENERATOR, "oskvald_damaged");
    }
    static void TearDownTestSuite() {
        delete copies_;
        copies_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(copies_->Made()); }
    static test_common::SampleDataCopies* copies_;
};
test_common::SampleDataCopies* DamagedArea::copies_ = nullptr;

TEST_F(DamagedArea, SampleAreasAreSound) {
    int areas = 0;
    for (const auto& entry : fs::directory_iterator(copies_->Sample() / "data" / "map")) {
        if (entry.path().extension() != ".dat") continue;
        const std::string text = ReadText(entry.path().string());
        const Bytes b(text.begin(), text.end());
        oskvald::MapData map;
        std::string problem;
        EXPECT_TRUE(map.ParseArea(b.data(), b.size(), &problem)) << entry.path() << ": " << problem;
        EXPECT_EQ(problem, "");
        ++areas;
    }
    EXPECT_GE(areas, 3);
}

TEST_F(DamagedArea, IsNamedOnceWithTheReasonAndPlaysOn) {
    struct Case {
        std::string name;
        std::function<void(Bytes&)> change;
        std::string reason;  // after "FILE is damaged: "
        std::string file = "map1_1.dat";
        std::string title = "Error : MapData::Load()";
    };
    const Case cases[] = {
        // Once the camera's limit: INT32_MIN, and the player's drawing
        // position overflowed.
        {"negative_width", [](Bytes& b) { PutI32(b, 0, 0x80000000u); },
         "the width -2147483648 is outside 0..6603"},
        // x + w overflowed in the spawn test.
        {"object_x_w",
         [](Bytes& b) {
             const size_t at = FirstObjectAt(b);
             PutI32(b, at, 0x7fffff00u);
             PutI32(b, at + 8, 0x7fffff00u);
         },
         ": x 2147483392 is outside -1048576..1048576"},
        // Control bytes and a name that runs past 11 characters.
        {"long_tune_name",
         [](Bytes& b) {
             const Bytes name = {'\x1b', '[', '2', 'J', 0x80, 'a', 'b', 'c', 'd', 'e', 'f', 'g'};
             b.insert(b.begin() + 25, name.begin(), name.end());
         },
         "the tune name \"\\x1b[2J\\x80abcdef...\" is longer than 11 characters"},
        // The area is sound; a tile file of its first layer is cut short.
        {"short_tiles", [](Bytes& b) { b.resize(100); }, "it ends after 100 of ", "map1_1b.lyr",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test_common::EditedRun r =
            copies_->Play(OSKVALD_HEADLESS, c.name, "data/map/" + c.file, c.change, kWalk, kFrames);
        test_common::ExpectCleanRunToTheEnd(r, kFrames);
        if (c.title.empty()) {
            EXPECT_EQ(r.log.find("SetWindowText Error"), std::string::npos);
        } else {
            EXPECT_NE(r.log.find("SetWindowText " + c.title + "\n"), std::string::npos);
        }
        const std::string named = c.file + " is damaged: ";
        EXPECT_EQ(Count(r.err, " is damaged: "), 1) << r.err;
        EXPECT_EQ(Count(r.err, named), 1) << r.err;
        EXPECT_NE(r.err.find(c.reason, r.err.find(named)), std::string::npos) << r.err;
    }
}

#endif

}  // namespace

// Damaged area files on the whole program: oskvald-headless plays a copy of
// the sample data whose first area holds values the game cannot use. The
// game names the file and the problem on stderr once, with every byte from
// the file printable, plays on, and (in the sanitizer build) shows no
// undefined behaviour where the values are used.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/MapData.h"
#include "headless_run.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

using test_common::Count;
using test_common::ReadText;

#if defined(OSKVALD_HEADLESS) && defined(OSKVALD_DATA_GENERATOR)

using Bytes = std::vector<uint8_t>;

Bytes ReadBytes(const fs::path& path) {
    const std::string s = ReadText(path.string());
    return Bytes(s.begin(), s.end());
}

void WriteBytes(const fs::path& path, const Bytes& b) {
    test_common::WriteText(path.string(), std::string(b.begin(), b.end()));
}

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

class DamagedArea : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = fs::temp_directory_path() / ("oskvald_damaged_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        ASSERT_EQ(test_common::Shell(std::string(OSKVALD_DATA_GENERATOR) + " '" +
                                     (root_ / "sample").string() + "' > /dev/null"),
                  0);
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    struct Run {
        int rc;
        std::string log, err;
    };
    // Plays a copy of the sample data whose file data/map/`file` `change`
    // edits: start, walk right and back (the camera scrolls), 700 frames.
    Run Play(const std::string& name, const std::string& file,
             const std::function<void(Bytes&)>& change) {
        const fs::path data = root_ / name;
        fs::copy(root_ / "sample", data, fs::copy_options::recursive);
        const fs::path edited = data / "data" / "map" / file;
        Bytes b = ReadBytes(edited);
        change(b);
        WriteBytes(edited, b);
        test_common::WriteText((root_ / (name + ".txt")).string(),
                               "10 key SPACE down\n11 key SPACE up\n"
                               "120 key RIGHT down\n400 key RIGHT up\n"
                               "420 key LEFT down\n600 key LEFT up\n");
        const std::string out = (root_ / name).string();
        const int rc = test_common::Shell("cd '" + data.string() + "' && '" + OSKVALD_HEADLESS +
                                          "' --frames 700 --input '" + out + ".txt' --log '" + out +
                                          ".log' 2> '" + out + ".err'");
        return {rc, ReadText(out + ".log"), ReadText(out + ".err")};
    }
    static fs::path root_;
};
fs::path DamagedArea::root_;

bool Printable(const std::string& text) {
    for (unsigned char c : text)
        if (c != '\n' && (c < 0x20 || c >= 0x7f)) return false;
    return true;
}

TEST_F(DamagedArea, SampleAreasAreSound) {
    int areas = 0;
    for (const auto& entry : fs::directory_iterator(root_ / "sample" / "data" / "map")) {
        if (entry.path().extension() != ".dat") continue;
        const Bytes b = ReadBytes(entry.path());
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
        const Run r = Play(c.name, c.file, c.change);
        EXPECT_EQ(r.rc, 0);
        EXPECT_NE(r.log.find("700 DxLib_End"), std::string::npos);  // played on to the end
        if (c.title.empty()) {
            EXPECT_EQ(r.log.find("SetWindowText Error"), std::string::npos);
        } else {
            EXPECT_NE(r.log.find("SetWindowText " + c.title + "\n"), std::string::npos);
        }
        const std::string named = c.file + " is damaged: ";
        EXPECT_EQ(Count(r.err, " is damaged: "), 1) << r.err;
        EXPECT_EQ(Count(r.err, named), 1) << r.err;
        EXPECT_NE(r.err.find(c.reason, r.err.find(named)), std::string::npos) << r.err;
        EXPECT_TRUE(Printable(r.err)) << r.err;
        EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
    }
}

#endif

}  // namespace

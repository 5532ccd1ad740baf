// The build rule that writes build/data/<game> (what ./play.sh runs after
// a pull), run as the build runs it, on a folder of the test's own: it
// writes the data and keeps what the player keeps there; the stamp that
// marks the data written is touched only when it was.
#include "data_folder.h"

namespace desktop_test {
namespace {

Result RunRule(const fs::path& root, const std::string& data, const std::string& stamp) {
    return RunIn(root, Quoted(CMAKE_COMMAND) + " -DGENERATOR=" + Quoted(OSKVALD_DATA) +
                           " -DDATA_DIR=" + Quoted(data) + " -DSTAMP=" + Quoted(stamp) + " -P " +
                           Quoted(SOURCE_DIR "/tools/sampledata/write-data.cmake"));
}

TEST(DataBuildRule, WritesTheDataAndKeepsThePlayersFiles) {
    Scratch dir;
    const fs::path fresh = dir.root() / "fresh", play = dir.root() / "play",
                   stamp = dir.root() / "stamp";
    ASSERT_EQ(Generate(fresh).code, 0);
    Files expected = Snapshot(fresh);
    const Files player = {{"setting.dat", kSetting}, {"shots/shot-0001.bmp", kShot}};
    expected.insert(player.begin(), player.end());

    // First into a folder that holds only the player's files, then again
    // over data of its own, some of it edited since.
    for (const char* when : {"first", "again"}) {
        SCOPED_TRACE(when);
        if (!fs::exists(play))
            for (const auto& [path, bytes] : player) Put(play / path, bytes);
        else
            Put(play / "data/map/map1_1.dat", "edited");
        fs::remove(stamp);
        const Result r = RunRule(dir.root(), "play", "stamp");
        ASSERT_EQ(r.code, 0) << r.out << r.err;
        EXPECT_EQ(Differences(Snapshot(play), expected), "");
        EXPECT_TRUE(fs::exists(stamp));
    }

    // When the data cannot be written, the rule fails and leaves the stamp
    // as it was, so the next build tries again.
    fs::remove_all(play / "data");
    fs::create_directory(dir.root() / "own");
    fs::create_directory_symlink(dir.root() / "own", play / "data");
    fs::remove(stamp);
    const Result r = RunRule(dir.root(), "play", "stamp");
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.err.find("make-oskvald-data: cannot write play/data: it is a link\n"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(stamp));
    for (const auto& [path, bytes] : player) EXPECT_EQ(Read(play / path), bytes) << path;
}

}  // namespace
}  // namespace desktop_test

// The build rule that writes build/data/<game> (what ./play.sh plays in),
// built as the project defines it, with the project's CMake generator, on a
// folder of the test's own: each build writes the data, puts back what was
// deleted of it, and keeps what the player keeps there.
#include "data_folder.h"

namespace desktop_test {
namespace {

class DataBuildRule : public testing::Test {
protected:
    void SetUp() override {
        const Result r = RunIn(
            dir.root(),
            Quoted(CMAKE_COMMAND) + " -S " + Quoted(SOURCE_DIR "/tests/desktop/data_rule") +
                " -B build -G " + Quoted(CMAKE_GENERATOR) +
                " -DCMAKE_MAKE_PROGRAM=" + Quoted(CMAKE_MAKE_PROGRAM) +
                " -DGENERATOR=" + Quoted(OSKVALD_DATA) + " -DDATA_DIR=" + Quoted(play.string()));
        ASSERT_EQ(r.code, 0) << r.out << r.err;
    }
    Result Build() {
        return RunIn(dir.root(), Quoted(CMAKE_COMMAND) + " --build build --target oskvald-data");
    }

    Scratch dir;
    const fs::path play = dir.root() / "play";
};

TEST_F(DataBuildRule, WritesWhatIsMissingAndKeepsThePlayersFiles) {
    const fs::path fresh = dir.root() / "fresh";
    ASSERT_EQ(Generate(fresh).code, 0);
    const Files generated = Snapshot(fresh);
    const Files player = {{"setting.dat", kSetting}, {"shots/shot-0001.bmp", kShot}};
    Files expected = generated;
    expected.insert(player.begin(), player.end());

    // Each build, after the player's files were put in a folder of their
    // own, after nothing changed, and after parts of the data were edited
    // or deleted: the folder is the data, fresh, and the player's files.
    const struct {
        const char* what;
        void (*change)(const fs::path& play);
    } builds[] = {
        {"a folder with only the player's files", [](const fs::path&) {}},
        {"nothing changed", [](const fs::path&) {}},
        {"a file edited", [](const fs::path& p) { Put(p / "data/map/map1_1.dat", "edited"); }},
        {"a file deleted", [](const fs::path& p) { fs::remove(p / "data/map/map1_1.dat"); }},
        {"a folder deleted", [](const fs::path& p) { fs::remove_all(p / "bgm"); }},
        {"the list deleted", [](const fs::path& p) { fs::remove(p / ".generated"); }},
    };
    for (const auto& [path, bytes] : player) Put(play / path, bytes);
    for (const auto& b : builds) {
        SCOPED_TRACE(b.what);
        b.change(play);
        const Result r = Build();
        ASSERT_EQ(r.code, 0) << r.out << r.err;
        EXPECT_EQ(Differences(Snapshot(play), expected), "");
    }

    // The whole folder deleted, as a player resets the data: built anew.
    fs::remove_all(play);
    const Result r = Build();
    ASSERT_EQ(r.code, 0) << r.out << r.err;
    EXPECT_EQ(Differences(Snapshot(play), generated), "");
}

// When the data cannot be written, the build fails with the generator's
// line, and the player's files stay.
TEST_F(DataBuildRule, FailsNamingWhatCannotBeWritten) {
    const Files player = {{"setting.dat", kSetting}};
    for (const auto& [path, bytes] : player) Put(play / path, bytes);
    fs::create_directory(dir.root() / "own");
    fs::create_directory_symlink(dir.root() / "own", play / "data");
    const Result r = Build();
    EXPECT_NE(r.code, 0);
    EXPECT_NE(
        (r.out + r.err)
            .find("make-oskvald-data: cannot write " + play.string() + "/data: it is a link\n"),
        std::string::npos)
        << r.out << r.err;
    EXPECT_EQ(Differences(Snapshot(play), player), "");
    EXPECT_TRUE(fs::is_empty(dir.root() / "own"));
}

}  // namespace
}  // namespace desktop_test

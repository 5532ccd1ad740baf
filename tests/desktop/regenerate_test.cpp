// A generator rerun on a data folder someone plays in: it writes again the
// files whose bytes differ from what it writes, removes those an earlier
// run wrote and it writes no longer (the folder's `.generated` list), and
// touches nothing else. The removal rules are shared by the three
// generators, so they are checked with Oskvald's, the quickest.
#include <sys/stat.h>

#include "data_folder.h"

namespace desktop_test {
namespace {

TEST(Regenerate, KeepsThePlayersFilesAndRemovesOnlyStaleGeneratedOnes) {
    Scratch dir;
    const fs::path fresh = dir.root() / "fresh", play = dir.root() / "play";
    ASSERT_EQ(Generate(fresh).code, 0);
    const Files generated = Snapshot(fresh);
    // The list names exactly the files written, sorted.
    std::string listed;
    for (const auto& [path, bytes] : generated)
        if (path != ".generated") listed += path + "\n";
    ASSERT_EQ(generated.count(".generated"), 1u);
    EXPECT_EQ(generated.at(".generated"), listed);

    // A folder from before there was a list: a run removes nothing from it.
    Files player = {{"setting.dat", kSetting},
                    {"shots/shot-0001.bmp", kShot},
                    {"data/map/mine.dat", "a file of the player's beside generated ones"},
                    {"data/old.png", "written by some earlier generator"}};
    for (const auto& [path, bytes] : player) Put(play / path, bytes);
    ASSERT_EQ(Generate(play).code, 0);

    // Stale entries: a file in a folder of its own (which goes with it),
    // one beside generated files, one the player has made a folder.
    Put(play / "data/gone/deep/stale.png", "stale");
    Put(play / "data/map/stale.dat", "stale");
    Put(play / "saves/slot1", "the player's");
    player["saves/slot1"] = "the player's";
    // Entries that reach out of the folder, and what they would reach.
    const fs::path outside = dir.root() / "outside";
    Put(outside / "victim.txt", "outside");
    Put(dir.root() / "victim.txt", "outside");
    fs::create_directory_symlink(outside, play / "link");
    std::ofstream(play / ".generated", std::ios::app)
        << "data/gone/deep/stale.png\ndata/map/stale.dat\nsaves\n"
        << (outside / "victim.txt").string() << "\n../victim.txt\ndata/../../victim.txt\n"
        << "link/victim.txt\n.\n.generated\n./.generated\n";

    Result r = Generate(play);
    ASSERT_EQ(r.code, 0) << r.err;
    Files expected = generated;
    expected.insert(player.begin(), player.end());
    EXPECT_EQ(Differences(Snapshot(play), expected), "");  // byte for byte, nothing else
    EXPECT_FALSE(fs::exists(play / "data/gone"));
    EXPECT_TRUE(fs::is_symlink(play / "link"));
    EXPECT_EQ(Read(outside / "victim.txt"), "outside");
    EXPECT_EQ(Read(dir.root() / "victim.txt"), "outside");
    // What is kept is named once, with a count and an example.
    EXPECT_NE(r.err.find("make-oskvald-data: kept 2 listed paths, such as play/link/victim.txt: "
                         "its folder is a link\n"),
              std::string::npos)
        << r.err;
    // The entries that reach out are named together, on one line.
    EXPECT_NE(r.err.find("make-oskvald-data: play/.generated: ignored 6 entries that name no file "
                         "it writes, such as \"" +
                         (outside / "victim.txt").string() + "\"\n"),
              std::string::npos)
        << r.err;
}

// Each file's inode and times, by path: a file written again, in place or
// renamed into place, shows another.
Files Stamps(const fs::path& dir) {
    Files stamps;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        struct stat st;
        if (lstat(e.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        std::string& stamp = stamps[fs::relative(e.path(), dir).generic_string()];
        for (const auto& n :
             {static_cast<long long>(st.st_ino), static_cast<long long>(st.st_mtim.tv_sec),
              static_cast<long long>(st.st_mtim.tv_nsec), static_cast<long long>(st.st_ctim.tv_sec),
              static_cast<long long>(st.st_ctim.tv_nsec)})
            stamp += std::to_string(n) + " ";
    }
    return stamps;
}

// A rerun writes exactly the files whose bytes differ from what it writes:
// on a folder as it left it, none (the list included); after one file was
// edited (its size kept) and one deleted, those two; after every one was
// edited, every one (no writer leaves a file alone because it is there).
// Each time the folder is byte for byte what the first run wrote. None of
// the files has a name the games write themselves (settings, screenshots),
// which a list never removes.
TEST(Regenerate, WritesEveryFileThatDiffersAndNoOther) {
    for (const char* generator : {BRENNIC_DATA, OSKVALD_DATA, MORVANE_DATA}) {
        SCOPED_TRACE(generator);
        Scratch dir;
        const fs::path play = dir.root() / "play";
        ASSERT_EQ(Generate(play, generator).code, 0);
        const Files generated = Snapshot(play);
        const Files stamped = Stamps(play);
        Result r = Generate(play, generator);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(Differences(Stamps(play), stamped), "");

        if (generator == std::string(OSKVALD_DATA)) {
            // The largest file's last byte, past any first part a reader
            // might compare alone.
            std::string largest;
            for (const auto& [path, bytes] : generated)
                if (largest.empty() || bytes.size() > generated.at(largest).size()) largest = path;
            const std::string deleted = "data/map/map1_1.dat";
            ASSERT_NE(largest, deleted);
            std::string edited = generated.at(largest);
            edited.back() ^= 1;
            Put(play / largest, edited);
            fs::remove(play / deleted);
            Files unchanged = Stamps(play);
            const std::string editedStamp = unchanged.at(largest);
            unchanged.erase(largest);
            r = Generate(play, generator);
            ASSERT_EQ(r.code, 0) << r.err;
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(Differences(Snapshot(play), generated), "");
            Files after = Stamps(play);
            EXPECT_NE(after[largest], editedStamp) << largest << " not written";
            after.erase(largest);
            after.erase(deleted);
            EXPECT_EQ(Differences(after, unchanged), "");
        }

        for (const auto& [path, bytes] : generated) {
            const std::string name = fs::path(path).filename().string();
            EXPECT_TRUE(name.rfind("setting.dat", 0) != 0 && fs::path(name).extension() != ".bmp")
                << path;
            if (path != ".generated") Put(play / path, "edited");
        }
        r = Generate(play, generator);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(Differences(Snapshot(play), generated), "");
    }
}

// A generated file the player replaced: a link is replaced in turn (its
// target untouched); a folder stops the run with the reason, and a run cut
// short removes no stale file until a complete one.
TEST(Regenerate, WhatStandsInPlaceOfAGeneratedFile) {
    Scratch dir;
    const fs::path play = dir.root() / "play", target = dir.root() / "target.txt";
    ASSERT_EQ(Generate(play).code, 0);
    const Files generated = Snapshot(play);
    const std::string linked = "data/se/damage.ogg", folder = "data/graphics/title.png";
    Put(target, "not to be written through");
    fs::remove(play / linked);
    fs::create_symlink(target, play / linked);
    fs::remove(play / folder);
    Put(play / folder / "inside", "the player's");
    Put(play / "stale.dat", "stale");
    std::ofstream(play / ".generated", std::ios::app) << "stale.dat\n";

    Result r = Generate(play);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("cannot write play/" + folder + ": Is a directory\n"), std::string::npos)
        << r.err;
    EXPECT_TRUE(Read(target) == "not to be written through") << "written through the link";
    EXPECT_EQ(Read(play / folder / "inside"), "the player's");
    EXPECT_EQ(Read(play / "stale.dat"), "stale");

    fs::remove_all(play / folder);
    r = Generate(play);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Differences(Snapshot(play), generated), "");
    EXPECT_FALSE(fs::is_symlink(play / linked));
    EXPECT_TRUE(Read(target) == "not to be written through") << "written through the link";
}

}  // namespace
}  // namespace desktop_test

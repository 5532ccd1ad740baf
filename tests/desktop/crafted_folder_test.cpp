// A generator rerun on a data folder that holds what a player, another
// program or a damaged disk left there: links where its folders belong,
// files at names like its temporary ones, a list that is no file, is too
// long, or lists what it never writes; and several runs at once, some cut
// short. A run writes nothing outside the folder nor into a file another
// name or run shares, never waits, says at most one line, and once the
// cause is gone with the run, the next run is quiet.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "data_folder.h"
#include "xvfb.h"

namespace desktop_test {
namespace {

// A data folder generated before and played in since: the player's files
// in it, and a folder of theirs beside it that nothing may touch.
class CraftedFolder : public testing::Test {
public:  // the cases below make their folders through it
    void SetUp() override {
        ASSERT_EQ(Generate(fresh).code, 0);
        ASSERT_EQ(Generate(play).code, 0);
        generated = Snapshot(fresh);
        for (const auto& [path, bytes] : player) Put(play / path, bytes);
        Put(outside / "canary.txt", "the player's, outside the data folder");
    }
    void AddToList(const std::string& text) {
        std::ofstream(play / ".generated", std::ios::app | std::ios::binary) << text;
    }

    Scratch dir;
    const fs::path fresh = dir.root() / "fresh", play = dir.root() / "play",
                   outside = dir.root() / "outside";
    Files generated;
    const Files player = {{"setting.dat", kSetting}, {"shots/shot-0001.bmp", kShot}};
};

struct Crafted {
    const char* what;
    std::function<void(CraftedFolder&)> make;
    int code;
    std::string line;  // what the run says after its name ("" for nothing)
    bool persists;     // the cause is still there after the run, and a rerun says the same
    std::vector<std::string> gone = {};  // listed stale files the run removes
};

void PrintTo(const Crafted& c, std::ostream* os) { *os << c.what; }

const std::string kStale = "data/map/stale.dat";
const std::string kEscapeLine = "\x1b[31m" + std::string(10000, 'x');

const Crafted kCrafted[] = {
    {"a link in place of a top folder, to the player's own",
     [](CraftedFolder& f) {
         fs::remove_all(f.play / "data");
         Put(f.outside / "own/map/map1_1.dat", "the player's own map");
         Put(f.outside / "own/graphics/title.png", "the player's own title");
         fs::create_directory_symlink(f.outside / "own", f.play / "data");
     },
     1, "cannot write play/data: it is a link", true},
    {"a link in place of a folder further down",
     [](CraftedFolder& f) {
         fs::remove_all(f.play / "data/se");
         Put(f.outside / "se/hit.ogg", "the player's own sound");
         fs::create_directory_symlink(f.outside / "se", f.play / "data/se");
     },
     1, "cannot write play/data/se: it is a link", true},
    {"files at the fixed names runs once wrote through",
     [](CraftedFolder& f) {
         fs::create_hard_link(f.outside / "canary.txt", f.play / "data/map/.map1_1.dat.new");
         Put(f.outside / "other.txt", "another of the player's files");
         fs::create_hard_link(f.outside / "other.txt", f.play / "..generated.new");
         ASSERT_EQ(mkfifo((f.play / "data/se/.hit.ogg.new").c_str(), 0644), 0);
     },
     0, "", false},
    {"a FIFO as the list",
     [](CraftedFolder& f) {
         fs::remove(f.play / ".generated");
         ASSERT_EQ(mkfifo((f.play / ".generated").c_str(), 0644), 0);
     },
     1, "cannot read play/.generated: it is not a regular file", true},
    {"a list over the bound",
     [](CraftedFolder& f) {
         Put(f.play / kStale, "listed, but in a list too long to read");
         f.AddToList(kStale + "\n" + std::string(2 << 20, 'x'));
     },
     0, "play/.generated is over 1 MiB: ignored, so nothing it lists is removed", false},
    {"entries the generator could never have written",
     [](CraftedFolder& f) {
         Put(f.play / kStale, "stale");
         f.AddToList(kEscapeLine + "\ndata/" + std::string(300, 'n') + "/x\n" + kStale + "\n");
     },
     0,
     "play/.generated: ignored 2 entries that name no file it writes, such as "
     "\"\\x1b[31m" +
         std::string(52, 'x') + "...\"",
     false,
     {kStale}},
    {"a list with CRLF line ends",
     [](CraftedFolder& f) {
         Put(f.play / kStale, "stale");
         std::string list = Read(f.play / ".generated") + kStale + "\n", crlf;
         for (char c : list) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
         Put(f.play / ".generated", crlf);
     },
     0,
     "",
     false,
     {kStale}},
};

class CraftedFolderTest : public CraftedFolder, public testing::WithParamInterface<Crafted> {};

TEST_P(CraftedFolderTest, NothingOutsideIsTouchedAndOneLineIsSaid) {
    const Crafted& c = GetParam();
    c.make(*this);
    if (HasFatalFailure()) return;
    const Files before = Snapshot(play), beforeOutside = Snapshot(outside);
    const std::string said = c.line.empty() ? "" : "make-oskvald-data: " + c.line + "\n";

    Result r = Generate(play);
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_EQ(r.err, said);
    EXPECT_EQ(Differences(Snapshot(outside), beforeOutside), "");
    // A complete run leaves every generated file as a fresh run writes it,
    // the player's as they were, no file of its own besides; a failed one
    // changes nothing.
    Files expected = before;
    if (r.code == 0)
        for (const auto& [path, bytes] : generated) expected[path] = bytes;
    for (const std::string& path : c.gone) expected.erase(path);
    const Files after = Snapshot(play);
    EXPECT_EQ(Differences(after, expected), "");

    r = Generate(play);
    EXPECT_EQ(r.code, c.persists ? c.code : 0) << r.err;
    EXPECT_EQ(r.err, c.persists ? said : "");
    EXPECT_EQ(Differences(Snapshot(play), after), "");
    EXPECT_EQ(Differences(Snapshot(outside), beforeOutside), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, CraftedFolderTest, testing::ValuesIn(kCrafted),
                         [](const testing::TestParamInfo<Crafted>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

// Runs on one folder at once, one of them at times interrupted or
// terminated: each of the others completes, and every file is whole, with
// no temporary file left behind by any.
TEST_F(CraftedFolder, RunsAtOnceAndRunsCutShortLeaveWholeFilesOnly) {
    using std::chrono::milliseconds;
    Files expected = generated;
    expected.insert(player.begin(), player.end());
    const struct {
        int sig;  // sent to the first run, or 0
        int ms;   // so long after the start
    } rounds[] = {{0, 0},       {0, 0},       {0, 0},        {0, 0},      {0, 0},
                  {SIGTERM, 5}, {SIGINT, 30}, {SIGTERM, 60}, {SIGHUP, 90}};
    for (const auto& round : rounds) {
        SCOPED_TRACE("signal " + std::to_string(round.sig) + " after " + std::to_string(round.ms) +
                     " ms");
        pid_t runs[3];
        fs::path errs[3];
        for (int i = 0; i < 3; ++i) {
            errs[i] = dir.root() / ("run" + std::to_string(i) + ".txt");
            runs[i] = test_common::Spawn({OSKVALD_DATA, "play"}, dir.root(), {}, errs[i]);
        }
        if (round.sig) {
            std::this_thread::sleep_for(milliseconds(round.ms));
            kill(runs[0], round.sig);
        }
        for (int i = 0; i < 3; ++i) {
            const int status = test_common::WaitFor(runs[i], milliseconds(60000));
            ASSERT_NE(status, -1) << "a run still going a minute later";
            // The cut one ended by the signal, or had completed before it.
            if (i == 0 && round.sig && WIFSIGNALED(status)) {
                EXPECT_EQ(WTERMSIG(status), round.sig);
                continue;
            }
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Read(errs[i]);
            EXPECT_EQ(Read(errs[i]), "");
        }
        EXPECT_EQ(Differences(Snapshot(play), expected), "");
    }
}

}  // namespace
}  // namespace desktop_test

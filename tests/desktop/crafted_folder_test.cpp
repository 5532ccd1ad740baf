// A generator rerun on a data folder that holds what a player, another
// program or a damaged disk left there: links where its folders belong,
// files at names like its temporary ones, temporary files of runs killed
// outright, a list that is no file, is too long, or lists what it never
// writes or what the games write themselves; runs under a memory or a
// file-size limit; and several runs at once, some cut short. A run writes
// nothing outside the folder nor into a file another name or run shares,
// never waits, says at most one line, and once the cause is gone with the
// run, the next run is quiet.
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
        fs::create_directory(outside / "empty");
    }
    void AddToList(const std::string& text) {
        std::ofstream(play / ".generated", std::ios::app | std::ios::binary) << text;
    }

    Scratch dir;
    const fs::path fresh = dir.root() / "fresh", play = dir.root() / "play",
                   outside = dir.root() / "outside";
    Files generated;
    std::vector<std::string> removed;  // what the run must remove, named as the case makes it
    const Files player = {{"setting.dat", kSetting}, {"shots/shot-0001.bmp", kShot}};
};

struct Crafted {
    const char* what;
    std::function<void(CraftedFolder&)> make;
    int code;
    std::string line;  // what the run says after its name ("" for nothing)
    bool persists;     // the cause is still there after the run, and a rerun says the same
    std::vector<std::string> gone = {};  // files the run removes
    std::string setup = "";              // put before the first run's command (a limit)
};

void PrintTo(const Crafted& c, std::ostream* os) { *os << c.what; }

const std::string kStale = "data/map/stale.dat";
const std::string kEscapeLine = "\x1b[31m" + std::string(10000, 'x');

// Sanitized generators reserve far more address space than they use, so
// there a memory limit is set on what one allocation may take instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif
const std::string kMemoryLimit = kSanitized
                                     ? "ASAN_OPTIONS=\"$ASAN_OPTIONS:max_allocation_size_mb=256\" "
                                     : "prlimit --as=536870912 -- ";

// The name a run that has ended left to a temporary file of `file` (under
// `folder` of the data folder), as a run killed outright leaves it.
std::string LeftBy(pid_t pid, const std::string& folder, const std::string& file, int n = 0) {
    return (folder.empty() ? "" : folder + "/") + "." + file + "." + std::to_string(pid) + "-" +
           std::to_string(n) + ".new";
}

// A process id that no process has now: that of a child that has ended.
pid_t EndedProcess() {
    const pid_t pid = fork();
    if (pid == 0) _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

const Crafted kCrafted[] = {
    {"a link in place of a top folder, to the player's own",
     [](CraftedFolder& f) {
         fs::remove_all(f.play / "data");
         // Files only: a folder made through the link would show.
         Put(f.outside / "own/map1_1.dat", "the player's own map");
         Put(f.outside / "own/title.png", "the player's own title");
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
    {"a 4 GiB sparse list, read under a memory limit",
     [](CraftedFolder& f) {
         Put(f.play / kStale, "listed, but in a list too long to read");
         f.AddToList(kStale + "\n");
         fs::resize_file(f.play / ".generated", 4ull << 30);
     },
     0,
     "play/.generated is over 1 MiB: ignored, so nothing it lists is removed",
     false,
     {},
     kMemoryLimit},
    {"entries that name the games' own files",
     [](CraftedFolder& f) {
         Put(f.play / "setting.dat.tmpA1b2C3", "a save cut short");
         Put(f.play / "2026_12_14_9_30_5.BMP", "a screenshot");
         f.AddToList(
             "setting.dat\nsetting.dat.tmpA1b2C3\nshots/shot-0001.bmp\n"
             "2026_12_14_9_30_5.BMP\n" +
             kStale + "\n");
         Put(f.play / kStale, "stale");
     },
     0,
     "play/.generated: ignored 4 entries that name no file it writes, such as \"setting.dat\"",
     false,
     {kStale}},
    {"many entries below a linked folder",
     [](CraftedFolder& f) {
         Put(f.outside / "own/f0", "the player's own");
         fs::create_directory_symlink(f.outside / "own", f.play / "old");
         std::string list;
         for (int i = 0; i < 5000; ++i) list += "old/f" + std::to_string(i) + "\n";
         f.AddToList(list);
     },
     0, "kept 5000 listed paths, such as play/old/f0: its folder is a link", false},
    {"temporary files of runs that ended and of one still going",
     [](CraftedFolder& f) {
         const pid_t ended = EndedProcess();
         f.removed = {LeftBy(ended, "data/map", "map1_1.dat"),
                      LeftBy(ended, "data/se", "hit.ogg", 12), LeftBy(ended, "", ".generated", 3)};
         for (const std::string& path : f.removed) Put(f.play / path, "cut short");
         Put(f.play / LeftBy(getpid(), "data/map", "map1_2.dat"), "still being written");
     },
     0, "", false},
    {"a file-size limit",
     // The file past the limit is edited, and the failed run leaves it so.
     [](CraftedFolder& f) { Put(f.play / "data/map/map1_2f.lyr", "edited"); },
     1,
     "cannot write play/data/map/map1_2f.lyr: File too large",
     false,
     {},
     "prlimit --fsize=4096 -- "},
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
    const Files before = Snapshot(play), outsideBefore = Tree(outside);
    const std::string said = c.line.empty() ? "" : "make-oskvald-data: " + c.line + "\n";
    // A complete run leaves every generated file as a fresh run writes it,
    // the player's as they were, no file of its own besides; a failed one
    // changes nothing.
    Files complete = before;
    for (const auto& [path, bytes] : generated) complete[path] = bytes;
    removed.insert(removed.end(), c.gone.begin(), c.gone.end());
    for (const std::string& path : removed) complete.erase(path);

    Result r = Generate(play, OSKVALD_DATA, c.setup);
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_EQ(r.err, said);
    EXPECT_EQ(Differences(Tree(outside), outsideBefore), "");
    const Files after = Snapshot(play);
    EXPECT_EQ(Differences(after, r.code == 0 ? complete : before), "");

    // Run again as usual: the same line while its cause is there, else
    // quiet and complete.
    r = Generate(play);
    EXPECT_EQ(r.code, c.persists ? c.code : 0) << r.err;
    EXPECT_EQ(r.err, c.persists ? said : "");
    EXPECT_EQ(Differences(Snapshot(play), c.persists ? after : complete), "");
    EXPECT_EQ(Differences(Tree(outside), outsideBefore), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, CraftedFolderTest, testing::ValuesIn(kCrafted),
                         [](const testing::TestParamInfo<Crafted>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

// A folder, and a program, named with bytes that would steer a terminal:
// the run's line shows them escaped, as it shows bytes from the list.
TEST(CraftedNames, NamesFromTheCommandLineArePrintedEscaped) {
    Scratch dir;
    const std::string folder = "pl\x1b[2Jay\\", program = "make\x07-data";
    fs::create_directory(dir.root() / "own");
    fs::create_directory(dir.root() / folder);
    fs::create_directory_symlink(dir.root() / "own", dir.root() / folder / "data");
    fs::create_symlink(OSKVALD_DATA, dir.root() / program);
    const Result r = RunIn(dir.root(), "./" + Quoted(program) + " " + Quoted(folder));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "make\\x07-data: cannot write pl\\x1b[2Jay\\x5c/data: it is a link\n");
}

// The environment that puts faults into a generator run's file calls
// (fault_shim.c): FAULT_... settings with the library preloaded.
std::vector<std::string> WithFaults(std::vector<std::string> faults) {
    const char* asan = getenv("ASAN_OPTIONS");
    faults.push_back("LD_PRELOAD=" FAULT_SHIM);
    // The sanitizers' runtime would rather be loaded first.
    faults.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") +
                     ":verify_asan_link_order=0");
    return faults;
}

// `env` as variables set before a command line.
std::string AsVariables(const std::vector<std::string>& env) {
    std::string setup;
    for (const std::string& e : env) {
        const size_t eq = e.find('=');
        setup += e.substr(0, eq + 1) + Quoted(e.substr(eq + 1)) + " ";
    }
    return setup;
}

// Runs on one folder at once, the first of them at times stopped by a
// signal while it holds a temporary file (written, not yet renamed into
// place): each of the others completes, every file is whole, and no
// temporary file is left behind, except by a run killed outright, whose
// file the next run removes.
TEST_F(CraftedFolder, RunsAtOnceAndRunsCutShortLeaveWholeFilesOnly) {
    using std::chrono::milliseconds;
    Files expected = generated;
    expected.insert(player.begin(), player.end());
    const size_t files = generated.size();  // the list is renamed into place last
    const struct {
        int sig;      // sent to the first run, or 0
        size_t file;  // as it renames its file-th file into place
    } rounds[] = {{0, 0},           {0, 0},       {0, 0},
                  {SIGTERM, 1},     {SIGINT, 10}, {SIGHUP, files / 2},
                  {SIGTERM, files}, {SIGKILL, 1}, {SIGKILL, files / 2}};
    for (const auto& round : rounds) {
        SCOPED_TRACE("signal " + std::to_string(round.sig) + " at file " +
                     std::to_string(round.file));
        pid_t runs[3];
        fs::path errs[3];
        for (int i = 0; i < 3; ++i) {
            errs[i] = dir.root() / ("run" + std::to_string(i) + ".txt");
            std::vector<std::string> env;
            if (i == 0 && round.sig)
                env = WithFaults({"FAULT_SIGNAL_AT_RENAME=" + std::to_string(round.file) + ":" +
                                  std::to_string(round.sig)});
            runs[i] = test_common::Spawn({OSKVALD_DATA, "play"}, dir.root(), env, errs[i]);
        }
        for (int i = 0; i < 3; ++i) {
            const int status = test_common::WaitFor(runs[i], milliseconds(60000));
            ASSERT_NE(status, -1) << "a run still going a minute later";
            if (i == 0 && round.sig) {
                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == round.sig) << status;
                continue;
            }
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Read(errs[i]);
            EXPECT_EQ(Read(errs[i]), "");
        }
        if (round.sig == SIGKILL) {
            // Its temporary file may still be there, unless a run at once
            // saw it ended; the next run removes it.
            const Result r = Generate(play);
            EXPECT_EQ(r.code, 0) << r.err;
            EXPECT_EQ(r.err, "");
        }
        EXPECT_EQ(Differences(Snapshot(play), expected), "");
    }
}

// A stale file whose removal the system refuses stays listed: the run says
// so once, however many there are, and exits 1; the next run, allowed,
// removes them and is quiet.
TEST_F(CraftedFolder, ARefusedRemovalIsTriedAgainByTheNextRun) {
    const std::vector<std::string> stale = {"data/map/stale1.dat", "data/map/stale2.dat",
                                            "stale3.dat"};
    for (const std::string& path : stale) {
        Put(play / path, "stale");
        AddToList(path + "\n");
    }
    const Files before = Snapshot(play);
    Result r = Generate(play, OSKVALD_DATA, AsVariables(WithFaults({"FAULT_UNLINK_PREFIX=stale"})));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err,
              "make-oskvald-data: cannot remove 3 listed files, such as play/data/map/stale1.dat: "
              "Permission denied\n");
    Files after = Snapshot(play);
    const std::string list = after[".generated"];
    for (const std::string& path : stale)
        EXPECT_NE(list.find("\n" + path + "\n"), std::string::npos) << path << " no longer listed";
    after[".generated"] = before.at(".generated");  // listed in another order
    EXPECT_EQ(Differences(after, before), "");

    r = Generate(play);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
    Files expected = generated;
    expected.insert(player.begin(), player.end());
    EXPECT_EQ(Differences(Snapshot(play), expected), "");
}

}  // namespace
}  // namespace desktop_test

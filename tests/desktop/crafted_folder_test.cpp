// A generator rerun on a data folder that holds what a player, another
// program or a damaged disk left there: links where its folders belong,
// files at names like its temporary ones, temporary files of runs killed
// outright, a list that is no file, is too long, or lists what it never
// writes or what the games write themselves; runs under a memory or a
// file-size limit; and several runs at once, some cut short, some in PID
// namespaces of their own. A run writes nothing outside the folder nor
// into a file another name or run shares, waits only for another run that
// holds the folder, says at most one line, and once the cause is gone with
// the run, the next run is quiet.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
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
    std::vector<std::string> kept;     // what it must leave as it is, whatever it is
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

// What stands at `path`, a link not followed: its kind, and a link's target.
std::string Kind(const fs::path& path) {
    const fs::file_status st = fs::symlink_status(path);
    switch (st.type()) {
        case fs::file_type::not_found: return "nothing";
        case fs::file_type::symlink: return "link to " + fs::read_symlink(path).string();
        case fs::file_type::directory: return "folder";
        case fs::file_type::fifo: return "FIFO";
        case fs::file_type::regular: return "file";
        default: return "other";
    }
}

// The name of the temporary file of `file` (under `folder` of the data
// folder) that run `pid` makes, as a run killed outright leaves it.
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
    {"entries that name the games' own files, in any case, at any depth",
     [](CraftedFolder& f) {
         const std::string own[] = {
             "setting.dat.tmpA1b2C3", "2026_12_14_9_30_5.BMP", "SETTING.DAT",    "a/b/Setting.Dat",
             "SETTING.DAT.TMPxyz",    "Setting.dat.tmp1",      "sub/setting.dat"};
         std::string list = "setting.dat\nshots/shot-0001.bmp\n";
         for (const std::string& path : own) {
             Put(f.play / path, "the game's own");
             list += path + "\n";
         }
         f.AddToList(list + kStale + "\n");
         Put(f.play / kStale, "stale");
     },
     0,
     "play/.generated: ignored 9 entries that name no file it writes, such as \"setting.dat\"",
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
    {"temporary files runs left, and what only looks like one",
     [](CraftedFolder& f) {
         // No run holds the folder, so no temporary file in it is being
         // written: one named by a process that still runs (this one) is
         // left over as well.
         const pid_t ended = EndedProcess(), running = getpid();
         f.removed = {LeftBy(ended, "data/map", "map1_1.dat"),
                      LeftBy(ended, "data/se", "hit.ogg", 12), LeftBy(ended, "", ".generated", 3),
                      LeftBy(running, "data/map", "map1_2.dat")};
         for (const std::string& path : f.removed) Put(f.play / path, "cut short");
         // A player's file with no -N in its name.
         Put(f.play / (".notes." + std::to_string(running) + ".new"), "the player's");
         // Named like one, but no regular file: a link to a file outside,
         // a FIFO, a folder.
         f.kept = {LeftBy(running, "", "canary.txt"), LeftBy(running, "data/map", "map1_3.dat"),
                   LeftBy(running, "data/se", "hit2.ogg")};
         fs::create_symlink(f.outside / "canary.txt", f.play / f.kept[0]);
         ASSERT_EQ(mkfifo((f.play / f.kept[1]).c_str(), 0644), 0);
         fs::create_directory(f.play / f.kept[2]);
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

// A case's `what` as a test's name: its letters and digits.
std::string CaseName(const char* what) {
    std::string name;
    for (const char* p = what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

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

    std::map<std::string, std::string> kinds;
    for (const std::string& path : kept) kinds[path] = Kind(play / path);

    Result r = Generate(play, OSKVALD_DATA, c.setup);
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_EQ(r.err, said);
    EXPECT_EQ(Differences(Tree(outside), outsideBefore), "");
    const Files after = Snapshot(play);
    EXPECT_EQ(Differences(after, r.code == 0 ? complete : before), "");
    for (const auto& [path, kind] : kinds) EXPECT_EQ(Kind(play / path), kind) << path;

    // Run again as usual: the same line while its cause is there, else
    // quiet and complete.
    r = Generate(play);
    EXPECT_EQ(r.code, c.persists ? c.code : 0) << r.err;
    EXPECT_EQ(r.err, c.persists ? said : "");
    EXPECT_EQ(Differences(Snapshot(play), c.persists ? after : complete), "");
    EXPECT_EQ(Differences(Tree(outside), outsideBefore), "");
    for (const auto& [path, kind] : kinds) EXPECT_EQ(Kind(play / path), kind) << path;
}

INSTANTIATE_TEST_SUITE_P(Cases, CraftedFolderTest, testing::ValuesIn(kCrafted),
                         [](const testing::TestParamInfo<Crafted>& info) {
                             return CaseName(info.param.what);
                         });

// A folder, and a program, named with bytes that would steer a terminal:
// each line that names them shows them escaped, as it shows bytes from the
// list.
struct CraftedName {
    const char* what;
    void (*make)(const fs::path& folder);  // given the folder, made empty
    bool named;                            // whether the folder is named to the run
    int code;
    std::string line;  // the first line the run says
};

void PrintTo(const CraftedName& c, std::ostream* os) { *os << c.what; }

const CraftedName kCraftedNames[] = {
    {"a link in place of a generated folder",
     [](const fs::path& folder) {
         fs::create_directory(folder.parent_path() / "own");
         fs::create_directory_symlink(folder.parent_path() / "own", folder / "data");
     },
     true, 1, "make\\x07-data: cannot write pl\\x1b[2Jay\\x5c\\x22/data: it is a link"},
    {"a listed path below a link",
     [](const fs::path& folder) {
         ASSERT_EQ(Generate(folder).code, 0);
         fs::create_directory(folder.parent_path() / "own");
         fs::create_directory_symlink(folder.parent_path() / "own", folder / "old");
         std::ofstream(folder / ".generated", std::ios::app) << "old/f0\n";
     },
     true, 0, "make\\x07-data: kept pl\\x1b[2Jay\\x5c\\x22/old/f0: its folder is a link"},
    {"no folder named", [](const fs::path&) {}, false, 2, "usage: make\\x07-data OUTDIR"},
};

class CraftedNameTest : public testing::TestWithParam<CraftedName> {};

TEST_P(CraftedNameTest, IsPrintedEscaped) {
    const CraftedName& c = GetParam();
    Scratch dir;
    const std::string folder = "pl\x1b[2Jay\\\"", program = "make\x07-data";
    fs::create_directory(dir.root() / folder);
    c.make(dir.root() / folder);
    if (HasFatalFailure()) return;
    fs::create_symlink(OSKVALD_DATA, dir.root() / program);
    const Result r =
        RunIn(dir.root(), "./" + Quoted(program) + (c.named ? " " + Quoted(folder) : ""));
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.line);
    if (c.code != 2) {
        EXPECT_EQ(r.err, c.line + "\n");  // the usage goes on; a run says one line
    }
}

INSTANTIATE_TEST_SUITE_P(CraftedNames, CraftedNameTest, testing::ValuesIn(kCraftedNames),
                         [](const testing::TestParamInfo<CraftedName>& info) {
                             return CaseName(info.param.what);
                         });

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

constexpr std::chrono::minutes kLimit(2);  // far beyond any run, on any machine

// Looks at `done` every few milliseconds until it holds, two minutes at
// most; whether it came to hold.
template <class Done>
bool Eventually(Done done) {
    const auto end = std::chrono::steady_clock::now() + kLimit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A run started in the background: waited for two minutes at most, and
// killed if it is still there when the test ends.
class Child {
public:
    explicit Child(pid_t pid) : pid_(pid) {}
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (pid_ <= 0 || ended_) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    pid_t pid() const { return pid_; }
    // Whether it has ended by now.
    bool Ended() {
        Poll(0);
        return ended_;
    }
    // Its wait status once it has ended; -1 when it still runs two minutes on.
    int Status() {
        return Eventually([this] { return Ended(); }) ? status_ : -1;
    }
    // Whether it stops (on a signal) within two minutes.
    bool Stops() {
        bool stopped = false;
        Eventually([&] { return (stopped = Poll(WUNTRACED)) || ended_; });
        return stopped;
    }

private:
    // Takes in what became of it; whether it has stopped.
    bool Poll(int flags) {
        int status = 0;
        if (pid_ <= 0 || ended_ || waitpid(pid_, &status, WNOHANG | flags) != pid_) return false;
        if (WIFSTOPPED(status)) return true;
        ended_ = true;
        status_ = status;
        return false;
    }

    pid_t pid_;
    bool ended_ = false;
    int status_ = -1;
};

const std::string kWaiting = "make-oskvald-data: waiting for another run writing play\n";

// Runs on one folder at once take it in turn: the first holds it, the
// others, finding it held, say once that they wait, and each completes. The
// first is at times stopped by a signal while it holds a temporary file
// (written, not yet renamed into place): then every file is whole, and its
// temporary file is gone, removed by the signal's handler or, for a run
// killed outright, by the next run.
TEST_F(CraftedFolder, RunsAtOnceAndRunsCutShortLeaveWholeFilesOnly) {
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
        // Every generated file deleted, so that the first run writes each.
        for (const auto& [path, bytes] : generated) fs::remove(play / path);
        std::vector<std::string> env;
        if (round.sig)
            env = WithFaults({"FAULT_SIGNAL_AT_RENAME=" + std::to_string(round.file) + ":" +
                              std::to_string(round.sig)});
        fs::path errs[3];
        for (int i = 0; i < 3; ++i) errs[i] = dir.root() / ("run" + std::to_string(i) + ".txt");
        Child first(test_common::Spawn({OSKVALD_DATA, "play"}, dir.root(), env, errs[0]));
        // The others start once the first holds the folder: it has
        // written a file, or ended.
        ASSERT_TRUE(Eventually([&] {
            return first.Ended() ||
                   std::any_of(generated.begin(), generated.end(),
                               [&](const auto& g) { return fs::exists(play / g.first); });
        }));
        Child second(test_common::Spawn({OSKVALD_DATA, "play"}, dir.root(), {}, errs[1]));
        Child third(test_common::Spawn({OSKVALD_DATA, "play"}, dir.root(), {}, errs[2]));
        const int status = first.Status();
        ASSERT_NE(status, -1) << "a run still going two minutes later";
        if (round.sig)
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == round.sig) << status;
        else
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Read(errs[0]);
        EXPECT_EQ(Read(errs[0]), "");
        for (Child* run : {&second, &third}) {
            const fs::path& err = errs[run == &second ? 1 : 2];
            const int other = run->Status();
            ASSERT_NE(other, -1) << "a run still going two minutes later";
            EXPECT_TRUE(WIFEXITED(other) && WEXITSTATUS(other) == 0) << Read(err);
            // Whether it found the folder held depends on when the first ended.
            const std::string said = Read(err);
            EXPECT_TRUE(said == "" || said == kWaiting) << said;
        }
        EXPECT_EQ(Differences(Snapshot(play), expected), "");
    }
}

// A run that finds the folder held waits for the run that holds it,
// whatever PID namespace either runs in (two containers that share the
// folder, say): the first, stopped while it holds a temporary file, keeps
// it, and once it goes on both complete.
TEST_F(CraftedFolder, ARunWaitsForTheOneHoldingTheFolderFromAnotherPidNamespace) {
    const std::string unshare = "unshare --pid --fork --kill-child";
    const Result probe = RunIn(dir.root(), unshare + " true");
    if (probe.code != 0)
        GTEST_SKIP() << "no PID namespace of a run's own here (" << unshare
                     << " true: " << probe.err << ")";
    fs::remove(play / "data/map/map1_1.dat");  // a file for the first run to write
    const fs::path errFirst = dir.root() / "first.txt", errSecond = dir.root() / "second.txt";
    Child first(test_common::Spawn(
        {OSKVALD_DATA, "play"}, dir.root(),
        WithFaults({"FAULT_SIGNAL_AT_RENAME=1:" + std::to_string(SIGSTOP)}), errFirst));
    ASSERT_TRUE(first.Stops()) << Read(errFirst);
    fs::path temp;
    for (const auto& e : fs::recursive_directory_iterator(play))
        if (e.path().filename().string().find("." + std::to_string(first.pid()) + "-") !=
            std::string::npos)
            temp = e.path();
    ASSERT_TRUE(fs::is_regular_file(temp)) << "no temporary file of the stopped run";

    Child second(
        test_common::Spawn({"unshare", "--pid", "--fork", "--kill-child", OSKVALD_DATA, "play"},
                           dir.root(), {}, errSecond));
    EXPECT_TRUE(Eventually(
        [&] { return second.Ended() || Read(errSecond).find('\n') != std::string::npos; }));
    EXPECT_EQ(Read(errSecond), kWaiting);
    // A while later it still waits, and the first run's file is there.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(second.Ended());
    EXPECT_TRUE(fs::is_regular_file(temp));

    kill(first.pid(), SIGCONT);
    for (Child* run : {&first, &second}) {
        const int status = run->Status();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    EXPECT_EQ(Read(errFirst), "");
    EXPECT_EQ(Read(errSecond), kWaiting);
    Files expected = generated;
    expected.insert(player.begin(), player.end());
    EXPECT_EQ(Differences(Snapshot(play), expected), "");
}

// Where the folder cannot be locked (a file system without locks), a run
// writes the data but removes no temporary file: one may be a running
// run's. A run that holds the folder removes it.
TEST_F(CraftedFolder, ARunThatCannotHoldTheFolderRemovesNoTemporaryFile) {
    const std::string left = LeftBy(EndedProcess(), "data/map", "map1_1.dat");
    Put(play / left, "cut short");
    fs::remove(play / "data/map/map1_2.dat");
    Files expected = generated;
    expected.insert(player.begin(), player.end());
    Files withLeft = expected;
    withLeft[left] = "cut short";

    Result r = Generate(play, OSKVALD_DATA,
                        AsVariables(WithFaults({"FAULT_FLOCK_ERRNO=" + std::to_string(ENOLCK)})));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(Differences(Snapshot(play), withLeft), "");

    r = Generate(play);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(Differences(Snapshot(play), expected), "");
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

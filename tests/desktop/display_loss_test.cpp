// A window game without its X display ends by itself at once, with exit
// status 1 and one line on stderr naming the display: started with no
// display set, or one where no server runs, and with the display going away
// (the server stopped, a remote display dropped) while it starts or plays.
// Each game runs as a player starts it, with no video driver named, under
// an Xvfb of the test's own, stopped at several moments: in the game's
// first second, as its window appears, and later in its title screens. Its
// saved settings stay as they were.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "desktop_fixture.h"
#include "xvfb.h"

namespace desktop_test {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using test_common::Spawn;
using test_common::WaitFor;
using test_common::Xvfb;

struct WindowGame {
    const char* name;
    const char* program;
    const char* generator;
    const char* title;     // the window's title, to see it appear
    const char* settings;  // a saved setting.dat of the game's, or null
};

void PrintTo(const WindowGame& g, std::ostream* os) { *os << g.name; }

bool WindowShown(const std::string& display, const char* title) {
    const pid_t pid = Spawn({"xwininfo", "-display", display, "-name", title}, {}, {}, {});
    const int status = WaitFor(pid, milliseconds(5000));
    if (status == -1) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The environment of a player's start: no video driver named (SDL then
// picks one itself, and would fall back to one that shows nothing), and a
// runtime folder of the run's own, where the Wayland library finds no
// server and has nothing to say.
std::vector<std::string> PlayerEnvironment(const fs::path& scratch, std::vector<std::string> more) {
    const fs::path runtime = scratch / "runtime";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    std::vector<std::string> env = {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy",
                                    "XDG_RUNTIME_DIR=" + runtime.string()};
    env.insert(env.end(), more.begin(), more.end());  // later ones win
    return env;
}

// What a failed start says after its line: Morvane shows its start-up
// failure box, which it also says on stderr.
std::string AfterFailedStart(const WindowGame& g, const std::string& program) {
    if (std::string(g.name) != "morvane") return "";
    return program + ": message box \"エラー\": DirectXの初期化に失敗しました。\n";
}

// What a failed start says: the kit's line, then the above.
std::string StartFailure(const WindowGame& g, const std::string& program, const std::string& line) {
    return program + ": " + line + "\n" + AfterFailedStart(g, program);
}

// The game's wait status once it ended, or -1 (and it is ended) when it
// still runs `limit` later.
int EndedWithin(pid_t game, std::chrono::seconds limit) {
    const int status = WaitFor(game, limit);
    if (status == -1) {
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    }
    return status;
}

// Each test runs one game on a sample data folder of its own.
class DisplayLoss : public testing::TestWithParam<WindowGame> {
protected:
    void SetUp() override {
        ASSERT_EQ(RunIn(scratch.root(), Quoted(GetParam().generator) + " data").code, 0);
    }
    Scratch scratch;
    const fs::path data = scratch.root() / "data";
    const std::string program = fs::path(GetParam().program).filename().string();
};

TEST_P(DisplayLoss, NoDisplayToStartOnIsNamedAndExitsOne) {
    const WindowGame& g = GetParam();
    // A display number where no server runs: far above those Xvfb hands
    // out (the lowest free), with neither a socket nor a lock file.
    std::string vacant;
    for (int n = 1000 + getpid() % 1000; vacant.empty(); ++n)
        if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) &&
            !fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
            vacant = ":" + std::to_string(n);
    const struct {
        const char* what;
        std::vector<std::string> env;  // on top of the player's environment
        std::string line;
        bool sdlReasonFollows = false;   // the line goes on with SDL's own words
        bool brennicFullScreen = false;  // Brennic alone, with full screen saved
    } cases[] = {
        // Nothing named at all, as in a container or a service: said
        // before the video starts, with nothing of the libraries' before it.
        {"no DISPLAY, no runtime folder",
         {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"},
         "no display to show the window on: DISPLAY is not set"},
        {"no DISPLAY",
         {"DISPLAY", "WAYLAND_DISPLAY"},
         "no display to show the window on: DISPLAY is not set"},
        {"DISPLAY with no server",
         {"DISPLAY=" + vacant, "WAYLAND_DISPLAY"},
         "no display to show the window on: cannot open the display " + vacant},
        // Only an X display named: no other driver is tried after X, so no
        // library complains about the missing runtime folder.
        {"DISPLAY with no server, no runtime folder",
         {"DISPLAY=" + vacant, "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"},
         "no display to show the window on: cannot open the display " + vacant},
        // An empty driver name names none: X alone is asked for all the same.
        {"DISPLAY with no server, an empty driver name, no runtime folder",
         {"DISPLAY=" + vacant, "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER="},
         "no display to show the window on: cannot open the display " + vacant},
        // Full screen is looked into before the window's start, on X alone
        // too: nothing of the libraries' comes before the game's line.
        {"full screen saved, DISPLAY with no server, no runtime folder",
         {"DISPLAY=" + vacant, "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"},
         "no display to show the window on: cannot open the display " + vacant,
         false,
         true},
        // The environment's bytes reach the terminal escaped.
        {"DISPLAY holding an escape sequence",
         {"DISPLAY=" + vacant + "\x1b[2J", "WAYLAND_DISPLAY"},
         "no display to show the window on: cannot open the display " + vacant + "\\x1b[2J"},
        // A driver named is used as asked, and its failure ends the start
        // (the reason is SDL's).
        {"the X driver asked for, no DISPLAY",
         {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11"},
         "cannot start the video: ",
         true},
    };
    for (const auto& c : cases) {
        if (c.brennicFullScreen && std::string(g.name) != "brennic") continue;
        SCOPED_TRACE(std::string(g.name) + ", " + c.what);
        if (c.brennicFullScreen) {
            std::string setting = Read(SOURCE_DIR "/tests/playthroughs/brennic.setting.dat");
            ASSERT_GT(setting.size(), 10u);
            setting.replace(7, 4, std::string("\x02\0\0\0", 4));  // SCREEN SIZE 2: full screen
            std::ofstream(data / "setting.dat", std::ios::binary) << setting;
        }
        const fs::path errFile = scratch.root() / "stderr.txt";
        const pid_t game =
            Spawn({g.program}, data, PlayerEnvironment(scratch.root(), c.env), errFile);
        const int status = EndedWithin(game, std::chrono::seconds(30));
        ASSERT_NE(status, -1) << "still running 30 s later, with no window to show";
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 1);
        const std::string err = Read(errFile);
        if (c.sdlReasonFollows) {
            const std::string start = program + ": " + c.line;
            EXPECT_EQ(err.substr(0, start.size()), start) << err;
            const size_t end = err.find('\n');
            ASSERT_NE(end, std::string::npos) << err;
            EXPECT_GT(end, start.size()) << "no reason given: " << err;
            EXPECT_EQ(err.substr(end + 1), AfterFailedStart(g, program)) << err;
        } else {
            EXPECT_EQ(err, StartFailure(g, program, c.line));
        }
        if (c.brennicFullScreen) fs::remove(data / "setting.dat");
    }
}

TEST_P(DisplayLoss, TheGameEndsAtOnceNamingTheDisplay) {
    const WindowGame& g = GetParam();
    // Settings saved before stay as they were: nothing is written on the
    // way out.
    std::string saved;
    if (g.settings) {
        saved = Read(g.settings);
        ASSERT_FALSE(saved.empty());
        fs::copy_file(g.settings, data / "setting.dat");
    }
    // When the server stops: so many ms after the game started, in the
    // first second, where it may not have reached the display yet; or after
    // its window appeared.
    const struct {
        bool afterWindow;
        int ms;
    } moments[] = {{false, 0}, {false, 100}, {false, 300}, {false, 600},
                   {true, 0},  {true, 150},  {true, 600},  {true, 1500}};
    for (size_t i = 0; i < std::size(moments); ++i) {
        const auto& moment = moments[i];
        const std::string when = std::to_string(moment.ms) + " ms after " +
                                 (moment.afterWindow ? "the window appeared" : "the start");
        SCOPED_TRACE(std::string(g.name) + ", display stopped " + when);
        Xvfb server;
        ASSERT_FALSE(server.display().empty()) << "Xvfb did not start (is it installed?)";
        // The game is given the server's display with a tab before its
        // number, which names the same server (the X library skips it): the
        // display it names on stderr must come out escaped.
        const std::string named = ":\t" + server.display().substr(1);
        const std::string shownName = ":\\x09" + server.display().substr(1);
        const fs::path errFile = scratch.root() / "stderr.txt";
        const pid_t game = Spawn({g.program}, data,
                                 PlayerEnvironment(scratch.root(), {"DISPLAY=" + named}), errFile);
        bool shown = false;
        if (moment.afterWindow) {
            const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(60);
            while (!(shown = WindowShown(server.display(), g.title)) && Clock::now() < giveUp &&
                   waitpid(game, nullptr, WNOHANG) == 0)
                std::this_thread::sleep_for(milliseconds(20));
            ASSERT_TRUE(shown) << "the window never appeared: " << Read(errFile);
        }
        std::this_thread::sleep_for(milliseconds(moment.ms));
        // A server stopped in order, or one gone at once.
        const Clock::time_point stopped = Clock::now();
        server.Stop(i % 2 ? SIGKILL : SIGTERM);
        const int status = EndedWithin(game, std::chrono::seconds(30));
        const double seconds = std::chrono::duration<double>(Clock::now() - stopped).count();
        ASSERT_NE(status, -1) << "still running 30 s after its display went away";
        std::cout << g.name << ": display " << server.display() << " stopped " << when
                  << "; the game ended " << static_cast<int>(seconds * 1000) << " ms later\n";
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 1);
        const std::string err = Read(errFile);
        const std::string lost = program + ": lost the display " + shownName + "; ending\n";
        const std::string missed = StartFailure(
            g, program, "no display to show the window on: cannot open the display " + shownName);
        // Its last words, said once, name the display it lost (Brennic may
        // have said before that it has no pad); in its first second the
        // game may instead have found no display to reach.
        const bool endsLost =
            err.size() >= lost.size() && err.find(lost) == err.size() - lost.size();
        if (shown) {
            EXPECT_TRUE(endsLost) << err;
        } else {
            EXPECT_TRUE(endsLost || err == missed) << err;
        }
        if (g.settings) {
            EXPECT_EQ(Read(data / "setting.dat"), saved);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Games, DisplayLoss,
    testing::Values(WindowGame{"brennic", BRENNIC, BRENNIC_DATA, "Quessaric",
                               SOURCE_DIR "/tests/playthroughs/brennic.setting.dat"},
                    WindowGame{"oskvald", OSKVALD, OSKVALD_DATA, "Tarvellin", nullptr},
                    WindowGame{"morvane", MORVANE, MORVANE_DATA, "MORVANE",
                               SOURCE_DIR "/tests/playthroughs/morvane.setting.dat"}),
    [](const testing::TestParamInfo<WindowGame>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace desktop_test

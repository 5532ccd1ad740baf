// A window game whose X display goes away (the server stopped, a remote
// display dropped) ends by itself at once: a non-zero exit and one line on
// stderr naming the display. Each game runs under an Xvfb of the test's
// own, stopped at several moments: as the game starts, as its window
// appears, and later in its title screens. Its saved settings stay as
// they were.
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

class DisplayLoss : public testing::TestWithParam<WindowGame> {};

TEST_P(DisplayLoss, TheGameEndsAtOnceNamingTheDisplay) {
    const WindowGame& g = GetParam();
    Scratch scratch;
    const fs::path data = scratch.root() / "data";
    ASSERT_EQ(RunIn(scratch.root(), Quoted(g.generator) + " data").code, 0);
    // Settings saved before stay as they were: nothing is written on the
    // way out.
    std::string saved;
    if (g.settings) {
        saved = Read(g.settings);
        ASSERT_FALSE(saved.empty());
        fs::copy_file(g.settings, data / "setting.dat");
    }
    // Moments after the window appears; -1: as soon as the game starts,
    // before it may have reached the display at all.
    const int moments[] = {-1, 0, 150, 600, 1500};
    for (size_t i = 0; i < std::size(moments); ++i) {
        const int moment = moments[i];
        SCOPED_TRACE(std::string(g.name) + ", display stopped " +
                     (moment < 0 ? std::string("at start")
                                 : std::to_string(moment) + " ms after the window appeared"));
        Xvfb server;
        ASSERT_FALSE(server.display().empty()) << "Xvfb did not start (is it installed?)";
        const fs::path errFile = scratch.root() / "stderr.txt";
        const pid_t game =
            Spawn({g.program}, data,
                  {"DISPLAY=" + server.display(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"},
                  errFile);
        bool shown = false;
        if (moment >= 0) {
            const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(60);
            while (!(shown = WindowShown(server.display(), g.title)) && Clock::now() < giveUp &&
                   waitpid(game, nullptr, WNOHANG) == 0)
                std::this_thread::sleep_for(milliseconds(20));
            ASSERT_TRUE(shown) << "the window never appeared: " << Read(errFile);
            std::this_thread::sleep_for(milliseconds(moment));
        }
        // A server stopped in order, or one gone at once.
        const Clock::time_point stopped = Clock::now();
        server.Stop(i % 2 ? SIGKILL : SIGTERM);
        const int status = WaitFor(game, std::chrono::seconds(30));
        const double seconds = std::chrono::duration<double>(Clock::now() - stopped).count();
        if (status == -1) {
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);
            FAIL() << "still running 30 s after its display went away";
        }
        std::cout << g.name << ": display " << server.display() << " stopped "
                  << (moment < 0 ? "at start" : std::to_string(moment) + " ms after the window")
                  << "; the game ended " << static_cast<int>(seconds * 1000) << " ms later\n";
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        const std::string err = Read(errFile);
        const std::string lost = fs::path(g.program).filename().string() + ": lost the display " +
                                 server.display() + "; ending\n";
        if (shown) {
            // Its last words, said once (Brennic may have said before that
            // it has no pad).
            EXPECT_NE(WEXITSTATUS(status), 0);
            ASSERT_GE(err.size(), lost.size()) << err;
            EXPECT_EQ(err.substr(err.size() - lost.size()), lost) << err;
            EXPECT_EQ(err.find(lost), err.size() - lost.size()) << err;
        } else {
            // Before the game reached the display it may have found none,
            // which it says as it says a failed start.
            EXPECT_FALSE(err.empty());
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

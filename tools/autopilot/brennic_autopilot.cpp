// Plays Brennic by itself on the sample data, from program start to the
// ending, and writes what it pressed as an input script for
// brennic-headless (with the setting file the play needs beside it). Its
// choices of where to stand go by the sample areas' names (map1_1 ...).
// It reads the hit list as the previous frame's updates left it, before the
// frame's removal pass deletes anything.
//
// It runs the game headless in this process and, as each frame starts,
// reads the game's state and decides the pad (the walk-and-aim policy,
// class Autopilot in autopilot.h): the shoulders walk, each stick aims its
// gun at a target from the hit list; each area's plan (area_plans.h) says
// where it holds the fight, and a few areas have tactics of their own. The
// first play of stage 1 is lost on purpose (two restarts and a game over
// answered with CONTINUE) so that the recording holds them too; that game,
// continued and played at VITALITY 17, gets the short ending.
//
// With --ending it plays with the default settings (VITALITY 5, two spare
// lives) and never continues, so that the game gets the long ending; it
// stops once the ending's cast has begun.
//
// The game is deterministic, so both runs play by trial
// (checkpoint_search.h): every second a checkpoint is forked, a copy of the
// run parked at that frame; when the player is hit (at VITALITY 17:
// killed), the playing line ends and a checkpoint from before the hit plays
// on in its place with other, random, walking (a checkpoint that has failed
// often hands over to the one before it). Hits that leave life, and then
// deaths while a spare life is left, are borne only after many tries at the
// same spot. In the --ending run a line that has not got on for 50 s
// (pacing.h) ends the same way, so the recording never stands about for a
// minute (unless the search has given up on a spot). The first process only
// waits for the line that ends the game and adopts the others (a
// subreaper); the run has no log (replay the script for one).
//
// For working on a later part of the game it has switches (options.h); a
// recording uses none of them.
//
//   brennic-autopilot DATA_DIR SCRIPT_OUT SETTING_OUT [MAX_FRAMES]
//   brennic-autopilot --ending DATA_DIR SCRIPT_OUT [MAX_FRAMES]
//
// DATA_DIR is a freshly generated sample-data folder; the run writes its
// "setting.dat" there.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "autopilot.h"
#include "engine/Setting.h"
#include "game/WinMain.h"
#include "kit/Headless.h"
#include "options.h"
#include "pacing.h"

namespace {

using brennic_autopilot::Autopilot;
using brennic_autopilot::Options;

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Plays one run in this process and writes its script; in the long-ending
// run this is a playing line, forked from the first process.
int Play(long long maxFrames, bool longEnding, const std::string& scriptOut, int aliveFd,
         int doneFd) {
    const Options options = brennic_autopilot::ReadOptions();
    Autopilot pilot(maxFrames, longEnding, options);
    pilot.SetPipes(aliveFd, doneFd);
    if (!options.prefix.empty()) {
        const std::string& prefixArg = options.prefix;  // SCRIPT:FRAME
        const size_t colon = prefixArg.rfind(':');
        std::ifstream in(prefixArg.substr(0, colon));
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        std::vector<KitScriptEvent> events;
        std::string error;
        if (colon == std::string::npos || text.empty() || !KitParseScript(text, &events, &error)) {
            std::fprintf(stderr, "autopilot: cannot read the prefix %s %s\n", prefixArg.c_str(),
                         error.c_str());
            return 1;
        }
        pilot.SetPrefix(std::move(events), std::atoll(prefixArg.c_str() + colon + 1));
    }
    KitRunOptions opt;
    opt.headless = true;
    opt.padLayout = KitPadLayout::StartFirst;
    opt.headlessPads = 1;
    // The run's lines and checkpoints would share a log: it has none
    // (replay its script for one). AUTOPILOT_SHOTS=DIR keeps a frame every
    // second for looking at the run; each frame's shot is the last line's to
    // pass it, the one that got furthest.
    if (!options.shots.empty()) {
        opt.shotDir = options.shots;
        opt.shotEvery = brennic_autopilot::kFramesPerSecond;
    }
    opt.frameHook = [&pilot](long long frame, std::vector<KitScriptEvent>* add) {
        pilot.Frame(frame, add);
    };
    KitConfigure(opt);
    brennic::WinMain();

    std::ofstream out(scriptOut);
    if (longEnding) {
        out << "# Brennic played from program start to the long ending on the sample data with\n"
               "# the default settings (no setting.dat) and no continue, made by\n"
               "# brennic-autopilot --ending (tools/autopilot/); regenerate with\n"
               "# tools/autopilot/record-brennic-ending.sh.\n"
               "# Replay: brennic-headless --input brennic-ending.txt with no setting.dat.\n";
        out << "# stage results at frames";
        for (long long f : pilot.ResultFrames()) out << " " << f;
        out << "; ending at frame " << pilot.EndingFrame() << "\n";
    } else {
        out << "# Brennic played from program start to the ending on the sample data, made by\n"
               "# brennic-autopilot (tools/autopilot/); regenerate with "
               "tools/autopilot/record-brennic.sh.\n"
               "# Replay: brennic-headless --input brennic.txt with brennic.setting.dat as "
               "setting.dat.\n";
    }
    out << "# longest stretch without progress: " << pilot.Watched().Longest()
        << " frames, from frame " << pilot.Watched().LongestFrom() << " in "
        << pilot.Watched().LongestWhere() << "\n";
    out << "# frames " << pilot.LastFrame() + 1 << "\n";
    for (const std::string& line : pilot.Lines()) out << line << "\n";
    out.close();
    int rc = 0;
    if (!out) {
        std::fprintf(stderr, "autopilot: cannot write %s\n", scriptOut.c_str());
        rc = 1;
    } else if (!pilot.Finished()) {
        std::fprintf(stderr, "autopilot: the %s was not reached\n",
                     longEnding ? "long ending" : "ending");
        rc = 1;
    }
    std::fprintf(stderr, "autopilot: %lld frames, %d hits borne\n", pilot.LastFrame() + 1,
                 pilot.Hits());
    pilot.ReportDone(rc == 0);
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    const bool longEnding = argc > 1 && std::string(argv[1]) == "--ending";
    if (longEnding) {
        --argc;
        ++argv;
    }
    const int needed = longEnding ? 3 : 4;
    if (argc < needed) {
        std::fprintf(stderr,
                     "usage: %s DATA_DIR SCRIPT_OUT SETTING_OUT [MAX_FRAMES]\n"
                     "       %s --ending DATA_DIR SCRIPT_OUT [MAX_FRAMES]\n",
                     argv[0], argv[0]);
        return 2;
    }
    const std::string dataDir = argv[1], scriptOut = argv[2];
    const long long maxFrames = argc > needed ? std::atoll(argv[needed]) : 150000;

    if (longEnding) {
        // The default settings (VITALITY 5, two spare lives): no setting file.
        std::remove((dataDir + "/setting.dat").c_str());
    } else {
        // VITALITY 17, the most the option screen offers; nothing else changed.
        brennic::ResetSettingDefaults();
        brennic::SettingData::Vitality = 17;
        const std::vector<uint8_t> setting = brennic::SettingBytes();
        brennic::ResetSettingDefaults();
        if (!WriteBytes(dataDir + "/setting.dat", setting) || !WriteBytes(argv[3], setting)) {
            std::fprintf(stderr, "autopilot: cannot write the setting file\n");
            return 1;
        }
    }
    if (::chdir(dataDir.c_str()) != 0) {
        std::fprintf(stderr, "autopilot: cannot enter %s\n", dataDir.c_str());
        return 1;
    }
    // This process waits while the playing lines and
    // checkpoints (all adopted by it) run; the line that ends the game
    // reports here. Closing `alive` then ends the parked checkpoints.
    ::signal(SIGPIPE, SIG_IGN);  // a checkpoint told to go may have ended
    ::signal(SIGCHLD, SIG_IGN);  // ended lines and checkpoints need no reaping
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    int alive[2], done[2];
    if (::pipe(alive) != 0 || ::pipe(done) != 0) {
        std::perror("autopilot: pipe");
        return 1;
    }
    const pid_t first = ::fork();
    if (first < 0) {
        std::perror("autopilot: fork");
        return 1;
    }
    if (first == 0) {
        ::close(alive[1]);
        ::close(done[0]);
        const int rc = Play(maxFrames, longEnding, scriptOut, alive[0], done[1]);
        std::fflush(nullptr);
        ::_exit(rc);
    }
    ::close(alive[0]);
    ::close(done[1]);
    long long retries = 0;
    bool ok = false;
    for (;;) {
        char c = 0;
        const ssize_t n = ::read(done[0], &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // every line has ended without reporting
        if (c == 'r') {
            ++retries;
            continue;
        }
        ok = c == 'y';
        break;
    }
    ::close(alive[1]);
    while (::waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {}  // until all have ended
    std::fprintf(stderr, "autopilot: %lld retries from checkpoints\n", retries);
    return ok ? 0 : 1;
}

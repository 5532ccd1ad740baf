// Measures a recorded Brennic playthrough: replays SCRIPT in this process on
// the sample data in DATA_DIR (with SETTING as its setting.dat, else with
// none) and prints the longest stretch without progress (see progress.h),
// in frames, with where it began and the limit a recording is held to (a
// minute, pacing.h; --limit sets another), which the progress CTest reads.
//
//   brennic-progress [--setting FILE] [--limit FRAMES] [--trace N]
//                    [--frames N] [--until FRAME] [--log FILE] DATA_DIR SCRIPT
//
// With --limit it also exits with 1 when the longest stretch is longer;
// --trace prints the state every N frames (where the player and the view
// are, the lives of what can be hit) and each stretch over the limit.
// --frames stops the run after N frames, as brennic-headless's does; --until
// measures the frames up to FRAME only (a replay run on past the end of its
// recording); --log writes the call log with what the game creates and where
// its texts land (brennic-headless --log FILE --log-tasks --log-text), so that
// one replay serves both the measure and the checks that read a log.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "actors/bosses/heterometrus/HeterometrusBodyTask.h"
#include "actors/bosses/heterometrus/HeterometrusHeadTask.h"
#include "actors/events/CityBossAreaEventTask.h"
#include "game/WinMain.h"
#include "kit/Headless.h"
#include "pacing.h"
#include "progress.h"

namespace {

void Trace(long long frame, long long still) {
    using namespace brennic;
    std::printf("%lld stage %d", frame, StageNumber);
    if (CurrentPlayer != nullptr && CurrentPlayer->map != nullptr)
        std::printf(" %s", CurrentPlayer->map->Current().datPath.c_str());
    std::printf(" player %.0f,%.0f view %d,%d autoscroll %d life %d still %lld:", PlayerPosition.x,
                PlayerPosition.y, CameraX, CameraY, AutoScroll, CurrentLife, still);
    for (int i = 0; i < HitList.count; ++i) {
        const Character* c = HitList[i];
        if (!brennic_autopilot::IsEnemyShot(c->type))
            std::printf(" %d@%.0f,%.0f:%d", c->type, c->x, c->y, c->life);
    }
    for (int i = 0; i < TaskList.count; ++i) {
        const Character* c = TaskList[i];
        if (c != nullptr && !c->dead && brennic_autopilot::IsEnemyShot(c->type))
            std::printf(" shot %d@%.0f,%.0f", c->type, c->x, c->y);
        if (c == nullptr || c->type != kTypeCityBossAreaEvent) continue;
        const auto* event = static_cast<const CityBossAreaEventTask*>(c);
        if (const HeterometrusBodyTask* body = event->body.get())
            std::printf(" [scorpion state %d screen x %.0f form %d life %d head %d]", body->state,
                        body->screenX, body->firstForm, body->life,
                        body->head ? body->head->life : -1);
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::string setting;
    std::string log;
    long long limit = brennic_autopilot::kStillLimit, trace = 0, frames = -1, until = -1;
    bool limitGiven = false;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--setting" && i + 1 < argc) {
            setting = argv[++i];
        } else if (a == "--limit" && i + 1 < argc) {
            limit = std::atoll(argv[++i]);
            limitGiven = true;
        } else if (a == "--trace" && i + 1 < argc) {
            trace = std::atoll(argv[++i]);
        } else if (a == "--frames" && i + 1 < argc) {
            frames = std::atoll(argv[++i]);
        } else if (a == "--until" && i + 1 < argc) {
            until = std::atoll(argv[++i]);
        } else if (a == "--log" && i + 1 < argc) {
            log = argv[++i];
        } else {
            args.push_back(a);
        }
    }
    if (args.size() != 2) {
        std::fprintf(stderr,
                     "usage: %s [--setting FILE] [--limit FRAMES] [--trace N] [--frames N] "
                     "[--until FRAME] [--log FILE] DATA_DIR SCRIPT\n",
                     argv[0]);
        return 2;
    }
    const std::string dataDir = args[0], scriptPath = args[1];
    std::ifstream in(scriptPath);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    KitRunOptions opt;
    std::string error;
    if (text.empty() || !KitParseScript(text, &opt.script, &error)) {
        std::fprintf(stderr, "brennic-progress: cannot read %s %s\n", scriptPath.c_str(),
                     error.c_str());
        return 2;
    }
    const std::string target = dataDir + "/setting.dat";
    std::remove(target.c_str());
    if (!setting.empty()) {
        std::ifstream from(setting, std::ios::binary);
        std::ofstream to(target, std::ios::binary);
        to << from.rdbuf();
        if (!from || !to) {
            std::fprintf(stderr, "brennic-progress: cannot copy %s\n", setting.c_str());
            return 2;
        }
    }
    // The game runs in DATA_DIR; a log path is taken from where the tool started.
    if (!log.empty()) log = std::filesystem::absolute(log).string();
    if (::chdir(dataDir.c_str()) != 0) {
        std::fprintf(stderr, "brennic-progress: cannot enter %s\n", dataDir.c_str());
        return 2;
    }
    brennic_autopilot::ProgressWatch watch;
    opt.headless = true;
    opt.padLayout = KitPadLayout::StartFirst;
    opt.headlessPads = 1;
    opt.frameLimit = frames;
    if (!log.empty()) {
        opt.logFile = log;
        opt.logTasks = opt.logText = true;
    }
    long long still = 0;
    opt.frameHook = [&](long long frame, std::vector<KitScriptEvent>*) {
        if (until >= 0 && frame > until) return;
        const long long before = watch.Still(frame);
        if (watch.Frame(frame) && trace > 0 && before > limit)
            std::printf("still for %lld frames before %lld\n", before, frame);
        still = watch.Still(frame);
        if (trace > 0 && frame % trace == 0) Trace(frame, still);
    };
    KitConfigure(opt);
    brennic::WinMain();
    const long long longest = watch.Longest();
    std::printf(
        "%s: longest stretch without progress %lld frames (%.1f s) from frame %lld in %s; "
        "limit %lld frames\n",
        scriptPath.c_str(), longest,
        static_cast<double>(longest) / brennic_autopilot::kFramesPerSecond, watch.LongestFrom(),
        watch.LongestWhere().c_str(), limit);
    return limitGiven && longest > limit ? 1 : 0;
}

// The run's configuration and lifecycle state, and the frame counter.
#include "platform.h"

namespace kit::platform {

RunState& Run() {
    static RunState state;
    return state;
}

InputState& Input() {
    static InputState state;
    return state;
}

}  // namespace kit::platform

namespace kit {
bool PlatformHeadless() { return platform::Run().opt.headless; }
}  // namespace kit

void KitConfigure(const KitRunOptions& options) {
    using namespace kit::platform;
    if (Run().running) DxLib_End();  // a new run starts from a clean kit
    RunState& run = Run();
    run = RunState{};
    run.opt = options;
    ResetInput();
    ResetClock();
    ResetFiles();
    // Window runs differ from run to run like any game; headless runs repeat.
    SeedRandom(options.headless ? options.seed : static_cast<uint32_t>(ClockWallSeed()));
    OpenLog(options.logFile);
}

const KitRunOptions& KitOptions() { return kit::platform::Run().opt; }

long long KitCurrentFrame() {
    long long calls = kit::platform::Run().processCalls;
    return calls > 0 ? calls - 1 : 0;
}

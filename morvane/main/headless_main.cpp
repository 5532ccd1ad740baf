#include "app/GameMain.h"
#include "kit_runner.h"

namespace {
// The same choices as the window program, so scripted runs match play.
KitRunOptions MorvaneDefaults() {
    KitRunOptions options;
    options.padLayout = KitPadLayout::FaceFirst;
    options.flipWaits = true;
    return options;
}
}  // namespace

int main(int argc, char** argv) {
    return KitRunnerMain(argc, argv, morvane::GameMain, MorvaneDefaults());
}

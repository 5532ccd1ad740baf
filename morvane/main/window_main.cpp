#include "app/GameMain.h"
#include "kit_runner.h"

namespace {
// Menus and pause pace themselves by the flip; pad button 0 is X.
KitRunOptions MorvaneDefaults() {
    KitRunOptions options;
    options.padLayout = KitPadLayout::FaceFirst;
    options.flipWaits = true;
    return options;
}
}  // namespace

int main() { return KitWindowMain(morvane::GameMain, MorvaneDefaults()); }

// The kit options both programs run the game with, so scripted headless
// runs match play in the window: menus and pause pace themselves by the
// flip, and pad button 0 is X.
#pragma once

#include "kit_runner.h"

inline KitRunOptions MorvaneDefaults() {
    KitRunOptions options;
    options.padLayout = KitPadLayout::FaceFirst;
    options.flipWaits = true;
    return options;
}

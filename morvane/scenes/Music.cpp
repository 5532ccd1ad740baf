/*
 * Maps a tune number to a .ptcop path and switches the pxtone player to it, stopping the old tune
 * first so that turning MUSIC off silences it at the next change.
 */
#include "scenes/Music.h"

#include "app/GameSettings.h"
#include "kit/pxtone.h"
#include "stage/TileMap.h"

namespace morvane {

std::string TunePath(uint8_t which) {
    switch (which) {
        case kTuneBoss: return "sounds\\boss.ptcop";
        case kTuneBoss2: return "sounds\\boss2.ptcop";
        case kTuneEnding: return "sounds\\ending.ptcop";
        // The area tune depends on the current stage, so it must be picked after the stage is set.
        default: return "sounds\\stage" + std::to_string(GetStageArea()) + ".ptcop";
    }
}

void PlayMusic(uint8_t which) {
    // The running tune stops even with MUSIC off.
    pxtone_Tune_Stop();
    pxtone_Tune_Release();
    if (GameSettings.music != 1) return;
    pxtone_Tune_Load(nullptr, nullptr, TunePath(which).c_str());
    pxtone_Tune_SetLoop(which != kTuneEnding);
    pxtone_Tune_Start(0, 0);
}

}  // namespace morvane

/*
 * Loads the sound effects into the shared handle table and plays them by slot. It also drives the
 * background tune through pxtone, with CurrentTune recording which tune path is playing.
 */
#include "engine/Sound.h"

#include <cstdio>
#include <cstring>

#include "engine/GameState.h"
#include "kit/DxLib.h"
#include "kit/pxtone.h"

namespace oskvald {

void LoadSoundEffects() {
    static const char* const kFiles[9] = {
        "./data/se/swing_1.ogg", "./data/se/swing_2.ogg", "./data/se/damage.ogg",
        "./data/se/beat.ogg",    "./data/se/reflect.ogg", "./data/se/wing.ogg",
        "./data/se/feather.ogg", "./data/se/fire.ogg",    "./data/se/hit.ogg",
    };
    // Handles go into CommonHandles 0..8 in SoundSlot order; entries 9 and 10 are left alone.
    for (int i = 0; i < 9; ++i) CommonHandles[i] = LoadSoundMem(kFiles[i], 3, -1);
}

void PlaySE(int slot) {
    if (slot < 0 || slot > 8) return;
    PlaySoundMem(CommonHandles[slot], KIT_PLAY_BACK, 1);
}

void PlayBGM(const char* path, int loop) {
    // The comparison keeps a tune from restarting when the path asked for is the one already
    // playing.
    if (std::strcmp(path, CurrentTune) == 0) return;
    pxtone_Tune_Stop();
    pxtone_Tune_Release();
    CurrentTune[0] = 0;
    pxtone_Tune_SetLoop(loop != 0);
    pxtone_Tune_Load(nullptr, nullptr, path);
    pxtone_Tune_Start(0, 0);
    std::snprintf(CurrentTune, sizeof CurrentTune, "%s", path);
}

void StopBGM() {
    pxtone_Tune_Stop();
    pxtone_Tune_Release();
    // Cleared so the next PlayBGM of the same path starts it again.
    CurrentTune[0] = 0;
}

}  // namespace oskvald

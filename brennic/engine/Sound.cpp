/*
 * Loads one kit handle per effect slot into SoundEffectTable, sets volumes on those handles and
 * plays them by slot, and keeps one music-library tune at a time. Every effect function acts on
 * the handles LoadSoundEffects stores, so it runs first; until then each entry is 0. SoundEffect
 * and BgmQuality are read at each call, and BgmQuality also picks the library's output rate.
 */
#include "engine/Sound.h"

#include "engine/Setting.h"
#include "kit/DxLib.h"
#include "kit/pxtone.h"

namespace brennic {

int32_t SoundEffectTable[kSoundEffectCount] = {};

namespace {

// Indexed by SoundSlot. Slot 29 loads destroy.ogg again as a handle of its own, so its volume is
// set apart from slot 0.
const char* const kSoundEffectPaths[kSoundEffectCount] = {
    "./data/se/destroy.ogg",     "./data/se/vibrate.ogg",    "./data/se/vanish.ogg",
    "./data/se/pshot.ogg",       "./data/se/hit.ogg",        "./data/se/laser.ogg",
    "./data/se/quake.ogg",       "./data/se/explode.ogg",    "./data/se/hit2.ogg",
    "./data/se/cursol.ogg",      "./data/se/spray.ogg",      "./data/se/shock.ogg",
    "./data/se/missile.ogg",     "./data/se/accumulate.ogg", "./data/se/light.ogg",
    "./data/se/accumulate2.ogg", "./data/se/laser2.ogg",     "./data/se/hit3.ogg",
    "./data/se/flame.ogg",       "./data/se/bound.ogg",      "./data/se/laser3.ogg",
    "./data/se/flash.ogg",       "./data/se/light2.ogg",     "./data/se/flame2.ogg",
    "./data/se/crack.ogg",       "./data/se/vibrate2.ogg",   "./data/se/burst.ogg",
    "./data/se/bush.ogg",        "./data/se/extend.ogg",     "./data/se/destroy.ogg",
};

// The slots that do not play at full volume.
struct QuietSlot {
    int slot;
    int volume;
};
// Volumes on the 0..255 scale where 255 is full, so kSEHit2 plays at 128 of 255.
const QuietSlot kQuietSlots[] = {
    {kSEHit, 144}, {kSEHit2, 128}, {kSEHit3, 144}, {kSEQuietDestroy, 144}};

void SetQuietVolumes() {
    for (const QuietSlot& q : kQuietSlots) SetSoundVolume(SoundEffectTable[q.slot], q.volume);
}

}  // namespace

void LoadSoundEffects() {
    for (int i = 0; i < kSoundEffectCount; ++i) {
        SoundEffectTable[i] = LoadSoundMem(kSoundEffectPaths[i], 3, -1);
    }
    SetQuietVolumes();
}

void PlaySE(int slot) {
    if (slot < 0 || slot >= kSoundEffectCount) return;
    // Only exactly 1 plays; loading repairs SOUND EFFECT to 0 or 1.
    if (SettingData::SoundEffect == 1) {
        PlaySoundMem(SoundEffectTable[slot], KIT_PLAY_BACK, 1);
    }
}

void FadeSE(double factor) {
    // A factor above 1.0 scales nothing. Each call multiplies the current volume, so two calls
    // with 0.5 take a slot from 255 to about 63.
    if (factor <= 1.0) {
        for (int i = 0; i < kSoundEffectCount; ++i) {
            // The kit reads volumes on a 0..10000 scale; full volume maps
            // back to 255.
            const double current = GetSoundVolume(SoundEffectTable[i]) * 255.0 / 10000.0;
            SetSoundVolume(SoundEffectTable[i], static_cast<int>(current * factor));
        }
    }
    SetSoundVolume(SoundEffectTable[kSEVanish], 255);
    SetSoundVolume(SoundEffectTable[kSECursor], 255);
}

void ResetSEVolume() {
    for (int i = 0; i < kSoundEffectCount; ++i) SetSoundVolume(SoundEffectTable[i], 255);
    // Runs after the loop, so the four quiet slots end at their lower volumes rather than at 255.
    SetQuietVolumes();
}

void StopAllSoundEffects() {
    for (int i = 0; i < kSoundEffectCount; ++i) StopSoundMem(SoundEffectTable[i]);
}

bool BgmPlays() { return SettingData::BgmQuality >= 1 && SettingData::BgmQuality <= 3; }

void PlayBGM(const char* path) {
    // Stopped and released in every case, so OFF or an empty path leaves silence.
    pxtone_Tune_Stop();
    pxtone_Tune_Release();
    // An empty path names no tune (an area whose file could not be read):
    // the old tune stops and nothing is looked for.
    if (BgmPlays() && path != nullptr && path[0] != '\0') {
        pxtone_Tune_Load(nullptr, nullptr, path);
        pxtone_Tune_Start(0, 0);
    }
}

int BgmSampleRate(int quality) {
    switch (quality) {
        case 0:
        // OFF shares LOW's rate, so StartMusicLibrary readies the library even for OFF; BgmPlays
        // still keeps tunes from loading.
        case 1: return 11025;
        case 2: return 22050;
        case 3: return 44100;
        default: return 0;
    }
}

void StartMusicLibrary() {
    const int rate = BgmSampleRate(SettingData::BgmQuality);
    // A BGM QUALITY outside 0..3 leaves the library unstarted; BgmPlays is false for it too, so
    // PlayBGM never loads a tune into it.
    if (rate == 0) return;
    pxtone_Ready(GetMainWindowHandle(), 1, rate, 16, 0.1f, 1, nullptr);
}

void ResetMusicLibrary() {
    if (!BgmPlays()) return;
    pxtone_Reset(GetMainWindowHandle(), 1, BgmSampleRate(SettingData::BgmQuality), 16, 0.1f, 1,
                 nullptr);
}

}  // namespace brennic

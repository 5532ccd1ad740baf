// Sound effects (30 slots loaded once at start-up and played by slot number)
// and the one tune at a time that the music library streams.
#pragma once

#include <cstdint>

#include "engine/SoundSlot.h"

namespace brennic {

constexpr int kSoundEffectCount = 30;

// Kit sound handles by slot (the kit's failure handle where a load failed).
extern int32_t SoundEffectTable[kSoundEffectCount];

// Loads every slot with three play buffers and sets the quieter slots.
void LoadSoundEffects();
// Plays the slot from its start in the background when SOUND EFFECT is on.
void PlaySE(int slot);
// Scales every slot's volume by factor (when it is at most 1.0); kSEVanish
// and kSECursor are then set to full volume in any case.
void FadeSE(double factor);
// Every slot back to its start-up volume.
void ResetSEVolume();
// Stops every slot, in slot order.
void StopAllSoundEffects();

// Whether tunes are loaded and played: BGM QUALITY 1 to 3. OFF and any value
// outside 0..3 (which starts no music library) play none.
bool BgmPlays();
// Replaces the current tune by the file at path; unless BgmPlays the tune is
// only stopped and released, as it is for an empty path. The loop flag is
// whatever was last set.
void PlayBGM(const char* path);

// Output rate of the music library for a BGM QUALITY: 11025 for OFF and
// LOW, 22050 for MIDDLE, 44100 for HIGH; 0 for any other value.
int BgmSampleRate(int quality);
// Starts the music library at the rate SettingData::BgmQuality selects (one
// channel, 16 bits, a 0.1 s buffer); nothing for a quality without a rate.
void StartMusicLibrary();
// The same after a BGM QUALITY change (which also starts a library that was
// never started); nothing unless BgmPlays, so OFF keeps the old rate.
void ResetMusicLibrary();

}  // namespace brennic

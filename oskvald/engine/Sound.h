// Sound effects by slot and the background tune.
#pragma once

namespace oskvald {

enum SoundSlot {
    kSeSwing1 = 0,
    kSeSwing2 = 1,
    kSeDamage = 2,
    kSeBeat = 3,
    kSeReflect = 4,
    kSeWing = 5,
    kSeFeather = 6,
    kSeFire = 7,
    kSeHit = 8,
};

void LoadSoundEffects();
void PlaySE(int slot);
// Switches the tune unless that path already plays.
void PlayBGM(const char* path, int loop);
// Stops and releases the tune; nothing plays afterwards.
void StopBGM();

}  // namespace oskvald

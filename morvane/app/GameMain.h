// The life of the process: start-up, the menu loop and shutdown.
#pragma once

#include <cstdint>

#include "kit/DxLib.h"

namespace morvane {

constexpr const char* kSpriteSheetPath = "graphics\\graphics.PNG";
constexpr const char* kErrorCaption = "エラー";

// Sound-effect slots, in load order.
enum SoundEffect {
    kSeAttack, kSeDestroy, kSeHit, kSeReflect, kSeDamage, kSeRecovery, kSeWeapon, kSe1up,
    kSeZombie, kSeWater, kSeClow, kSeClow2, kSeBubble, kSeFlame, kSeMball, kSeBurn, kSeFlash,
    kSeGvoice, kSeMoney, kSoundEffectCount
};
extern const char* const kSoundEffectFiles[kSoundEffectCount];

extern KitWindow mainWindow;
extern int32_t soundEffects[kSoundEffectCount];
extern int32_t spriteSheet;
extern int32_t menuChoice;

// Runs the whole game and ends the process with exit code 0.
int GameMain();

}  // namespace morvane

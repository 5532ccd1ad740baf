// What the whole program shares: the window, the sprite sheet and the
// sound effects, loaded at start-up.
#pragma once

#include <cstdint>

#include "kit/DxLib.h"

namespace morvane {

constexpr const char* kSpriteSheetPath = "graphics\\graphics.PNG";
constexpr const char* kErrorCaption = "エラー";

// Sound-effect slots, in load order.
enum SoundEffect {
    kSeAttack,
    kSeDestroy,
    kSeHit,
    kSeReflect,
    kSeDamage,
    kSeRecovery,
    kSeWeapon,
    kSe1up,
    kSeZombie,
    kSeWater,
    kSeClow,
    kSeClow2,
    kSeBubble,
    kSeFlame,
    kSeMball,
    kSeBurn,
    kSeFlash,
    kSeGvoice,
    kSeMoney,
    kSoundEffectCount
};
extern const char* const kSoundEffectFiles[kSoundEffectCount];

extern KitWindow mainWindow;
extern int32_t soundEffects[kSoundEffectCount];
extern int32_t spriteSheet;

// Plays a sound effect from its start (one voice per effect), when sound
// effects are on.
void PlaySE(int32_t handle);

}  // namespace morvane

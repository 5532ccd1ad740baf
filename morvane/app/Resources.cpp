/*
 * Defines the resources the program shares and plays sound effects. soundEffects hold -1 and
 * spriteSheet holds 0 until start-up loads them. The file list follows the SoundEffect order, so
 * kSeHit indexes the path of hit.ogg.
 */
#include "app/Resources.h"

#include "app/GameSettings.h"

namespace morvane {

const char* const kSoundEffectFiles[kSoundEffectCount] = {
    "sounds\\attack.ogg", "sounds\\destroy.ogg",  "sounds\\hit.ogg",    "sounds\\reflect.ogg",
    "sounds\\damage.ogg", "sounds\\recovery.ogg", "sounds\\weapon.ogg", "sounds\\1up.ogg",
    "sounds\\zombie.ogg", "sounds\\water.ogg",    "sounds\\clow.ogg",   "sounds\\clow2.ogg",
    "sounds\\bubble.ogg", "sounds\\flame.ogg",    "sounds\\mball.ogg",  "sounds\\burn.ogg",
    "sounds\\flash.ogg",  "sounds\\gvoice.ogg",   "sounds\\money.ogg",
};

KitWindow mainWindow = nullptr;
int32_t soundEffects[kSoundEffectCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                           -1, -1, -1, -1, -1, -1, -1, -1, -1};
int32_t spriteSheet = 0;

void PlaySE(int32_t handle) {
    // Only the value 1 plays; loading the settings keeps this field at 0 or 1.
    if (GameSettings.soundEffect != 1) return;
    StopSoundMem(handle);
    PlaySoundMem(handle, KIT_PLAY_BACK, 1);
}

}  // namespace morvane

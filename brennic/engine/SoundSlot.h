// Sound-effect slots: the index of each effect in the table that
// LoadSoundEffects fills (slot 29 is destroy.ogg again, played quieter).
#pragma once

namespace brennic {

enum SoundSlot {
    kSEDestroy = 0,
    kSEVibrate = 1,
    kSEVanish = 2,
    kSEShot = 3,
    kSEHit = 4,
    kSELaser = 5,
    kSEQuake = 6,
    kSEExplode = 7,
    kSEHit2 = 8,
    kSECursor = 9,
    kSESpray = 10,
    kSEShock = 11,
    kSEMissile = 12,
    kSEAccumulate = 13,
    kSELight = 14,
    kSEAccumulate2 = 15,
    kSELaser2 = 16,
    kSEHit3 = 17,
    kSEFlame = 18,
    kSEBound = 19,
    kSELaser3 = 20,
    kSEFlash = 21,
    kSELight2 = 22,
    kSEFlame2 = 23,
    kSECrack = 24,
    kSEVibrate2 = 25,
    kSEBurst = 26,
    kSEBush = 27,
    kSEExtend = 28,
    kSEQuietDestroy = 29,
};

}  // namespace brennic

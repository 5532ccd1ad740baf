// Each kind's set-up and per-frame behaviour, chosen by its kind number. The
// kinds live in files grouped by what they are; a kind without a branch
// makes an inert object.
#include "app/GameSettings.h"
#include "kinds/AirEnemies.h"
#include "kinds/FinalBoss.h"
#include "kinds/FirstBosses.h"
#include "kinds/GroundEnemies.h"
#include "kinds/JetsAndBoss5.h"
#include "kinds/Player.h"
#include "kinds/PlayerSupport.h"
#include "kinds/StageObjects.h"
#include "kinds/WaterAndRisers.h"
#include "objects/GameObject.h"

namespace morvane {

// The kind's own set-up runs first, so the score and difficulty steps below work on whatever hp,
// group and power it chose. Kinds 13, 54, 56, 64, 85, 88, 90 and 113 have a branch here but none
// in Update.
void GameObject::Init() {
    // Case order has no effect on a switch, so 113 and 114 sitting before 97 changes nothing. A
    // kind with no case here, such as 8, 9, 12 or 98, gets no set-up and keeps the fields it was
    // created with.
    switch (kind) {
        case 0: InitPlayer(*this); break;
        case 1: InitSlash(*this); break;
        case 2: InitKnife(*this); break;
        case 3: InitAxe(*this); break;
        case 4: InitBoomerang(*this); break;
        case 5: InitFireBottle(*this); break;
        case 6: InitFireBurst(*this); break;
        case 7: InitBouncer(*this); break;
        case 10: InitHeldWeapon(*this); break;
        case 11: InitDyingPlayer(*this); break;
        case 13: InitWeaponBox(*this); break;
        case 14: InitTreasureBox(*this); break;
        case 15: InitItem(*this); break;
        case 22: InitExplosion(*this); break;
        case 23: InitDebris(*this); break;
        case 24: InitPuff(*this); break;
        case 27: InitStageExit(*this); break;
        case 28: InitRoomDoor(*this); break;
        case 29: InitEnemyBullet(*this); break;
        case 30: InitWalker(*this); break;
        case 31: InitZombie(*this); break;
        case 32: InitZombieMound(*this); break;
        case 33: InitZombieSpawner(*this); break;
        case 34: InitThreadDropper(*this); break;
        case 35: InitThread(*this); break;
        case 36: InitPopUpGunner(*this); break;
        case 37: InitWallCrawler(*this); break;
        case 38: InitHopper(*this); break;
        case 39: InitLeaper(*this); break;
        case 40: InitLeaperGuard(*this); break;
        case 41: InitLeaperShot(*this); break;
        case 42: InitFireBreather(*this); break;
        case 43: InitFlame(*this); break;
        case 44: InitBoss1(*this); break;
        case 45: InitBoss1Shot(*this); break;
        case 46: InitBoss1Drop(*this); break;
        case 47: InitBoss1Splash(*this); break;
        case 48: InitLift(*this); break;
        case 49: InitDiver(*this); break;
        case 50: InitPopUpThrower(*this); break;
        case 51: InitThrownShot(*this); break;
        case 52: InitCrusher(*this); break;
        case 53: InitCrusherChain(*this); break;
        case 54: InitLatePopUpThrower(*this); break;
        case 55: InitBrute(*this); break;
        case 56: InitFastCrusher(*this); break;
        case 57: InitBoss2Body(*this); break;
        case 58: InitBoss2(*this); break;
        case 59: InitBoss2Neck(*this); break;
        case 60: InitBoss2Fireball(*this); break;
        case 61: InitBoss2Hazard(*this); break;
        case 62: InitPacer(*this); break;
        case 63: InitSwooper(*this); break;
        case 64: InitLeftSwooper(*this); break;
        case 65: InitAimedShot(*this); break;
        case 66: InitWaterLurker(*this); break;
        case 67: InitLurkerSpawner(*this); break;
        case 68: InitWaterDrop(*this); break;
        case 69: InitCrumblingLedge(*this); break;
        case 70: InitLurkerAmbush(*this); break;
        case 71: InitBoss3(*this); break;
        case 72: InitBoss3Spit(*this); break;
        case 73: InitBoss3Bubble(*this); break;
        case 74: InitRisingDasher(*this); break;
        case 75: InitDasherSpawner(*this); break;
        case 76: InitTurret(*this); break;
        case 77: InitWaveFlyer(*this); break;
        case 78: InitFlyerSpawner(*this); break;
        case 79: InitBoss4(*this); break;
        case 80: InitBoss4Orb(*this); break;
        case 81: InitBoss4Fireball(*this); break;
        case 82: InitBoss4Homer(*this); break;
        case 83: InitBoss4Flame(*this); break;
        case 84: InitFlameJet(*this); break;
        case 85: InitFlameJetRight(*this); break;
        case 86: InitJumper(*this); break;
        case 87: InitJumperTrigger(*this); break;
        case 88: InitJumperTriggerHigh(*this); break;
        case 89: InitJumperDropper(*this); break;
        case 90: InitJumperTriggerLeft(*this); break;
        case 91: InitBouncingBall(*this); break;
        case 92: InitBallSpawner(*this); break;
        case 93: InitRisingFire(*this); break;
        case 94: InitBoss5(*this); break;
        case 95: InitBoss5Segment(*this); break;
        case 96: InitCrumblingWall(*this); break;
        case 113: InitGroundPopUpThrower(*this); break;
        case 114: InitJumperTrio(*this); break;
        case 97: InitFinalFlash(*this); break;
        case 99: InitFinalBossFace(*this); break;
        case 100: InitFinalBossHand(*this); break;
        case 101: InitBurstShot(*this); break;
        case 102: InitBurstPod(*this); break;
        case 103: InitRainShot(*this); break;
        case 104: InitRainPod(*this); break;
        case 105: InitFireSeed(*this); break;
        case 106: InitFallingFlame(*this); break;
        case 107: InitGroundFlame(*this); break;
        case 108: InitFinalBoss(*this); break;
        case 109: InitFinalBossEye(*this); break;
        case 110: InitFlameColumn(*this); break;
        case 111: InitFinalBossSpark(*this); break;
        case 112: InitEndingTrigger(*this); break;
        // Unmatched kinds fall through, but the score and power steps below still run for them.
        default:
            break;
    }
    // Tougher objects score half their hp, weaker ones their full hp. For example, hp 10 gives
    // score 5, hp 6 gives 3 and hp 5 gives 5, so hp 5 and hp 10 are worth the same. This reads hp
    // after the kind's set-up.
    score = static_cast<int8_t>(hp >= 6 ? hp / 2 : hp);
    // Above the lowest difficulty, enemies and enemy shots hit one point harder. For example, a
    // leaper shot set up with power 3 deals 4. Other groups, including the player's attacks, keep
    // the power their set-up gave them.
    if (GameSettings.difficulty > 0 && (group == kGroupEnemy || group == kGroupEnemyShot)) {
        // This adds exactly once, at set-up, so the bonus does not build up over frames. It relies
        // on power staying small enough for int8_t.
        power = static_cast<int8_t>(power + 1);
    }
}

// One frame of behaviour for the object's current kind. Kinds that only have a set-up branch fall
// to default here and do nothing each frame.
void GameObject::Update() {
    switch (kind) {
        case 0: UpdatePlayer(*this); break;
        case 1: UpdateSlash(*this); break;
        case 2: UpdateKnife(*this); break;
        case 3: UpdateAxe(*this); break;
        case 4: UpdateBoomerang(*this); break;
        case 5: UpdateFireBottle(*this); break;
        case 6: UpdateFireBurst(*this); break;
        case 7: UpdateBouncer(*this); break;
        case 10: UpdateHeldWeapon(*this); break;
        case 11: UpdateDyingPlayer(*this); break;
        case 14: UpdateTreasureBox(*this); break;
        case 15: UpdateItem(*this); break;
        case 22: UpdateExplosion(*this); break;
        case 23: UpdateDebris(*this); break;
        case 24: UpdatePuff(*this); break;
        case 27: UpdateStageExit(*this); break;
        case 28: UpdateRoomDoor(*this); break;
        case 29: UpdateEnemyBullet(*this); break;
        case 30: UpdateWalker(*this); break;
        case 31: UpdateZombie(*this); break;
        case 32: UpdateZombieMound(*this); break;
        case 33: UpdateZombieSpawner(*this); break;
        case 34: UpdateThreadDropper(*this); break;
        case 35: UpdateThread(*this); break;
        case 36: UpdatePopUpGunner(*this); break;
        case 37: UpdateWallCrawler(*this); break;
        case 38: UpdateHopper(*this); break;
        case 39: UpdateLeaper(*this); break;
        case 40: UpdateLeaperGuard(*this); break;
        case 41: UpdateLeaperShot(*this); break;
        case 42: UpdateFireBreather(*this); break;
        case 43: UpdateFlame(*this); break;
        case 44: UpdateBoss1(*this); break;
        case 45: UpdateBoss1Shot(*this); break;
        case 46: UpdateBoss1Drop(*this); break;
        case 47: UpdateBoss1Splash(*this); break;
        case 48: UpdateLift(*this); break;
        case 49: UpdateDiver(*this); break;
        case 50: UpdatePopUpThrower(*this); break;
        case 51: UpdateThrownShot(*this); break;
        case 52: UpdateCrusher(*this); break;
        case 53: UpdateCrusherChain(*this); break;
        case 55: UpdateBrute(*this); break;
        case 57: UpdateBoss2Body(*this); break;
        case 58: UpdateBoss2(*this); break;
        case 59: UpdateBoss2Neck(*this); break;
        case 60: UpdateBoss2Fireball(*this); break;
        case 61: UpdateBoss2Hazard(*this); break;
        case 62: UpdatePacer(*this); break;
        case 63: UpdateSwooper(*this); break;
        case 65: UpdateAimedShot(*this); break;
        case 66: UpdateWaterLurker(*this); break;
        case 67: UpdateLurkerSpawner(*this); break;
        case 68: UpdateWaterDrop(*this); break;
        case 69: UpdateCrumblingLedge(*this); break;
        case 70: UpdateLurkerAmbush(*this); break;
        case 71: UpdateBoss3(*this); break;
        case 72: UpdateBoss3Spit(*this); break;
        case 73: UpdateBoss3Bubble(*this); break;
        case 74: UpdateRisingDasher(*this); break;
        case 75: UpdateDasherSpawner(*this); break;
        case 76: UpdateTurret(*this); break;
        case 77: UpdateWaveFlyer(*this); break;
        case 78: UpdateFlyerSpawner(*this); break;
        case 79: UpdateBoss4(*this); break;
        case 80: UpdateBoss4Orb(*this); break;
        case 81: UpdateBoss4Fireball(*this); break;
        case 82: UpdateBoss4Homer(*this); break;
        case 83: UpdateBoss4Flame(*this); break;
        case 84: UpdateFlameJet(*this); break;
        case 86: UpdateJumper(*this); break;
        case 87: UpdateJumperTrigger(*this); break;
        case 89: UpdateJumperDropper(*this); break;
        case 91: UpdateBouncingBall(*this); break;
        case 92: UpdateBallSpawner(*this); break;
        case 93: UpdateRisingFire(*this); break;
        case 94: UpdateBoss5(*this); break;
        case 95: UpdateBoss5Segment(*this); break;
        case 96: UpdateCrumblingWall(*this); break;
        case 114: UpdateJumperTrio(*this); break;
        case 97: UpdateFinalFlash(*this); break;
        case 99: UpdateFinalBossFace(*this); break;
        case 100: UpdateFinalBossHand(*this); break;
        case 101: UpdateBurstShot(*this); break;
        case 102: UpdateBurstPod(*this); break;
        case 103: UpdateRainShot(*this); break;
        case 104: UpdateRainPod(*this); break;
        case 105: UpdateFireSeed(*this); break;
        case 106: UpdateFallingFlame(*this); break;
        case 107: UpdateGroundFlame(*this); break;
        case 108: UpdateFinalBoss(*this); break;
        case 109: UpdateFinalBossEye(*this); break;
        case 110: UpdateFlameColumn(*this); break;
        case 111: UpdateFinalBossSpark(*this); break;
        case 112: UpdateEndingTrigger(*this); break;
        // Kinds without a per-frame branch still get the hp clamp below.
        default:
            break;
    }
    // This clamp runs after every kind's update, so over-kill never leaves a negative hp for later
    // frames. For example, hp 1 hit by power 3 goes to -2 and is stored as 0.
    if (hp < 0) hp = 0;
}

}  // namespace morvane

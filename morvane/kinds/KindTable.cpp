// The kind table: each kind's set-up and per-frame behaviour. The kinds
// live in files grouped by what they are; a kind without a row makes an
// inert object, and a kind whose set-up turns it into another kind has no
// behaviour of its own.
#include "app/GameSettings.h"
#include "kinds/Balls.h"
#include "kinds/Boss1.h"
#include "kinds/Boss2.h"
#include "kinds/Boss3.h"
#include "kinds/Boss4.h"
#include "kinds/Boss5.h"
#include "kinds/Boxes.h"
#include "kinds/Crawlers.h"
#include "kinds/CrumblingWall.h"
#include "kinds/Crushers.h"
#include "kinds/Divers.h"
#include "kinds/DyingPlayer.h"
#include "kinds/Effects.h"
#include "kinds/EndingTrigger.h"
#include "kinds/FinalBoss.h"
#include "kinds/FinalShots.h"
#include "kinds/FireBreathers.h"
#include "kinds/FlameJets.h"
#include "kinds/GroundPopUpThrower.h"
#include "kinds/HeldWeapon.h"
#include "kinds/Items.h"
#include "kinds/Jumpers.h"
#include "kinds/Leapers.h"
#include "kinds/Lifts.h"
#include "kinds/Player.h"
#include "kinds/Risers.h"
#include "kinds/RisingFire.h"
#include "kinds/StageExits.h"
#include "kinds/Swoopers.h"
#include "kinds/Threads.h"
#include "kinds/Throwers.h"
#include "kinds/Turrets.h"
#include "kinds/Walkers.h"
#include "kinds/Water.h"
#include "kinds/Weapons.h"
#include "kinds/Zombies.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"

namespace morvane {
namespace {

// One row of the kind table: the kind number it answers to and the two handlers for objects of
// that kind.
struct KindEntry {
    // The index in FindKind takes only values 0 to 127 from this field.
    int8_t kind;
    // Always set in every row, so Init calls it without a null check.
    void (*init)(GameObject&);
    void (*update)(GameObject&);  // null: the set-up made it another kind
};

// Row order does not matter, because FindKind looks rows up by kind number and not by position. If
// two rows shared a kind, the later one would win in the index.
constexpr KindEntry kKindTable[] = {
    {kKindPlayer, InitPlayer, UpdatePlayer},
    {kKindSlash, InitSlash, UpdateSlash},
    {kKindKnife, InitKnife, UpdateKnife},
    {kKindAxe, InitAxe, UpdateAxe},
    {kKindBoomerang, InitBoomerang, UpdateBoomerang},
    {kKindFireBottle, InitFireBottle, UpdateFireBottle},
    {kKindFireBurst, InitFireBurst, UpdateFireBurst},
    {kKindBouncer, InitBouncer, UpdateBouncer},
    {kKindHeldWeapon, InitHeldWeapon, UpdateHeldWeapon},
    {kKindDyingPlayer, InitDyingPlayer, UpdateDyingPlayer},
    {kKindWeaponBox, InitWeaponBox, nullptr},
    {kKindTreasureBox, InitTreasureBox, UpdateTreasureBox},
    {kKindItem, InitItem, UpdateItem},
    {kKindExplosion, InitExplosion, UpdateExplosion},
    {kKindDebris, InitDebris, UpdateDebris},
    {kKindPuff, InitPuff, UpdatePuff},
    {kKindStageExit, InitStageExit, UpdateStageExit},
    {kKindRoomDoor, InitRoomDoor, UpdateRoomDoor},
    {kKindEnemyBullet, InitEnemyBullet, UpdateEnemyBullet},
    {kKindWalker, InitWalker, UpdateWalker},
    {kKindZombie, InitZombie, UpdateZombie},
    {kKindZombieMound, InitZombieMound, UpdateZombieMound},
    {kKindZombieSpawner, InitZombieSpawner, UpdateZombieSpawner},
    {kKindThreadDropper, InitThreadDropper, UpdateThreadDropper},
    {kKindThread, InitThread, UpdateThread},
    {kKindPopUpGunner, InitPopUpGunner, UpdatePopUpGunner},
    {kKindWallCrawler, InitWallCrawler, UpdateWallCrawler},
    {kKindHopper, InitHopper, UpdateHopper},
    {kKindLeaper, InitLeaper, UpdateLeaper},
    {kKindLeaperGuard, InitLeaperGuard, UpdateLeaperGuard},
    {kKindLeaperShot, InitLeaperShot, UpdateLeaperShot},
    {kKindFireBreather, InitFireBreather, UpdateFireBreather},
    {kKindFlame, InitFlame, UpdateFlame},
    {kKindBoss1, InitBoss1, UpdateBoss1},
    {kKindBoss1Shot, InitBoss1Shot, UpdateBoss1Shot},
    {kKindBoss1Drop, InitBoss1Drop, UpdateBoss1Drop},
    {kKindBoss1Splash, InitBoss1Splash, UpdateBoss1Splash},
    {kKindLift, InitLift, UpdateLift},
    {kKindDiver, InitDiver, UpdateDiver},
    {kKindPopUpThrower, InitPopUpThrower, UpdatePopUpThrower},
    {kKindThrownShot, InitThrownShot, UpdateThrownShot},
    {kKindCrusher, InitCrusher, UpdateCrusher},
    {kKindCrusherChain, InitCrusherChain, UpdateCrusherChain},
    {kKindLatePopUpThrower, InitLatePopUpThrower, nullptr},
    {kKindBrute, InitBrute, UpdateBrute},
    {kKindFastCrusher, InitFastCrusher, nullptr},
    {kKindBoss2Body, InitBoss2Body, UpdateBoss2Body},
    {kKindBoss2, InitBoss2, UpdateBoss2},
    {kKindBoss2Neck, InitBoss2Neck, UpdateBoss2Neck},
    {kKindBoss2Fireball, InitBoss2Fireball, UpdateBoss2Fireball},
    {kKindBoss2Hazard, InitBoss2Hazard, UpdateBoss2Hazard},
    {kKindPacer, InitPacer, UpdatePacer},
    {kKindSwooper, InitSwooper, UpdateSwooper},
    {kKindLeftSwooper, InitLeftSwooper, nullptr},
    {kKindAimedShot, InitAimedShot, UpdateAimedShot},
    {kKindWaterLurker, InitWaterLurker, UpdateWaterLurker},
    {kKindLurkerSpawner, InitLurkerSpawner, UpdateLurkerSpawner},
    {kKindWaterDrop, InitWaterDrop, UpdateWaterDrop},
    {kKindCrumblingLedge, InitCrumblingLedge, UpdateCrumblingLedge},
    {kKindLurkerAmbush, InitLurkerAmbush, UpdateLurkerAmbush},
    {kKindBoss3, InitBoss3, UpdateBoss3},
    {kKindBoss3Spit, InitBoss3Spit, UpdateBoss3Spit},
    {kKindBoss3Bubble, InitBoss3Bubble, UpdateBoss3Bubble},
    {kKindRisingDasher, InitRisingDasher, UpdateRisingDasher},
    {kKindDasherSpawner, InitDasherSpawner, UpdateDasherSpawner},
    {kKindTurret, InitTurret, UpdateTurret},
    {kKindWaveFlyer, InitWaveFlyer, UpdateWaveFlyer},
    {kKindFlyerSpawner, InitFlyerSpawner, UpdateFlyerSpawner},
    {kKindBoss4, InitBoss4, UpdateBoss4},
    {kKindBoss4Orb, InitBoss4Orb, UpdateBoss4Orb},
    {kKindBoss4Fireball, InitBoss4Fireball, UpdateBoss4Fireball},
    {kKindBoss4Homer, InitBoss4Homer, UpdateBoss4Homer},
    {kKindBoss4Flame, InitBoss4Flame, UpdateBoss4Flame},
    {kKindFlameJet, InitFlameJet, UpdateFlameJet},
    {kKindFlameJetRight, InitFlameJetRight, nullptr},
    {kKindJumper, InitJumper, UpdateJumper},
    {kKindJumperTrigger, InitJumperTrigger, UpdateJumperTrigger},
    {kKindJumperTriggerHigh, InitJumperTriggerHigh, nullptr},
    {kKindJumperDropper, InitJumperDropper, UpdateJumperDropper},
    {kKindJumperTriggerLeft, InitJumperTriggerLeft, nullptr},
    {kKindBouncingBall, InitBouncingBall, UpdateBouncingBall},
    {kKindBallSpawner, InitBallSpawner, UpdateBallSpawner},
    {kKindRisingFire, InitRisingFire, UpdateRisingFire},
    {kKindBoss5, InitBoss5, UpdateBoss5},
    {kKindBoss5Segment, InitBoss5Segment, UpdateBoss5Segment},
    {kKindCrumblingWall, InitCrumblingWall, UpdateCrumblingWall},
    {kKindFinalFlash, InitFinalFlash, UpdateFinalFlash},
    {kKindFinalBossFace, InitFinalBossFace, UpdateFinalBossFace},
    {kKindFinalBossHand, InitFinalBossHand, UpdateFinalBossHand},
    {kKindBurstShot, InitBurstShot, UpdateBurstShot},
    {kKindBurstPod, InitBurstPod, UpdateBurstPod},
    {kKindRainShot, InitRainShot, UpdateRainShot},
    {kKindRainPod, InitRainPod, UpdateRainPod},
    {kKindFireSeed, InitFireSeed, UpdateFireSeed},
    {kKindFallingFlame, InitFallingFlame, UpdateFallingFlame},
    {kKindGroundFlame, InitGroundFlame, UpdateGroundFlame},
    {kKindFinalBoss, InitFinalBoss, UpdateFinalBoss},
    {kKindFinalBossEye, InitFinalBossEye, UpdateFinalBossEye},
    {kKindFlameColumn, InitFlameColumn, UpdateFlameColumn},
    {kKindFinalBossSpark, InitFinalBossSpark, UpdateFinalBossSpark},
    {kKindEndingTrigger, InitEndingTrigger, UpdateEndingTrigger},
    {kKindGroundPopUpThrower, InitGroundPopUpThrower, nullptr},
    {kKindJumperTrio, InitJumperTrio, UpdateJumperTrio},
};

// The row of `kind`, or null for a kind without one.
const KindEntry* FindKind(int8_t kind) {
    // Built once, on the first lookup, as a static local. After that, each lookup is a single
    // array read instead of a scan of the table.
    static const auto byKind = [] {
        // The array is wrapped in a struct so the lambda can return it by value, which a raw C
        // array cannot do.
        struct Index {
            // Empty entries stay null, which is how a kind without a row is reported.
            const KindEntry* rows[128] = {};
        } index;
        for (const KindEntry& e : kKindTable) index.rows[e.kind] = &e;
        return index;
    }();
    // A negative kind would index before the array, so it is turned away here. Any int8_t from 0
    // to 127 lands inside the 128 entries.
    return kind >= 0 ? byKind.rows[kind] : nullptr;
}

}  // namespace

void GameObject::Init() {
    // A kind without a row gets no set-up, yet it still has its score and difficulty bonus worked
    // out below.
    if (const KindEntry* e = FindKind(kind)) e->init(*this);
    // Same rule as elsewhere: hp 6 or more scores half (hp 8 gives 4), and lower hp scores itself.
    score = static_cast<int8_t>(hp >= 6 ? hp / 2 : hp);
    // Applied after the kind's init, so the enemy and enemy-shot check sees the group that init
    // set.
    if (GameSettings.difficulty > 0 && (group == kGroupEnemy || group == kGroupEnemyShot)) {
        power = static_cast<int8_t>(power + 1);
    }
}

void GameObject::Update() {
    const KindEntry* e = FindKind(kind);
    // Both checks are needed. A missing row and a row with a null update both mean nothing happens
    // this frame.
    if (e != nullptr && e->update != nullptr) e->update(*this);
    // Every object, updated or not, ends the frame with hp of at least 0.
    if (hp < 0) hp = 0;
}

}  // namespace morvane

// Type ids of tasks: the `type` of a map-object record and of the task built
// from it. Area files and the actors' own records use ids 0..100; tasks made
// at a position use 9..108. The two factories share the one id space (33 and
// 49 are in both, for the same class); a few ids name records the factories
// never build (the player's shots, hit boxes, parts).
#pragma once

#include <cstdint>

namespace brennic {

// Negative ids: tasks that an owner builds itself, which no factory knows.
constexpr int32_t kTypeGlyphMessage = -3;
constexpr int32_t kTypePart = -1;  // a part of a boss, an elevator or a wall

constexpr int32_t kTypePlayer = 0;
constexpr int32_t kTypeWatcher = 1;
constexpr int32_t kTypePlayerShot = 2;
constexpr int32_t kTypeTestLift = 3;
constexpr int32_t kTypeWatcherGate = 4;
constexpr int32_t kTypeSoldier = 5;
constexpr int32_t kTypeFixedLine = 6;
constexpr int32_t kTypeSoldierMaker = 7;
constexpr int32_t kTypeSoldierDoor = 8;
constexpr int32_t kTypeExplode = 9;
constexpr int32_t kTypeWatcherLord = 10;
constexpr int32_t kTypeMonitor = 11;
constexpr int32_t kTypePlayerGauge = 12;
constexpr int32_t kTypeSmallSmoke = 13;
constexpr int32_t kTypeChromeRed = 14;
constexpr int32_t kTypeChromeRedMaker = 15;
constexpr int32_t kTypeCircleEffect = 16;
constexpr int32_t kTypeWallTank = 17;
constexpr int32_t kTypeElevShatter = 18;
constexpr int32_t kTypeSmallBullet = 19;
constexpr int32_t kTypeElevator = 20;
constexpr int32_t kTypeBeamer = 21;
constexpr int32_t kTypeVLLaser = 22;
constexpr int32_t kTypeVespa1 = 23;
constexpr int32_t kTypeVespa2 = 24;
constexpr int32_t kTypeHitBox = 25;  // OnlyCollisionTask: a part that only collides
constexpr int32_t kTypeBoundFire = 26;
constexpr int32_t kTypeFallingObject = 27;
constexpr int32_t kTypeFallingRotar = 28;
constexpr int32_t kTypeStageStart = 29;
constexpr int32_t kTypeDemoText = 30;
constexpr int32_t kTypeStageRestart = 31;
constexpr int32_t kTypeGameOver = 32;
constexpr int32_t kTypeExplodeUp = 33;
constexpr int32_t kTypeStageResult = 34;
constexpr int32_t kTypeSpringer = 35;
constexpr int32_t kTypeJetHomer = 36;
constexpr int32_t kTypeHomerGate = 37;
constexpr int32_t kTypeImitationSky = 38;
constexpr int32_t kTypeFGLeaves = 39;
constexpr int32_t kTypeScrofa = 40;
constexpr int32_t kTypeExplosiveBall = 41;
constexpr int32_t kTypeAimLaser = 42;
constexpr int32_t kTypeRock = 43;
constexpr int32_t kTypeWaterfallEvent = 44;
constexpr int32_t kTypeManta = 45;
constexpr int32_t kTypeHermesHead = 46;
constexpr int32_t kTypeHermesEye = 48;
constexpr int32_t kTypeBrokenScrofa = 49;
constexpr int32_t kTypeSmallFireBall = 50;
constexpr int32_t kTypeHermesSpreader = 51;
constexpr int32_t kTypeHermesBigCannon = 52;
constexpr int32_t kTypeSpray = 53;
constexpr int32_t kTypeHermesBigCannonEffect = 54;
constexpr int32_t kTypeElecAreaEvent = 55;
constexpr int32_t kTypeElecBar = 56;
constexpr int32_t kTypeSwirler = 57;
constexpr int32_t kTypeTwinCannon = 58;
constexpr int32_t kTypeTolypeutes = 59;
constexpr int32_t kTypeCircleChargeEffect = 60;
constexpr int32_t kTypeLiftAreaEvent = 61;
constexpr int32_t kTypeUpLift = 62;
constexpr int32_t kTypeFlyer = 63;
constexpr int32_t kTypeFlyerBullet = 64;
constexpr int32_t kTypeFlyerBulletDivided = 65;
constexpr int32_t kTypeUpLiftBroken = 66;
constexpr int32_t kTypeSyncerus = 67;
constexpr int32_t kTypeUpLiftHide = 68;
constexpr int32_t kTypeBouncer = 69;
constexpr int32_t kTypeRapidBullet = 70;
constexpr int32_t kTypeRapidBulletMaker = 71;
constexpr int32_t kTypeBossShatter = 72;
constexpr int32_t kTypeDixoniusCore = 73;
constexpr int32_t kTypeDixoniusBullet = 74;
constexpr int32_t kTypeAddTimeBonus = 75;
constexpr int32_t kTypeNautilus = 76;
constexpr int32_t kTypeNautilusMaker = 77;
constexpr int32_t kTypeAdvancedSoldier = 78;
constexpr int32_t kTypeExplosiveBallMaker = 79;
constexpr int32_t kTypeBeamCannon = 80;
constexpr int32_t kTypeThreeWayCannon = 81;
constexpr int32_t kTypeElevator2 = 82;
constexpr int32_t kTypeTracer = 83;
constexpr int32_t kTypeHeavyTracer = 84;
constexpr int32_t kTypeControlHeavyTracer = 85;
constexpr int32_t kTypeCityBossAreaEvent = 86;
constexpr int32_t kTypeHeterometrusBody = 87;
constexpr int32_t kTypeHeterometrusLaser = 88;
constexpr int32_t kTypeHeterometrusSpreader = 89;
constexpr int32_t kTypeHMSmallBullet = 90;
constexpr int32_t kTypePatriot = 91;
constexpr int32_t kTypeLastShatter = 92;
constexpr int32_t kTypeElevator3 = 93;
constexpr int32_t kTypeFlashCannon = 94;
constexpr int32_t kTypeFlashBullet = 95;
constexpr int32_t kTypeSapiensWhiteBulletEffect = 96;
constexpr int32_t kTypeSapiensWhiteBullet = 97;
constexpr int32_t kTypeSapiensBigBullet = 98;
constexpr int32_t kTypeSapiens = 100;
constexpr int32_t kTypeBurnBeam = 101;
constexpr int32_t kTypeBurnBeamFlame = 102;
constexpr int32_t kTypeSapiensWhiteOut = 103;
constexpr int32_t kTypeSapiensBlackOut = 104;
constexpr int32_t kTypeEnding = 106;
constexpr int32_t kTypeEndingAdam = 107;
constexpr int32_t kTypeEndingCharAppear = 108;

}  // namespace brennic

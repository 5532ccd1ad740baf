// The sample art's colours, one family per role, as 0xRRGGBB: enemies in
// reds, crimsons and magentas (the bosses in deeper shades of them), the
// player in blues, shots in acid limes, items in teals, effects in fire
// tones, scenery muted. Shapes tell the kinds of one role apart. Tests that
// find a figure on screen by its body colour use these names, so each
// named body colour is used by that figure alone.
#pragma once

#include <cstdint>

namespace morvane_palette {

// Enemies.
constexpr uint32_t kWalker = 0xC83232, kWalkerStep = 0xB42D37;
constexpr uint32_t kWallCrawler = 0xB4288C, kWallCrawlerTurn = 0xA01E78;
constexpr uint32_t kPacer = 0xDC5078, kPacerStep = 0xC83C64;
constexpr uint32_t kZombie = 0xAA3C50;
constexpr uint32_t kGunner = 0x96465A;
constexpr uint32_t kHopper = 0xE6466E, kHopperFall = 0xD23C5F;
constexpr uint32_t kBrute = 0xAA2832, kBruteStep = 0x9B232D;
constexpr uint32_t kCrusher = 0x8C2846;
constexpr uint32_t kMound = 0x6E323C, kMoundRim = 0x5A2832;
constexpr uint32_t kLeaper = 0xC832A0, kLeaperGuard = 0xF0C8DC;
constexpr uint32_t kBreather = 0xDC3246;
constexpr uint32_t kDiver = 0x962882, kDiverBeat = 0x821E6E;
constexpr uint32_t kThrower = 0xBE3C5A;
constexpr uint32_t kSwooper = 0xAA3278, kSwooperClosed = 0x962864;
constexpr uint32_t kWaterCreature = 0xC82864, kWaterCreatureWalk = 0xB41E5A;
constexpr uint32_t kRiser = 0xE63C3C, kRiserDash = 0xF04632;
constexpr uint32_t kTurret = 0x963C64, kTurretOpening = 0xA0416E, kTurretOpen = 0xAA4678;
constexpr uint32_t kFlyer = 0xD246AA, kFlyerBeat = 0xBE3C96;
constexpr uint32_t kJumper = 0xE65A82, kJumperStand = 0xD2466E;
constexpr uint32_t kBall = 0xC83CA0, kBallSpot = 0xFAC8F0;
constexpr uint32_t kDropper = 0xBE3C6E, kDropperLegs = 0x461428;
// Bosses: deeper shades of the same family.
constexpr uint32_t kBoss1Walk = 0x8C1E5A, kBoss1Step = 0x821952, kBoss1Spit = 0x962346;
constexpr uint32_t kBoss1Down = 0x78195F, kBoss1Up = 0x6E1455;
constexpr uint32_t kBoss2Head = 0x961E32, kBoss2Body = 0x781428;
constexpr uint32_t kBoss2Neck = 0xA02337, kBoss2NeckLow = 0x8C1C30, kBoss2NeckBase = 0x841A2D;
constexpr uint32_t kBoss3Leap = 0x6E1E5A, kBoss3Spit = 0x7D2364, kBoss3Fin = 0x5A1446;
constexpr uint32_t kBoss4Orb = 0x9B2887, kBoss4Stand = 0x872378, kBoss4Flame = 0xA52D8C;
constexpr uint32_t kBoss5Head = 0x961923, kBoss5Segment = 0x7D1E2D, kBoss5SegmentStep = 0x731928;
constexpr uint32_t kFinalFace = 0x781932, kFinalFingers = 0x7D1C37, kFinalHand = 0x912341;
constexpr uint32_t kFinalBody = 0x64143C, kFinalWake = 0x821E4B, kFinalEyeShut = 0x5A1432;
// Shared by all enemies: the dark parts and the eyes.
constexpr uint32_t kEnemyDark = 0x280A14, kEnemyEye = 0xFFE63C;
constexpr uint32_t kEnemyMouth = 0x3C0514;

// Shots: acid limes and yellow-greens with a pale core.
constexpr uint32_t kShot = 0xAAF03C, kShotLight = 0xD2FA5A, kShotDeep = 0x78DC3C;
constexpr uint32_t kShotCore = 0xFAFFD2;

// Items: teals and sea greens.
constexpr uint32_t kItem = 0x3CD2A0, kItemLight = 0x78F0C8, kItemDeep = 0x28A082;
constexpr uint32_t kItemEdge = 0x14463C;

// Effects: fire tones, cream smoke.
constexpr uint32_t kFire = 0xFA8C28, kFireHot = 0xFFDC50, kFireDeep = 0xF06E1E;
constexpr uint32_t kBoss5Fire = 0xE65A1E, kBoss5FireCore = 0xFAC83C;
constexpr uint32_t kSmoke = 0xE6E6D2, kSpray = 0xF0E6C8;

// The player and the player's weapons: blues.
constexpr uint32_t kPlayerSteel = 0xAAC8F0, kPlayerWood = 0x3C508C;
constexpr uint32_t kPlayerBoomerang = 0x6E96E6, kPlayerBoomerangBack = 0x5A82D2;
constexpr uint32_t kPlayerGlass = 0x78AAF0, kPlayerBouncer = 0x64AAFF;

// Scenery: muted browns and greys.
constexpr uint32_t kLedge = 0x968C82, kLedgeLow = 0x8C8278, kRubble = 0x786E64;

}  // namespace morvane_palette

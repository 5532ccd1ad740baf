// The wall flames on a beat, the jumpers with the objects that place them,
// the bouncing balls with their source, the pop-up thrower that clears the
// floor under it; and the fifth boss: the fire that climbs its tall room and
// the crawler (a head with eleven segments) that it brings in, with the
// block that bars the arena.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

constexpr int8_t kKindFlameJet = 84;
constexpr int8_t kKindFlameJetRight = 85;  // becomes a flame jet that extends to the right
constexpr int8_t kKindJumper = 86;
constexpr int8_t kKindJumperTrigger = 87;
constexpr int8_t kKindJumperTriggerHigh = 88;  // becomes a trigger whose jumper drops from above
constexpr int8_t kKindJumperDropper = 89;
constexpr int8_t kKindJumperTriggerLeft = 90;  // becomes a trigger whose jumper comes from the left
constexpr int8_t kKindBouncingBall = 91;
constexpr int8_t kKindBallSpawner = 92;
constexpr int8_t kKindRisingFire = 93;
constexpr int8_t kKindBoss5 = 94;
constexpr int8_t kKindBoss5Segment = 95;
constexpr int8_t kKindCrumblingWall = 96;
constexpr int8_t kKindGroundPopUpThrower = 113;  // clears two floor tiles, becomes a pop-up thrower
constexpr int8_t kKindJumperTrio = 114;

constexpr const char* kBoss5Picture = "graphics\\boss5.png";

// The crawler's body: segment i is created with its turn to cross the
// arena, kBoss5Turns[i] (0-10).
constexpr int kBoss5Segments = 11;
extern const int32_t kBoss5Turns[kBoss5Segments];

// The crawler head's states, published in bossPhase.
enum Boss5State : int32_t {
    kBoss5Entering = 0,
    kBoss5Crawling = 1,
    kBoss5Clinging = 2,
    kBoss5Leaping = 3,
    kBoss5ClimbingLeft = 4,
    kBoss5ClimbingRight = 5,
    kBoss5Waiting = 6,
    kBoss5Roaming = 7,
    kBoss5Dying = 8,
};

void InitFlameJet(GameObject& obj);
void InitFlameJetRight(GameObject& obj);
void UpdateFlameJet(GameObject& obj);

void InitJumper(GameObject& obj);
void UpdateJumper(GameObject& obj);
void InitJumperTrigger(GameObject& obj);
void InitJumperTriggerHigh(GameObject& obj);
void InitJumperTriggerLeft(GameObject& obj);
void UpdateJumperTrigger(GameObject& obj);
void InitJumperDropper(GameObject& obj);
void UpdateJumperDropper(GameObject& obj);
void InitJumperTrio(GameObject& obj);
void UpdateJumperTrio(GameObject& obj);

void InitBouncingBall(GameObject& obj);
void UpdateBouncingBall(GameObject& obj);
void InitBallSpawner(GameObject& obj);
void UpdateBallSpawner(GameObject& obj);

void InitGroundPopUpThrower(GameObject& obj);

void InitRisingFire(GameObject& obj);
void UpdateRisingFire(GameObject& obj);
void InitBoss5(GameObject& obj);
void UpdateBoss5(GameObject& obj);
void InitBoss5Segment(GameObject& obj);
void UpdateBoss5Segment(GameObject& obj);
void InitCrumblingWall(GameObject& obj);
void UpdateCrumblingWall(GameObject& obj);

}  // namespace morvane

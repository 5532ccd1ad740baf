// Kinds that are not enemies: the death burst and its leftovers, the stage
// exit and the room door, the lift and the crusher on its chain.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// Kinds of this file that other code creates by number.
constexpr int8_t kKindDebris = 23;
constexpr int8_t kKindPuff = 24;
constexpr int8_t kKindStageExit = 27;
constexpr int8_t kKindRoomDoor = 28;
constexpr int8_t kKindLift = 48;
constexpr int8_t kKindCrusher = 52;
constexpr int8_t kKindCrusherChain = 53;
constexpr int8_t kKindFastCrusher = 56;

// An explosion makes debris only while the object list holds fewer.
constexpr int kDebrisObjectLimit = 48;

// Where a stage exit leads from one stage (a row of the exit table).
struct StageExitRoute {
    uint8_t from, to;
    int16_t scrollX, scrollY, shiftX, shiftY, facing;
    uint8_t cardNumber;
};
// The route out of `stage`, or nullptr where a stage has no exit.
const StageExitRoute* FindStageExitRoute(uint8_t stage);

// The door of a stage: params[1..6] of a room door placed there; all zero
// for a stage without a door row (the last stage of each area, 0 and 48).
struct RoomDoorRoute {
    int32_t target, direction, scrollX, scrollY, shiftX, shiftY;
};
RoomDoorRoute FindRoomDoorRoute(uint8_t stage);

void InitExplosion(GameObject& obj);
void UpdateExplosion(GameObject& obj);
void InitDebris(GameObject& obj);
void UpdateDebris(GameObject& obj);
void InitPuff(GameObject& obj);
void UpdatePuff(GameObject& obj);

void InitStageExit(GameObject& obj);
void UpdateStageExit(GameObject& obj);
void InitRoomDoor(GameObject& obj);
void UpdateRoomDoor(GameObject& obj);

void InitLift(GameObject& obj);
void UpdateLift(GameObject& obj);

void InitCrusher(GameObject& obj);
void InitFastCrusher(GameObject& obj);  // becomes a faster kind-52 crusher
void UpdateCrusher(GameObject& obj);
void InitCrusherChain(GameObject& obj);
void UpdateCrusherChain(GameObject& obj);

}  // namespace morvane

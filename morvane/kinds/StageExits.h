// The two invisible triggers that lead to another stage file: the stage
// exit (with the stage card) and the room door at a screen edge (with the
// sliding room change).
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// Where a stage exit leads from one stage (a row of the exit table).
struct StageExitRoute {
    uint8_t from, to;
    int16_t scrollX, scrollY, shiftX, shiftY, facing;
    uint8_t cardNumber;
};

// The route out of `stage`, or nullptr where a stage has no exit.
const StageExitRoute* FindStageExitRoute(uint8_t stage);

// The door of a stage, which a room door placed there keeps in its slots
// (RoomDoorSlot); all zero for a stage without a door row (the last stage
// of each area, 0 and 48).
struct RoomDoorRoute {
    int32_t target, direction, scrollX, scrollY, shiftX, shiftY;
};
enum RoomDoorSlot : int {
    kDoorTarget = 1,
    kDoorDirection = 2,
    kDoorScrollX = 3,
    kDoorScrollY = 4,
    kDoorShiftX = 5,
    kDoorShiftY = 6,
};
RoomDoorRoute FindRoomDoorRoute(uint8_t stage);

void InitStageExit(GameObject& obj);
void UpdateStageExit(GameObject& obj);
void InitRoomDoor(GameObject& obj);
void UpdateRoomDoor(GameObject& obj);

}  // namespace morvane

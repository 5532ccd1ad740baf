// The two invisible triggers that lead to another stage file: the stage
// exit (with the stage card) and the room door at a screen edge (with the
// sliding room change).
#include "kinds/StageExits.h"
#include "kinds/Player.h"
#include "objects/Collision.h"
#include "objects/GameObject.h"
#include "objects/ObjectLists.h"
#include "scenes/RoomChange.h"
#include "scenes/StageChange.h"
#include "stage/TileMap.h"

namespace morvane {

namespace {

constexpr StageExitRoute kStageExits[] = {
    {0, 1, 0, 0, -210, 0, 0, 1},    {7, 8, 0, 0, -320, 0, 0, 2},   {15, 16, 0, 0, 0, -210, 0, 3},
    {22, 23, 0, 0, -320, 48, 0, 4}, {30, 31, 0, 0, -320, 0, 0, 5}, {37, 38, 0, 0, -320, 32, 0, 6},
};

// Doors lead from a stage to the next one. Direction 1 slides the new room
// in from the right and carries the player from the right edge to the
// left; direction 2 brings it up from below and carries the player from
// the bottom to the top.
constexpr int32_t kSideways = 1, kUpwards = 2;
struct DoorRow {
    uint8_t from;
    int32_t direction, scrollY;
};
constexpr DoorRow kDoors[] = {
    {1, kSideways, 0},  {2, kSideways, 0},  {3, kSideways, 240}, {4, kSideways, 0},
    {5, kSideways, 0},  {6, kSideways, 0},  {8, kSideways, 0},   {9, kSideways, 0},
    {10, kSideways, 0}, {11, kUpwards, 0},  {12, kSideways, 0},  {13, kSideways, 0},
    {14, kSideways, 0}, {16, kSideways, 0}, {17, kSideways, 0},  {18, kSideways, 0},
    {19, kSideways, 0}, {20, kSideways, 0}, {21, kSideways, 0},  {23, kSideways, 0},
    {24, kSideways, 0}, {25, kSideways, 0}, {26, kSideways, 0},  {27, kSideways, 480},
    {28, kSideways, 0}, {29, kSideways, 0}, {31, kSideways, 0},  {32, kSideways, 0},
    {33, kSideways, 0}, {34, kSideways, 0}, {35, kSideways, 0},  {36, kSideways, 2160},
    {38, kSideways, 0}, {39, kSideways, 0}, {40, kUpwards, 0},   {41, kUpwards, 0},
    {42, kUpwards, 0},  {43, kSideways, 0}, {44, kSideways, 0},  {45, kSideways, 0},
    {46, kUpwards, 0},  {47, kUpwards, 0},
};

// The player touches this zone in this frame.
bool Touched(const GameObject& obj) { return obj.params[kSlotContact] == kContactTouched; }

bool AtScreenEdge(const GameObject& p) {
    return p.x <= 0 || p.x + p.width >= 320 || p.y <= 0 || p.y + p.height >= 240;
}

}  // namespace

const StageExitRoute* FindStageExitRoute(uint8_t stage) {
    for (const StageExitRoute& r : kStageExits) {
        if (r.from == stage) return &r;
    }
    return nullptr;
}

RoomDoorRoute FindRoomDoorRoute(uint8_t stage) {
    for (const DoorRow& d : kDoors) {
        if (d.from != stage) continue;
        if (d.direction == kUpwards) return {stage + 1, kUpwards, 0, d.scrollY, 0, -210};
        return {stage + 1, kSideways, 0, d.scrollY, -270, 0};
    }
    return {0, 0, 0, 0, 0, 0};
}

void InitStageExit(GameObject& e) { e.group = kGroupZone; }

void UpdateStageExit(GameObject& e) {
    e.MoveWithScroll(0, 0);
    const bool touched = Touched(e);
    // The touch counts for this frame only, so a touch made in the air does
    // not fire the exit when the player lands somewhere else later.
    e.params[kSlotContact] = 0;
    if (!touched || Player().params[kPlayerPosture] != kPlayerStanding) return;
    // Only the stages that end an area lead on; elsewhere the exit is inert
    // and the scroll lock stays as it is.
    const StageExitRoute* r = FindStageExitRoute(currentStage);
    if (r == nullptr) return;
    scrollLock = 0;
    ChangeStage(r->to, r->scrollX, r->scrollY, r->shiftX, r->shiftY, r->facing, r->cardNumber);
}

void InitRoomDoor(GameObject& d) {
    d.group = kGroupZone;
    const RoomDoorRoute r = FindRoomDoorRoute(currentStage);
    d.params[kDoorTarget] = r.target;
    d.params[kDoorDirection] = r.direction;
    d.params[kDoorScrollX] = r.scrollX;
    d.params[kDoorScrollY] = r.scrollY;
    d.params[kDoorShiftX] = r.shiftX;
    d.params[kDoorShiftY] = r.shiftY;
}

void UpdateRoomDoor(GameObject& d) {
    d.MoveWithScroll(0, 0);
    if (Touched(d) && AtScreenEdge(Player())) {
        ChangeRoom(static_cast<uint8_t>(d.params[kDoorTarget]),
                   static_cast<uint8_t>(d.params[kDoorDirection]),
                   static_cast<int16_t>(d.params[kDoorScrollX]),
                   static_cast<int16_t>(d.params[kDoorScrollY]),
                   static_cast<int16_t>(d.params[kDoorShiftX]),
                   static_cast<int16_t>(d.params[kDoorShiftY]));
    }
    d.params[kSlotContact] = 0;
}

}  // namespace morvane

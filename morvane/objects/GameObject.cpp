/*
 * Gives the object record its own behaviour. Fill resets every field for a new or reused record,
 * Draw renders it according to its group, and the two move methods split motion between the object
 * and the view's scroll. Objects refer to each other by serial, not by pointer, so a removed
 * target resolves to nullptr instead of to freed memory.
 */
#include "objects/GameObject.h"

#include "app/Colour.h"
#include "app/GameSettings.h"
#include "app/GameState.h"
#include "app/Resources.h"
#include "kit/DxLib.h"
#include "objects/ObjectLists.h"
#include "stage/TileMap.h"

namespace morvane {

GameObject::~GameObject() {
    if (graph != spriteSheet) DeleteGraph(graph);
}

void GameObject::Fill(int8_t k, int16_t px, int16_t py, int16_t w, int16_t h, int32_t p0,
                      int32_t p1, int32_t p2, int32_t p3, int32_t p4, int32_t p5) {
    group = 0;
    leftBehind = false;
    cellX = cellY = 0;
    facing = 0;
    score = 0;
    kind = k;
    x = px;
    y = py;
    width = w;
    height = h;
    hitX = hitY = 0;
    // The hit box starts as the full sprite rectangle.
    hitWidth = w;
    hitHeight = h;
    hp = 1;
    power = 0;
    graph = spriteSheet;
    const int32_t p[6] = {p0, p1, p2, p3, p4, p5};
    // Slots 6 to 9 start at 0, so kSlotHurt, kSlotAttackX and kSlotContact begin cleared.
    for (int i = 0; i < 10; ++i) params[i] = i < 6 ? p[i] : 0;
}

void GameObject::Draw() const {
    if (group == kGroupColourBox) {
        DrawBox(x, y, x + width, y + height,
                MakeColor(params[kSlotBoxRed], params[kSlotBoxGreen], params[kSlotBoxBlue]),
                params[kSlotBoxFilled] != 0 ? 1 : 0);
        return;
    }
    // The player blinks while invulnerable.
    if (group == kGroupPlayer && params[kSlotHurt] > 0 && params[kSlotHurt] % 3 == 0) return;
    DrawRectGraph(x, y, cellX, cellY, width, height, graph, 1, facing);
}

void GameObject::MoveWithScroll(int16_t dx, int16_t dy) {
    // Subtracting this frame's scroll change keeps the object fixed in the map: if the view
    // scrolled 4 right since the frame began, a still object moves 4 left on screen.
    x = static_cast<int16_t>(x + dx - (scrollX - frameScrollX));
    y = static_cast<int16_t>(y + dy - (scrollY - frameScrollY));
}

void GameObject::MovePlayer(int16_t dx, int16_t dy) {
    // A scrollMode bit value of 2, or scrollLock 1, pins the view horizontally, so the player
    // moves on screen instead; bit value 1 does the same vertically.
    if ((scrollMode & 2) == 0 && scrollLock != 1) {
        scrollX = static_cast<int16_t>(scrollX + dx);
    } else {
        x = static_cast<int16_t>(x + dx);
    }
    if ((scrollMode & 1) == 0 && scrollLock != 1) {
        scrollY = static_cast<int16_t>(scrollY + dy);
    } else {
        y = static_cast<int16_t>(y + dy);
    }
}

// 0 means none because CreateObject gives out serials from 1 and skips 0 when they wrap.
int32_t ObjectRef(const GameObject* obj) { return obj != nullptr ? obj->serial : 0; }

GameObject* ResolveObjectRef(int32_t ref) {
    if (ref == 0) return nullptr;
    // A linear search over at most kObjectCapacity entries.
    for (int i = 0; i < objectCount; ++i) {
        if (objectList[i]->serial == ref) return objectList[i];
    }
    return nullptr;
}

}  // namespace morvane

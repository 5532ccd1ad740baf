/*
 * Holds the global task groups and draw layers, plus the shared Character behaviour: group
 * registration, default drawing, hit checks between groups, and removal. Tasks enter a fixed-size
 * group table in their constructors, join a draw layer in their own Update, and set dead so that
 * RemoveDeadTasks frees them. CheckGroupHits only writes hitReceived codes, which tasks read in
 * their own Update.
 */
#include "engine/Character.h"

#include "common/DrawLayers.h"
#include "common/Geometry.h"
#include "engine/GameState.h"
#include "kit/DxLib.h"

namespace oskvald {

TaskGroupTable TaskGroups[kGroupCount] = {};
DrawLayerList DrawList[kDrawLayers] = {};

// Tasks built from a record use the record's size for both sprite and hit box, with the hit box at
// offset 0.
Character::Character(const MapObject& record)
    : hitWidth(record.w),
      hitHeight(record.h),
      param(record.param),
      type(record.type),
      x(record.x),
      y(record.y),
      width(record.w),
      height(record.h) {}

Character::Character(int type, int x, int y) : type(type), x(x), y(y) {}

void Character::Draw() {
    // turn is passed as the flip flag, so 1 draws the cell mirrored horizontally.
    DrawRectGraph(static_cast<int>(x) - CameraX, static_cast<int>(y) - CameraY, cellX, cellY, width,
                  height, graph, 1, turn);
}

void Character::AppendToGroup(int g) {
    // A task that is refused keeps group kGroupNone, which callers check.
    if (g < 0 || g >= kGroupCount) return;
    TaskGroupTable& table = TaskGroups[g];
    // A full group takes no more tasks rather than writing past its end.
    if (table.count >= kGroupCapacity) return;
    table.tasks[table.count] = this;
    slot = table.count;
    group = static_cast<uint8_t>(g);
    ++table.count;
}

bool AddToDrawList(int layer, IDraw* item) { return AddToLayer(DrawList, layer, item); }

void Character::JoinDrawList() { AddToDrawList(drawLayer, this); }

void ClearDrawLists() { ClearLayers(DrawList); }

void DrawDrawLists() { DrawLayersBackToFront(DrawList); }

void Character::DrawHitShape() {
    unsigned int red = GetColor(255, 0, 0);
    int px = static_cast<int>(x) + hitX - CameraX, py = static_cast<int>(y) + hitY - CameraY;
    if (hitShape == kShapeCircle)
        DrawCircle(px, py, hitWidth, red, 0);
    else if (hitShape == kShapeRect)
        DrawBox(px, py, px + hitWidth, py + hitHeight, red, 0);
    else if (hitShape == kShapeSegment)
        DrawLine(px, py, px + hitWidth, py + hitHeight, red, 1);
}

void Character::RemoveDeadTasks() {
    for (int g = 0; g < kGroupCount; ++g) {
        TaskGroupTable& table = TaskGroups[g];
        int i = 0;
        while (i < table.count) {
            Character* task = table.tasks[i];
            if (!task || !task->dead) {
                ++i;
                continue;
            }
            // This is swap removal. For example, with count 5 and index 1 dead, count becomes 4
            // and the task at index 4 moves into index 1 with its slot updated, so group order is
            // not kept.
            delete task;
            --table.count;
            table.tasks[i] = nullptr;
            Character* last = table.tasks[table.count];
            // When the dead task was the last one, last is the emptied entry itself, so nothing
            // moves.
            if (last && last->slot > i && TaskGroups[last->group].tasks[i] == nullptr) {
                TaskGroups[last->group].tasks[i] = last;
                table.tasks[table.count] = nullptr;
                last->slot = i;
            }
            // Index i is examined again: a moved task may be dead too.
        }
    }
}

void Character::DeleteAllTasks() {
    for (auto& table : TaskGroups) {
        // Frees each counted task, then clears every entry, counted or not.
        for (int i = 0; i < table.count; ++i) delete table.tasks[i];
        for (auto& entry : table.tasks) entry = nullptr;
        table.count = 0;
    }
}

bool HitTest(const Character& a, const Character& b) { return ShapesHit(ShapeOf(a), ShapeOf(b)); }

void Character::CheckGroupHits() {
    TaskGroupTable& players = TaskGroups[kGroupPlayer];
    TaskGroupTable& enemies = TaskGroups[kGroupEnemy];
    TaskGroupTable& shots = TaskGroups[kGroupEnemyShot];
    TaskGroupTable& attacks = TaskGroups[kGroupPlayerAttack];
    for (int p = 0; p < players.count; ++p) {
        Character* player = players.tasks[p];
        for (int e = 0; e < enemies.count; ++e)
            if (HitTest(*enemies.tasks[e], *player)) player->hitReceived = 1;
        for (int s = 0; s < shots.count; ++s) {
            Character* shot = shots.tasks[s];
            if (shot->power < 2 && HitTest(*shot, *player)) {
                player->hitReceived = 2;
                shot->hitReceived = 0;
            }
        }
    }
    for (int a = 0; a < attacks.count; ++a) {
        Character* attack = attacks.tasks[a];
        for (int e = 0; e < enemies.count; ++e)
            if (HitTest(*enemies.tasks[e], *attack)) enemies.tasks[e]->hitReceived = attack->power;
        // Only attacks of power 2 or more mark shots with 3, which the shot tasks read as a
        // reflect.
        if (attack->power >= 2)
            for (int s = 0; s < shots.count; ++s)
                if (HitTest(*shots.tasks[s], *attack)) shots.tasks[s]->hitReceived = 3;
    }
    // Reflected shots, those of power 2 or more, then strike enemies with their own power.
    for (int s = 0; s < shots.count; ++s) {
        Character* shot = shots.tasks[s];
        if (shot->power < 2) continue;
        for (int e = 0; e < enemies.count; ++e)
            if (HitTest(*enemies.tasks[e], *shot)) enemies.tasks[e]->hitReceived = shot->power;
    }
}

}  // namespace oskvald

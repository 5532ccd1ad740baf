#include "objects/ObjectLists.h"
#include "app/GameState.h"
#include "app/Resources.h"
#include "kit/DxLib.h"
#include "kit/Headless.h"
#include "objects/Collision.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "stage/StageFile.h"
#include "stage/TileMap.h"

namespace morvane {

GameObject* objectList[kObjectCapacity] = {};
uint8_t objectCount = 0;
uint8_t objectGroups[kGroupCount][kGroupCapacity + 1] = {};
uint32_t refusedObjects = 0;
uint32_t ungroupedMembers = 0;

namespace {

int32_t nextSerial = 1;

// Stands in for an object refused by a full list.
GameObject& RefusedObject() {
    static GameObject scratch;
    return scratch;
}

// Group draw order, back to front; group 9 is never drawn.
constexpr uint8_t kDrawOrder[] = {8, 7, 2, 6, 4, 3, 0, 5, 1};

}  // namespace

GameObject* CreateObject(int8_t kind, int16_t x, int16_t y, int16_t width, int16_t height,
                         int32_t p0, int32_t p1, int32_t p2, int32_t p3, int32_t p4, int32_t p5) {
    if (objectCount >= kObjectCapacity) {
        ++refusedObjects;
        GameObject& scratch = RefusedObject();
        scratch.Fill(kind, x, y, width, height, p0, p1, p2, p3, p4, p5);
        scratch.graph = 0;  // never deletes anything
        scratch.group = kDeadGroup;
        scratch.serial = 0;
        return &scratch;
    }
    GameObject* obj = new GameObject();
    obj->Fill(kind, x, y, width, height, p0, p1, p2, p3, p4, p5);
    obj->serial = nextSerial++;
    if (nextSerial <= 0) nextSerial = 1;
    objectList[objectCount++] = obj;
    KitLogCreated("Spawn", kind);  // the kind asked for, before Init may change it
    obj->Init();
    return obj;
}

void UpdateObjects() {
    for (auto& g : objectGroups) g[0] = 0;

    for (int i = 0; i <= spawnCount; ++i) {
        SpawnEntry& e = spawnList[i];
        if (e.kind >= 1 &&
            RectOverlap(scrollX, scrollY, static_cast<int16_t>(scrollX + 320),
                        static_cast<int16_t>(scrollY + 240), e.x1, e.y1, e.x2, e.y2)) {
            CreateObject(e.kind, static_cast<int16_t>(e.x1 - scrollX),
                         static_cast<int16_t>(e.y1 - scrollY), static_cast<int16_t>(e.x2 - e.x1),
                         static_cast<int16_t>(e.y2 - e.y1));
            e.kind = static_cast<int8_t>(-e.kind);
        }
    }

    // The count is read again each time: objects created here are updated in
    // this pass too. An object left behind by a scene change made earlier in
    // the pass (by a door, say, updated before it) no longer acts: it would
    // otherwise still fire, sound or create things for one frame, and what it
    // created would belong to the new scene.
    for (int i = 0; i < objectCount; ++i) {
        if (!objectList[i]->leftBehind) objectList[i]->Update();
    }

    for (int i = 0; i < objectCount; ++i) {
        const uint8_t g = objectList[i]->group;
        if (g >= kGroupCount) continue;
        if (objectGroups[g][0] >= kGroupCapacity) {
            ++ungroupedMembers;  // a full group leaves the object out of contact and drawing
            continue;
        }
        objectGroups[g][++objectGroups[g][0]] = static_cast<uint8_t>(i);
    }
}

void RemoveDeadObjects() {
    int i = 0;
    while (i < objectCount) {
        GameObject* obj = objectList[i];
        if (i == 0 || (obj->group != kDeadGroup && obj->hp > 0)) {
            ++i;
            continue;
        }
        // What a scene change left behind goes without a trace, even when
        // it was destroyed in the pass that changed the scene.
        if (obj->hp <= 0 && !obj->leftBehind) {
            // Through an int: a width from a stage file's spawn entry can put
            // the centre past the int16 range, where it wraps as positions do.
            const int16_t cx = static_cast<int16_t>(static_cast<int>(obj->x + obj->width / 2.0));
            const int16_t cy = static_cast<int16_t>(static_cast<int>(obj->y + obj->height / 2.0));
            const uint8_t group = obj->group;
            CreateObject(kKindExplosion, static_cast<int16_t>(cx - 3), static_cast<int16_t>(cy - 2),
                         1, 1, 0, group);
            if (group == kGroupEnemy) {
                score[1] = static_cast<uint8_t>(score[1] + obj->score);
                CreateObject(kKindItem, static_cast<int16_t>(cx - 8), static_cast<int16_t>(cy - 8),
                             16, 16);
            }
        }
        delete obj;
        --objectCount;
        objectList[i] = objectList[objectCount];
        objectList[objectCount] = nullptr;
    }
    if (score[1] >= 100) {
        score[1] -= 100;
        score[0] += 1;
        if (score[0] % 2 == 0) {
            if (lives < 9) ++lives;
            PlaySE(soundEffects[kSe1up]);
        }
        if (score[0] >= 100) score[0] -= 100;
    }
}

void DrawObjects() {
    for (uint8_t g : kDrawOrder) {
        for (int j = 1; j <= objectGroups[g][0]; ++j) {
            const GameObject& obj = GroupMember(g, j);
            if (obj.x <= 320 && obj.x + obj.width >= 0 && obj.y <= 240 && obj.y + obj.height >= 0) {
                obj.Draw();
            }
        }
    }
}

void DiscardObjectsFrom(int first) {
    for (int i = first; i < objectCount; ++i) objectList[i]->group = kDeadGroup;
}

void DiscardObjectsForSceneChange(int first) {
    for (int i = first; i < objectCount; ++i) {
        objectList[i]->group = kDeadGroup;
        objectList[i]->leftBehind = true;
    }
}

void ClearAllObjects() {
    for (int i = 0; i < objectCount; ++i) {
        delete objectList[i];
        objectList[i] = nullptr;
    }
    objectCount = 0;
    for (auto& g : objectGroups) g[0] = 0;
}

}  // namespace morvane

// The object list and the group lists, with the per-frame passes over them
// (spawning from the stage's spawn list among them).
#pragma once

#include <cstdint>

#include "objects/GameObject.h"

namespace morvane {

constexpr int kObjectCapacity = 60;
constexpr int kGroupCapacity = 30;

extern GameObject* objectList[kObjectCapacity];
extern uint8_t objectCount;
// objectGroups[g][0] is the member count of group g; members (indices into
// objectList) are stored at positions 1 to count.
extern uint8_t objectGroups[kGroupCount][kGroupCapacity + 1];

// Creates an object and appends it to objectList. When the list is full the
// object is refused: the result is then a scratch record outside the list,
// already marked dead, whose set-up has not run (callers may still write to
// it; nothing reads it).
GameObject* CreateObject(int8_t kind, int16_t x, int16_t y, int16_t width, int16_t height,
                         int32_t p0 = 0, int32_t p1 = 0, int32_t p2 = 0, int32_t p3 = 0,
                         int32_t p4 = 0, int32_t p5 = 0);
// Objects refused because objectList was full, and group members left out
// because their group was full, since start.
extern uint32_t refusedObjects;
extern uint32_t ungroupedMembers;

inline GameObject& Player() { return *objectList[0]; }
inline GameObject& HeldWeapon() { return *objectList[1]; }
inline int GroupSize(int group) { return objectGroups[group][0]; }
inline GameObject& GroupMember(int group, int position) {
    return *objectList[objectGroups[group][position]];
}

// Spawns entries that came into view, updates every object (those created
// during the pass too, not those a scene change left behind), then rebuilds
// the group lists.
void UpdateObjects();
// Removes discarded and destroyed objects (never entry 0); destroyed ones
// leave an explosion, and enemies a drop and their score, unless a scene
// change left them behind.
void RemoveDeadObjects();
// Draws the groups back to front.
void DrawObjects();
// Discards every object from index `first` on (they go at the next removal).
void DiscardObjectsFrom(int first);
// The same for a stage change, a room change or the ending: the objects are
// also marked as left behind, so no update pass runs them again and their
// removal leaves nothing (nothing of the old scene acts in the new one).
void DiscardObjectsForSceneChange(int first);
// Frees every object; the lists become empty. For tests and shutdown.
void ClearAllObjects();

}  // namespace morvane

// The three per-frame tables: the task table that owns every task of the
// main loop, the hit list and the thirty draw lists.
#pragma once

#include <cstdint>

#include "common/FixedList.h"
#include "engine/Character.h"

namespace brennic {

constexpr int kTaskCapacity = 800;
constexpr int kHitCapacity = 800;
constexpr int kDrawLayerCount = 30;
constexpr int kDrawListCapacity = 800;

// The task table owns its tasks: each is a heap object from its creation
// until the removal pass or a bulk deletion deletes it.
struct TaskTable : FixedList<Character, kTaskCapacity> {
    // Appends a task the table is to own. A full table deletes the task and
    // returns null, so no caller is left holding an unowned object.
    Character* Append(Character* task);

    // Deletes every task whose dead flag is set. The last task moves into the
    // freed slot and the walk goes on with the next index, so the moved task
    // is examined at the next pass.
    void RemoveDead();
    // Calls Update of every task in index order, re-reading the count so that
    // tasks appended during the pass are updated in the same pass.
    void UpdateAll();
    // Deletes every task (empty slots skipped); the count drops to 0.
    void DeleteAll();
};

using HitTable = FixedList<Character, kHitCapacity>;
using DrawTable = FixedList<IDraw, kDrawListCapacity>;

extern TaskTable TaskList;
extern HitTable HitList;
extern DrawTable DrawList[kDrawLayerCount];

// Empties all thirty draw lists (counts to 0).
void ClearDrawLists();
// Draws DrawList 29 first, down to DrawList 1, each in the order of joining.
// Layer 0 is never drawn.
void DrawDrawLists();

}  // namespace brennic

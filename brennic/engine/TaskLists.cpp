/*
 * Defines the global task table, hit list and draw lists. The task table deletes each task it
 * holds when the task is removed as dead, when every task is deleted, or when an append fails.
 */
#include "engine/TaskLists.h"

#include "common/DrawLayers.h"

namespace brennic {

TaskTable TaskList;
HitTable HitList;
DrawTable DrawList[kDrawLayerCount];

Character* TaskTable::Append(Character* task) {
    if (task == nullptr) return nullptr;
    if (!Add(task)) {
        delete task;
        return nullptr;
    }
    return task;
}

// Example: count 3 and items[0] dead: items[2] moves to slot 0, count becomes 2 and i goes on to
// 1. The moved task's place in the update order changes with it.
void TaskTable::RemoveDead() {
    for (int i = 0; i < count; ++i) {
        Character* task = items[i];
        if (task == nullptr || !task->dead) continue;
        delete task;
        // The last task takes the slot; it is looked at again next frame.
        items[i] = items[count - 1];
        items[count - 1] = nullptr;
        --count;
    }
}

void TaskTable::UpdateAll() {
    for (int i = 0; i < count; ++i) {
        if (items[i] != nullptr) items[i]->Update();
    }
}

void TaskTable::DeleteAll() {
    for (int i = 0; i < count; ++i) {
        delete items[i];
        items[i] = nullptr;
    }
    count = 0;
}

void ClearDrawLists() { ClearLayers(DrawList); }

void DrawDrawLists() { DrawLayersBackToFront(DrawList); }

}  // namespace brennic

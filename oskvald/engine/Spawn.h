// Creating tasks from other tasks: a task whose group is already full is
// deleted at once instead of being left outside every group, where no one
// would ever delete it.
#pragma once

#include <utility>

#include "engine/Character.h"

namespace oskvald {

template <class T, class... Args>
T* Spawn(Args&&... args) {
    T* task = new T(std::forward<Args>(args)...);
    if (task->group == kGroupNone) {
        delete task;
        return nullptr;
    }
    return task;
}

}  // namespace oskvald

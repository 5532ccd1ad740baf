// The map object record of an area file, as held in memory.
#pragma once

#include <cstdint>

namespace brennic {

// Six signed 32-bit integers. The main loop sets `type` to 0 once the record
// has spawned its task, so it spawns only once while the area stays loaded.
struct MapObject {
    int32_t type = 0;
    int32_t parameter = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
};

// A record of the given fields, for building a task or a spawned child.
inline MapObject Record(int32_t type, int32_t parameter, int32_t x, int32_t y, int32_t w,
                        int32_t h) {
    MapObject r;
    r.type = type;
    r.parameter = parameter;
    r.x = x;
    r.y = y;
    r.w = w;
    r.h = h;
    return r;
}

}  // namespace brennic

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

}  // namespace brennic

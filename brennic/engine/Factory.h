// The two task factories: a type id names one class; the factory allocates
// it, constructs it and appends it to the task table. Actors and scenes call
// them through this header; their id tables, which know every class, are in
// game/Factory.cpp.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// Creates the task of the record's type from the record and the map and
// appends it to the task table. The record is only read. Returns the new
// task, or null when the id names no class (or the table is full).
Character* CreateMapObjectTask(MapData* map, const MapObject& record);

// Creates the task of `type` at (x, y) with the parameter and the map and
// appends it to the task table. Returns the new task or null as above.
Character* CreateTask(int32_t parameter, MapData* map, int32_t type, int32_t x, int32_t y);

// The tables behind the factories, for tests and tools.
// Constructor conventions of the classes they build:
//   map-object classes:  T(const MapObject& record, MapData* map)
//   run-time classes:    T(int32_t parameter, MapData* map, int32_t x, int32_t y)
using MapObjectMaker = Character* (*)(const MapObject& record, MapData* map);
using TaskMaker = Character* (*)(int32_t parameter, MapData* map, int32_t x, int32_t y);

struct MapObjectEntry {
    int32_t id;
    const char* className;
    MapObjectMaker make;
};

struct TaskEntry {
    int32_t id;
    const char* className;
    TaskMaker make;
};

// The entry an id names in each factory, or null when the factory does not
// know the id.
const MapObjectEntry* FindMapObjectEntry(int32_t id);
const TaskEntry* FindTaskEntry(int32_t id);

template <typename T>
Character* MakeFromRecord(const MapObject& record, MapData* map) {
    return new T(record, map);
}

template <typename T>
Character* MakeAt(int32_t parameter, MapData* map, int32_t x, int32_t y) {
    return new T(parameter, map, x, y);
}

}  // namespace brennic

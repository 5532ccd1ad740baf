// The factory of the area files' object records: each type the game
// knows makes its task, and the log of a headless run names what was made.
#include "game/Factory.h"

#include "actors/BigBirdTask.h"
#include "actors/GoblinMakerTask.h"
#include "actors/GoblinTask.h"
#include "actors/OwlEventTask.h"
#include "actors/SkeletonTask.h"
#include "actors/WoodGoblinTask.h"
#include "actors/testLineTask.h"
#include "engine/Spawn.h"
#include "engine/TypeIds.h"
#include "kit/Headless.h"

namespace oskvald {

namespace {

Character* MakeMapObjectTask(MapData* map, MapObject& record) {
    // Any other type creates nothing.
    switch (record.type) {
        case kTypeTestLine: return Spawn<testLineTask>(map, record);
        case kTypeGoblin: return Spawn<GoblinTask>(map, record);
        case kTypeSkeleton: return Spawn<SkeletonTask>(map, record);
        case kTypeGoblinMaker: return Spawn<GoblinMakerTask>(map, record);
        case kTypeOwlEvent: return Spawn<OwlEventTask>(map, record);
        case kTypeWoodGoblin: return Spawn<WoodGoblinTask>(map, record);
        case kTypeBigBird: return Spawn<BigBirdTask>(map, record);
        default: return nullptr;
    }
}

}  // namespace

Character* CreateMapObjectTask(MapData* map, MapObject& record) {
    Character* task = MakeMapObjectTask(map, record);
    if (task != nullptr) KitLogCreated("CreateTask", record.type);
    return task;
}

}  // namespace oskvald

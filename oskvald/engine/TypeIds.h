// Every type id of the game: the types of the area files' object records,
// which the factory turns into tasks, and the ids the other tasks carry.
#pragma once

namespace oskvald {

enum TypeId : int {
    kTypeNone = -1,  // shots, effects, screens; also a record already spawned
    kTypePlayer = 0,
    kTypeTestLine = 12,
    kTypeDestroyFire = 13,
    kTypeGoblin = 15,
    kTypeSkeleton = 16,
    kTypeGoblinMaker = 17,
    kTypeOwlEvent = 18,
    kTypeOwl = 19,
    kTypeWoodGoblin = 20,
    kTypeBigBird = 21,
};

}  // namespace oskvald

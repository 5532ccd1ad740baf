/*
 * Small lookups over the game's global TaskList and HitList, each a linear scan that returns the
 * first match.
 */
#include "game_queries.h"

#include "actors/bosses/dixonius/DixoniusCoreTask.h"
#include "actors/bosses/heterometrus/HeterometrusBodyTask.h"
#include "actors/events/CityBossAreaEventTask.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"

namespace brennic_autopilot {

using namespace brennic;

bool HasTask(int type) {
    for (int i = 0; i < TaskList.count; ++i)
        if (TaskList[i] != nullptr && TaskList[i]->type == type) return true;
    return false;
}

// The match is the street's area event, not the body itself: the body is taken from the event's
// owned pointer, so it is null once the event has no body. A dead event is passed over.
const HeterometrusBodyTask* FindHeterometrus() {
    for (int i = 0; i < TaskList.count; ++i) {
        const Character* c = TaskList[i];
        if (c != nullptr && c->type == kTypeCityBossAreaEvent && !c->dead)
            return static_cast<const CityBossAreaEventTask*>(c)->body.get();
    }
    return nullptr;
}

const DixoniusCoreTask* FindDixonius() {
    for (int i = 0; i < TaskList.count; ++i) {
        const Character* c = TaskList[i];
        if (c != nullptr && c->type == kTypeDixoniusCore && !c->dead)
            return static_cast<const DixoniusCoreTask*>(c);
    }
    return nullptr;
}

// Scans HitList rather than TaskList, so only a laser that can collide counts.
bool LaserOut() {
    for (int i = 0; i < HitList.count; ++i)
        if (HitList[i]->type == kTypeHeterometrusLaser) return true;
    return false;
}

}  // namespace brennic_autopilot

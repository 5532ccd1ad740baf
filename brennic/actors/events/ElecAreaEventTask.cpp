/*
 * Places swirler columns for the electric-barrier area. The constructor copies one of two trigger
 * lists, padded with end markers. Each Update checks only the next trigger and, once the camera
 * gets near it, makes four swirlers. Two phases move 0.5 a frame in opposite directions within 0
 * to 304, so each new column starts in step with those already moving. On list 0 it also reopens
 * downward scrolling past x 2176 and makes the armadillo boss once past x 2752.
 */
#include "actors/events/ElecAreaEventTask.h"

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/TypeIds.h"

namespace brennic {

namespace {
constexpr double kPhaseWrap = 304.0;
constexpr double kPhaseStep = 0.5;

// Eleven triggers, then end markers filling the table.
const int32_t kTriggers0[ElecAreaEventTask::kTriggerCount] = {1008,
                                                              1232,
                                                              1376,
                                                              1520,
                                                              1584,
                                                              1648,
                                                              1712,
                                                              2176,
                                                              2400,
                                                              2544,
                                                              2608,
                                                              ElecAreaEventTask::kEndOfList,
                                                              ElecAreaEventTask::kEndOfList};
// Two triggers, then end markers.
const int32_t kTriggers1[] = {1392, 1648, ElecAreaEventTask::kEndOfList,
                              ElecAreaEventTask::kEndOfList};
}  // namespace

ElecAreaEventTask::ElecAreaEventTask(const MapObject& record, MapData* map_)
    : Character(record), swirlerRecord(Record(kTypeSwirler, 0, 0, 0, 64, 32)) {
    map = map_;
    // Every slot the list does not fill ends it too, so the walk can never
    // run past the table.
    for (int32_t& t : triggers) t = kEndOfList;
    if (record.parameter == 0) {
        for (int i = 0; i < kTriggerCount; ++i) triggers[i] = kTriggers0[i];
    } else {
        for (int i = 0; i < 4; ++i) triggers[i] = kTriggers1[i];
    }
}

void ElecAreaEventTask::Update() {
    const bool firstList = param == 0;
    if (firstList && CameraX > 2176 && map != nullptr && map->Current().scrollLocks == 11) {
        map->Current().scrollLocks = 10;  // scrolling down is allowed again
    }

    const int32_t trigger = triggers[nextTrigger];
    // A trigger fires when CameraX reaches trigger − 320. For example, 1008 fires at CameraX 688.
    if (trigger != kEndOfList && CameraX >= trigger - 320) {
        // List 0: even triggers move down, odd ones up; list 1 the reverse.
        const bool down = ((nextTrigger % 2) == 0) == firstList;
        const double phase = down ? speedX : value;
        swirlerRecord.parameter = down ? 5 : -5;
        swirlerRecord.x = trigger + 24;
        for (int i = 0; i < 4; ++i) {
            // Rows are spaced 76 apart from the phase. For example, phase 100 gives y 100, 176,
            // 252 and 328.
            swirlerRecord.y = static_cast<int32_t>(76 * i + phase);
            CreateMapObjectTask(map, swirlerRecord);
        }
        // The index stops at the last slot, which holds an end marker. Once an end marker is
        // reached the index no longer advances, so no more columns are made.
        if (nextTrigger + 1 < kTriggerCount) nextTrigger = static_cast<uint8_t>(nextTrigger + 1);
    }

    value -= kPhaseStep;
    if (value < 0) value += kPhaseWrap;
    speedX += kPhaseStep;
    if (speedX >= kPhaseWrap) speedX -= kPhaseWrap;

    // `bossStarted` keeps the boss from being made again on later frames.
    if (firstList && CameraX > 2752 && !bossStarted) {
        CreateMapObjectTask(map, Record(kTypeTolypeutes, 0, 2864, -64, 96, 64));
        bossStarted = 1;
    }
    frame += 1;
}

}  // namespace brennic

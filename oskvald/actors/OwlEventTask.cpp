/*
 * Runs the scripted owl ambush for areas 1 and 2. Once the camera passes the script's start, it
 * locks scrolling and spawns each owl at its listed frame and point. When every owl is down, it
 * waits endDelay frames, requests the area change and marks itself dead.
 */
#include "actors/OwlEventTask.h"

#include "actors/OwlTask.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Spawn.h"
#include "kit/pxtone.h"

namespace oskvald {

namespace {
struct Script {
    int startCameraX;
    int owls;
    int at[4];
    int pos[4][2];
    int endDelay;
};
constexpr Script kArea1{
    1536, 4, {20, 80, 140, 200}, {{1632, 64}, {1808, 48}, {1520, 48}, {1696, 64}}, 10};
constexpr Script kArea2{1920, 2, {20, 80, 0, 0}, {{2080, 16}, {2016, 16}, {0, 0}, {0, 0}}, 240};
}  // namespace

OwlEventTask::OwlEventTask(MapData* m, const MapObject& record) : Character(record) {
    map = m;
    hitShape = kShapeNone;
    AppendToGroup(kGroupEvent);
}

void OwlEventTask::Update() {
    const Script* script = map->areaNumber == 1   ? &kArea1
                           : map->areaNumber == 2 ? &kArea2
                                                  : nullptr;
    if (!script) return;
    if (!running) {
        if (CameraX < script->startCameraX) return;
        running = true;
    }
    if (frame == 0) map->scrollLocks |= 8;  // no scrolling back to the left
    // The first ambush holds back while two owls are up.
    if (script == &kArea1 && owlCount >= 2) return;
    for (int i = 0; i < script->owls; ++i)
        if (frame == script->at[i])
            Spawn<OwlTask>(map, script->pos[i][0], script->pos[i][1], &owlCount);
    const int lastOwl = script->at[script->owls - 1];
    // frame > lastOwl ensures that every scripted owl has been spawned before a zero count can end
    // the ambush.
    if (endFrame < 0 && frame > lastOwl && owlCount <= 0) {
        endFrame = frame;
        if (script == &kArea2) {
            pxtone_Tune_Fadeout(3200);
            CurrentTune[0] = 0;
        }
    }
    if (endFrame >= 0 && frame >= endFrame + script->endDelay) {
        // Area 2 moves on only if the player still has life left; either way the event ends.
        if (script == &kArea1 || CurrentLife > 0) AreaChangeRequest = 1;
        dead = 1;
    }
    ++frame;
}

}  // namespace oskvald

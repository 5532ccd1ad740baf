/*
 * A gate-and-shutter actor with no hit box that waits until the camera nears the area's right end,
 * then runs Open once a frame as a step sequence: twelve gate bars close, the upper then the lower
 * shutter give up their slats one at a time, and finally the boss tune starts and the core is
 * created. From then on, after frame 330 both shutters close together again. Draw renders whatever
 * the current counts of bars and slats are, from the same sheet.
 */
#include "actors/bosses/BossShatterTask.h"

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"
#include "kit/pxtone.h"

namespace brennic {

BossShatterTask::BossShatterTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "dixonius");
    drawLayer = 16;
    width = height = 0;
}

// One step per call: 12 gate bars, then 28 upper slats, then 28 lower slats, then the core, so the
// sequence takes 69 frames; the sound plays on every second step.
void BossShatterTask::Open() {
    // The first frame at the area's right end fades the area tune out.
    if (gateBars == 0) pxtone_Tune_Fadeout(1200);
    if (gateBars < 12) {
        gateBars += 1;
        if (gateBars % 2 == 1) PlaySE(kSEHit3);
    } else if (upperShutter > 0) {
        if (upperShutter % 2 == 1) PlaySE(kSEHit3);
        upperShutter -= 1;
    } else if (lowerShutter > 0) {
        if (lowerShutter % 2 == 1) PlaySE(kSEHit3);
        lowerShutter -= 1;
    } else {
        PlayBGM("bgm/boss.pttune");
        // CameraX + 160 is the middle of the 320-pixel view.
        CreateMapObjectTask(map, Record(kTypeDixoniusCore, 0, CameraX + 160, 120, 32, 32));
        state = 1;
        frame = 0;
    }
}

void BossShatterTask::Update() {
    const int32_t areaWidth = map != nullptr ? map->Current().width : 0;
    if (state == 0) {
        // Example: an area 100 wide starts opening once CameraX reaches (100 - 20) * 16 = 1280.
        if (CameraX >= (areaWidth - 20) * 16) Open();
    } else if (frame >= 330 && upperShutter < 28) {
        upperShutter += 1;
        lowerShutter += 1;
        if (lowerShutter % 2 == 1) PlaySE(kSEHit3);
    }
    frame += 1;
    AddToDrawList(*this);
}

void BossShatterTask::Draw() {
    const int sx = static_cast<int>(x) - CameraX;
    for (int i = 0; i < gateBars; ++i) {
        // Three bar columns 16 px apart: the outer two grow downward from 96, the middle one
        // upward from 140.
        DrawRectGraph(sx, 96 + 4 * i, 224, 32, 16, 4, graph, 1);
        DrawRectGraph(sx + 16, 140 - 4 * i, 224, 32, 16, 4, graph, 1);
        DrawRectGraph(sx + 32, 96 + 4 * i, 224, 32, 16, 4, graph, 1);
    }
    for (int i = 0; i < upperShutter; ++i) {
        DrawRectGraph(sx + 48 + 4 * i, 0, 240, 32, 4, 16, graph, 1);
        DrawRectGraph(sx + 268 - 4 * i, 0, 240, 32, 4, 16, graph, 1);
    }
    for (int i = 0; i < lowerShutter; ++i) {
        DrawRectGraph(sx + 48 + 4 * i, 16, 240, 32, 4, 16, graph, 1);
        DrawRectGraph(sx + 268 - 4 * i, 16, 240, 32, 4, 16, graph, 1);
    }
}

}  // namespace brennic

/*
 * Runs the first elevator. After frame 20 the platform and ground points 2 and 3 rise a pixel a
 * frame until platformY reaches 192. During the rise it makes soldiers below the view and beamers
 * above it. At the top it starts the boss tune once and scrolls the camera up a pixel a frame.
 * When the camera reaches 0 it makes the boss. Update does nothing while the player's life is
 * zero.
 */
#include "actors/elevators/ElevatorTask.h"

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr int32_t kTop = 192;
constexpr int32_t kBossRow = 48;
}  // namespace

ElevatorTask::ElevatorTask(const MapObject& record, MapData* map_)
    : Character(record),
      soldierRecord(Record(kTypeSoldier, 1, 0, 0, 32, 40)),
      beamer(Record(kTypeBeamer, -1, 0, 0, 32, 40)),
      bossRecord(Record(kTypeVespa1, 0, 160, 240, 96, 96)) {
    map = map_;
    graph = SheetOf(map, "elevator");
    drawLayer = 16;
    platformY = static_cast<int32_t>(y);
    cellY = 24;
}

void ElevatorTask::Rise() {
    if (frame > 20) {
        platformY -= 1;
        y -= 1;
        map->SetGroundPoint(2, 32, platformY);
        map->SetGroundPoint(3, 288, platformY);
    }
    // On frames where frame % 6 == 1, a soldier appears only when GetRandom(4), which gives 0 to
    // 4, comes out above 1. That is 3 chances in 5.
    if (frame % 6 == 1 && GetRandom(4) > 1) {
        soldierRecord.x = 32 + GetRandom(223);
        soldierRecord.y = CameraY + 248;
        CreateMapObjectTask(map, soldierRecord);
    }
    // Beamers come at frames 300, 540, 780 and so on, every 240 frames.
    if (frame >= 300 && (frame - 300) % 240 == 0) {
        beamer.x = 32 + GetRandom(223);
        beamer.y = CameraY - 40;
        CreateMapObjectTask(map, beamer);
    }
    // The indicator row steps through 24, 30, 36 and 42, changing every 4 frames.
    cellY = ((frame / 4) % 4) * 6 + 24;
}

void ElevatorTask::AtTop() {
    if (!bossTune) {
        PlayBGM("bgm/boss.pttune");
        bossTune = 1;
    }
    map->ScrollCamera(0, CameraY - 1);
    // Setting cellY to the boss row on creation is what keeps the boss from being made again on
    // later frames.
    if (CameraY == 0 && cellY != kBossRow) {
        CreateMapObjectTask(map, bossRecord);
        cellY = kBossRow;
    }
}

void ElevatorTask::Update() {
    if (map != nullptr && CurrentLife > 0) {
        if (platformY > kTop) {
            Rise();
        } else {
            AtTop();
        }
    }
    frame += 1;
    AddToDrawList(*this);
}

void ElevatorTask::Draw() {
    const int sx = static_cast<int>(x) - CameraX;
    const int sy = static_cast<int>(y) - CameraY;
    // The end caps sit at 0 and 240, the centre block at 112, and six tiles fill each side. The
    // indicator is drawn over the centre block.
    DrawRectGraph(sx, sy, 0, 24, 16, 24, graph, 1, 0);
    DrawRectGraph(sx + 240, sy, 16, 24, 16, 24, graph, 1, 0);
    DrawRectGraph(sx + 112, sy, 0, 0, 32, 24, graph, 1, 0);
    for (int i = 0; i < 6; ++i) {
        DrawRectGraph(sx + 16 + 16 * i, sy, 32, 0, 16, 24, graph, 1, 0);
        DrawRectGraph(sx + 144 + 16 * i, sy, 32, 0, 16, 24, graph, 1, 0);
    }
    DrawRectGraph(sx + 123, sy + 9, 32, cellY, 10, 6, graph, 1, 0);
}

}  // namespace brennic

/*
 * Moves a floor segment up and down a pixel a frame, turning below 80 and above 176. After each
 * step it copies its new position into its slot of the map's floor lines. It takes a slot only if
 * it joined a group and the map has one free.
 */
#include "actors/testLineTask.h"

#include "engine/GameState.h"
#include "engine/MapData.h"
#include "kit/DxLib.h"

namespace oskvald {

namespace {
void SetSegment(FloorLine& line, double x, double y, int w, int h) {
    line.x1 = static_cast<int>(x);
    line.y1 = static_cast<int>(y);
    line.x2 = static_cast<int>(x + w);
    line.y2 = static_cast<int>(y + h);
}
}  // namespace

testLineTask::testLineTask(MapData* m, const MapObject& record) : Character(record) {
    map = m;
    hitShape = kShapeNone;
    drawLayer = 10;
    // It starts moving downwards when above 128 and upwards otherwise.
    value = y < 128 ? 1.0 : -1.0;
    AppendToGroup(kGroupEffect);
    if (group != kGroupNone && map->floorLineCount < kMaxFloorLines) {
        lineIndex = map->floorLineCount++;
        FloorLine& line = map->floorLines[lineIndex];
        line = {x, y, x + width, y + height};
    }
}

void testLineTask::Update() {
    if (y > 176) value = -1.0;
    if (y < 80) value = 1.0;
    y += value;
    if (lineIndex >= 0 && lineIndex < map->floorLineCount)
        SetSegment(map->floorLines[lineIndex], x, y, width, height);
    ++frame;
    JoinDrawList();
}

void testLineTask::Draw() {
    int sx = static_cast<int>(x) - CameraX, sy = static_cast<int>(y) - CameraY;
    DrawLine(sx, sy, sx + width, sy + height, GetColor(255, 0, 0), 1);
}

}  // namespace oskvald

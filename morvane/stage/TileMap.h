// The loaded stage: its tile map, restart point and view scroll, with the
// tile lookup and the map collision probes.
#pragma once

#include <cstdint>

namespace morvane {

constexpr int kTileSize = 16;
constexpr int kMapTileCapacity = 65536;
constexpr uint8_t kSolidTile = 20;  // codes from here up are solid

extern uint8_t currentStage;
extern uint8_t mapWidth, mapHeight;  // tiles
extern uint8_t mapTiles[kMapTileCapacity];
extern uint8_t restartStage;
extern int16_t restartScrollX, restartScrollY, restartX, restartY;

extern int16_t scrollX, scrollY;            // map pixel at the view's top-left
extern int16_t frameScrollX, frameScrollY;  // the scroll when this frame's player update began
// Bit 1: the view does not follow the player horizontally; bit 0: vertically.
extern uint8_t scrollMode;
extern uint8_t scrollLock;  // 1: the view follows the player on neither axis

// Tile code at screen point (sx, sy); 0 (open) outside the map.
uint8_t GetMapTile(int16_t sx, int16_t sy);
// 0 when none of the n + 1 probe points of the segment is solid, minus the
// number of solid ones otherwise; 1 for a slanted segment.
int HitMapSegment(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t n);
// 2 when the box's top edge is on a solid tile, plus 1 for the bottom edge.
int HitMapHorizontal(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t n);
// 1 when the box's right edge is on a solid tile, plus 2 for the left edge.
int HitMapVertical(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t n);

// Run-time changes to the map. Writes outside the map are skipped.
void SetMapTile(int row, int column, uint8_t code);
void SetMapTileAt(int index, uint8_t code);  // index = row * mapWidth + column

void DrawMap();
// Area 1-6 of currentStage; 0 above stage 48.
int GetStageArea();

}  // namespace morvane

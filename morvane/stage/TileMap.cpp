/*
 * Holds the loaded stage's globals and answers tile questions in screen coordinates. GetMapTile
 * adds the current scroll to a screen point, and the collision probes sample evenly spaced points
 * along box edges through it, so their answers depend on scrollX and scrollY for this frame.
 * SetMapTile and SetMapTileAt change tiles at run time, DrawMap paints the visible grid with
 * animated codes, and GetStageArea groups stage numbers into areas.
 */
#include "stage/TileMap.h"

#include <cmath>

#include "app/GameState.h"
#include "app/Resources.h"
#include "kit/DxLib.h"

namespace morvane {

uint8_t currentStage = 0;
uint8_t mapWidth = 0, mapHeight = 0;
uint8_t mapTiles[kMapTileCapacity] = {};
uint8_t restartStage = 0;
int16_t restartScrollX = 0, restartScrollY = 0, restartX = 0, restartY = 0;
int16_t scrollX = 0, scrollY = 0;
int16_t frameScrollX = 0, frameScrollY = 0;
uint8_t scrollMode = 0;
uint8_t scrollLock = 0;

namespace {

// Rounds toward minus infinity, where C++ division truncates: -1 gives -1 rather than 0, -16 gives
// -1 and -17 gives -2, so a point just left of or above the map falls outside column or row 0.
int FloorDiv16(int v) { return v >= 0 ? v / 16 : -((-v + 15) / 16); }

}  // namespace

uint8_t GetMapTile(int16_t sx, int16_t sy) {
    const int mx = scrollX + sx;
    const int my = scrollY + sy;
    // Only the far edges are tested here; negative coordinates go on to the index test. With
    // mapWidth 20 the map is 320 pixels wide, so mx 320 returns 0.
    if (mx >= mapWidth * kTileSize || my >= mapHeight * kTileSize) return 0;
    // A negative x reads the end of the row above; anything before the first
    // tile is open.
    const int index = FloorDiv16(my) * mapWidth + FloorDiv16(mx);
    if (index < 0) return 0;
    return mapTiles[index];
}

int HitMapSegment(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t n) {
    // An n of 0 is taken as 1 so the division by n below never divides by zero and both end points
    // are still probed.
    if (n == 0) n = 1;
    int result = 0;
    if (x1 == x2) {
        // Probes n + 1 points, i/n of the way from y1 to y2, rounded down: y1 0, y2 15 and n 2
        // give 0, 7 and 15.
        for (int i = 0; i <= n; ++i) {
            const int py =
                y1 + static_cast<int>(std::floor(static_cast<double>(i) / n * (y2 - y1)));
            if (GetMapTile(x1, static_cast<int16_t>(py)) >= kSolidTile) --result;
        }
    } else if (y1 == y2) {
        for (int i = 0; i <= n; ++i) {
            const int px =
                x1 + static_cast<int>(std::floor(static_cast<double>(i) / n * (x2 - x1)));
            if (GetMapTile(static_cast<int16_t>(px), y1) >= kSolidTile) --result;
        }
    } else {
        // A slanted segment is not probed; its 1 is not below 0, so HitMapHorizontal and
        // HitMapVertical count it as no hit.
        return 1;
    }
    return result;
}

int HitMapHorizontal(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t n) {
    int result = 0;
    if (HitMapSegment(x1, y1, x2, y1, n) < 0) result += 2;
    if (HitMapSegment(x1, y2, x2, y2, n) < 0) result += 1;
    return result;
}

int HitMapVertical(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t n) {
    int result = 0;
    // When both edges are solid the result is 3.
    if (HitMapSegment(x2, y1, x2, y2, n) < 0) result += 1;
    if (HitMapSegment(x1, y1, x1, y2, n) < 0) result += 2;
    return result;
}

void SetMapTile(int row, int column, uint8_t code) {
    // Checked against the loaded map size, so a column past mapWidth does not wrap into the next
    // row.
    if (row < 0 || row >= mapHeight || column < 0 || column >= mapWidth) return;
    mapTiles[row * mapWidth + column] = code;
}

void SetMapTileAt(int index, uint8_t code) {
    // Only the array capacity is checked, so an index past mapWidth * mapHeight but below 65536 is
    // still written.
    if (index < 0 || index >= kMapTileCapacity) return;
    mapTiles[index] = code;
}

void DrawMap() {
    // 17 rows and 22 columns, one more each way than a 320 x 240 view holds, to cover the part
    // tiles shown when the scroll is not a multiple of 16.
    for (int row = 0; row <= 16; ++row) {
        for (int column = 0; column <= 21; ++column) {
            int code =
                GetMapTile(static_cast<int16_t>(16 * column), static_cast<int16_t>(16 * row));
            // Codes ending in 9 animate: code 9 becomes 90 to 95, stepping every 8 frames through
            // six pictures.
            if (code % 10 == 9) code += 81 + (frameCounter / 8) % 6;
            // The picture is column code % 10 and row code / 10 of the sheet from y 208;
            // subtracting the scroll's remainder moves tiles smoothly between whole-tile steps.
            DrawRectGraph(16 * column - scrollX % 16, 16 * row - scrollY % 16, (code % 10) * 16,
                          208 + 16 * (code / 10), 16, 16, spriteSheet, 1, 0);
        }
    }
}

int GetStageArea() {
    if (currentStage <= 7) return 1;
    if (currentStage <= 15) return 2;
    if (currentStage <= 22) return 3;
    if (currentStage <= 30) return 4;
    if (currentStage <= 37) return 5;
    if (currentStage <= 48) return 6;
    return 0;
}

}  // namespace morvane

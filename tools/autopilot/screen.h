// The screen and the player as the autopilot measures them: the view shows
// 320 x 240 pixels of the map, areas are laid out in 16-pixel cells, and
// the player's centre is 10 pixels right of its position.
#pragma once

#include "engine/GameState.h"
#include "engine/MapData.h"

namespace brennic_autopilot {

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;
constexpr int kCellSize = 16;
constexpr int kScreenCells = kScreenWidth / kCellSize;

// The view's x once it has scrolled to the area's right end.
inline int ViewEndX(const brennic::AreaData& area) {
    return (area.width - kScreenCells) * kCellSize;
}

// Whether the view has reached the area's right end (at once in an area
// one screen wide): the area's fight is held there.
inline bool AtAreaEnd(const brennic::AreaData& area) {
    return area.width <= kScreenCells || brennic::CameraX >= ViewEndX(area);
}

inline double PlayerCentreX() { return brennic::PlayerPosition.x + 10; }
inline double PlayerScreenX() { return PlayerCentreX() - brennic::CameraX; }

}  // namespace brennic_autopilot

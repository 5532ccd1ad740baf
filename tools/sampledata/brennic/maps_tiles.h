// Tile numbers shared by the stage-1 tile maps and their tile graphics.
#pragma once

namespace brennic_maps {

// "st1tiles": the ground layer's graphic.
constexpr int kGroundFill = 1;  // earth below the surface
constexpr int kGroundTop = 2;   // the surface row
constexpr int kPlatform = 3;    // a floor-line platform (lower half see-through)
constexpr int kPole = 4;        // lamp post
constexpr int kCrate = 5;       // scenery block
constexpr int kLampFirst = 32;  // animated lamp: tiles 32..35
constexpr int kLampFrames = 4;
constexpr int kLampStep = 8;  // frames per step

// "st1back": the far layer's graphic.
constexpr int kSkyHigh = 1;
constexpr int kSkyMid = 2;
constexpr int kSkyLow = 3;
constexpr int kTower = 5;  // building silhouettes
constexpr int kTowerWindow = 6;

}  // namespace brennic_maps

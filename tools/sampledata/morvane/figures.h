// Figures for the sample sheets: a shape for each cell, coloured by the
// role of what it shows, with no text. White stays see-through around it.
#pragma once

#include <string>

#include "canvas.h"

namespace morvane_sample {

enum class Role { Player, Enemy, Shot, Item, Effect, Scenery };

// A figure filling the cell (x, y, w, h): its shape follows the cell's
// proportions and `name` (so cells of one kind differ from another's), its
// colours the role, tinted by `body`.
void Figure(sampledata::Canvas& c, int x, int y, int w, int h, Role role, sampledata::Rgba body,
            const std::string& name);

// The hero, 32 x 48: `pose` 0 standing, 1 crouching, 2 in the air, 3 hurt,
// 4.. walking steps; `arm` 0 at rest, 1-3 the frames of a strike.
void Hero(sampledata::Canvas& c, int x, int y, int pose, int arm);

}  // namespace morvane_sample

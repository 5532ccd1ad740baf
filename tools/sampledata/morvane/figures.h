// Figures for the sample sheets: a shape for each cell, coloured by the
// role of what it shows, with no text. White stays see-through around it.
#pragma once

#include <string>

#include "canvas.h"
#include "palette.h"

namespace morvane_sample {

// A colour of the palette (0xRRGGBB) for the canvas.
constexpr sampledata::Rgba Hex(uint32_t rgb) {
    return sampledata::Rgba{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                            static_cast<uint8_t>(rgb), 255};
}

enum class Role { Player, Enemy, Shot, Item, Effect, Scenery };

// A figure filling the cell (x, y, w, h): its shape follows the cell's
// proportions and `name` (so cells of one kind differ from another's). An
// enemy, shot, item or effect takes `body` (a colour of its role's family)
// as its main colour, with the parts its role shares; the player's weapons
// and scenery are tinted by it.
void Figure(sampledata::Canvas& c, int x, int y, int w, int h, Role role, sampledata::Rgba body,
            const std::string& name);

// The hero, 32 x 48: `pose` 0 standing, 1 crouching, 2 in the air, 3 hurt,
// 4.. walking steps; `arm` 0 at rest, 1-3 the frames of a strike.
void Hero(sampledata::Canvas& c, int x, int y, int pose, int arm);

}  // namespace morvane_sample

// Coloured discs drawn additively: one that grows and fades out, and its
// counterpart that shrinks and brightens (a charge-up glow).
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

// Kit colour for a circle parameter: the value itself, or a random colour for 0.
int32_t CircleColor(int32_t p);
// Draws a disc of radius `width` centred on the task's position, additive
// with the given alpha, and puts the blend mode back.
void DrawCircleEffect(const Character& task, int32_t color, int32_t alpha);

class CircleEffectTask : public Character {
public:
    CircleEffectTask(int32_t p, MapData* map, int32_t x, int32_t y);
    void Update() override;
    void Draw() override;

    int32_t color = 0;
    int32_t alpha = 0;
};

}  // namespace brennic

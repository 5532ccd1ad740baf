// A two-byte message drawn from the glyph sheet that types itself out (one
// character every 6 frames, fading in over four overlapping copies) and
// fades out again once its owner sets `fading`. The owner updates it every
// frame and deletes it; it never joins the hit list.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class GlyphMessageTask : public Character {
public:
    // text stays owned by the caller and must outlive the task.
    GlyphMessageTask(MapData* map, int x, int y, const char* text);

    void Draw() override;
    void Update() override;

    const char* text = nullptr;
    int32_t shown = -3;  // characters revealed so far, minus 3
    uint8_t fading = 0;  // set by the owner to fade the text out
    // `life` counts the overlapping copies still drawn (4 at the start).
};

}  // namespace brennic

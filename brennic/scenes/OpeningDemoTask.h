// The story scene shown once at program start: a small figure fades in,
// the story scrolls up to the first tune, a large figure is assembled to
// the second tune, zooms in, shrinks into a framed close-up and ends in a
// white flash. START/PAUSE skips it at any moment.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class OpeningDemoTask : public Character {
public:
    OpeningDemoTask();
    ~OpeningDemoTask() override;
    void Update() override;
    void Draw() override;

    int32_t glyphSheet = 0;  // the picture sheet is `graph`
    uint8_t state = 0;
    int32_t brightness = 0;
    uint8_t animDirection = 0;  // 0 still, 1 forward, 2 back
    int32_t cellSourceX = 0;
    double textY = 240.0;
    int8_t pieces = 0;
    double scale = 0.0;  // fade-out begun (1.0) in the story, then the zoom scale
    double pictureY = 120.0;
    int32_t closeUpWidth = 2;
    int32_t closeUpHeight = 1;
    int32_t flash = 0;

private:
    void NextState(uint8_t next);
    void DrawFigure();
};

}  // namespace brennic

/*
 * Shows one letter of the demo text as eight additively blended rainbow copies. The state lives in
 * life: while converging, the copies close in from 64 pixels away in eight directions over 16
 * frames as alpha rises to 64; then it rests. While shaking, alpha falls by 4 a frame and the
 * copies jitter by 1 or 2 pixels.
 */
#include "scenes/DemoTextTask.h"

#include <cmath>

#include "common/Geometry.h"
#include "engine/Font.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kConvergeFrames = 16;

MapObject LetterRecord(int x, int y) {
    MapObject record;
    record.type = kTypeDemoText;
    record.x = x;
    record.y = y;
    return record;
}

// -2, -1, 1 or 2.
int Jitter() {
    // GetRandom(1) yields 0 or 1. That gives a sign of -1 or +1 and a size of 1 or 2.
    const int sign = 2 * GetRandom(1) - 1;
    return sign * (GetRandom(1) + 1);
}

}  // namespace

DemoTextTask::DemoTextTask(int px, int py, int letter) : Character(LetterRecord(px, py)) {
    drawLayer = 2;
    text[0] = static_cast<char>(letter);
    life = kConverging;
    alpha = 0;
    for (auto& copy : copies) {
        copy[0] = x;
        copy[1] = y;
    }
}

void DemoTextTask::Update() {
    switch (life) {
        case kConverging:
            if (frame <= kConvergeFrames) {
                // Copy 0 starts 64 pixels above, copy 2 64 pixels to the right,
                // and so on around the compass; all arrive at frame 16.
                const double d = 4.0 * frame - 64.0;
                for (int i = 0; i < 8; ++i) {
                    const double a = -i * kPi / 4;
                    copies[i][0] = x + std::sin(a) * d;
                    copies[i][1] = y + std::cos(a) * d;
                }
                // Alpha runs from 0 at frame 0 to 64 at frame 16.
                alpha = frame * 64 / kConvergeFrames;
            } else {
                // Reached at frame 17, so the last move happens at frame 16.
                life = kAtRest;
            }
            ++frame;
            break;
        case kShaking:
            alpha = alpha > 4 ? alpha - 4 : 0;
            for (auto& copy : copies) {
                copy[0] = x + Jitter();
                copy[1] = y + Jitter();
            }
            ++frame;
            break;
        default: ++frame; break;
    }
}

void DemoTextTask::Draw() {
    SetDrawBlendMode(KIT_BLEND_ADD, alpha);
    for (int i = 0; i < 8; ++i) {
        int32_t rgb[3];
        // Hues 0, 45 … 315 spread the eight copies around the colour wheel.
        GetRainbowColor(45 * i, rgb);
        SetDrawBrightness(rgb[0], rgb[1], rgb[2]);
        DrawString(text, TruncToInt(copies[i][0]), TruncToInt(copies[i][1]), 1);
    }
    // Brightness and blend are restored so later draws are unaffected.
    SetDrawBrightness(255, 255, 255);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}

}  // namespace brennic

// Whole scenes compared with recorded hashes: the composition of every draw
// operation and blend mode, so that any changed pixel shows.
#include <cmath>

#include "render_fixture.h"

using namespace rtest;

namespace {

// A 16 x 16 sprite: a ring with a gradient, key-coloured corners, a soft
// (alpha) band.
int MakeSprite() {
    std::vector<uint32_t> px;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const int dx = x - 8, dy = y - 8;
            // Everything outside the circle of radius 8, where dx² + dy² < 64 fails, keeps the key
            // colour.
            uint32_t p = 0xFF00FF00u;  // key green
            if (dx * dx + dy * dy < 64)
                p = 0xFF000000u | uint32_t(x * 16) << 16 | uint32_t(y * 16) << 8 | 0x80u;
            // All of row 12, corners included, becomes half-transparent white and overrides the
            // key.
            if (y == 12) p = 0x80FFFFFFu;
            px.push_back(p);
        }
    }
    return MakeImage(16, 16, px);
}

void Backdrop() {
    // Draws twelve bands 4 pixels high, each a different colour.
    for (int y = 0; y < 48; y += 4) DrawBox(0, y, 64, y + 4, GetColor(y * 5, 100, 200 - y * 4), 1);
}

}  // namespace

TEST_F(RenderTest, GoldenBlendModesOnGraphs) {
    Reset(64, 48);
    SetTransColor(0, 255, 0);
    const int s = MakeSprite();
    Backdrop();
    const int modes[] = {KIT_BLEND_NONE, KIT_BLEND_ALPHA, KIT_BLEND_ADD, KIT_BLEND_SUB,
                         KIT_BLEND_MUL};
    for (int i = 0; i < 5; ++i) {
        SetDrawBlendMode(modes[i], 160);
        // Each mode takes its own column 12 pixels apart, and odd columns are mirrored.
        DrawRectGraph(i * 12 - 2, 2, 0, 0, 16, 16, s, 1, i & 1);
        // The tint applies only to the middle row and is reset before the rotated draw.
        SetDrawBrightness(255, 128 + i * 20, 64);
        DrawGraph(i * 12 - 2, 20, s, 1);
        SetDrawBrightness(255, 255, 255);
        DrawRotaGraph(i * 12 + 6, 40, 0.75, 0.4 * i, s, 1, i & 1);
    }
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
    ExpectGolden("blend_modes_graphs");
}

TEST_F(RenderTest, GoldenShapesUnderBlends) {
    Reset(64, 48);
    Backdrop();
    SetDrawBlendMode(KIT_BLEND_ADD, 160);
    DrawCircle(12, 12, 9, GetColor(231, 165, 99), 1);
    SetDrawBlendMode(KIT_BLEND_SUB, 16);
    for (int i = 0; i < 10; ++i) DrawLine(0, 30 + i, 64, 20 + i * 2, GetColor(45, 85, 124), 1);
    SetDrawBlendMode(KIT_BLEND_ALPHA, 128);
    DrawQuadShape(30, 2, 60, 10, 50, 30, 34, 20, GetColor(255, 255, 0), 1);
    DrawBox(40, 34, 62, 46, GetColor(0, 0, 0), 0);
    SetDrawBlendMode(KIT_BLEND_MUL, 255);
    DrawBox(2, 36, 30, 46, GetColor(248, 248, 248), 1);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
    DrawCircle(52, 40, 5, GetColor(255, 0, 0), 0);
    ExpectGolden("shapes_under_blends");
}

TEST_F(RenderTest, GoldenRotationsAndStretch) {
    Reset(64, 48);
    SetTransColor(0, 255, 0);
    const int s = MakeSprite();
    for (int i = 0; i < 6; ++i) {
        // The scales run from 0.5 to 1.75 and the angles are multiples of π/7, both drawn from a
        // 12 x 12 cell at (2, 2).
        DrawRectGraphRotated(8 + i * 10, 10, 2, 2, 12, 12, 0.5 + 0.25 * i, M_PI / 7 * i, s, 1,
                             i % 2);
    }
    DrawStretchGraph(0, 24, 40, 46, s, 1);
    // The corners are given in reverse order on both axes.
    DrawStretchGraph(63, 47, 44, 28, s, 0);
    ExpectGolden("rotations_and_stretch");
}

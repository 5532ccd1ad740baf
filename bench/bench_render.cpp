// A heavy 320x240 frame: three full layers of 16x16 tiles (the top one
// alpha-blended), 800 32x32 sprites (keyed, alpha and additive; 100 of them
// rotated and scaled) and 50 boxes. BM_KitScene draws it with the kit,
// BM_KitSceneNarrow with the kit's scalar or SSE2 kernels, BM_SdlScene with
// SDL2's software renderer on an SDL_Surface.
//
// BM_KitTileLayers draws what a scrolling game spends most of its frame on:
// two layers of 21 x 16 tiles, each tile one 16x16 DrawRectGraph call (a
// far layer of opaque tiles and a near one with keyed holes and empty
// cells), plain (argument 0) or the far layer tinted by SetDrawBrightness
// (argument 1). BM_KitTileGrid draws the same layers with one
// KitDrawTileGrid call each.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "internal.h"
#include "kit/DxLib.h"
#include "render/render_state.h"
#include "render/span.h"

namespace {

constexpr int kW = 320, kH = 240;
constexpr int kSprites = 800, kRotated = 100, kBoxes = 50;

// Tile sheet 256x256 (16x16 tiles of 16x16) and sprite sheet 256x128
// (8x4 cells of 32x32): gradients, key-green holes, a soft alpha rim.
std::vector<uint32_t> TilePixels() {
    std::vector<uint32_t> px(256 * 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const bool hole = ((x & 15) < 4 && (y & 15) < 4) && ((x >> 4) + (y >> 4)) % 3 == 0;
            px[size_t(y * 256 + x)] =
                hole ? 0xFF00FF00u : 0xFF000000u | uint32_t(x) << 16 | uint32_t(y) << 8 | 0x60u;
        }
    return px;
}

std::vector<uint32_t> SpritePixels() {
    std::vector<uint32_t> px(256 * 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 256; ++x) {
            const int dx = (x & 31) - 16, dy = (y & 31) - 16, d = dx * dx + dy * dy;
            uint32_t p = 0xFF00FF00u;  // key
            if (d < 196)
                p = 0xFF000000u | uint32_t(x) << 16 | uint32_t(255 - y) << 8 | 0xA0u;
            else if (d < 256)
                p = 0x80FFFFFFu;  // soft rim
            px[size_t(y * 256 + x)] = p;
        }
    return px;
}

struct Sprite {
    int x, y, cell, kind;  // kind 0 keyed, 1 alpha, 2 additive
    bool rotated;
    double scale, angle;
};

std::vector<Sprite> MakeSprites() {
    std::vector<Sprite> out;
    uint32_t seed = 12345;
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % uint32_t(n));
    };
    for (int i = 0; i < kSprites; ++i) {
        Sprite s{next(kW + 32) - 32, next(kH + 32) - 32,      next(32),         i % 3,
                 i < kRotated,       0.5 + next(150) / 100.0, next(628) / 100.0};
        if (s.rotated) {
            s.x += 16;
            s.y += 16;
        }
        out.push_back(s);
    }
    return out;
}

struct Box {
    int x, y, w, h;
    uint32_t color;
};

std::vector<Box> MakeBoxes() {
    std::vector<Box> out;
    for (int i = 0; i < kBoxes; ++i) {
        out.push_back(Box{(i * 37) % 300, (i * 53) % 220, 20 + i % 30, 10 + i % 20,
                          uint32_t(0x400000 * (i % 4) + 0x3000 * (i % 5) + 0x20 * (i % 7))});
    }
    return out;
}

int MakeKitGraph(int w, int h, const std::vector<uint32_t>& px) {
    // The games load sheets from PNG files; here the decoded pixels are put
    // straight into a graph (same layout, PNG alpha kept).
    const int g = MakeGraph(w, h);
    kit::render::FindGraph(g)->img.px = px;
    return g;
}

void KitScene(benchmark::State& state) {
    kit::RenderResetScreen(kW, kH);
    SetTransColor(0, 255, 0);
    const int tiles = MakeKitGraph(256, 256, TilePixels());
    const int sprites = MakeKitGraph(256, 128, SpritePixels());
    const std::vector<Sprite> list = MakeSprites();
    const std::vector<Box> boxes = MakeBoxes();
    int frame = 0;
    for (auto _ : state) {
        ClsDrawScreen();
        const int scroll = frame++ % 16;
        for (int layer = 0; layer < 3; ++layer) {
            if (layer == 2) SetDrawBlendMode(KIT_BLEND_ALPHA, 128);
            for (int ty = 0; ty <= kH / 16; ++ty)
                for (int tx = 0; tx <= kW / 16; ++tx) {
                    const int t = (tx * 7 + ty * 3 + layer * 5) & 255;
                    DrawRectGraph(tx * 16 - scroll, ty * 16 - scroll / 2, (t & 15) * 16,
                                  (t >> 4) * 16, 16, 16, tiles, layer > 0, 0);
                }
            SetDrawBlendMode(KIT_BLEND_NONE, 0);
        }
        for (const Sprite& s : list) {
            if (s.kind == 1) SetDrawBlendMode(KIT_BLEND_ALPHA, 160);
            if (s.kind == 2) SetDrawBlendMode(KIT_BLEND_ADD, 128);
            const int cx = (s.cell & 7) * 32, cy = (s.cell >> 3) * 32;
            if (s.rotated) {
                DrawRectGraphRotated(s.x, s.y, cx, cy, 32, 32, s.scale, s.angle, sprites, 1,
                                     s.cell & 1);
            } else {
                DrawRectGraph(s.x, s.y, cx, cy, 32, 32, sprites, 1, s.cell & 1);
            }
            SetDrawBlendMode(KIT_BLEND_NONE, 0);
        }
        SetDrawBlendMode(KIT_BLEND_ALPHA, 96);
        for (const Box& b : boxes) DrawBox(b.x, b.y, b.x + b.w, b.y + b.h, b.color, 1);
        SetDrawBlendMode(KIT_BLEND_NONE, 0);
        benchmark::DoNotOptimize(kit::RenderBackBuffer().px.data());
    }
    kit::RenderShutdown();
}

// The sheet cell the tile at map column col, row row of a layer shows, or
// -1 for none. The far layer (0): opaque tiles only (sheet cells with
// column + row = 1 mod 3 have no holes); the near one: every third cell
// empty, the rest any tile.
int TileCell(int layer, int col, int row) {
    int c = (col * 7 + row * 3) & 15;
    const int r = (col + row * 5) & 15;
    if (layer == 0) c = 3 * (c % 5) + (4 - r % 3) % 3;
    if (layer == 1 && (col + row) % 3 == 0) return -1;
    return r * 16 + c;
}

// The two layers of BM_KitTileLayers, each tile drawn by its own
// DrawRectGraph call (grid false) or each layer by one KitDrawTileGrid.
void TileLayers(benchmark::State& state, bool grid) {
    kit::RenderResetScreen(kW, kH);
    SetTransColor(0, 255, 0);
    const int tiles = MakeKitGraph(256, 256, TilePixels());
    const bool tinted = state.range(0) != 0;
    int frame = 0;
    int cells[16 * 21];
    for (auto _ : state) {
        ClsDrawScreen();
        const int scroll = frame++;
        for (int layer = 0; layer < 2; ++layer) {
            if (layer == 0 && tinted) SetDrawBrightness(255, 200, 200);
            // The far layer scrolls at half speed; both by whole pixels.
            const int sx = layer == 0 ? scroll / 2 : scroll, sy = layer == 0 ? 0 : scroll / 3;
            for (int ty = 0; ty < 16; ++ty)
                for (int tx = 0; tx < 21; ++tx) {
                    const int t = TileCell(layer, tx + sx / 16, ty + sy / 16);
                    if (grid) {
                        cells[ty * 21 + tx] = t;
                    } else if (t >= 0) {
                        DrawRectGraph(tx * 16 - sx % 16, ty * 16 - sy % 16, t % 16 * 16,
                                      t / 16 * 16, 16, 16, tiles, 1, 0);
                    }
                }
            if (grid) KitDrawTileGrid(-(sx % 16), -(sy % 16), cells, 21, 16, 16, 16, 16, tiles, 1);
            SetDrawBrightness(255, 255, 255);
        }
        benchmark::DoNotOptimize(kit::RenderBackBuffer().px.data());
    }
    kit::RenderShutdown();
}

void BM_KitTileLayers(benchmark::State& state) { TileLayers(state, false); }
BENCHMARK(BM_KitTileLayers)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same layers, one KitDrawTileGrid call each.
void BM_KitTileGrid(benchmark::State& state) { TileLayers(state, true); }
BENCHMARK(BM_KitTileGrid)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The kit with the widest kernels the processor runs.
void BM_KitScene(benchmark::State& state) { KitScene(state); }
BENCHMARK(BM_KitScene)->Unit(benchmark::kMicrosecond);

// The same with narrower kernels (0 scalar, 1 SSE2), for processors
// without AVX2.
void BM_KitSceneNarrow(benchmark::State& state) {
    using kit::render::KernelSet;
    const KernelSet best = kit::render::BestKernelSet();
    if (kit::render::UseKernelSet(KernelSet(state.range(0))) != KernelSet(state.range(0))) {
        state.SkipWithError("kernel set not available");
    } else {
        KitScene(state);
    }
    kit::render::UseKernelSet(best);
}
BENCHMARK(BM_KitSceneNarrow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

SDL_Texture* MakeSdlTexture(SDL_Renderer* r, int w, int h, std::vector<uint32_t> px) {
    // The colour key, as the kit applies it: keyed pixels become clear.
    for (uint32_t& p : px) {
        if ((p & 0xFFFFFF) == 0x00FF00) p = 0;
    }
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    return t;
}

void BM_SdlScene(benchmark::State& state) {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(screen);
    if (!r) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Texture* tiles = MakeSdlTexture(r, 256, 256, TilePixels());
    SDL_Texture* sprites = MakeSdlTexture(r, 256, 128, SpritePixels());
    SDL_SetTextureBlendMode(tiles, SDL_BLENDMODE_BLEND);
    const std::vector<Sprite> list = MakeSprites();
    const std::vector<Box> boxes = MakeBoxes();
    int frame = 0;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        const int scroll = frame++ % 16;
        for (int layer = 0; layer < 3; ++layer) {
            SDL_SetTextureAlphaMod(tiles, layer == 2 ? 128 : 255);
            SDL_SetTextureBlendMode(tiles, layer == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            for (int ty = 0; ty <= kH / 16; ++ty)
                for (int tx = 0; tx <= kW / 16; ++tx) {
                    const int t = (tx * 7 + ty * 3 + layer * 5) & 255;
                    const SDL_Rect src{(t & 15) * 16, (t >> 4) * 16, 16, 16};
                    const SDL_Rect dst{tx * 16 - scroll, ty * 16 - scroll / 2, 16, 16};
                    SDL_RenderCopy(r, tiles, &src, &dst);
                }
        }
        for (const Sprite& s : list) {
            SDL_SetTextureBlendMode(sprites, s.kind == 2 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
            SDL_SetTextureAlphaMod(sprites, s.kind == 0 ? 255 : s.kind == 1 ? 160 : 128);
            const SDL_Rect src{(s.cell & 7) * 32, (s.cell >> 3) * 32, 32, 32};
            const SDL_RendererFlip flip = (s.cell & 1) ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
            if (s.rotated) {
                const int size = int(32 * s.scale);
                const SDL_Rect dst{s.x - size / 2, s.y - size / 2, size, size};
                SDL_RenderCopyEx(r, sprites, &src, &dst, s.angle * 180.0 / M_PI, nullptr, flip);
            } else {
                const SDL_Rect dst{s.x, s.y, 32, 32};
                SDL_RenderCopyEx(r, sprites, &src, &dst, 0.0, nullptr, flip);
            }
        }
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        for (const Box& b : boxes) {
            SDL_SetRenderDrawColor(r, Uint8(b.color >> 16), Uint8(b.color >> 8), Uint8(b.color),
                                   96);
            const SDL_Rect rect{b.x, b.y, b.w, b.h};
            SDL_RenderFillRect(r, &rect);
        }
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_RenderPresent(r);
        benchmark::DoNotOptimize(screen->pixels);
    }
    SDL_DestroyTexture(tiles);
    SDL_DestroyTexture(sprites);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(screen);
}
BENCHMARK(BM_SdlScene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

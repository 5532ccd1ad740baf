// State shared by the renderer's files: the graph table, the draw target,
// the clip rectangle and the blend settings.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "internal.h"
#include "kit/DxLib.h"

namespace kit::render {

using kit::Image;

// What tile grid draws learn of a graph cut into cells (see sheet_cells.h).
struct SheetCells {
    int cellW = 0, cellH = 0, across = 0;  // cell size; cells per row of the graph
    uint32_t key = 0;                      // the colour key of the draws
    uint64_t changes = 0;                  // the graph's count this was made at
    std::vector<uint8_t> kind;             // per cell: a CellKind
    // The cells under one brightness, made as they are first drawn.
    std::vector<uint32_t> tinted;  // the graph's size; valid in the cells made
    std::vector<uint8_t> tintMade;
    uint32_t br = 0, bg = 0, bb = 0;
};

// A graph: its pixels plus the colour key captured when it was made.
struct Graph {
    Image img;
    bool keyed = false;  // a transparent colour was set when it was made
    uint32_t key = 0;    // 0x00RRGGBB
    std::string path;    // the file it was loaded from; empty for made graphs
    // Counts the times its pixels may have changed (drawn into, captured
    // into): what is made from them is stale once it moves.
    uint64_t changes = 0;
    SheetCells cells;
};

struct Rect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // half-open
    bool empty() const { return x1 >= x2 || y1 >= y2; }
};

struct State {
    Image back;  // the back buffer
    std::unordered_map<int, std::unique_ptr<Graph>> graphs;
    int nextHandle = 1;                  // never 0, never reused within a run
    int targetHandle = KIT_SCREEN_BACK;  // KIT_SCREEN_BACK or a graph
    Rect clip;                           // always inside the target
    int blendMode = 0;
    int blendParam = 255;
    int brightR = 255, brightG = 255, brightB = 255;
    bool transSet = false;  // no colour key until SetTransColor
    uint32_t transColor = 0;
    // The handle FindGraph found last, and its graph: a tile layer looks
    // its sheet up hundreds of times a frame. Forgotten whenever a graph
    // leaves the table.
    int foundHandle = 0;
    Graph* found = nullptr;
    // ClsDrawScreen's fill, not yet written: the target it cleared
    // (KIT_SCREEN_BACK or a graph), or 0. Written before anything reads or
    // draws on that target (FindGraph, SettleBack), or dropped by a draw
    // that covers all of it with opaque pixels (a tile grid).
    int clearPending = 0;
    void ForgetFound() {
        foundHandle = 0;
        found = nullptr;
    }
};

// Inline: every draw asks for the state several times.
inline State& S() {
    static State state;
    return state;
}

// Writes a pending clear (nothing when none).
void SettleClear();

// The image drawing goes to (back buffer or the target graph).
Image& Target();
// Its whole area (for clipping: leaves its pixels as they are).
Rect TargetRect();
// Drawing goes to the back buffer (asked for, or the target graph is gone).
bool TargetIsBack();
// The graph for a handle, or nullptr for 0, -1, stale or foreign handles.
Graph* FindGraph(int handle);
// The clip rectangle, always inside the current target.
Rect ClipRect();
// Clip rectangle of the whole target.
Rect FullRect(const Image& img);
Rect Intersect(Rect a, Rect b);

// Largest picture the kit makes or loads (guards allocations against
// absurd sizes from callers or corrupt files).
constexpr int64_t kMaxPixels = int64_t(1) << 26;
constexpr int kMaxSide = 1 << 15;

}  // namespace kit::render

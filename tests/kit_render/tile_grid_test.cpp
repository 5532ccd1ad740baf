// KitDrawTileGrid draws what a DrawRectGraph per cell draws, in every draw
// state: its tinted layers come from tinted copies of the cells, which must
// follow a change of brightness and a change to the sheet.
#include <functional>

#include "render/render_state.h"
#include "render_fixture.h"

using namespace rtest;

namespace {

constexpr int kCell = 16, kAcross = 4;

// A 56 x 40 sheet of 16 x 16 cells, the last column and row cut short: cell
// by cell, opaque, keyed holes, clear (alpha 0) patches, a soft rim,
// nothing but the key, faint (alpha 64) all through.
int MakeSheet() {
    std::vector<uint32_t> px(56 * 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 56; ++x) {
            uint32_t p = 0xFF000000u | uint32_t(x * 4) << 16 | uint32_t(y * 6) << 8 | 0x35u;
            const int kind = (x / kCell + y / kCell * kAcross) % 6, u = x % kCell, v = y % kCell;
            if (kind == 1 && ((v % 4 == 1 && u < 8) || (u * 7 + v) % 11 == 0)) p = 0xFF00FF00u;
            if (kind == 2 && v % 3 == 0 && u >= 8) p &= 0x00FFFFFFu;
            if (kind == 3 && (u == 0 || v == 0 || u == 15 || v == 15))
                p = (p & 0x00FFFFFFu) | 0x7F000000u;
            if (kind == 4) p = 0xFF00FF00u;
            if (kind == 5) p = (p & 0x00FFFFFFu) | 0x40000000u;
            px[size_t(y * 56 + x)] = p;
        }
    return MakeImage(56, 40, px);
}

// 6 x 5 cells: every cell of the sheet, none (-1), and numbers past the
// sheet's last column and row.
constexpr int kColumns = 6, kRows = 5;
const int kCells[kRows * kColumns] = {0,  1, 2,  3,  4,  5,  6, 7, 8, 9, 10, 11, -1, 12, 2,
                                      -1, 3, 15, 14, 13, 40, 7, 1, 0, 6, 5,  11, -1, 9,  8};

void Layer(bool grid, int x, int y, int sheet, int trans) {
    if (grid) {
        EXPECT_EQ(
            KitDrawTileGrid(x, y, kCells, kColumns, kRows, kCell, kCell, kAcross, sheet, trans), 0);
        return;
    }
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const int t = kCells[r * kColumns + c];
            if (t < 0) continue;
            DrawRectGraph(x + c * kCell, y + r * kCell, t % kAcross * kCell, t / kAcross * kCell,
                          kCell, kCell, sheet, trans);
        }
}

struct Case {
    const char* name;
    int mode, param;
    bool trans, tint, clip;
};

// On a 160 x 64 back buffer: the layer at an offset over the top and left
// edges, again (what was learnt of the cells kept), under a new brightness,
// after the sheet is drawn into, and onto its own sheet, which is then
// shown at the right, clear of the layers.
void Scene(bool grid, const Case& k) {
    SetTransColor(0, 255, 0);
    for (int y = 0; y < 64; ++y) DrawLine(0, y, 160, y, GetColor(y * 4, 90, 255 - y * 4));
    const int sheet = MakeSheet();
    auto state = [&k](int r, int g, int b) {
        SetDrawBlendMode(k.mode, k.param);
        SetDrawBrightness(k.tint ? r : 255, k.tint ? g : 255, k.tint ? b : 255);
        if (k.clip) SetDrawArea(5, 3, 50, 41);
    };
    state(255, 170, 90);
    Layer(grid, -5, -3, sheet, k.trans);
    Layer(grid, 7, 4, sheet, k.trans);
    state(120, 255, 200);
    Layer(grid, 2, -9, sheet, k.trans);
    SetDrawScreen(sheet);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
    DrawBox(10, 4, 40, 30, GetColor(200, 40, 70), 1);
    SetDrawScreen(KIT_SCREEN_BACK);
    state(120, 255, 200);
    Layer(grid, -11, 6, sheet, k.trans);
    SetDrawScreen(sheet);
    state(255, 170, 90);
    Layer(grid, 3, 5, sheet, k.trans);
    SetDrawScreen(KIT_SCREEN_BACK);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
    SetDrawBrightness(255, 255, 255);
    DrawGraph(104, 4, sheet, 0);
}

}  // namespace

class TileGrid : public RenderTest {
protected:
    // scene(false), the reference, and scene(true) on fresh w x h back
    // buffers draw the same frame.
    static void ExpectSameFrames(int w, int h, const std::function<void(bool)>& scene) {
        Reset(w, h);
        scene(false);
        const std::vector<uint32_t> reference = Frame();
        Reset(w, h);
        scene(true);
        const std::vector<uint32_t> frame = Frame();
        ASSERT_EQ(frame.size(), reference.size());
        for (size_t i = 0; i < frame.size(); ++i)
            ASSERT_EQ(frame[i], reference[i]) << "pixel " << i % size_t(w) << "," << i / size_t(w);
    }
};

TEST_F(TileGrid, DrawsWhatEachCellDrawnAloneDraws) {
    const Case cases[] = {
        {"plain", KIT_BLEND_NONE, 0, true, false, false},
        {"plain tinted", KIT_BLEND_NONE, 0, true, true, false},
        {"alpha 255 tinted", KIT_BLEND_ALPHA, 255, true, true, false},
        {"alpha 140 tinted", KIT_BLEND_ALPHA, 140, true, true, false},
        {"add tinted", KIT_BLEND_ADD, 200, true, true, false},
        {"sub tinted", KIT_BLEND_SUB, 90, true, true, false},
        {"mul tinted", KIT_BLEND_MUL, 255, true, true, false},
        {"opaque draw tinted", KIT_BLEND_NONE, 0, false, true, false},
        {"alpha 140 opaque draw tinted", KIT_BLEND_ALPHA, 140, false, true, false},
        {"clipped", KIT_BLEND_NONE, 0, true, false, true},
        {"clipped tinted", KIT_BLEND_ALPHA, 255, true, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ExpectSameFrames(160, 64, [&k](bool grid) { Scene(grid, k); });
    }
}

TEST_F(TileGrid, BadHandleFailsAndEmptyGridDrawsNothing) {
    FillBack(kBlue);
    EXPECT_EQ(KitDrawTileGrid(0, 0, kCells, kColumns, kRows, kCell, kCell, kAcross, 12345, 1), -1);
    const int sheet = MakeSheet();
    EXPECT_EQ(KitDrawTileGrid(0, 0, nullptr, kColumns, kRows, kCell, kCell, kAcross, sheet, 1), 0);
    EXPECT_EQ(KitDrawTileGrid(0, 0, kCells, 0, kRows, kCell, kCell, kAcross, sheet, 1), 0);
    EXPECT_EQ(KitDrawTileGrid(0, 0, kCells, kColumns, kRows, kCell, kCell, 0, sheet, 1), 0);
    for (uint32_t p : Frame()) ASSERT_EQ(p, kBlue);
}

namespace {

// A 48 x 32 sheet of 16 x 16 cells, every pixel opaque; cell 5 has one
// keyed pixel.
int MakeOpaqueSheet() {
    std::vector<uint32_t> px(48 * 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x)
            px[size_t(y * 48 + x)] =
                0xFF000000u | uint32_t(x * 5) << 16 | uint32_t(y * 7) << 8 | 9u;
    px[size_t(20 * 48 + 40)] = 0xFF00FF00u;
    return MakeImage(48, 32, px);
}

// 7 x 5 opaque cells from (-5, -3): over the whole 96 x 64 target.
const int kCover[35] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2,
                        3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4};

void Cover(int sheet, const int* cells = kCover, int x = -5, int y = -3) {
    KitDrawTileGrid(x, y, cells, 7, 5, 16, 16, 3, sheet, 1);
}

// What follows a ClsDrawScreen on a target filled with stray pixels; eager:
// the clear is written at once, as a read of the target would.
struct ClearCase {
    const char* name;
    bool onGraph;  // the target is a 96 x 64 graph, shown on the back buffer at the end
    void (*after)(int sheet, int target);
};

void RunClearCase(const ClearCase& k, bool eager) {
    SetTransColor(0, 255, 0);
    const int sheet = MakeOpaqueSheet();
    const int target = k.onGraph ? MakeGraph(96, 64) : KIT_SCREEN_BACK;
    SetDrawScreen(target);
    DrawBox(0, 0, 96, 64, GetColor(200, 100, 50), 1);
    ClsDrawScreen();
    if (eager) kit::render::SettleClear();
    k.after(sheet, target);
    SetDrawScreen(KIT_SCREEN_BACK);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
    SetDrawBrightness(255, 255, 255);
    if (k.onGraph) DrawGraph(0, 0, target, 0);
}

}  // namespace

// ClsDrawScreen's fill waits for the next read or draw of the target and is
// dropped when a tile grid covers the target with opaque pixels; the frame
// is the one an immediate fill gives.
TEST_F(TileGrid, AClearWaitsAndIsDroppedOnlyUnderAnOpaqueCover) {
    static const int kWithKeyedCell[35] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2,
                                           3, 4, 0, 1, 2, 5, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4};
    static const int kWithHole[35] = {0, 1, 2, 3, 4,  0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2,
                                      3, 4, 0, 1, -1, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4};
    const ClearCase cases[] = {
        {"covered", false, [](int sheet, int) { Cover(sheet); }},
        {"covered, tinted", false,
         [](int sheet, int) {
             SetDrawBrightness(90, 200, 255);
             Cover(sheet);
         }},
        {"covered graph", true, [](int sheet, int) { Cover(sheet); }},
        {"a keyed pixel", false, [](int sheet, int) { Cover(sheet, kWithKeyedCell); }},
        {"an empty cell", true, [](int sheet, int) { Cover(sheet, kWithHole); }},
        {"short of the right edge", false, [](int sheet, int) { Cover(sheet, kCover, -20); }},
        {"short of the top", false, [](int sheet, int) { Cover(sheet, kCover, -5, 1); }},
        {"clipped", false,
         [](int sheet, int) {
             SetDrawArea(2, 2, 90, 60);
             Cover(sheet);
         }},
        {"blended", false,
         [](int sheet, int) {
             SetDrawBlendMode(KIT_BLEND_ALPHA, 128);
             Cover(sheet);
         }},
        {"the cleared graph drawn", true,
         [](int sheet, int target) {
             SetDrawScreen(KIT_SCREEN_BACK);
             DrawGraph(10, 5, target, 0);
             Cover(sheet);
         }},
        {"another target cleared", true,
         [](int sheet, int) {
             const int other = MakeGraph(96, 64);
             SetDrawScreen(other);
             ClsDrawScreen();
             Cover(sheet, kWithHole);
             SetDrawScreen(KIT_SCREEN_BACK);
             DrawGraph(0, 0, other, 0);
         }},
        {"captured", false,
         [](int, int) {
             const int copy = MakeGraph(40, 30);
             GetDrawScreenGraph(0, 0, 40, 30, copy);
             DrawBox(0, 0, 96, 64, GetColor(10, 200, 90), 1);
             DrawGraph(30, 20, copy, 0);
         }},
        {"target deleted", true, [](int, int target) { DeleteGraph(target); }},
    };
    for (const ClearCase& k : cases) {
        SCOPED_TRACE(k.name);
        ExpectSameFrames(96, 64, [&k](bool deferred) { RunClearCase(k, !deferred); });
    }
}

// A small RGBA picture for drawing placeholder sheets: filled and outlined
// cells, a built-in 3x5 pixel font for labels, and PNG output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files.h"  // WriteFile, which the writers reach through this header

namespace sampledata {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

constexpr Rgba kKeyGreen{0, 255, 0, 255};  // the games' transparent colour
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

class Canvas {
public:
    Canvas(int w, int h, Rgba fill = kBlack);
    int w() const { return w_; }
    int h() const { return h_; }
    void Set(int x, int y, Rgba c);
    Rgba Get(int x, int y) const;
    void Fill(int x, int y, int w, int h, Rgba c);
    void Outline(int x, int y, int w, int h, Rgba c);
    void Disc(int cx, int cy, int r, Rgba c);
    void Line(int x0, int y0, int x1, int y1, Rgba c);
    // 3x5 glyphs with one pixel of spacing, scaled by `scale`; letters,
    // digits and a few signs; unknown characters draw a box.
    void Text(int x, int y, const std::string& text, Rgba c, int scale = 1);
    static int TextWidth(const std::string& text, int scale = 1);
    // A placeholder cell: filled with `fill`, outlined, labelled.
    void Cell(int x, int y, int w, int h, Rgba fill, const std::string& label);
    // A grid of cells of one size, labelled with their index.
    void Grid(int x, int y, int cellW, int cellH, int cols, int rows, Rgba fill,
              const std::string& prefix = "");
    // Same bytes for the same picture on every run.
    std::vector<uint8_t> EncodePng() const;
    bool SavePng(const std::string& path) const;

    // A generator may restyle its pictures as they are saved: the hook gets
    // a copy of the picture, the cells drawn with Cell (in order) and the
    // path, and may paint over the copy, which is what gets saved.
    struct CellRect {
        int x, y, w, h;
        Rgba fill;
    };
    using SaveHook = void (*)(Canvas& picture, const std::vector<CellRect>& cells,
                              const std::string& path);
    static void SetSaveHook(SaveHook hook);

private:
    int w_, h_;
    std::vector<Rgba> px_;
    std::vector<CellRect> cells_;
};

// A colour that differs from its neighbours for index i (never key green).
Rgba Palette(int i);

// Little-endian byte builder for the games' binary formats.
struct Bytes {
    std::vector<uint8_t> data;
    Bytes& u8(int v);
    Bytes& i16(int v);
    Bytes& i32(int32_t v);
    Bytes& f64(double v);
    Bytes& str(const std::string& s, bool terminate = true);  // bytes + 0
    Bytes& raw(const std::vector<uint8_t>& v);
};

}  // namespace sampledata

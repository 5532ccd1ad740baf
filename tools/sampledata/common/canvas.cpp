/*
 * Provides an RGBA raster in memory whose drawing primitives all go through Set, which drops
 * out-of-range pixels, so every shape clips at the edges. Text uses a built-in 3 x 5 pixel font.
 * Cell draws a labelled, outlined rectangle and records it in cells_. SavePng encodes the pixels
 * with libpng. When a process-wide save hook is set, SavePng first hands a copy of the canvas,
 * together with the recorded cells, to the hook to restyle. Palette supplies a fixed colour cycle.
 * Bytes builds little-endian binary files by chained appends.
 */
#include "canvas.h"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace sampledata {

namespace {

// 3x5 glyphs, one row per string, '#' set.
struct Glyph {
    char c;
    const char* rows[5];
};

// Holds uppercase letters, digits and punctuation. Lowercase letters reach these glyphs through
// FindGlyph, and any other character is drawn by Text as a hollow box.
const Glyph kGlyphs[] = {
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"###", "..#", "###", "#..", "###"}}, {'3', {"###", "..#", ".##", "..#", "###"}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "###", "..#", "###"}},
    {'6', {"###", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "###"}},
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {".##", "#..", "#..", "#..", ".##"}}, {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'E', {"###", "#..", "##.", "#..", "###"}}, {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'G', {".##", "#..", "#.#", "#.#", ".##"}}, {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {'I', {"###", ".#.", ".#.", ".#.", "###"}}, {'J', {"..#", "..#", "..#", "#.#", ".#."}},
    {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}}, {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'M', {"#.#", "###", "###", "#.#", "#.#"}}, {'N', {"##.", "#.#", "#.#", "#.#", "#.#"}},
    {'O', {".#.", "#.#", "#.#", "#.#", ".#."}}, {'P', {"##.", "#.#", "##.", "#..", "#.."}},
    {'Q', {".#.", "#.#", "#.#", "##.", ".##"}}, {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}}, {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}}, {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {'W', {"#.#", "#.#", "###", "###", "#.#"}}, {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}}, {'Z', {"###", "..#", ".#.", "#..", "###"}},
    {' ', {"...", "...", "...", "...", "..."}}, {'.', {"...", "...", "...", "...", ".#."}},
    {',', {"...", "...", "...", ".#.", "#.."}}, {':', {"...", ".#.", "...", ".#.", "..."}},
    {'-', {"...", "...", "###", "...", "..."}}, {'+', {"...", ".#.", "###", ".#.", "..."}},
    {'!', {".#.", ".#.", ".#.", "...", ".#."}}, {'?', {"##.", "..#", ".#.", "...", ".#."}},
    {'/', {"..#", "..#", ".#.", "#..", "#.."}}, {'(', {".#.", "#..", "#..", "#..", ".#."}},
    {')', {".#.", "..#", "..#", "..#", ".#."}}, {'\'', {".#.", ".#.", "...", "...", "..."}},
    {'"', {"#.#", "#.#", "...", "...", "..."}}, {'#', {"#.#", "###", "#.#", "###", "#.#"}},
    {'%', {"#.#", "..#", ".#.", "#..", "#.#"}}, {'&', {".#.", "#.#", ".#.", "#.#", ".##"}},
    {'*', {"...", "#.#", ".#.", "#.#", "..."}}, {'=', {"...", "###", "...", "###", "..."}},
    {'<', {"..#", ".#.", "#..", ".#.", "..#"}}, {'>', {"#..", ".#.", "..#", ".#.", "#.."}},
    {'@', {"###", "#.#", "#.#", "#..", "###"}}, {'[', {"##.", "#..", "#..", "#..", "##."}},
    {']', {".##", "..#", "..#", "..#", ".##"}}, {'_', {"...", "...", "...", "...", "###"}},
    {'$', {".##", "##.", ".#.", ".##", "##."}}, {';', {"...", ".#.", "...", ".#.", "#.."}},
    {'^', {".#.", "#.#", "...", "...", "..."}}, {'`', {"#..", ".#.", "...", "...", "..."}},
};

// Searches linearly after upper-casing a-z. It returns nullptr for a character with no glyph.
const Glyph* FindGlyph(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const Glyph& g : kGlyphs)
        if (g.c == c) return &g;
    return nullptr;
}

}  // namespace

// Clamps both sides to at least 1 pixel, so px_ is never empty. px_ is sized from the clamped w_
// and h_, which needs them to be declared before px_.
Canvas::Canvas(int w, int h, Rgba fill)
    : w_(std::max(w, 1)), h_(std::max(h, 1)), px_(static_cast<size_t>(w_) * h_, fill) {}

// Silently ignores coordinates outside the canvas.
void Canvas::Set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[static_cast<size_t>(y) * w_ + x] = c;
}

// Outside the canvas it returns a default-constructed Rgba.
Rgba Canvas::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return {};
    return px_[static_cast<size_t>(y) * w_ + x];
}

// A zero or negative width or height draws nothing.
void Canvas::Fill(int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Set(i, j, c);
}

// Draws a one-pixel border inside the rectangle. A width or height of 1 collapses it to a single
// line.
void Canvas::Outline(int x, int y, int w, int h, Rgba c) {
    if (w <= 0 || h <= 0) return;
    for (int i = x; i < x + w; ++i) {
        Set(i, y, c);
        Set(i, y + h - 1, c);
    }
    for (int j = y; j < y + h; ++j) {
        Set(x, j, c);
        Set(x + w - 1, j, c);
    }
}

// Fills every pixel whose centre lies within r, edge included. r 0 sets one pixel, and a negative
// r draws nothing.
void Canvas::Disc(int cx, int cy, int r, Rgba c) {
    for (int j = -r; j <= r; ++j)
        for (int i = -r; i <= r; ++i)
            if (i * i + j * j <= r * r) Set(cx + i, cy + j, c);
}

// Uses integer error stepping, which works in every direction and sets both end points.
void Canvas::Line(int x0, int y0, int x1, int y1, Rgba c) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// Draws each glyph pixel as a scale x scale square, starting at (x, y) for the top-left. The pen
// advances 4 * scale, leaving one blank column between characters.
void Canvas::Text(int x, int y, const std::string& text, Rgba c, int scale) {
    int pen = x;
    for (char ch : text) {
        const Glyph* g = FindGlyph(ch);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col) {
                // With no glyph, it lights the border of the 3 x 5 box.
                bool on =
                    g ? g->rows[row][col] == '#' : (row == 0 || row == 4 || col == 0 || col == 2);
                if (on) Fill(pen + col * scale, y + row * scale, scale, scale, c);
            }
        pen += 4 * scale;
    }
}

// Matches Text's advance, minus the trailing gap. Example: "AB" at scale 1 is 2 * 4 - 1 = 7
// pixels.
int Canvas::TextWidth(const std::string& text, int scale) {
    return text.empty() ? 0 : static_cast<int>(text.size()) * 4 * scale - scale;
}

// Records the rectangle before drawing it, so a save hook sees every cell. The edge colour is a
// lightened inverse of the fill: (200, 60, 50) gives (155, 225, 230).
void Canvas::Cell(int x, int y, int w, int h, Rgba fill, const std::string& label) {
    cells_.push_back({x, y, w, h, fill});
    Fill(x, y, w, h, fill);
    Rgba edge{static_cast<uint8_t>(255 - fill.r / 2), static_cast<uint8_t>(255 - fill.g / 2),
              static_cast<uint8_t>(255 - fill.b / 2), 255};
    Outline(x, y, w, h, edge);
    // The size check leaves at least a pixel of margin around the 5-high glyphs. The label is
    // centred but never starts closer than 1 pixel to the cell's edge; a label wider than the cell
    // runs past it. Example: "1" in a 12 x 11 cell starts 4 right and 3 down.
    if (!label.empty() && w >= 6 && h >= 7) {
        int tw = TextWidth(label);
        // Fills with channels summing above 384 get black ink, others white. (200, 60, 50) sums to
        // 310, so it gets white.
        Rgba ink = (fill.r + fill.g + fill.b > 384) ? kBlack : kWhite;
        // Ink that would match the key colour is swapped for black.
        if (ink.r == kKeyGreen.r && ink.g == kKeyGreen.g && ink.b == kKeyGreen.b) ink = kBlack;
        Text(x + std::max(1, (w - tw) / 2), y + std::max(1, (h - 5) / 2), label, ink);
    }
}

// Lays cells out row by row and labels each with the prefix and its index r * cols + c.
void Canvas::Grid(int x, int y, int cellW, int cellH, int cols, int rows, Rgba fill,
                  const std::string& prefix) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            Cell(x + c * cellW, y + r * cellH, cellW, cellH, fill,
                 prefix + std::to_string(r * cols + c));
}

// Streams rows into `out` through a custom write callback. It returns an empty vector if libpng
// cannot start or reports an error.
std::vector<uint8_t> Canvas::EncodePng() const {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        return out;
    }
    // libpng jumps back here on any error during writing, and the partial output is discarded.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t len) {
            auto* v = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
            v->insert(v->end(), data, data + len);
        },
        nullptr);
    png_set_IHDR(png, info, w_, h_, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<uint8_t> row(static_cast<size_t>(w_) * 4);
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            Rgba c = px_[static_cast<size_t>(y) * w_ + x];
            // Copies each Rgba's four bytes as they are, so the PNG receives them in the struct's
            // member order.
            std::memcpy(&row[static_cast<size_t>(x) * 4], &c, 4);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

namespace {
// Shared by every canvas in the process; null means plain saving.
Canvas::SaveHook g_saveHook = nullptr;
}  // namespace

void Canvas::SetSaveHook(SaveHook hook) { g_saveHook = hook; }

// The hook restyles a copy, so this canvas and its cells stay unchanged. The file is then written
// from the copy.
bool Canvas::SavePng(const std::string& path) const {
    if (g_saveHook == nullptr) return WriteFile(path, EncodePng());
    Canvas styled = *this;
    g_saveHook(styled, cells_, path);
    return WriteFile(path, styled.EncodePng());
}

// Cycles through 12 fixed colours. The unsigned cast makes negative indices wrap before the
// modulo: 13 gives colour 1, and -1 gives colour 3.
Rgba Palette(int i) {
    static const Rgba kColours[] = {
        {200, 60, 60, 255},  {60, 120, 200, 255}, {220, 180, 40, 255},  {150, 70, 190, 255},
        {40, 170, 170, 255}, {230, 120, 40, 255}, {110, 110, 110, 255}, {190, 90, 140, 255},
        {90, 160, 60, 255},  {70, 70, 160, 255},  {170, 140, 100, 255}, {230, 230, 230, 255},
    };
    return kColours[static_cast<unsigned>(i) % (sizeof kColours / sizeof kColours[0])];
}

// Keeps only the low 8 bits of v.
Bytes& Bytes::u8(int v) {
    data.push_back(static_cast<uint8_t>(v));
    return *this;
}
// Writes low byte first, so 300 becomes 2C 01.
Bytes& Bytes::i16(int v) {
    uint16_t u = static_cast<uint16_t>(v);
    data.push_back(static_cast<uint8_t>(u));
    data.push_back(static_cast<uint8_t>(u >> 8));
    return *this;
}
// Writes four bytes, low byte first, in two's complement, so -1 becomes FF FF FF FF.
Bytes& Bytes::i32(int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>(u >> (8 * i)));
    return *this;
}
// Copies the double's 64-bit pattern as it is held in memory, then writes it low byte first.
Bytes& Bytes::f64(double v) {
    uint64_t u;
    std::memcpy(&u, &v, 8);
    for (int i = 0; i < 8; ++i) data.push_back(static_cast<uint8_t>(u >> (8 * i)));
    return *this;
}
// Appends the characters, plus a zero byte when terminate is set. Like every append here, it
// returns *this so calls chain.
Bytes& Bytes::str(const std::string& s, bool terminate) {
    data.insert(data.end(), s.begin(), s.end());
    if (terminate) data.push_back(0);
    return *this;
}
Bytes& Bytes::raw(const std::vector<uint8_t>& v) {
    data.insert(data.end(), v.begin(), v.end());
    return *this;
}

}  // namespace sampledata

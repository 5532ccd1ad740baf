// Placeholder pictures of the opening, title and game pad set-up screens,
// with their cells where the screens cut them out.
#include <algorithm>
#include <string>

#include "canvas.h"
#include "glyphs5x7.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::Glyph5x7;
using sampledata::kGlyphs5x7;
using sampledata::kKeyGreen;
using sampledata::kWhite;
using sampledata::Palette;
using sampledata::Rgba;

struct Rect {
    int x, y, w, h;
    const char* label;
};

// opening.png: the large figure's pieces, the whole figure and its zoom
// cells, the close-up frame and the small figure's four animation cells.
bool WriteOpening(const std::string& g) {
    Canvas c(192, 216, kKeyGreen);
    const Rect pieces[] = {
        {20, 61, 24, 34, "H"}, {44, 60, 40, 33, "B"}, {0, 0, 22, 18, "S"},  {4, 20, 16, 16, "A"},
        {4, 40, 12, 20, "F"},  {44, 0, 36, 58, "T"},  {2, 61, 12, 11, "W"}, {28, 0, 10, 16, "L"},
        {24, 16, 18, 36, "G"}, {16, 52, 19, 8, "K"},  {0, 73, 20, 6, "E"},
    };
    int i = 0;
    for (const Rect& r : pieces) c.Cell(r.x, r.y, r.w, r.h, Palette(i++), r.label);
    // The whole figure, with the face and the eye that the zoom ends on.
    c.Cell(96, 0, 80, 160, Rgba{70, 90, 150, 255}, "FIG");
    c.Cell(124, 0, 24, 40, Rgba{200, 170, 140, 255}, "");
    c.Fill(132, 19, 8, 2, Rgba{20, 20, 20, 255});
    // The close-up: up to 64 x 68 centred on (32, 130).
    c.Cell(0, 96, 64, 68, Rgba{150, 60, 60, 255}, "EYE");
    c.Disc(32, 130, 10, Rgba{240, 240, 240, 255});
    c.Disc(32, 130, 4, Rgba{20, 20, 20, 255});
    // The small figure stands at the screen's middle while the story
    // scrolls over it: a dark silhouette on the key colour, so that the
    // white letters stay readable where they pass it. Its arm swings
    // through the four cells.
    const Rgba dim{34, 40, 64, 255}, dimEdge{52, 60, 92, 255};
    for (int k = 0; k < 4; ++k) {
        const int x = 48 * k, y = 168;
        c.Disc(x + 24, y + 12, 6, dimEdge);
        c.Disc(x + 24, y + 12, 5, dim);
        c.Fill(x + 17, y + 19, 14, 17, dimEdge);
        c.Fill(x + 18, y + 20, 12, 15, dim);
        c.Fill(x + 18, y + 35, 5, 11, dim);
        c.Fill(x + 25, y + 35, 5, 11, dim);
        c.Line(x + 31, y + 22, x + 40, y + 14 + 6 * k, dimEdge);
    }
    return c.SavePng(g + "opening.png");
}

// title.png: the nine 32 x 24 logo pieces, four per row, one letter of
// QUESSARIC each. The title screen draws piece j centred at kPieceX[j]:
// the pieces are 24 to 40 px apart, so each letter sits in its cell where
// the word comes out evenly spaced on the screen, 22 px letters (I: 12)
// with 10 px between them and a 1 px outline that stays inside the cell.
bool WriteTitle(const std::string& g) {
    constexpr int kPieceX[9] = {36, 68, 100, 132, 172, 204, 228, 252, 284};
    constexpr int kColumnW[5] = {5, 4, 4, 4, 5};  // a 5 x 7 glyph drawn 22 x 21
    constexpr int kRowH = 3, kGap = 10, kFirstLeft = 29;
    const Rgba ink{235, 240, 255, 255}, edge{40, 60, 160, 255};
    Canvas c(128, 72, kKeyGreen);
    const char* letters = "QUESSARIC";
    int screenLeft = kFirstLeft;  // where the letter's ink starts on the screen
    for (int j = 0; j < 9; ++j) {
        const int cellX = 32 * (j % 4), cellY = 24 * (j / 4);
        const Glyph5x7* glyph = nullptr;
        for (const Glyph5x7& k : kGlyphs5x7)
            if (k.code == letters[j]) glyph = &k;
        if (glyph == nullptr) return false;
        // The glyph's inked columns, as x spans within the letter.
        int colX[6] = {0};
        for (int col = 0; col < 5; ++col) colX[col + 1] = colX[col] + kColumnW[col];
        int first = 5, last = -1;
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (glyph->rows[row][col] == '#') {
                    first = std::min(first, col);
                    last = std::max(last, col);
                }
        const int width = colX[last + 1] - colX[first];
        const int left = screenLeft - (kPieceX[j] - 16);  // in the cell
        if (left < 1 || left + width > 31) return false;  // outline would leave the cell
        bool mask[24][32] = {};
        for (int row = 0; row < 7; ++row)
            for (int col = first; col <= last; ++col)
                if (glyph->rows[row][col] == '#')
                    for (int y = 0; y < kRowH; ++y)
                        for (int x = colX[col]; x < colX[col + 1]; ++x)
                            mask[1 + row * kRowH + y][left + x - colX[first]] = true;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 32; ++x) {
                bool near = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int ny = y + dy, nx = x + dx;
                        near = near || (ny >= 0 && ny < 24 && nx >= 0 && nx < 32 && mask[ny][nx]);
                    }
                if (mask[y][x])
                    c.Set(cellX + x, cellY + y, ink);
                else if (near)
                    c.Set(cellX + x, cellY + y, edge);
            }
        screenLeft += width + kGap;
    }
    return c.SavePng(g + "title.png");
}

// gamepad.png: the pad (96 x 53) and the highlights under it.
bool WriteGamepad(const std::string& g) {
    Canvas c(96, 69, kKeyGreen);
    c.Fill(4, 8, 88, 40, Rgba{90, 90, 100, 255});
    c.Outline(4, 8, 88, 40, kWhite);
    c.Fill(15, 1, 14, 3, Rgba{140, 140, 150, 255});  // L button
    c.Fill(67, 1, 14, 3, Rgba{140, 140, 150, 255});  // R button
    c.Disc(33, 35, 7, Rgba{50, 50, 60, 255});        // left stick
    c.Disc(63, 35, 7, Rgba{50, 50, 60, 255});        // right stick
    c.Fill(65, 14, 6, 6, Rgba{200, 60, 60, 255});    // START
    c.Fill(75, 20, 6, 6, Rgba{60, 60, 200, 255});
    c.Text(8, 12, "PAD", kWhite);
    c.Disc(8, 61, 7, Rgba{255, 220, 0, 255});        // stick highlight 16 x 16
    c.Fill(16, 53, 8, 8, Rgba{255, 255, 255, 255});  // up arrow
    c.Line(19, 54, 19, 60, kKeyGreen);
    c.Fill(16, 61, 8, 8, Rgba{255, 255, 255, 255});  // right arrow
    c.Line(17, 64, 23, 64, kKeyGreen);
    c.Fill(24, 53, 14, 3, Rgba{255, 220, 0, 255});  // shoulder highlight
    c.Fill(24, 56, 6, 6, Rgba{255, 220, 0, 255});   // START highlight
    return c.SavePng(g + "gamepad.png");
}

bool WriteScreenPictures(const std::string& dir) {
    const std::string g = dir + "/data/graphics/";
    return WriteOpening(g) && WriteTitle(g) && WriteGamepad(g);
}

}  // namespace

SAMPLEDATA_WRITER(brennic_screens_pictures, WriteScreenPictures);

// Bitmap text: which cell of the font and glyph sheets each character
// takes and where it lands, DrawNumber's fields, and the message task
// typing itself out and fading away.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "actors/effects/GlyphMessageTask.h"
#include "engine/Font.h"
#include "engine/GameState.h"
#include "engine/NewRun.h"
#include "engine/TaskLists.h"
#include "setting_test_kit.h"

namespace brennic {
namespace {

using brennic_test::Capture;
using brennic_test::KitSession;

// A colour of its own for every cell of a sheet (never the key green).
uint32_t CellColour(int col, int row) { return GetColor(10 + 15 * col, 5 + 10 * row, 200); }

// A drawable sheet of cols x rows cells of `cell` pixels, each filled with
// its own colour; leaves the back buffer selected and cleared.
int MakeSheet(int cell, int cols, int rows) {
    const int sheet = MakeDrawableGraph(cell * cols, cell * rows);
    SetDrawScreen(sheet);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            DrawBox(c * cell, r * cell, (c + 1) * cell, (r + 1) * cell, CellColour(c, r), 1);
        }
    }
    SetDrawScreen(KIT_SCREEN_BACK);
    ClsDrawScreen();
    return sheet;
}

uint32_t FontCellColour(char c) {
    const int index = c - 33;
    return CellColour(index % 8, index / 8);
}

class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kit_.started());
        FontHandles[0] = MakeSheet(8, 8, 8);
        FontHandles[1] = MakeSheet(16, 8, 8);
        glyphs_ = MakeSheet(10, 16, 24);
    }
    void TearDown() override { ResetForNewRun(); }

    KitSession kit_;
    int glyphs_ = 0;
};

TEST_F(FontTest, SmallAndBigFontCells) {
    DrawString("SCORE", 108, 0, 0);
    DrawString("A B", 0, 20, 0);
    DrawString("a\xC1Z", 0, 40, 0);  // lowercase and bytes from 128 up: not drawn
    DrawString("!`0", 0, 60, 1);
    Capture shot(320, 240);
    ASSERT_TRUE(shot.ok());

    // "SCORE" covers x 108 to 147.
    const char* score = "SCORE";
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(shot.at(108 + 8 * i, 0), FontCellColour(score[i])) << i;
        EXPECT_EQ(shot.at(108 + 8 * i + 7, 7), FontCellColour(score[i])) << i;
    }
    EXPECT_EQ(shot.at(107, 3), 0u);
    EXPECT_EQ(shot.at(148, 3), 0u);
    // A space leaves an 8-pixel gap.
    EXPECT_EQ(shot.at(4, 24), FontCellColour('A'));
    EXPECT_EQ(shot.at(12, 24), 0u);
    EXPECT_EQ(shot.at(20, 24), FontCellColour('B'));
    // Only the Z of "a\xC1Z" is drawn, in its own (third) place.
    EXPECT_EQ(shot.at(4, 44), 0u);
    EXPECT_EQ(shot.at(12, 44), 0u);
    EXPECT_EQ(shot.at(20, 44), FontCellColour('Z'));
    // Big font: 16-pixel cells and steps; '!' is the first cell, '`' the last.
    EXPECT_EQ(shot.at(0, 60), CellColour(0, 0));
    EXPECT_EQ(shot.at(15, 75), CellColour(0, 0));
    EXPECT_EQ(shot.at(16, 60), CellColour(7, 7));
    EXPECT_EQ(shot.at(40, 68), FontCellColour('0'));
}

TEST_F(FontTest, NumbersInFixedFields) {
    struct Case {
        int value, digits;
        char fill;
        const char* text;
    };
    const Case cases[] = {
        {42, 5, ' ', "   42"},
        {42, 5, '0', "00042"},
        {0, 5, ' ', "    0"},
        {7, 2, '0', "07"},
        {12345678, 8, ' ', "12345678"},
        {100, 3, ' ', "100"},
        {1000000, 7, '0', "1000000"},
        {0, 1, ' ', "0"},
        {5, 0, ' ', ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.digits, c.fill), c.text) << c.value << " in " << c.digits;
    }
    DrawNumber(42, 5, 0, 0, ' ');
    Capture shot(320, 240);
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.at(20, 4), 0u);
    EXPECT_EQ(shot.at(28, 4), FontCellColour('4'));
    EXPECT_EQ(shot.at(36, 4), FontCellColour('2'));
}

TEST_F(FontTest, GlyphCellsOfTwoByteCodes) {
    struct Case {
        int lead, trail, x, y;
    };
    const Case cases[] = {
        {0x81, 0x40, 0, 0},   {0x81, 0x4F, 150, 0}, {0x81, 0x50, 0, 10},    {0x81, 0xFF, 150, 110},
        {0x82, 0x40, 0, 120}, {0x82, 0x60, 0, 140}, {0x82, 0x9A, 100, 170}, {0x83, 0x41, 10, 240},
    };
    for (const Case& c : cases) {
        int x = -1, y = -1;
        GlyphCell(c.lead, c.trail, &x, &y);
        EXPECT_EQ(x, c.x) << std::hex << c.lead << " " << c.trail;
        EXPECT_EQ(y, c.y) << std::hex << c.lead << " " << c.trail;
    }
    EXPECT_EQ(GlyphText("Az 0!"), std::string("\x82\x60\x82\x9A\x81\x40\x82\x4F\x81\x49"));
}

TEST_F(FontTest, TwoByteTextStopsAtCountAndAtZero) {
    const std::string text = GlyphText("ABC");
    DrawSjisString(text.c_str(), 0, 0, glyphs_, 2);
    DrawSjisString(text.c_str(), 0, 20, glyphs_, 0);
    DrawSjisString("\x82\x60\x82", 0, 40, glyphs_, 5);  // ends inside a character
    Capture shot(320, 240);
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.at(5, 5), CellColour(0, 14));   // A: trail 0x60
    EXPECT_EQ(shot.at(15, 5), CellColour(1, 14));  // B
    EXPECT_EQ(shot.at(25, 5), 0u);                 // C: beyond the count
    EXPECT_EQ(shot.at(5, 25), 0u);
    EXPECT_EQ(shot.at(5, 45), CellColour(0, 14));
    EXPECT_EQ(shot.at(15, 45), 0u);
}

// Blue channel of a pixel.
int Blue(uint32_t rgb) { return static_cast<int>(rgb & 0xFF); }

TEST_F(FontTest, MessageTypesOutOverFramesAndFades) {
    static const std::string text = GlyphText("ABC");
    GlyphMessageTask task(nullptr, 40, 50, text.c_str());
    task.graph = glyphs_;
    EXPECT_EQ(task.type, -3);
    EXPECT_EQ(task.drawLayer, 2);
    EXPECT_EQ(task.life, 4);
    EXPECT_EQ(task.shown, -3);
    CameraX = 20;
    CameraY = 10;  // drawn at screen (20, 40)

    auto render = [&](int updates) {
        for (int i = 0; i < updates; ++i) task.Update();
        ClsDrawScreen();
        task.Draw();
        // The blend mode is back to opaque afterwards.
        DrawBox(300, 0, 310, 10, GetColor(255, 255, 255), 1);
        return Capture(320, 240);
    };
    // One copy at alpha 64 over black: 200 * 64 / 255 = 50; two: 88;
    // three: 116; four: 137.
    auto expectNear = [](int actual, int expected) {
        EXPECT_LE(std::abs(actual - expected), 3) << actual;
    };

    Capture first = render(1);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(DrawList[2].count, 1);
    EXPECT_EQ(DrawList[2][0], &task);
    expectNear(Blue(first.at(25, 45)), 50);
    EXPECT_EQ(first.at(35, 45), 0u);
    EXPECT_EQ(first.at(305, 5), 0xFFFFFFu);

    Capture seventh = render(6);  // 7 updates: a second character
    expectNear(Blue(seventh.at(25, 45)), 88);
    expectNear(Blue(seventh.at(35, 45)), 50);
    EXPECT_EQ(seventh.at(45, 45), 0u);

    Capture later = render(18);  // 25 updates: five revealed, four copies
    expectNear(Blue(later.at(25, 45)), 137);
    expectNear(Blue(later.at(35, 45)), 137);
    expectNear(Blue(later.at(45, 45)), 116);

    task.fading = 1;
    Capture fading = render(6);  // one copy fewer every 6 frames
    EXPECT_EQ(task.life, 3);
    expectNear(Blue(fading.at(25, 45)), 116);
    Capture gone = render(18);
    EXPECT_EQ(task.life, 0);
    EXPECT_EQ(gone.at(25, 45), 0u);
    EXPECT_EQ(task.dead, 0);
}

// The generated sample fonts: every code 33..96 of both sizes draws a glyph
// inside its own cell, and the key colour around it stays transparent.
TEST(SampleFontTest, EveryCodeDrawsAGlyphInsideItsCell) {
    KitSession kit;
    ASSERT_TRUE(kit.started());
    if (!kit.LinkSampleData()) GTEST_SKIP() << "no sample data generator";
    SetTransColor(0, 255, 0);  // as at start-up, before the fonts load
    LoadFonts();
    ASSERT_GT(FontHandles[0], 0);
    ASSERT_GT(FontHandles[1], 0);
    for (int big = 0; big <= 1; ++big) {
        SCOPED_TRACE(big ? "big" : "small");
        const int size = big ? 16 : 8;
        SetDrawScreen(KIT_SCREEN_BACK);
        DrawBox(0, 0, 320, 240, GetColor(0, 0, 80), 1);
        for (int code = 33; code <= 96; ++code) {
            const char text[2] = {static_cast<char>(code), 0};
            const int i = code - 33;
            DrawString(text, (i % 8) * 2 * size, (i / 8) * 2 * size, big);
        }
        Capture shot(320, 240);
        ASSERT_TRUE(shot.ok());
        int lit[64] = {};
        for (int y = 0; y < 15 * size; ++y) {
            for (int x = 0; x < 15 * size; ++x) {
                const uint32_t px = shot.at(x, y);
                EXPECT_NE(px, 0x00FF00u) << x << "," << y;
                const bool inCell = (x / size) % 2 == 0 && (y / size) % 2 == 0;
                if (px == 0x000050u) continue;
                EXPECT_TRUE(inCell) << "ink outside a cell at " << x << "," << y;
                if (inCell && px == 0xFFFFFFu) ++lit[(y / size / 2) * 8 + x / size / 2];
            }
        }
        for (int i = 0; i < 64; ++i) EXPECT_GE(lit[i], 2) << "code " << i + 33;
    }
    ResetForNewRun();
}

}  // namespace
}  // namespace brennic

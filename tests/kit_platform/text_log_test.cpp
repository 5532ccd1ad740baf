// --log-text: where a text's pixels land ("Text" lines) and the opaque
// draws that land on it later in the frame ("Cover" lines).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform_fixture.h"

namespace {

class TextLog : public HeadlessKit {
protected:
    // An 8 x 8 cell of the key colour with a white block in columns 2..5
    // and rows 1..7; and an all-key cell beside it (x 8).
    int Sheet() {
        SetTransColor(0, 255, 0);
        const int sheet = MakeDrawableGraph(16, 8);
        SetDrawScreen(sheet);
        DrawBox(0, 0, 16, 8, GetColor(0, 255, 0), 1);
        DrawBox(2, 1, 6, 8, GetColor(255, 255, 255), 1);
        SetDrawScreen(KIT_SCREEN_BACK);
        return sheet;
    }
    std::string LogOf(bool logText) {
        KitRunOptions opt;
        opt.logFile = dir_.path() + "/calls.log";
        opt.logText = logText;
        Start(opt);
        RunTo(1);
        const int sheet = Sheet();
        auto text = [&](const char* s, int x, int y, int cells) {
            KitTextBegin();
            for (int i = 0; i < cells; ++i) DrawRectGraph(x + 8 * i, y, 0, 0, 8, 8, sheet, 1, 0);
            KitTextEnd(s);
        };
        text("AB", 100, 50, 2);
        text("EDGE", -4, 0, 1);
        KitTextBegin();
        DrawRectGraph(200, 50, 8, 0, 8, 8, sheet, 1, 0);  // blank: sets no pixel
        KitTextEnd("BLANK");
        // Over "AB": an opaque cell, the cell turned and an opaque box; a
        // translucent cell and a box elsewhere are no covers.
        DrawRectGraph(104, 54, 0, 0, 8, 8, sheet, 1, 0);
        // The cell turned a quarter clockwise about (110, 54): its block
        // lies across, at x 106..112 and y 52..55.
        DrawRectGraphRotated(110, 54, 0, 0, 8, 8, 1.0, 1.5707963267948966, sheet, 1, 0);
        SetDrawBlendMode(KIT_BLEND_ALPHA, 128);
        DrawRectGraph(104, 54, 0, 0, 8, 8, sheet, 1, 0);
        SetDrawBlendMode(KIT_BLEND_NONE, 0);
        DrawBox(110, 40, 112, 60, GetColor(1, 2, 3), 1);
        DrawBox(0, 100, 320, 120, GetColor(1, 2, 3), 1);
        RunTo(2);
        DrawBox(0, 0, 320, 240, GetColor(1, 2, 3), 1);  // a new frame has shown no text
        DxLib_End();
        return ReadText(opt.logFile);
    }
};

TEST_F(TextLog, TextsAndWhatCoversThem) {
    const std::string log = LogOf(true);
    const std::string expected =
        "1 Text 102 51 114 58 AB\n"
        "1 Text -2 1 2 8 EDGE\n"
        "1 Cover 106 55 110 62 graph\n"
        "1 Cover 106 52 113 56 graph\n"
        "1 Cover 110 40 112 60 box\n";
    std::string lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (line.find(" Text ") != std::string::npos || line.find(" Cover ") != std::string::npos)
            lines += line + "\n";
    }
    EXPECT_EQ(lines, expected) << log;
}

TEST_F(TextLog, NothingWithoutTheOption) {
    const std::string log = LogOf(false);
    EXPECT_EQ(log.find(" Text "), std::string::npos) << log;
    EXPECT_EQ(log.find(" Cover "), std::string::npos) << log;
}

}  // namespace

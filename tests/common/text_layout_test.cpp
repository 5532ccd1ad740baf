// The text layout check on hand-made logs: what it calls a fault and what
// it lets pass (one text's copies and shadow, texts in motion, covers that
// hide a text whole, crossings of a few frames).
#include "text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test_common::ReadTextDraws;
using test_common::TextFrame;
using test_common::TextLayoutFaults;

// The same lines in frames first..last.
std::string Frames(int first, int last, const std::vector<std::string>& lines) {
    // Each line gets its frame number prefixed, so Frames(0, 9, ...) yields ten frames of the same
    // draws, at least the kFleetingFrames (6) a fault must last to be reported.
    std::string log;
    for (int f = first; f <= last; ++f) {
        for (const std::string& line : lines) log += std::to_string(f) + " " + line + "\n";
    }
    return log;
}

// The faults one to a line, so a failing expectation shows every fault found.
std::string Joined(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    return all;
}

// The LoadGraph line holds neither " Text " nor " Cover " and is skipped, which leaves two draws;
// the text keeps its double space because it is taken whole from after the fourth coordinate, not
// split into words.
TEST(TextLayout, ReadsTextsAndCoversAmongOtherLogLines) {
    const auto draws = ReadTextDraws(
        "3 LoadGraph ./a.png\n4 Text 10 20 50 28 PLAYER STOCK  BONUS\n4 Cover 0 0 16 16 box\n");
    // ASSERT rather than EXPECT, so draws[1] below is never read past the end.
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].frame, 4);
    EXPECT_EQ(draws[0].box.x0, 10);
    EXPECT_EQ(draws[0].box.y1, 28);
    EXPECT_EQ(draws[0].text, "PLAYER STOCK  BONUS");
    EXPECT_FALSE(draws[0].cover);
    EXPECT_TRUE(draws[1].cover);
    EXPECT_EQ(draws[1].text, "box");
}

struct Case {
    const char* name;
    std::string log;
    const char* fault;  // a part of the one fault expected; nullptr: none
};

TEST(TextLayout, FaultsAndWhatPasses) {
    const Case cases[] = {
        {"two texts that meet",
         Frames(0, 9, {"Text 10 10 60 18 THEN GO.", "Text 50 10 90 18 TAKE"}),
         "\"THEN GO.\" (10,10)-(60,18) overlaps \"TAKE\""},
        {"texts side by side", Frames(0, 9, {"Text 10 10 50 18 GO", "Text 50 10 90 18 TAKE"}),
         nullptr},
        {"a line past the right edge", Frames(0, 9, {"Text 52 49 326 57 THE LAST FORTRESS"}),
         "leaves the screen at the side"},
        {"a line that stays across the bottom", Frames(0, 40, {"Text 20 236 80 244 LINE"}),
         "leaves the screen"},
        {"a line wholly below the screen", Frames(0, 40, {"Text 20 300 80 308 LINE"}), nullptr},
        {"a shadow one pixel off",
         Frames(0, 9, {"Text 11 11 61 19 STORY", "Text 10 10 60 18 STORY"}), nullptr},
        {"copies typed out over each other",
         Frames(0, 9, {"Text 10 10 60 18 SO IT ENDS", "Text 10 10 50 18 SO IT END"}), nullptr},
        {"the same text elsewhere, not a copy",
         Frames(0, 9, {"Text 10 10 60 18 HERE", "Text 40 10 90 18 HERE"}), "overlaps"},
        {"a crossing of a few frames", Frames(0, 4, {"Text 10 10 60 18 A", "Text 50 10 90 18 B"}),
         nullptr},
        {"art over part of a text",
         Frames(0, 9, {"Text 10 10 60 18 SCORE", "Cover 40 0 80 40 p.png"}),
         "\"SCORE\" (10,10)-(60,18) is covered by p.png (40,0)-(80,40)"},
        {"art over part of a text, before it",
         Frames(0, 9, {"Cover 40 0 80 40 p.png", "Text 10 10 60 18 SCORE"}), nullptr},
        {"tiles that hide a text whole between them",
         Frames(0, 9,
                {"Text 10 10 60 18 SCORE", "Text 58 10 90 18 TIME", "Cover 0 0 32 32 t.png",
                 "Cover 32 0 96 32 t.png"}),
         nullptr},
    };
    // Each case runs on the default 320x240 screen with no TextFrame, so only overlaps, screen
    // edges and covers can fault.
    for (const Case& c : cases) {
        const auto faults = TextLayoutFaults(ReadTextDraws(c.log));
        if (c.fault == nullptr) {
            EXPECT_TRUE(faults.empty()) << c.name << ":\n" << Joined(faults);
        } else {
            // Exactly one fault: TextLayoutFaults reports each distinct message once, however many
            // frames repeat it.
            ASSERT_EQ(faults.size(), 1u) << c.name << ":\n" << Joined(faults);
            EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.name << ": " << faults[0];
        }
    }
}

TEST(TextLayout, TextsInMotionAreLeftOutUntilTheyStand) {
    // A line scrolling up one pixel a frame across another line's place,
    // and a letter flying in: neither stands, so neither overlaps.
    std::string log;
    // SCROLLING rises one pixel a frame and T moves five pixels right each frame. Both are drawn
    // elsewhere in the neighbouring frames, so neither counts as still, even while SCROLLING
    // crosses STILL's rows 30..38.
    for (int f = 0; f < 20; ++f) {
        const std::string frame = std::to_string(f) + " ";
        log += frame + "Text 10 " + std::to_string(40 - f) + " 60 " + std::to_string(48 - f) +
               " SCROLLING\n";
        log += frame + "Text 10 30 60 38 STILL\n";
        log += frame + "Text " + std::to_string(5 * f) + " 32 " + std::to_string(5 * f + 8) +
               " 40 T\n";
    }
    EXPECT_TRUE(TextLayoutFaults(ReadTextDraws(log)).empty());
    // Once the scroll stops on the other line, it is a fault.
    log += Frames(20, 30, {"Text 10 29 60 37 SCROLLING", "Text 10 30 60 38 STILL"});
    const auto faults = TextLayoutFaults(ReadTextDraws(log));
    ASSERT_EQ(faults.size(), 1u) << Joined(faults);
    EXPECT_NE(faults[0].find("\"SCROLLING\" (10,29)-(60,37) overlaps \"STILL\""),
              std::string::npos);
}

TEST(TextLayout, AFrameKeepsItsLinesInsideWhileItsTitleShows) {
    // The title's box (y 16..32) misses the area, and a text equal to `when` is skipped anyway.
    // Only HELP is held to the inside box.
    const std::vector<TextFrame> help = {
        {"the help window", "OPTION MENU", {16, 184, 304, 232}, {17, 185, 303, 231}}};
    const std::string inside =
        Frames(0, 9, {"Text 72 16 248 32 OPTION MENU", "Text 20 190 300 200 HELP"});
    EXPECT_TRUE(TextLayoutFaults(ReadTextDraws(inside), help).empty());
    // HELP ends at y 236, past the inside box's 231 but within the screen's 240. The only fault is
    // leaving the window.
    const std::string across =
        Frames(0, 9, {"Text 72 16 248 32 OPTION MENU", "Text 20 226 300 236 HELP"});
    const auto faults = TextLayoutFaults(ReadTextDraws(across), help);
    ASSERT_EQ(faults.size(), 1u) << Joined(faults);
    EXPECT_NE(faults[0].find("leaves the help window"), std::string::npos);
    // Without its title the frame is not shown, and holds nothing.
    EXPECT_TRUE(
        TextLayoutFaults(ReadTextDraws(Frames(0, 9, {"Text 20 226 300 236 HELP"})), help).empty());
}

}  // namespace

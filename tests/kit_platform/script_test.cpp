// The input script parser: every event kind, comments, ordering, and a
// message naming the line for every kind of bad line.
#include <gtest/gtest.h>

#include "kit/Headless.h"

namespace {

TEST(Script, ParsesEveryEventKindAndSortsByFrame) {
    std::vector<KitScriptEvent> ev;
    std::string error = "stale";
    const char* text =
        "# a comment line\n"
        "\n"
        "30 key escape down   # trailing comment\n"
        "5 KEY F2 UP\n"
        "7 button 2 11 down\n"
        "7 button 1 start up\n"
        "8 hat 1 27000\n"
        "9 hat 3 -1\n"
        "10 axis 1 rz -1000\n"
        "10 axis 16 X 1000\n"
        "\t12   close  \n";
    ASSERT_TRUE(KitParseScript(text, &ev, &error)) << error;
    EXPECT_EQ(error, "");
    ASSERT_EQ(ev.size(), 9u);
    // Sorted by frame; events of one frame keep their order.
    EXPECT_EQ(ev[0].frame, 5);
    EXPECT_EQ(ev[0].kind, KitScriptEvent::Key);
    EXPECT_EQ(ev[0].code, KIT_KEY_F2);
    EXPECT_EQ(ev[0].value, 0);
    EXPECT_EQ(ev[1].kind, KitScriptEvent::Button);
    EXPECT_EQ(ev[1].pad, 2);
    EXPECT_EQ(ev[1].code, 11);
    EXPECT_EQ(ev[1].value, 1);
    EXPECT_EQ(ev[2].code, kKitScriptPhysButton + 0);  // START
    EXPECT_EQ(ev[2].value, 0);
    EXPECT_EQ(ev[3].kind, KitScriptEvent::Hat);
    EXPECT_EQ(ev[3].value, 27000);
    EXPECT_EQ(ev[4].pad, 3);
    EXPECT_EQ(ev[4].value, -1);
    EXPECT_EQ(ev[5].kind, KitScriptEvent::Axis);
    EXPECT_EQ(ev[5].code, 5);
    EXPECT_EQ(ev[5].value, -1000);
    EXPECT_EQ(ev[6].pad, 16);
    EXPECT_EQ(ev[6].code, 0);
    EXPECT_EQ(ev[7].kind, KitScriptEvent::Close);
    EXPECT_EQ(ev[7].frame, 12);
    EXPECT_EQ(ev[8].frame, 30);
    EXPECT_EQ(ev[8].code, KIT_KEY_ESCAPE);
}

TEST(Script, KnowsEveryKeyName) {
    const std::pair<const char*, int> keys[] = {{"ESCAPE", KIT_KEY_ESCAPE},
                                                {"space", KIT_KEY_SPACE},
                                                {"F12", KIT_KEY_F12},
                                                {"Left", KIT_KEY_LEFT},
                                                {"z", KIT_KEY_Z},
                                                {"lshift", KIT_KEY_LSHIFT},
                                                {"RSHIFT", KIT_KEY_RSHIFT},
                                                {"0", KIT_KEY_0},
                                                {"PGDN", KIT_KEY_PGDN},
                                                {"RETURN", KIT_KEY_RETURN},
                                                {"RCONTROL", KIT_KEY_RCONTROL},
                                                {"DELETE", KIT_KEY_DELETE}};
    for (const auto& [name, code] : keys) {
        std::vector<KitScriptEvent> ev;
        std::string error;
        ASSERT_TRUE(KitParseScript(std::string("0 key ") + name + " down", &ev, &error))
            << name << ": " << error;
        EXPECT_EQ(ev.at(0).code, code) << name;
    }
}

TEST(Script, RejectsBadLinesNamingTheLine) {
    const char* bad[] = {
        "x key ESCAPE down",      // frame not a number
        "-1 key ESCAPE down",     // negative frame
        "5x key ESCAPE down",     // trailing junk on the frame
        "5",                      // no kind
        "5 jump",                 // unknown kind
        "5 key",                  // missing name
        "5 key ESCAPE",           // missing down/up
        "5 key NOPE down",        // unknown key
        "5 key ESCAPE pressed",   // neither down nor up
        "5 key ESCAPE down now",  // extra word
        "5 button 0 1 down",      // pad 0
        "5 button 17 1 down",     // pad beyond the last
        "5 button one 1 down",    // pad not a number
        "5 button 1 32 down",     // button number too high
        "5 button 1 -1 down",     // negative button
        "5 button 1 TURBO down",  // unknown button name
        "5 button 1 1",           // missing down/up
        "5 hat 1",                // missing value
        "5 hat 1 36000",          // beyond a full turn
        "5 hat 1 -2",             // below centred
        "5 hat 1 90deg",          // not a number
        "5 axis 1 w 0",           // unknown axis
        "5 axis 1 x 1001",        // out of range
        "5 axis 1 x -1001",       // out of range
        "5 axis 1 x",             // missing value
        "5 close now",            // extra word
    };
    for (const char* line : bad) {
        std::vector<KitScriptEvent> ev{KitScriptEvent{}};
        std::string error;
        std::string text = std::string("0 key SPACE down\n# fine\n") + line + "\n";
        EXPECT_FALSE(KitParseScript(text, &ev, &error)) << line;
        EXPECT_EQ(error.rfind("line 3:", 0), 0u) << line << " -> " << error;
        EXPECT_EQ(ev.size(), 1u) << "output must be left alone on failure: " << line;
    }
}

// What the pilots and the autopilot write reads back as the same events.
TEST(Script, FormatsEachEventAsTheLineThatParsesBackToIt) {
    const struct {
        KitScriptEvent event;
        const char* line;
    } kCases[] = {
        {{7, KitScriptEvent::Key, 1, KIT_KEY_LEFT, 1}, "7 key LEFT down"},
        {{8, KitScriptEvent::Key, 1, KIT_KEY_RETURN, 0}, "8 key RETURN up"},
        {{9, KitScriptEvent::Button, 1, 7, 1}, "9 button 1 7 down"},
        {{10, KitScriptEvent::Button, 2, kKitScriptPhysButton + 1, 0}, "10 button 2 A up"},
        {{11, KitScriptEvent::Hat, 1, 0, 9000}, "11 hat 1 9000"},
        {{12, KitScriptEvent::Axis, 1, 5, -1000}, "12 axis 1 rz -1000"},
        {{13, KitScriptEvent::Close, 1, 0, 0}, "13 close"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(KitFormatScriptEvent(c.event), c.line);
        std::vector<KitScriptEvent> back;
        std::string error;
        ASSERT_TRUE(KitParseScript(std::string(c.line) + "\n", &back, &error)) << error;
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0].frame, c.event.frame);
        EXPECT_EQ(back[0].kind, c.event.kind);
        EXPECT_EQ(back[0].code, c.event.code);
        EXPECT_EQ(back[0].value, c.event.value);
        if (c.event.kind != KitScriptEvent::Key && c.event.kind != KitScriptEvent::Close) {
            EXPECT_EQ(back[0].pad, c.event.pad);
        }
    }
    // A key or an axis without a name has no line.
    EXPECT_EQ(KitFormatScriptEvent({1, KitScriptEvent::Key, 1, 255, 1}), "");
    EXPECT_EQ(KitFormatScriptEvent({1, KitScriptEvent::Axis, 1, 6, 0}), "");
}

}  // namespace

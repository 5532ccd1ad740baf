// Scripted input reaching the kit's keyboard and joypad reads.
#include <cmath>
#include <cstring>
#include <vector>

#include "platform_fixture.h"

namespace {

// Every test here runs headless: the fixture's Start forces headless mode and TearDown calls
// DxLib_End, so a test that starts several runs in a loop ends each one itself before the next
// Start.
class Input : public HeadlessKit {};

TEST_F(Input, KeysFollowTheScriptFrameByFrame) {
    // Each script line is "frame kind target state"; LEFT goes down at frame 0, space at frame 1,
    // and LEFT is released at frame 2.
    Start("0 key LEFT down\n1 key space down\n2 key LEFT up\n");
    // Frame 0 events are in force from DxLib_Init on.
    EXPECT_EQ(CheckHitKey(KIT_KEY_LEFT), 1);
    // RunTo(0) still calls ProcessMessage once because started_ is false; space is pressed only at
    // frame 1, so it still reads 0 here.
    RunTo(0);
    EXPECT_EQ(CheckHitKey(KIT_KEY_SPACE), 0);
    RunTo(1);
    char keys[256];
    // GetAllKeyStates fills a 256-entry table indexed by key code, 1 for a held key, and returns 0
    // on success.
    ASSERT_EQ(GetAllKeyStates(keys), 0);
    EXPECT_EQ(keys[KIT_KEY_LEFT], 1);
    EXPECT_EQ(keys[KIT_KEY_SPACE], 1);
    EXPECT_EQ(keys[KIT_KEY_ESCAPE], 0);
    RunTo(2);
    EXPECT_EQ(CheckHitKey(KIT_KEY_LEFT), 0);
    EXPECT_EQ(CheckHitKey(KIT_KEY_SPACE), 1);
    // Codes outside 0..255 read as not held rather than indexing past the table, and a null buffer
    // is refused with -1.
    EXPECT_EQ(CheckHitKey(-1), 0);
    EXPECT_EQ(CheckHitKey(256), 0);
    EXPECT_EQ(GetAllKeyStates(nullptr), -1);
}

TEST_F(Input, ButtonsAreNumberedByTheLayout) {
    // At frame 0 three buttons go down on pad 1: one by the name START, one by the name a, and one
    // by the number 5.
    const char* script = "0 button 1 START down\n0 button 1 a down\n0 button 1 5 down\n";
    struct Case {
        KitPadLayout layout;
        int start, a;
    } cases[] = {{KitPadLayout::StartFirst, 0, 1}, {KitPadLayout::FaceFirst, 2, 1}};
    for (const Case& c : cases) {
        KitRunOptions opt;
        opt.script = Script(script);
        opt.padLayout = c.layout;
        Start(opt);
        int want = KitPadButton(c.start) | KitPadButton(c.a) | KitPadButton(5);
        EXPECT_EQ(GetJoypadInputState(1), want);
        KitJoypadRaw raw;
        ASSERT_EQ(GetJoypadRawState(1, &raw), 0);
        for (int k = 0; k < 32; ++k) {
            bool down = k == c.start || k == c.a || k == 5;
            // The raw view reports each of the 32 buttons as 128 when held and 0 otherwise.
            EXPECT_EQ(raw.Buttons[k], down ? 128 : 0) << "button " << k;
        }
        DxLib_End();
    }
}

TEST_F(Input, TriggersCountAsButtonsBeyondHalf) {
    // rx sets button 10 and ry sets button 11 once past half (500): at frame 0 only ry's 600
    // counts, and at frame 1 rx's 501 adds button 10.
    Start("0 axis 1 rx 400\n0 axis 1 ry 600\n1 axis 1 rx 501\n");
    EXPECT_EQ(GetJoypadInputState(1), KitPadButton(11));
    RunTo(1);
    EXPECT_EQ(GetJoypadInputState(1), KitPadButton(10) | KitPadButton(11));
}

TEST_F(Input, HatGivesDirectionsAndPov) {
    struct Case {
        // The hat is in hundredths of a degree clockwise from up, with -1 for centred; each
        // 45-degree diagonal sets both neighbouring direction bits.
        int hat, bits;
    } cases[] = {
        {-1, 0},
        {0, KIT_PAD_UP},
        {4500, KIT_PAD_UP | KIT_PAD_RIGHT},
        {9000, KIT_PAD_RIGHT},
        {13500, KIT_PAD_DOWN | KIT_PAD_RIGHT},
        {18000, KIT_PAD_DOWN},
        {22500, KIT_PAD_DOWN | KIT_PAD_LEFT},
        {27000, KIT_PAD_LEFT},
        {31500, KIT_PAD_UP | KIT_PAD_LEFT},
    };
    std::string script;
    // Frame i carries case i, so RunTo(i) puts exactly that hat value in force.
    for (size_t i = 0; i < std::size(cases); ++i)
        script += std::to_string(i) + " hat 1 " + std::to_string(cases[i].hat) + "\n";
    Start(script);
    for (size_t i = 0; i < std::size(cases); ++i) {
        RunTo(static_cast<long long>(i));
        EXPECT_EQ(GetJoypadHatState(1), cases[i].hat);
        EXPECT_EQ(GetJoypadInputState(1), cases[i].bits) << "hat " << cases[i].hat;
        KitJoypadRaw raw;
        ASSERT_EQ(GetJoypadRawState(1, &raw), 0);
        // POV[0] is the hat value itself, so centred -1 reads as 0xFFFFFFFF once cast to unsigned;
        // POV[1] stays centred throughout.
        EXPECT_EQ(raw.POV[0], static_cast<unsigned int>(cases[i].hat));
        EXPECT_EQ(raw.POV[1], 0xFFFFFFFFu);
    }
}

// With rate 0.35 the zone radius is 350 of 1000 and the rest is stretched to 0..1000: 675 gives
// (675-350)/650*1000 = 500; diagonal 300,300 has radius 424, giving 114 along the diagonal, or 81
// per axis; 1000,1000 is capped at radius 1000, or 707 per axis.
TEST_F(Input, RadialDeadZoneWithRescaling) {
    // One stick position per frame, default dead zone (0.35).
    struct Case {
        int x, y;    // raw
        int ex, ey;  // after the dead zone
        int dirs;    // direction bits
    } cases[] = {
        {0, 0, 0, 0, 0},                    // at rest: exactly 0,0
        {300, 0, 0, 0, 0},                  // inside the zone
        {-200, 280, 0, 0, 0},               // inside (radius 344)
        {675, 0, 500, 0, 0},                // halfway out of the zone
        {1000, 0, 1000, 0, KIT_PAD_RIGHT},  // full
        {0, -1000, 0, -1000, KIT_PAD_UP},   // y up is negative
        {300, 300, 81, 81, 0},              // diagonal leaves the zone: no snap to an axis
        {1000, 1000, 707, 707,
         KIT_PAD_RIGHT | KIT_PAD_DOWN},  // square-range pad capped to the circle
    };
    std::string script;
    for (size_t i = 0; i < std::size(cases); ++i) {
        script += std::to_string(i) + " axis 1 x " + std::to_string(cases[i].x) + "\n";
        script += std::to_string(i) + " axis 1 y " + std::to_string(cases[i].y) + "\n";
    }
    Start(script);
    for (size_t i = 0; i < std::size(cases); ++i) {
        RunTo(static_cast<long long>(i));
        const Case& c = cases[i];
        // Seeding x and y with 7 shows whether GetJoypadAnalog actually wrote them.
        int x = 7, y = 7;
        ASSERT_EQ(GetJoypadAnalog(1, &x, &y), 0);
        EXPECT_EQ(x, c.ex) << "raw " << c.x << "," << c.y;
        EXPECT_EQ(y, c.ey) << "raw " << c.x << "," << c.y;
        EXPECT_EQ(GetJoypadInputState(1), c.dirs) << "raw " << c.x << "," << c.y;
        KitJoypadRaw raw;
        ASSERT_EQ(GetJoypadRawState(1, &raw), 0);
        EXPECT_EQ(raw.X, c.ex);
        EXPECT_EQ(raw.Y, c.ey);
    }
}

TEST_F(Input, DeadZoneRateIsPerPadAndClamped) {
    Start("0 axis 1 x 300\n0 axis 2 x 300\n0 axis 1 z 0\n0 axis 1 rz 900\n");
    int x = 0, y = 0;
    // A rate of 0 makes the zone empty, so pad 1 passes its raw 300 through unchanged.
    EXPECT_EQ(SetJoypadDeadZoneRate(1, 0.0), 0);
    GetJoypadAnalog(1, &x, &y);
    EXPECT_EQ(x, 300);
    GetJoypadAnalog(2, &x, &y);
    EXPECT_EQ(x, 0);  // pad 2 keeps the default
    KitJoypadRaw raw;
    GetJoypadRawState(1, &raw);
    // The script's z and rz axes land in the raw Z and Rz fields.
    EXPECT_EQ(raw.Z, 0);
    EXPECT_EQ(raw.Rz, 900);                       // right stick on Z / Rz
    EXPECT_EQ(SetJoypadDeadZoneRate(1, 5.0), 0);  // clamped to 1: everything is inside
    GetJoypadAnalog(1, &x, &y);
    EXPECT_EQ(x, 0);
    // Pad 0 and a NaN rate are both rejected with -1.
    EXPECT_EQ(SetJoypadDeadZoneRate(0, 0.5), -1);
    EXPECT_EQ(SetJoypadDeadZoneRate(1, std::nan("")), -1);
}

TEST_F(Input, MissingPadsReadNothing) {
    Start("0 button 2 1 down\n");
    // The pad count follows the highest pad number the script names, even though pad 1 is never
    // used.
    EXPECT_EQ(GetJoypadNum(), 2);  // the highest pad the script uses
    EXPECT_EQ(GetJoypadInputState(2), KitPadButton(1));
    for (int pad : {0, 3, -1, 99}) {
        EXPECT_EQ(GetJoypadInputState(pad), 0);
        EXPECT_EQ(GetJoypadHatState(pad), -1);
        // The outputs are seeded with 5 and the raw struct with 0x55 bytes, so the checks prove
        // that a refused read still zeroes the axes and buttons and marks POV centred.
        int x = 5, y = 5;
        EXPECT_EQ(GetJoypadAnalog(pad, &x, &y), -1);
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
        KitJoypadRaw raw;
        std::memset(&raw, 0x55, sizeof raw);
        EXPECT_EQ(GetJoypadRawState(pad, &raw), -1);
        EXPECT_EQ(raw.X, 0);
        EXPECT_EQ(raw.Buttons[0], 0);
        EXPECT_EQ(raw.POV[0], 0xFFFFFFFFu);
        EXPECT_EQ(StartJoypadRumble(pad, 500, 100), -1);
    }
}

TEST_F(Input, PadCountCanBeSetAndShiftComesFromFrameZero) {
    KitRunOptions opt;
    opt.headless = true;
    // headlessPads 0 overrides the script, so pad 1's axis event reaches nothing.
    opt.headlessPads = 0;
    opt.script = Script("0 key RSHIFT down\n0 axis 1 x 1000\n");
    Start(opt);
    EXPECT_EQ(GetJoypadNum(), 0);
    EXPECT_EQ(GetJoypadInputState(1), 0);
    EXPECT_EQ(KitShiftHeldAtStart(), 1);
    DxLib_End();

    opt.script = Script("0 key LSHIFT down\n0 key LSHIFT up\n1 key RSHIFT down\n");
    // KitConfigure alone re-reads the new script for shift: LSHIFT pressed and released within
    // frame 0 nets out to released, and RSHIFT at frame 1 is not counted.
    KitConfigure(opt);
    EXPECT_EQ(KitShiftHeldAtStart(), 0);  // released again at frame 0; frame 1 is too late
}

// A game played with a pad says so on stderr, once, when a run starts
// with none; a scripted pad counts as connected. Games that need no pad
// print nothing.
TEST_F(Input, GameNeedingAPadSaysSoOnceWhenNoneIsConnected) {
    const std::string line = std::string(program_invocation_short_name) +
                             ": this game is played with a game pad, and none is connected\n";
    // A pads value of -1 leaves the count to the script, so only a script that names a button
    // connects a pad; an explicit 0 or 1 decides it outright.
    const struct {
        bool required;
        int pads;
        const char* script;
        std::string err;
    } cases[] = {
        {true, -1, "3 key SPACE down\n", line},  // no pad in the script
        {true, 0, "", line},
        {true, -1, "5 button 1 START down\n", ""},
        {true, 1, "", ""},
        {false, 0, "", ""},
    };
    for (const auto& c : cases) {
        KitRunOptions opt;
        opt.headless = true;
        opt.padRequired = c.required;
        opt.headlessPads = c.pads;
        opt.script = Script(c.script);
        // The capture spans Start, ten frames and DxLib_End, so a message repeated on any frame
        // would fail the exact comparison.
        testing::internal::CaptureStderr();
        Start(opt);
        for (int i = 0; i < 10; ++i) ASSERT_EQ(ProcessMessage(), 0);
        DxLib_End();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.err)
            << c.required << " pads " << c.pads << " script " << c.script;
    }
}

TEST_F(Input, FrameHookAddsEventsAfterTheScriptsOfTheSameFrame) {
    KitRunOptions opt;
    opt.headless = true;
    opt.headlessPads = 1;
    opt.script = Script("2 key LEFT down\n");
    std::vector<long long> seen;
    // The hook runs once per frame; events pushed onto add apply in that frame after the script's
    // own, so they win over it.
    opt.frameHook = [&seen](long long frame, std::vector<KitScriptEvent>* add) {
        seen.push_back(frame);
        if (frame == 2) {
            // Sees the script's event of its frame, and overrides it.
            EXPECT_EQ(CheckHitKey(KIT_KEY_LEFT), 1);
            KitScriptEvent up;
            up.frame = frame;
            up.kind = KitScriptEvent::Key;
            up.code = KIT_KEY_LEFT;
            up.value = 0;
            add->push_back(up);
            KitScriptEvent button;
            button.frame = frame;
            button.kind = KitScriptEvent::Button;
            button.code = 7;
            button.value = 1;
            add->push_back(button);
        }
    };
    Start(opt);
    RunTo(1);
    // 1 << (4 + 7) is the input-state bit the test expects for button 7, and it stays clear until
    // the hook adds the press at frame 2.
    EXPECT_EQ(GetJoypadInputState(1) & (1 << (4 + 7)), 0);
    RunTo(2);
    EXPECT_EQ(CheckHitKey(KIT_KEY_LEFT), 0);
    EXPECT_NE(GetJoypadInputState(1) & (1 << (4 + 7)), 0);
    RunTo(3);
    // The hook saw each frame from 0 to 3 exactly once, in order.
    EXPECT_EQ(seen, (std::vector<long long>{0, 1, 2, 3}));
}

TEST_F(Input, RumbleAndDeadZoneAreLogged) {
    KitRunOptions opt;
    opt.logFile = dir_.path() + "/calls.log";
    opt.script = Script("0 button 1 0 down\n");
    Start(opt);
    RunTo(3);
    EXPECT_EQ(StartJoypadRumble(1, 1500, 200), 0);
    EXPECT_EQ(StopJoypadRumble(1), 0);
    SetJoypadDeadZoneRate(1, 0.5);
    DxLib_End();
    std::string log = ReadText(opt.logFile);
    // Each log line starts with the frame number and then the call with its arguments; the rate is
    // written as 0.5.
    EXPECT_NE(log.find("3 StartJoypadRumble 1 1500 200\n"), std::string::npos) << log;
    EXPECT_NE(log.find("3 StopJoypadRumble 1\n"), std::string::npos) << log;
    EXPECT_NE(log.find("3 SetJoypadDeadZoneRate 1 0.5\n"), std::string::npos) << log;
}

}  // namespace

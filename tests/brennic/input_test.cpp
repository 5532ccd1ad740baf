// Joypad input: the first pad that gives input wins, the right stick comes
// from the axis pair the settings choose, edges survive InputEnabled, and
// the dead zone reaches the values the game reads.
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/NewRun.h"
#include "engine/Setting.h"
#include "setting_test_kit.h"

namespace brennic {
namespace {

using brennic_test::Filter;
using brennic_test::KitSession;

KitScriptEvent Button(long long frame, int pad, int k, int down) {
    KitScriptEvent e;
    e.frame = frame;
    e.kind = KitScriptEvent::Button;
    e.pad = pad;
    e.code = k;
    e.value = down;
    return e;
}

KitScriptEvent Axis(long long frame, int pad, int axis, int value) {
    KitScriptEvent e;
    e.frame = frame;
    e.kind = KitScriptEvent::Axis;
    e.pad = pad;
    e.code = axis;
    e.value = value;
    return e;
}

KitScriptEvent Hat(long long frame, int pad, int value) {
    KitScriptEvent e;
    e.frame = frame;
    e.kind = KitScriptEvent::Hat;
    e.pad = pad;
    e.value = value;
    return e;
}

enum { kX = 0, kY = 1, kZ = 2, kRx = 3, kRy = 4, kRz = 5 };

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { ResetForNewRun(); }
    void TearDown() override { ResetForNewRun(); }

    // Starts the next frame and polls, as every loop does.
    static void Frame() {
        ProcessMessage();
        UpdateInput();
    }
};

TEST_F(InputTest, FirstPadWithInputIsReadAndRumbles) {
    KitSession kit({Button(1, 2, 3, 1), Hat(1, 2, 9000), Button(3, 2, 3, 0), Hat(3, 2, -1),
                    Axis(5, 1, kX, -1000)},
                   2);
    ASSERT_TRUE(kit.started());
    SetJoypadDeadZoneRate(1, 0.2);
    SetJoypadDeadZoneRate(2, 0.2);
    PadCount = GetJoypadNum();
    ASSERT_EQ(PadCount, 2);

    Frame();  // frame 0: nothing pressed anywhere
    EXPECT_EQ(ActivePad, 1);
    EXPECT_EQ(ButtonState[0], 0);
    EXPECT_EQ(HatState[0], -1);

    Frame();  // frame 1: pad 1 idle, pad 2 holds button 3 and the hat right
    EXPECT_EQ(ActivePad, 2);
    // The hat also sets its direction bit.
    const int32_t held = KitPadButton(3) | KIT_PAD_RIGHT;
    EXPECT_EQ(ButtonState[0], held);
    EXPECT_EQ(ButtonState[1], 0);
    EXPECT_EQ(HatState[0], 9000);
    StartJoypadRumble(ActivePad, SettingData::VibrationPower, 200);

    Frame();  // frame 2: still held; previous state carries the same bits
    EXPECT_EQ(ButtonState[0], held);
    EXPECT_EQ(ButtonState[1], held);

    Frame();  // frame 3: everything idle: the last pad polled stays active
    EXPECT_EQ(ActivePad, 2);
    EXPECT_EQ(ButtonState[0], 0);
    EXPECT_EQ(HatState[0], -1);
    EXPECT_EQ(HatState[1], 9000);

    Frame();  // frame 4
    Frame();  // frame 5: pad 1's stick pushed left
    EXPECT_EQ(ActivePad, 1);
    EXPECT_EQ(StickState[0], -1000);
    EXPECT_EQ(StickState[1], 0);

    EXPECT_EQ(Filter(kit.LogOps(), {"StartJoypadRumble"}),
              std::vector<std::string>{"StartJoypadRumble 2 800 200"});
}

TEST_F(InputTest, DisabledInputReadsIdleAndThePressEdgeReturns) {
    KitSession kit({Button(0, 1, 0, 1), Axis(0, 1, kX, 1000), Hat(0, 1, 0)});
    ASSERT_TRUE(kit.started());
    SetJoypadDeadZoneRate(1, 0.2);
    // Button 0, with the direction bits of the stick (right) and the hat (up).
    const int32_t held = KitPadButton(0) | KIT_PAD_RIGHT | KIT_PAD_UP;

    Frame();
    EXPECT_EQ(ButtonState[0], held);
    InputEnabled = 0;
    Frame();  // held, but reported as nothing
    EXPECT_EQ(ButtonState[0], 0);
    EXPECT_EQ(ButtonState[1], held);
    EXPECT_EQ(HatState[0], -1);
    EXPECT_EQ(StickState[0], 0);
    Frame();
    EXPECT_EQ(ButtonState[1], 0);
    InputEnabled = 1;
    Frame();  // still held: a fresh press edge
    EXPECT_EQ(ButtonState[0], held);
    EXPECT_EQ(ButtonState[1], 0);
    EXPECT_EQ(StickState[0], 1000);
    EXPECT_EQ(HatState[0], 0);
}

// 0 reads the Z and Z-rotation axes, 1 the X- and Y-rotation axes, any other
// value leaves the right stick as it was.
TEST_F(InputTest, RightStickComesFromTheChosenAxisPair) {
    KitSession kit(
        {Axis(0, 1, kZ, 700), Axis(0, 1, kRz, -600), Axis(0, 1, kRx, 500), Axis(0, 1, kRy, 900)});
    ASSERT_TRUE(kit.started());
    SetJoypadDeadZoneRate(1, 0.0);
    KitJoypadRaw raw{};
    ProcessMessage();
    GetJoypadRawState(1, &raw);

    SettingData::RightStickAxes = 0;
    UpdateInput();
    EXPECT_EQ(StickState[2], raw.Z);
    EXPECT_EQ(StickState[3], raw.Rz);
    EXPECT_NE(StickState[2], 0);

    SettingData::RightStickAxes = 1;
    UpdateInput();
    EXPECT_EQ(StickState[2], raw.Rx);
    EXPECT_EQ(StickState[3], raw.Ry);
    EXPECT_NE(StickState[2], 0);

    SettingData::RightStickAxes = 7;
    StickState[2] = 11;
    StickState[3] = 22;
    UpdateInput();
    EXPECT_EQ(StickState[2], 11);
    EXPECT_EQ(StickState[3], 22);
}

TEST_F(InputTest, DetectStickAxesPicksThePairThatMoves) {
    KitSession kit({Axis(1, 1, kRx, 800), Axis(2, 1, kRx, 0), Axis(3, 1, kRz, -800)});
    ASSERT_TRUE(kit.started());
    SetJoypadDeadZoneRate(1, 0.2);
    SettingData::RightStickAxes = 5;
    ProcessMessage();  // frame 0: nothing moves, nothing changes
    DetectStickAxes();
    EXPECT_EQ(SettingData::RightStickAxes, 5);
    ProcessMessage();  // frame 1: a rotation axis moves
    DetectStickAxes();
    EXPECT_EQ(SettingData::RightStickAxes, 1);
    ProcessMessage();  // frame 2: back at rest: the choice stays
    DetectStickAxes();
    EXPECT_EQ(SettingData::RightStickAxes, 1);
    ProcessMessage();  // frame 3: the Z-rotation axis moves
    DetectStickAxes();
    EXPECT_EQ(SettingData::RightStickAxes, 0);
}

// The dead zone rate from the settings reaches the kit: a small push reads
// exactly 0, a full one reads full.
TEST_F(InputTest, DeadZoneFromTheSettingsSilencesSmallPushes) {
    KitSession kit(
        {Axis(0, 1, kX, 300), Axis(0, 1, kZ, 300), Axis(1, 1, kX, 1000), Axis(1, 1, kZ, 1000)});
    ASSERT_TRUE(kit.started());
    SettingData::StickPlay = 0.4;
    SetJoypadDeadZoneRate(1, SettingData::StickPlay);
    Frame();
    EXPECT_EQ(StickState[0], 0);
    EXPECT_EQ(StickState[2], 0);
    Frame();
    EXPECT_EQ(StickState[0], 1000);
    EXPECT_EQ(StickState[2], 1000);
    EXPECT_EQ(Filter(kit.LogOps(), {"SetJoypadDeadZoneRate"}),
              std::vector<std::string>{"SetJoypadDeadZoneRate 1 0.4"});
}

}  // namespace
}  // namespace brennic

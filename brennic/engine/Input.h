// Joypad input: once per frame the state of the first pad that gives any
// input is published here. The keyboard is read directly where needed.
#pragma once

#include <cstdint>

namespace brennic {

// [0] this frame, [1] the previous frame. A press edge is a bit set in [0]
// and clear in [1].
extern int32_t ButtonState[2];
// Hat switch, [0] this frame and [1] the previous one: -1 centred, else
// hundredths of a degree clockwise from up.
extern int32_t HatState[2];
// Left x, left y, right x, right y, each -1000..1000 after the dead zone.
extern int32_t StickState[4];
// Pad (from 1) that last gave input.
extern int32_t ActivePad;
// Pads found at start-up, at least 1.
extern int32_t PadCount;
// While 0, UpdateInput reports no input.
extern uint8_t InputEnabled;

// Polls the pads; called once per frame by every loop.
void UpdateInput();
// Chooses SettingData::RightStickAxes from the axes that move on the active
// pad (the pad set-up calls it while the right stick is held).
void DetectStickAxes();

}  // namespace brennic

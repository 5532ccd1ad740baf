/*
 * Polls joypads 1..PadCount once per frame and publishes the first pad that gives any button, hat
 * or stick input in the shared arrays, with the previous frame's buttons and hat kept at index 1.
 * DetectStickAxes sets SettingData::RightStickAxes, which UpdateInput then uses to choose the raw
 * axes for the right stick.
 */
#include "engine/Input.h"

#include "engine/Setting.h"
#include "kit/DxLib.h"

namespace brennic {

int32_t ButtonState[2] = {0, 0};
int32_t HatState[2] = {-1, -1};
int32_t StickState[4] = {0, 0, 0, 0};
int32_t ActivePad = 1;
int32_t PadCount = 1;
uint8_t InputEnabled = 1;

void UpdateInput() {
    // The shift happens before the InputEnabled test, so disabling input still gives callers one
    // frame that moves from the last real state to idle.
    ButtonState[1] = ButtonState[0];
    HatState[1] = HatState[0];
    if (!InputEnabled) {
        ButtonState[0] = 0;
        HatState[0] = -1;
        for (int32_t& v : StickState) v = 0;
        return;
    }
    for (int pad = 1; pad <= PadCount; ++pad) {
        ButtonState[0] = GetJoypadInputState(pad);
        HatState[0] = GetJoypadHatState(pad, 0);
        int lx = 0, ly = 0;
        GetJoypadAnalog(pad, &lx, &ly);
        StickState[0] = lx;
        StickState[1] = ly;
        KitJoypadRaw raw{};
        GetJoypadRawState(pad, &raw);
        // Any other RightStickAxes value leaves StickState[2] and [3] as they were.
        if (SettingData::RightStickAxes == 0) {
            StickState[2] = raw.Z;
            StickState[3] = raw.Rz;
        } else if (SettingData::RightStickAxes == 1) {
            StickState[2] = raw.Rx;
            StickState[3] = raw.Ry;
        }
        // If no pad gives input, the loop ends holding the last pad's idle state and ActivePad is
        // left unchanged.
        if (ButtonState[0] != 0 || HatState[0] != -1 || StickState[0] != 0 || StickState[1] != 0 ||
            StickState[2] != 0 || StickState[3] != 0) {
            ActivePad = pad;
            return;
        }
    }
}

void DetectStickAxes() {
    KitJoypadRaw raw{};
    GetJoypadRawState(ActivePad, &raw);
    if (raw.Z != 0 || raw.Rz != 0) {
        SettingData::RightStickAxes = 0;
    } else if (raw.Rx != 0 || raw.Ry != 0) {
        SettingData::RightStickAxes = 1;
    }
}

}  // namespace brennic

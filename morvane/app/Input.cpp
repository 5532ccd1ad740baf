/*
 * Builds the input word once a frame. The previous word is saved first, so NewlyPressed can
 * compare the two. Pad 1's state is then taken and the pressed keys are ORed in. The arrow keys
 * give fixed direction bits. The button keys give the mask the settings hold at the moment of the
 * poll, so a remapped button applies from the next poll.
 */
#include "app/Input.h"

#include "app/GameSettings.h"
#include "kit/DxLib.h"

namespace morvane {

uint32_t inputState = 0;
uint32_t previousInput = 0;

namespace {

struct KeyBinding {
    int scanCode;
    const uint32_t* mask;  // a setting, read at each poll
    uint32_t bits;         // used when mask is null
};

}  // namespace

void ReadInput() {
    const KeyBinding keys[] = {
        {KIT_KEY_LEFT, nullptr, kInputLeft},         {KIT_KEY_RIGHT, nullptr, kInputRight},
        {KIT_KEY_DOWN, nullptr, kInputDown},         {KIT_KEY_UP, nullptr, kInputUp},
        {KIT_KEY_Z, &GameSettings.attackMask, 0},    {KIT_KEY_X, &GameSettings.jumpMask, 0},
        {KIT_KEY_A, &GameSettings.weaponLMask, 0},   {KIT_KEY_S, &GameSettings.weaponRMask, 0},
        {KIT_KEY_SPACE, &GameSettings.pauseMask, 0},
    };
    previousInput = inputState;
    inputState = static_cast<uint32_t>(GetJoypadInputState(1));
    for (const KeyBinding& k : keys) {
        if (CheckHitKey(k.scanCode) != 0) inputState |= k.mask != nullptr ? *k.mask : k.bits;
    }
}

}  // namespace morvane

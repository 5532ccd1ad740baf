// The input word: pad 1 and the keyboard, polled once a frame.
#pragma once

#include <cstdint>

namespace morvane {

// Direction bits of the input word (the kit's pad layout).
constexpr uint32_t kInputDown = 0x1;
constexpr uint32_t kInputLeft = 0x2;
constexpr uint32_t kInputRight = 0x4;
constexpr uint32_t kInputUp = 0x8;

extern uint32_t inputState;
extern uint32_t previousInput;

// Pad 1 ORed with the keyboard (arrows; Z, X, A, S, Space for ATTACK,
// JUMP, WEAPON L, WEAPON R, PAUSE).
void ReadInput();
// Bits of `mask` set now and not in the poll before.
inline bool NewlyPressed(uint32_t mask) {
    return (inputState & mask) != 0 && (previousInput & mask) == 0;
}

}  // namespace morvane

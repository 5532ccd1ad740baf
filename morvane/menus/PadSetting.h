// The game pad set-up: one button for each of ATTACK, JUMP, WEAPON L,
// WEAPON R and PAUSE.
#pragma once

#include <cstdint>

namespace morvane {

// The button number shown for a mask: its highest bit minus 3, so the
// input bit 4 (the pad's first button) shows 1.
int PadButtonNumber(uint32_t mask);

// Asks for the five buttons in turn and stores each answer's input bits in
// its mask; ends after FINISH is confirmed, or at once on Esc or a closed
// window. The masks are saved only by the option menu's OK(SAVE).
void RunPadSetting();

}  // namespace morvane

// Every global of the game back to its program-start value, for a second
// run in one process (the tests run many).
#pragma once

namespace brennic {

// Deletes every task in the task table and empties the hit and draw lists;
// puts the game state, the input state and the settings (with the screen
// mode globals) back to their start values, and forgets the sound-effect and
// font handles (the kit that issued them is the caller's to end).
void ResetForNewRun();

}  // namespace brennic

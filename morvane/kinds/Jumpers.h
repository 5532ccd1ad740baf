// The jumper: leaps in from below (or drops from above), lands on the first
// solid tile, grows to its full height and fires aimed shots on a beat. The
// invisible objects that place jumpers: triggers passed by the player, a
// dropper and a row of three.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

void InitJumper(GameObject& obj);
void UpdateJumper(GameObject& obj);
void InitJumperTrigger(GameObject& obj);
void InitJumperTriggerHigh(GameObject& obj);
void InitJumperTriggerLeft(GameObject& obj);
void UpdateJumperTrigger(GameObject& obj);
void InitJumperDropper(GameObject& obj);
void UpdateJumperDropper(GameObject& obj);
void InitJumperTrio(GameObject& obj);
void UpdateJumperTrio(GameObject& obj);

}  // namespace morvane

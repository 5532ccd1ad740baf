// The jumper: leaps in from below (or drops from above), lands on the first
// solid tile, grows to its full height and fires aimed shots on a beat. The
// invisible objects that place jumpers: triggers passed by the player, a
// dropper and a row of three.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// The slots (params) of these kinds, which the tests read too. A jumper is
// made with 1 in kJumperSpeedBonus by a trigger that gives it one.
enum JumperSlot : int {
    kJumperState = 0,  // a JumperState
    kJumperTimer = 1,
    kJumperMoveX = 2,
    kJumperMoveY = 3,
    kJumperSpeedBonus = 5,
};
enum JumperState : int { kJumperRising = 0, kJumperFalling = 1, kJumperStanding = 2 };
// Where a trigger places its jumper, and whether the jumper gets the bonus.
enum JumperTriggerSlot : int { kTriggerBonusGiven = 1, kTriggerOffsetX = 4, kTriggerJumperY = 5 };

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

// What the autopilot looks up in the game's task lists.
#pragma once

namespace brennic {
class DixoniusCoreTask;
class HeterometrusBodyTask;
}  // namespace brennic

namespace brennic_autopilot {

// Whether a task of `type` is on the task list.
bool HasTask(int type);

// The city street's boss (the scorpion), while its street event runs.
const brennic::HeterometrusBodyTask* FindHeterometrus();

// The walking boss's core.
const brennic::DixoniusCoreTask* FindDixonius();

// The scorpion's laser, charging or sliding: it passes over a player who
// has crouched in time (crouching takes a few frames).
bool LaserOut();

}  // namespace brennic_autopilot

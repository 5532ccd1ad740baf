// The shared game state through which tasks talk to the main loop and to
// each other. Plain globals; ResetStageStatus puts the per-stage ones back.
// (Settings live in Setting.h, input state and InputEnabled in Input.h, the
// screen-mode globals in Setting.h.)
#pragma once

#include <cstdint>

namespace brennic {

class Character;

struct DoublePair {
    double x = 0.0;
    double y = 0.0;
};

struct IntPair {
    int32_t x = 0;
    int32_t y = 0;
};

// Why the current loop ends.
enum ExitReasonValue : int32_t {
    kExitNone = 0,       // the play goes on
    kExitToTitle = 1,    // back to the title with new-game values
    kExitContinue = 2,   // same stage again, title skipped
    kExitNextStage = 3,  // next stage, title skipped
    kExitQuit = 4,       // the opening was left by ESC or a closed window
};

// DeathState values.
constexpr uint8_t kAlive = 0;
constexpr uint8_t kDeathOver = 1;  // the player's death sequence has ended
constexpr uint8_t kGameOverRuns = 2;

// The live player (the player task sets it in its constructor); the main
// loop tests the hit list against it. Null while there is no player.
extern Character* CurrentPlayer;
extern int32_t CameraX, CameraY;   // top-left of the view in map pixels
extern DoublePair PlayerPosition;  // published by the player every frame
extern uint8_t PlayerFalling;
extern int32_t PlayerFloorLine;  // floor line under the player, -1 none
extern DoublePair PlayerDrift;   // extra motion for one frame
extern double CameraFollowY;
extern int8_t CurrentLife;
extern int8_t PlayerStock;
extern uint8_t InvulnerableTime;
extern uint8_t DeathState;
extern uint8_t Paused;
extern uint8_t BossDefeated;
extern uint8_t AreaChangeRequest;
extern uint8_t AutoScroll;
extern int32_t DefeatPoints;
extern int32_t TimeBonus;
extern int32_t Score;
extern int32_t AreaDefeatPoints[3];  // index area number - 1
extern int32_t AreaTimePoints[3];
extern int32_t ExitReason;
extern int8_t StageNumber;  // 1..5, 6 the ending stage
extern int8_t ContinueCount;
extern int32_t NoDamageStreak;
extern double StageSignals[8];
extern uint32_t TileClock;  // copy of the loop frame counter
extern IntPair LayerShake;  // added to the next tile layer drawn
extern int32_t DestroySoundCooldown;

// Puts the per-stage globals back to the start of a stage or area and
// empties the hit list. Paused, AreaChangeRequest, Score, the area arrays,
// ExitReason, StageNumber, ContinueCount, NoDamageStreak, TileClock,
// LayerShake, DestroySoundCooldown and PlayerDrift.y are left as they are.
void ResetStageStatus();

// Time bonus an area of width x height tiles starts with.
int32_t AreaTimeAllowance(int32_t width, int32_t height);

// One step of the time-bonus countdown: 10 less, never below 0.
void CountDownTimeBonus();

}  // namespace brennic

#include "engine/GameState.h"

#include "engine/Setting.h"
#include "engine/TaskLists.h"

namespace brennic {

Character* CurrentPlayer = nullptr;
int32_t CameraX = 0, CameraY = 0;
DoublePair PlayerPosition;
uint8_t PlayerFalling = 0;
int32_t PlayerFloorLine = -1;
DoublePair PlayerDrift;
double CameraFollowY = 120.0;
int8_t CurrentLife = 0;
int8_t PlayerStock = 0;
uint8_t InvulnerableTime = 0;
uint8_t DeathState = kAlive;
uint8_t Paused = 0;
uint8_t BossDefeated = 0;
uint8_t AreaChangeRequest = 0;
uint8_t AutoScroll = 0;
int32_t DefeatPoints = 0;
int32_t TimeBonus = 0;
int32_t Score = 0;
int32_t AreaDefeatPoints[3] = {};
int32_t AreaTimePoints[3] = {};
int32_t ExitReason = kExitNone;
int8_t StageNumber = 1;
int8_t ContinueCount = 5;
int32_t NoDamageStreak = 1;
double StageSignals[8] = {};
uint32_t TileClock = 0;
IntPair LayerShake;
int32_t DestroySoundCooldown = 0;

void ResetStageStatus() {
    CurrentPlayer = nullptr;
    CameraX = 0;
    CameraY = 0;
    PlayerPosition = DoublePair{};
    PlayerFalling = 0;
    PlayerFloorLine = -1;
    PlayerDrift.x = 0.0;  // a leftover y is consumed by the next player
    CameraFollowY = 120.0;
    CurrentLife = SettingData::Vitality;
    PlayerStock = SettingData::Lives;
    InvulnerableTime = 0;
    DeathState = kAlive;
    BossDefeated = 0;
    AutoScroll = 0;
    DefeatPoints = 0;
    TimeBonus = 0;
    for (double& signal : StageSignals) signal = 0.0;
    HitList.Clear();
}

int32_t AreaTimeAllowance(int32_t width, int32_t height) {
    if (height <= 27) return width * 150;
    if (width == 20) return 0;
    return width * 300;
}

void CountDownTimeBonus() {
    // A bonus that is not a multiple of 10 stops at 0 instead of going
    // negative, where the result screen's tally could never finish.
    if (TimeBonus > 0) TimeBonus = TimeBonus > 10 ? TimeBonus - 10 : 0;
}

}  // namespace brennic

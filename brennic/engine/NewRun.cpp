/*
 * Returns the shared state of a run to its start values: it empties the task, hit and draw lists,
 * clears the player, camera, score and stage globals, and restores the setting defaults. It also
 * sets the input globals to the idle state that UpdateInput publishes.
 */
#include "engine/NewRun.h"

#include "engine/Font.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/Setting.h"
#include "engine/Sound.h"
#include "engine/TaskLists.h"

namespace brennic {

void ResetForNewRun() {
    TaskList.DeleteAll();
    HitList.Clear();
    ClearDrawLists();

    CurrentPlayer = nullptr;
    CameraX = CameraY = 0;
    PlayerPosition = DoublePair{};
    PlayerFalling = 0;
    PlayerFloorLine = -1;
    PlayerDrift = DoublePair{};
    CameraFollowY = 120.0;
    CurrentLife = 0;
    PlayerStock = 0;
    InvulnerableTime = 0;
    DeathState = kAlive;
    Paused = 0;
    BossDefeated = 0;
    AreaChangeRequest = 0;
    AutoScroll = 0;
    DefeatPoints = 0;
    TimeBonus = 0;
    Score = 0;
    for (int i = 0; i < 3; ++i) AreaDefeatPoints[i] = AreaTimePoints[i] = 0;
    ExitReason = kExitNone;
    StageNumber = 1;
    ContinueCount = 5;
    NoDamageStreak = 1;
    for (double& signal : StageSignals) signal = 0.0;
    TileClock = 0;
    LayerShake = IntPair{};
    DestroySoundCooldown = 0;

    // Both frames are cleared, so no press edge carries into the new run; the hat uses -1 for
    // centred, as UpdateInput does.
    ButtonState[0] = ButtonState[1] = 0;
    HatState[0] = HatState[1] = -1;
    for (int32_t& s : StickState) s = 0;
    ActivePad = 1;
    PadCount = 1;
    InputEnabled = 1;

    ResetSettingDefaults();
    AppliedScreenMode = 1;
    OffscreenGraph = 0;

    for (int32_t& h : SoundEffectTable) h = 0;
    FontHandles[0] = FontHandles[1] = 0;
}

}  // namespace brennic

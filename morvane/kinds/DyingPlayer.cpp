// The player's death: the body is thrown back, falls and lies down; three
// seconds later the stage restarts at its restart point, or, with no lives
// left, the game is over.
#include "kinds/DyingPlayer.h"
#include "app/GameState.h"
#include "kit/pxtone.h"
#include "objects/GameObject.h"
#include "objects/ObjectLists.h"
#include "scenes/StageChange.h"
#include "stage/TileMap.h"

namespace morvane {
namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

void LieDown(GameObject& d) {
    d.params[kDyingDrift] = d.params[kDyingSpeedY] = 0;
    d.y = I16(d.y + 32);
    d.x = I16(d.x - 8);
    d.cellX = 96;
    d.cellY = 80;
    d.width = 48;
    d.height = 16;
}

// Uses a life: the player stands again, with full hit points, at the
// stage's restart point.
void Restart(GameObject& d) {
    GameObject& p = Player();
    p.Init();
    p.x = 320;
    p.y = 240;
    lives = static_cast<int8_t>(lives - 1);
    d.group = kDeadGroup;
    ChangeStage(restartStage, restartScrollX, restartScrollY, I16(restartX - 320),
                I16(restartY - 240), 0, static_cast<uint8_t>(GetStageArea()));
}

}  // namespace

void InitDyingPlayer(GameObject& d) {
    d.group = kGroupEffect;
    d.cellX = 288;  // the hurt pose
    d.cellY = 0;
    d.facing = Player().facing;
    d.params[kDyingDrift] = 1 - 2 * d.facing;
    d.params[kDyingSpeedY] = -9;
    pxtone_Tune_Stop();
}

void UpdateDyingPlayer(GameObject& d) {
    d.MoveWithScroll(I16(-2 * d.params[kDyingDrift]), I16(d.params[kDyingSpeedY] / 2));
    if (d.height == 48) {
        const int bottom = d.y + d.height;
        if (HitMapSegment(I16(d.x + 6), I16(bottom), I16(d.x + d.width - 6), I16(bottom), 2) < 0) {
            LieDown(d);
        } else {
            d.params[kDyingSpeedY] += 1;
            if (HitMapVertical(I16(d.x + 3), I16(d.y + 6), I16(d.x + d.width - 3),
                               I16(d.y + d.height - 6), 4) > 0) {
                d.params[kDyingDrift] = 0;  // stopped by a wall
            }
        }
    }
    if (d.params[kDyingAge] >= kDeathFrames) {
        bossHp = 0;
        bossPhase = 0;
        if (lives == 0) {
            gameOver = 1;
        } else if (d.group != kDeadGroup) {
            Restart(d);
        }
    }
    d.params[kDyingAge] += 1;
}

}  // namespace morvane

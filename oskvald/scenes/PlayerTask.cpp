/*
 * The hero's task. Each Update applies damage, falls or lands on floor lines and the ground, runs
 * the attack, turn and death state machine, walks, clamps x to the view, picks the sprite cell and
 * scrolls the camera. It then publishes its position, facing, camera and life to globals. The
 * sword and the life gauge are spawned on the player's first update and marked dead in its
 * destructor. Each frame the sword turns the player's cell and PlayerPosition into a hit
 * rectangle.
 */
#include "scenes/PlayerTask.h"

#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/Spawn.h"
#include "engine/Text.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"
#include "scenes/ScreenTasks.h"

namespace oskvald {

namespace {
// Pixels per frame.
constexpr double kWalkSpeed = 1.2;
// The walk's x cells in row 160, each held for 8 frames and running there and back.
constexpr int kWalkCycle[6] = {96, 192, 288, 384, 288, 192};
}  // namespace

// The player starts with airborne set, so its first update drops it onto a floor line or the
// ground.
PlayerTask::PlayerTask(MapData* m) : Character(kTypePlayer, m->playerStartX, m->playerStartY) {
    map = m;
    graph = CommonHandles[kPlayerSheet];
    width = 96;
    height = 82;
    hitX = 8;
    hitY = 8;
    hitWidth = 16;
    hitHeight = 36;
    life = 3;
    cellY = 160;
    drawLayer = 9;
    AppendToGroup(kGroupPlayer);
}

PlayerTask::~PlayerTask() {
    // The companions exist only after the first update; a player deleted
    // before it (ESC right after the title) has none to release.
    if (gauge) gauge->dead = 1;
    if (sword) sword->dead = 1;
}

void PlayerTask::Update() {
    if (!gauge) gauge = Spawn<LifeGaugeTask>();
    if (!sword) sword = Spawn<PlayerSwordTask>();

    // When both directions are held, both are cancelled, so neither a walk nor an attack comes
    // from them.
    if (KeyState[kKeyLeft] && KeyState[kKeyRight]) KeyState[kKeyLeft] = KeyState[kKeyRight] = 0;

    // Only hit kinds 1 and 2 cost a life, followed by 120 frames of invulnerability. hitReceived
    // is reset every frame, so one hit counts once.
    if (life > 0 && invulnerable <= 0 && (hitReceived == 1 || hitReceived == 2)) {
        --life;
        invulnerable = 120;
        PlaySE(kSeDamage);
    }
    hitReceived = -1;

    floorY = -1.0;
    // The feet are at y + 48, probed at the centre x + 16.
    floorIndex = map->FindFloorLine(&floorY, x + 16, y + 48);

    if (airborne) {
        // value is the vertical speed and grows by 0.2 each frame. The player lands when next
        // frame's feet would reach the floor line, and otherwise on the ground height.
        value += 0.2;
        if (floorIndex != -1 && y + 48 + value >= floorY) {
            y = floorY - 48;
            value = 0;
            airborne = 0;
        } else {
            double ground = map->GetGroundHeight(x + 16);
            if (ground <= y + 48 + value) {
                y = ground - 48;
                value = 0;
                airborne = 0;
            }
        }
    }
    if (!airborne) {
        // Death starts only on the ground and only once (state 4): movement stops and the "out"
        // tune plays.
        if (life <= 0 && state != 4) {
            param = value = 0;
            state = 4;
            counter = 0;
            cellX = 0;
            cellY = 240;
            PlayBGM("./bgm/out.pttune", 0);
        } else if (life > 0) {
            double ground = map->GetGroundHeight(x + 16);
            bool floorNear = floorIndex != -1 && floorY - (y + 48) <= 3;
            // A drop of more than 3 pixels starts a fall. For example, with ground at 200, feet at
            // 196 fall (4 > 3), while feet at 198 snap down to the ground.
            if (!floorNear && ground - (y + 48) > 3) {
                airborne = 1;
                counter = 0;
                state = 0;
            } else if (floorIndex != -1) {
                y = floorY - 48;
            } else {
                y = ground - 48;
            }
        }
        if (!airborne) RunStateMachine();
    }

    // While dead, param keeps the 0 set on entering state 4.
    if (life > 0) {
        if (KeyDown(kKeyLeft))
            param = -kWalkSpeed;
        else if (KeyDown(kKeyRight))
            param = kWalkSpeed;
        else
            param = 0;
    }
    // A rise more than 3 pixels above the feet blocks the step.
    if (map->GetGroundHeight(x + 16 + param) < y + 45) param = 0;
    x += param;
    y += value;
    // Keeps the centre x + 16 between 8 and 312 pixels from the view's left edge.
    if (x < map->cameraX - 8) x = map->cameraX - 8;
    if (x > map->cameraX + 296) x = map->cameraX + 296;

    ChooseCell();
    if (invulnerable > 0) --invulnerable;
    ++frame;
    MoveCamera();

    // The sword works from the cell chosen in this frame.
    sword->playerCellX = cellX;
    sword->playerCellY = cellY;
    JoinDrawList();
    PlayerPosition[0] = x;
    PlayerPosition[1] = y;
    PlayerTurn = turn;
    CameraX = map->cameraX;
    CameraY = map->cameraY;
    CurrentLife = static_cast<int8_t>(life);
}

void PlayerTask::StartState(int newState, int row) {
    state = newState;
    cellX = 0;
    cellY = row;
    counter = 0;
}

// State 0 is standing or walking. A press of the facing direction starts state 1, a slash on row 0
// that advances its cell at counters 4, 6 and 8 and ends at 12. A press of the other direction
// starts state 2, a turning slash that flips facing at 6, moves to row 0 at 10 and ends at 14.
// State 4 is death.
void PlayerTask::RunStateMachine() {
    switch (state) {
        case 0: {
            int forward = turn ? kKeyLeft : kKeyRight;
            int backward = turn ? kKeyRight : kKeyLeft;
            if (KeyPressed(forward)) {
                StartState(1, 0);
            } else if (KeyPressed(backward)) {
                StartState(2, 80);
            }
            return;  // the new state's row runs from the next frame
        }
        case 1:
            if (counter == 4) {
                cellX += 96;
                PlaySE(kSeSwing2);
            } else if (counter == 6 || counter == 8) {
                cellX += 96;
            } else if (counter == 12) {
                StartState(0, 160);
                return;
            }
            ++counter;
            return;
        case 2:
            if (counter == 4) {
                cellX += 96;
                PlaySE(kSeSwing1);
            } else if (counter == 6) {
                cellX += 96;
                turn = turn ? 0 : 1;
            } else if (counter == 8) {
                cellX += 96;
            } else if (counter == 10) {
                cellY = 0;
            } else if (counter == 14) {
                StartState(0, 160);
                return;
            }
            ++counter;
            return;
        case 4:
            if (counter == 8 || counter == 16) {
                cellX += 96;
            } else if (counter == 200) {
                // GAME OVER letters appear only when no stock is left; StepPlay then turns the
                // request at 480 into ExitReason 1.
                Spawn<BlackOutTask>(PlayerStock <= 0);
            } else if (counter == 280 && PlayerStock > 0) {
                RestartRequest = 1;
            } else if (counter == 480 && PlayerStock <= 0) {
                RestartRequest = 1;
            }
            ++counter;
            return;
        default: return;
    }
}

// Airborne, the cell is (384, 0) and facing follows param. In state 0, counter is free for the
// walk: for example, counter 20 gives index 20 / 8 = 2, cell 288. Other states keep the cell set
// by the state machine.
void PlayerTask::ChooseCell() {
    if (airborne) {
        if (param < 0) turn = 1;
        if (param > 0) turn = 0;
        cellX = 384;
        cellY = 0;
        return;
    }
    if (state != 0) return;
    cellY = 160;
    if (param != 0) {
        turn = param < 0 ? 1 : 0;
        cellX = kWalkCycle[(counter / 8) % 6];
        ++counter;
    } else {
        cellX = 0;
        counter = 0;
    }
}

// Within 4 pixels of the view's centre, the camera snaps so that x + 16 sits at screen x 160;
// otherwise it moves 4 pixels toward it. For example, camera 0 with the centre at 170 gives a
// target of 4. Vertically it follows y + 24 against CameraFollowY in the same way.
void PlayerTask::MoveCamera() {
    int cx = map->cameraX;
    double centre = x + 16;
    int targetX;
    if (cx + 156 < centre && centre < cx + 164)
        targetX = static_cast<int>(x) - 144;
    else if (centre >= cx + 164)
        targetX = cx + 4;
    else
        targetX = cx - 4;
    map->ScrollCamera(targetX, map->cameraY);

    int cy = map->cameraY;
    double f = cy + CameraFollowY;
    double g = y + 24;
    if (f - 4 < g && g < f + 4)
        map->ScrollCamera(map->cameraX, static_cast<int>(g - CameraFollowY));
    else if (g - 4 > f)
        map->ScrollCamera(map->cameraX, cy + 4);
    else if (f > g + 4)
        map->ScrollCamera(map->cameraX, cy - 4);
}

void PlayerTask::Draw() {
    // A red tint on 2 of every 4 frames while the player is invulnerable and alive.
    bool blink = life > 0 && invulnerable > 0 && (invulnerable % 4) < 2;
    if (blink) SetDrawBrightness(255, 0, 0);
    DrawRectGraph(static_cast<int>(x) - CameraX - 32, static_cast<int>(y) - CameraY - 32, cellX,
                  cellY, 96, 82, graph, 1, turn);
    SetDrawBrightness(255, 255, 255);
}

PlayerSwordTask::PlayerSwordTask() : Character(kTypeNone, 0, 0) {
    drawLayer = 6;
    hitShape = kShapeNone;
    AppendToGroup(kGroupPlayerAttack);
}

// Each sheet cell with a blade maps to a box offset from PlayerPosition by facing. For example,
// cell (96, 0) facing right gives x + 32, y + 1, 26x42, power 2; facing left gives x - 26.
void PlayerSwordTask::Update() {
    struct Box {
        int cellX, cellY, offRight, offLeft, offY, w, h, power;
    };
    static const Box kBoxes[] = {
        {96, 0, 32, -26, 1, 26, 42, 2},     {192, 0, 32, -26, 22, 26, 21, 2},
        {96, 80, -14, -14, -21, 60, 27, 2}, {192, 80, 34, -28, -14, 26, 57, 2},
        {288, 80, 34, -28, 14, 26, 29, 2},
    };
    const Box* box = nullptr;
    for (const Box& b : kBoxes)
        if (b.cellX == playerCellX && b.cellY == playerCellY) box = &b;
    static const Box kFoot{0, 160, 32, -28, 28, 28, 4, 1};
    // Every walking cell (x 96 or more in row 160) gets a small foot box of power 1. The standing
    // cell and the airborne cell (384, 0) get no box.
    if (!box && playerCellX >= 96 && playerCellY == 160) box = &kFoot;

    hitX = hitY = 0;
    if (!box) {
        hitShape = kShapeNone;
        power = 0;
        return;
    }
    x = PlayerPosition[0] + (PlayerTurn ? box->offLeft : box->offRight);
    y = PlayerPosition[1] + box->offY;
    hitShape = kShapeRect;
    hitWidth = box->w;
    hitHeight = box->h;
    power = box->power;
}

LifeGaugeTask::LifeGaugeTask() : Character(kTypeNone, 0, 0) {
    graph = CommonHandles[kSystemSheet];
    drawLayer = 2;
    AppendToGroup(kGroupEffect);
}

void LifeGaugeTask::Draw() {
    // The gauge frame, then one 16-pixel pip per life starting at x 32.
    DrawRectGraph(8, 216, 0, 0, 80, 16, graph, 1, 0);
    for (int i = 0; i < CurrentLife; ++i)
        DrawRectGraph(32 + 16 * i, 220, 0, 16, 16, 8, graph, 1, 0);
    DrawString("*", 9, 214);
    DrawNumber(PlayerStock);
}

}  // namespace oskvald

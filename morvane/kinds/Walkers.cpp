// Enemies that walk or hop along the ground: the walker that turns at
// walls, the endless hopper, the brute that hits points off one at a time,
// and the pacer that stops at walls and ledges.
#include "kinds/Walkers.h"
#include "app/GameState.h"
#include "app/Resources.h"
#include "objects/Chance.h"
#include "objects/Collision.h"
#include "objects/GameObject.h"
#include "objects/ObjectLists.h"
#include "stage/TileMap.h"

namespace morvane {

namespace {

// Four ground enemies are updated each frame, each keeping its state in params and probing the
// tile map through the helpers here. The walker turns at walls, the pacer pauses at walls and
// ledges and then walks back, the hopper hops again on every landing under its own gravity, and
// the brute loses one hp per recorded strike while switching at random between standing and
// walking. Each update moves first by the speed left from the last frame, so a turn decided here
// shows a frame later.
int16_t I16(int v) { return static_cast<int16_t>(v); }

// A negative result from HitMapSegment counts as solid; n is passed through unchanged.
bool Solid(int x1, int y1, int x2, int y2, uint8_t n) {
    return HitMapSegment(I16(x1), I16(y1), I16(x2), I16(y2), n) < 0;
}

// No solid floor at this screen point.
bool NoFloorAt(int x, int y) { return GetMapTile(I16(x), I16(y)) < kSolidTile; }

int PlayerCentre() { return Player().x + 16; }

}  // namespace

void InitWalker(GameObject& w) {
    w.group = kGroupEnemy;
    w.hp = 1;
    w.power = 2;
    w.cellX = 32;
    w.cellY = 192;
    // The player's hit box starts 8 in: in play, walkers made at x < 16 walk right.
    w.params[kWalkerDirection] = w.x < Player().hitX + 8 ? -1 : 1;
}

void UpdateWalker(GameObject& w) {
    int32_t& dir = w.params[kWalkerDirection];  // 1 walks left, -1 right
    w.MoveWithScroll(I16(-dir), 0);
    w.cellY = frameCounter % 12 < 6 ? 192 : 200;
    w.facing = dir > 0 ? 1 : 0;
    // Only the leading edge is probed: the left one when walking left (dir 1), the right one when
    // walking right.
    if ((Solid(w.x, w.y, w.x, w.y + w.height, 1) && dir > 0) ||
        (Solid(w.x + w.width, w.y, w.x + w.width, w.y + w.height, 1) && dir < 0)) {
        dir = -dir;
    }
}

void InitHopper(GameObject& h) {
    h.group = kGroupEnemy;
    h.hp = 3;
    h.power = 3;
    h.cellY = 178;
    h.hitX = 2;
    h.hitY = 5;
    h.hitWidth = 28;
    h.hitHeight = 25;
    h.facing = h.x > Player().x ? 1 : 0;
}

void UpdateHopper(GameObject& h) {
    // Far outside the view it waits, fixed on the map.
    if (h.x > 480 || h.x + h.width < -160 || h.y > 360 || h.y + h.height < -120) {
        h.MoveWithScroll(0, 0);
        return;
    }
    int32_t& vy = h.params[kHopperSpeedY];
    int32_t& frames = h.params[kHopperFrames];
    h.cellX = vy > 0 ? 128 : 96;
    const int feet = h.y + h.height + 1;
    // Ground under the feet, 5 in from each side, restarts the hop at -5 on every landing; side
    // walls are checked only in the air.
    if (Solid(h.x + 5, feet, h.x + h.width - 5, feet, 4)) {
        vy = -5;
    } else {
        switch (HitMapVertical(h.x, I16(h.y + 16), I16(h.x + h.width), I16(h.y + h.height), 2)) {
            case 1: h.facing = 1; break;  // right side blocked
            case 2: h.facing = 0; break;  // left side blocked
            default: break;
        }
    }
    // Gravity adds 1 every fourth frame, so a hop from -5 peaks after about 20 frames.
    if (frames % 4 == 0) vy += 1;
    frames += 1;
    // Facing 0 moves right by 1, facing 1 left by 1.
    h.MoveWithScroll(I16(1 - 2 * h.facing), I16(vy));
}

void InitBrute(GameObject& b) {
    b.group = kGroupEnemy;
    b.hp = 8;
    b.power = 4;
    b.cellY = 274;
    b.hitX = 8;
    b.hitWidth = I16(b.width - 16);
    b.params[kSlotContact] = kContactRecord;
}

void UpdateBrute(GameObject& b) {
    // Every recorded strike costs one point, whatever its power.
    if (b.params[kSlotContact] > 0) {
        PlaySE(soundEffects[kSeHit]);
        b.hp = I16(b.hp - 1);
    }
    b.params[kSlotContact] = kContactRecord;
    b.MoveWithScroll(I16(b.params[kBruteSpeed]), 0);
    b.cellX = I16(160 + 38 * (b.params[kBruteAnim] / 12));
    b.params[kBruteAnim] = (b.params[kBruteAnim] + 1) % 24;
    // Each frame has a 1 in 30 chance to toggle between standing (0) and walking.
    if (RandomBelow(30) == 1) b.params[kBruteState] = (b.params[kBruteState] + 1) % 2;
    if (b.params[kBruteState] == 0) {
        b.params[kBruteAnim] = 0;
        b.params[kBruteSpeed] = 0;
        b.facing = b.x + 19 > PlayerCentre() ? 1 : 0;
        return;
    }
    b.params[kBruteSpeed] = b.facing == 1 ? -1 : 1;
    const int left = b.x + b.hitX, right = b.x + b.hitX + b.hitWidth;
    const int below = b.y + b.height + 2;
    // Turns at a wall in the 32 rows from its top, or where either edge of its hit box has no
    // floor 2 pixels under its feet.
    if (HitMapVertical(I16(left), b.y, I16(right), I16(b.y + 32), 3) > 0 ||
        NoFloorAt(left, below) || NoFloorAt(right, below)) {
        b.facing = I16((b.facing + 1) % 2);
        b.params[kBruteSpeed] = -b.params[kBruteSpeed];
    }
}

void InitPacer(GameObject& p) {
    p.group = kGroupEnemy;
    p.hp = 1;
    p.power = 3;
    p.cellX = 296;
    p.params[kPacerSpeed] = p.x > Player().x ? -2 : 2;
}

void UpdatePacer(GameObject& p) {
    constexpr int kPauseFrames = 60;
    p.MoveWithScroll(I16(p.params[kPacerSpeed]), 0);
    if (p.params[kPacerState] == kPacerWalking) {
        const int left = p.x + p.hitX - 2, right = p.x + p.hitX + p.hitWidth;
        const int below = p.y + p.height + 2;
        // On resuming, the timer restarts at 1, so this test waits until it passes 3 and the pacer
        // steps clear of the edge instead of stopping again at once.
        if (p.params[kPacerTimer] > 3 &&
            (HitMapVertical(I16(left), p.y, I16(right), I16(p.y + 8), 2) > 0 ||
             NoFloorAt(left, below) || NoFloorAt(right, below))) {
            // The reversed speed is kept through the pause, so the pacer walks back the way it
            // came.
            p.params[kPacerSaved] = -p.params[kPacerSpeed];
            p.params[kPacerTimer] = 0;
            p.params[kPacerSpeed] = 0;
            p.params[kPacerState] = kPacerStopped;
        }
        p.cellY = I16(224 + 16 * ((p.params[kPacerTimer] / 10) % 2));
    } else if (p.params[kPacerTimer] >= kPauseFrames) {
        p.params[kPacerTimer] = 0;
        p.params[kPacerSpeed] = p.params[kPacerSaved];
        p.params[kPacerState] = kPacerWalking;
    }
    p.params[kPacerTimer] += 1;
}

}  // namespace morvane

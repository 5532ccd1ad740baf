/*
 * Drives one ambush owl through its states. Perched (0), it waits 40 frames and turns through its
 * waking cells. Awake, it swoops (1), then hovers and fires one aimed bullet (2), and repeats.
 * When struck, it scatters six feathers and blinks with sparks for 16 frames (5) before it dies.
 * The constructor raises the shared live-owl counter, and the owl's death lowers it.
 */
#include "actors/OwlTask.h"

#include <cmath>

#include "actors/DestroyFireTask.h"
#include "actors/FeatherTask.h"
#include "actors/SmallRedBulletTask.h"
#include "common/Geometry.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/Spawn.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace oskvald {

namespace {
double PlayerCentreX() { return PlayerPosition[0] + 16; }
double PlayerCentreY() { return PlayerPosition[1] + 16; }
}  // namespace

OwlTask::OwlTask(MapData* m, double px, double py, int* count) : Character(kTypeOwl, 0, 0) {
    map = m;
    x = px;
    y = py;
    graph = charGHandle::GetCharGraph("owl");
    width = 64;
    height = 32;
    cellX = 64;
    hitShape = kShapeNone;  // perched: nothing to hit yet
    hitX = 22;
    hitY = 5;
    hitWidth = 20;
    hitHeight = 18;
    drawLayer = 11;
    distance = std::hypot(x + 32 - PlayerCentreX(), y + 16 - PlayerCentreY());
    AppendToGroup(kGroupEnemy);
    // The counter is kept only if the owl got into the enemy group, so an owl that was refused
    // never holds the ambush open.
    owlCount = group == kGroupNone ? nullptr : count;
    if (owlCount) ++*owlCount;
}

void OwlTask::Update() {
    if (hitReceived > 0) life -= hitReceived;
    // hitReceived is reset after use so a hit counts only once; CheckGroupHits writes it again on
    // contact.
    hitReceived = -1;
    if (life <= 0 && state < 5) {
        speedX = speedY = 0;
        frame = 0;
        hitShape = kShapeNone;
        PlaySE(kSeBeat);
        state = 5;
        static const int kFrom[6][2] = {{24, 10}, {32, 10}, {24, 6}, {24, 14}, {32, 6}, {32, 14}};
        static const int kTo[6][2] = {{-8, 10}, {64, 10}, {-8, -10}, {-8, 30}, {64, -10}, {64, 22}};
        for (int i = 0; i < 6; ++i)
            Spawn<FeatherTask>(x + kFrom[i][0], y + kFrom[i][1], x + kTo[i][0], y + kTo[i][1],
                               false);
    }
    switch (state) {
        case 0:
            // While waking, cellY goes 32, 64, 96, 128 on frames 42, 44, 46 and 48. At 128 the owl
            // becomes hittable and starts swooping.
            if (frame > 40 && frame % 2 == 0 && cellY < 128) {
                cellY += 32;
                if (cellY >= 128) {
                    cellX = 0;
                    cellY = 32;
                    hitShape = kShapeRect;
                    PlaySE(kSeWing);
                    frame = 0;
                    state = 1;
                }
            }
            break;
        case 1:
            if (frame == 2) {
                double cx = x + width / 2, cy = y + height / 2;
                double d = std::hypot(PlayerCentreX() - cx, PlayerCentreY() - cy);
                double v[2];
                GetAimVector(v, cx, cy, PlayerCentreX(), PlayerCentreY(), 2.0);
                speedX = v[0];
                speedY = v[1];
                // Too close: it turns back instead of diving into the player.
                if (d < 100) {
                    speedY = -speedY;
                    // Within 32 pixels of a screen edge, only the vertical part of the speed is
                    // reversed.
                    if (cx > CameraX + 32 && cx < CameraX + 288) speedX = -speedX;
                }
            }
            // Speed is set on frame 2 and cleared on frame 22, so each swoop lasts 20 frames at
            // speed 2.
            if (frame >= 22) {
                speedX = speedY = 0;
                frame = 0;
                state = 2;
            }
            break;
        case 2:
            if (frame == 40)
                Spawn<SmallRedBulletTask>(x + 24, y + 8, PlayerCentreX(), PlayerCentreY(), 2.0);
            if (frame == 60) {
                frame = 0;
                state = 1;
            }
            break;
        case 5:
            // Layer 0 is never drawn, so alternating with it makes the owl blink every two frames.
            drawLayer = (frame % 4) < 2 ? 11 : 0;
            if (frame % 4 == 0) {
                int r = GetRandom(16);
                int r2 = GetRandom(16);
                Spawn<DestroyFireTask>(x + 16 + r, y + r2);
            }
            if (frame == 16) {
                dead = 1;
                if (owlCount) --*owlCount;
            }
            break;
    }
    x += speedX;
    y += speedY;
    // Once awake (column 0), the row cycles 0, 32, 64 every 4 frames as a wing flap.
    if (cellX == 0 && state < 5) cellY = ((frame / 4) % 3) * 32;
    ++frame;
    JoinDrawList();
}

}  // namespace oskvald

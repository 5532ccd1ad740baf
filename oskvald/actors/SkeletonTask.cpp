/*
 * Runs a skeleton through its states. It starts rising (1) once x - PlayerPosition[0] drops below
 * param. It then picks a direction (2), walks for 32 frames (3) and throws a bone (4) before
 * returning to 2. On death (5), it plays its rising cells backwards and leaves two fires. It is
 * snapped to the ground every frame.
 */
#include "actors/SkeletonTask.h"

#include "actors/BoneBulletTask.h"
#include "actors/DestroyFireTask.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/Spawn.h"

namespace oskvald {

SkeletonTask::SkeletonTask(MapData* m, const MapObject& record) : Character(record) {
    map = m;
    graph = charGHandle::GetCharGraph("skeleton");
    turn = param > 0 ? 1 : 0;
    hitX = turn ? 12 : 4;
    hitY = 15;
    hitWidth = 16;
    hitHeight = 40;
    // Buried: only the rising cells, nothing to hit.
    cellY = 56;
    hitShape = kShapeNone;
    drawLayer = 14;
    AppendToGroup(kGroupEnemy);
}

void SkeletonTask::Update() {
    if (hitReceived > 0) life -= hitReceived;
    hitReceived = -1;
    const double px = PlayerPosition[0];
    if (life <= 0 && state != 5) {
        hitShape = kShapeNone;
        value = 0;
        frame = 0;
        cellX = 128;
        cellY = 56;
        // Undoes, for the current facing, the 4-pixel shift made when rising.
        x += turn == 0 ? -4 : 4;
        PlaySE(kSeBeat);
        state = 5;
    }
    switch (state) {
        case 0:
            if (x - px < param) {
                frame = 0;
                state = 1;
            }
            break;
        case 1:
            // Cells 32, 64, 96 and 128 show on frames 3, 6, 9 and 12 of rising.
            if (frame % 3 == 0) cellX += 32;
            // Risen once the last rising cell shows.
            if (cellX >= 128) {
                cellX = cellY = 0;
                x += turn ? -4 : 4;
                hitShape = kShapeRect;
                drawLayer = 11;
                frame = 0;
                state = 2;
            }
            break;
        case 2:
            if (px > x) {
                turn = 0;
                // It keeps about 112 to 128 pixels away: it walks towards a player farther off
                // than that and away from a nearer one.
                value = px - 112 > x ? 2.0 : -2.0;
            } else {
                turn = 1;
                value = px + 128 >= x ? 2.0 : -2.0;
            }
            frame = 0;
            state = 3;
            break;
        case 3:
            if (frame == 32) {
                cellX = 0;
                value = 0;
                frame = 0;
                // Within 64 pixels it picks a direction again instead of throwing.
                state = (x - px > -64 && x - px < 64) ? 2 : 4;
            }
            break;
        case 4:
            if (frame == 2) cellX = 96;
            if (frame == 14) {
                cellX = 128;
                // The bone leaves from the side the skeleton faces, at speed 2 in that direction.
                if (turn == 0)
                    Spawn<BoneBulletTask>(x + 16, y + 16, 2.0);
                else
                    Spawn<BoneBulletTask>(x, y + 16, -2.0);
            }
            if (frame == 22) cellX = 0;
            if (frame == 28) state = 2;
            break;
        case 5:
            // cellX goes 128, 96, 64, 32, 0 on frames 0, 3, 6 and 9, so the skeleton sinks in
            // about ten frames.
            if (frame % 3 == 0 && cellX > 0) cellX -= 32;
            if (cellX == 0) {
                dead = 1;
                Spawn<DestroyFireTask>(x + 2, y + height - 16);
                Spawn<DestroyFireTask>(x + 14, y + height - 16);
            }
            break;
    }
    hitX = turn ? 12 : 4;
    y = map->GetGroundHeight(x + 16) - 56;
    x += value;
    // The walk cycle is 0, 32, 64, 32 every 4 frames, shown only while moving on the standing row.
    if (value != 0 && cellY == 0) {
        cellX = ((frame / 4) % 4) * 32;
        if (cellX == 96) cellX = 32;
    }
    ++frame;
    JoinDrawList();
}

}  // namespace oskvald

/*
 * Runs the flame beam as a four-state machine. After 10 frames it runs its foot toward the
 * player's centre. It stops on passing the player or before leaving 64..256, then widens and
 * flickers for 50 frames. It then spawns the ground flame under its foot and narrows until it
 * removes itself. Update moves the foot; Draw renders a pulsing glow at the source and an additive
 * quad down to the foot.
 */
#include "actors/bosses/sapiens/BurnBeamTask.h"

#include "actors/ActorHelpers.h"
#include "common/Geometry.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr double kLeftLimit = 64.0;
constexpr double kRightLimit = 256.0;

unsigned int DullRed() { return GetColor(214, 123, 107); }
}  // namespace

BurnBeamTask::BurnBeamTask(int32_t p, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeBurnBeam, p, x_, y_, 0, 0)) {
    map = map_;
    drawLayer = 10;
    life = 1;
    beamX = x;
    // The ground is sampled once, at x 160, so the foot keeps that height wherever it runs;
    // without a map it is 240.
    groundY = map != nullptr ? map->GetGroundHeight(160) : 240.0;
    beamColor = DullRed();
}

void BurnBeamTask::Update() {
    if (BossDefeated) {
        dead = 1;
        return;  // vanishes at once
    }
    const double target = PlayerPosition.x + 10;
    switch (state) {
        case 0:
            if (frame == 10) {
                // A target exactly at beamX counts as rightward.
                beamSpeed = target < beamX ? -2.0 : 3.0;
                state = 1;
            }
            break;
        case 1:
            // frame restarts here so the burn state's frame 50 counts from the stop.
            if ((beamSpeed < 0 && target > beamX) || (beamSpeed > 0 && target < beamX) ||
                (beamSpeed < 0 && beamX + beamSpeed < kLeftLimit) ||
                (beamSpeed > 0 && beamX + beamSpeed >= kRightLimit)) {
                beamSpeed = 0.0;
                frame = 0;
                state = 2;
            }
            break;
        case 2:
            if (beamWidth < 64) beamWidth += 2;
            if (frame % 4 > 1) {
                beamAlpha = 128;
                beamColor = DullRed();
            } else {
                beamAlpha = 248;
                beamColor = GetColor(255, 41, 36);
            }
            if (frame == 50) {
                // By frame 50 the width has grown from 2 to its cap of 64, so the 64-wide flame
                // spans the beam's foot, standing 24 above the ground.
                CreateTask(0, map, kTypeBurnBeamFlame, TruncToInt(beamX - beamWidth / 2),
                           TruncToInt(groundY - 24));
                PlaySE(kSEFlame2);
                beamAlpha = 128;
                state = 3;
            }
            break;
        default:
            beamWidth -= 4;
            if (beamWidth <= 0) dead = 1;
            break;
    }
    frame += 1;
    beamX += beamSpeed;
    AddToDrawList(*this);
}

void BurnBeamTask::Draw() {
    const int sx = static_cast<int>(x) - CameraX;
    const int sy = static_cast<int>(y) - CameraY;
    // pulse alternates 1 and 2 every two frames, doubling both glow radii.
    const int pulse = (frame / 2) % 2 + 1;
    SetDrawBlendMode(KIT_BLEND_ADD, 144);
    DrawCircle(sx, sy, 4 * pulse, beamColor, 1);
    DrawCircle(sx, sy, 6 * pulse, beamColor, 1);
    SetDrawBlendMode(KIT_BLEND_ADD, beamAlpha);
    const int left = static_cast<int>(beamX - beamWidth / 2) - CameraX;
    const int foot = static_cast<int>(groundY) - CameraY;
    DrawQuadShape(sx - 1, sy, left, foot, left + beamWidth, foot, sx, sy, beamColor, 1);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}

}  // namespace brennic

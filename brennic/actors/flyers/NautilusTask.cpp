/*
 * Runs a nautilus that coasts and then bursts toward the player. The constructor sets the first
 * direction from the parameter or from the view half it starts in. Update switches between
 * coasting and 20-frame bursts. During a burst the speeds in value and speedX gain accelerations
 * aimed at the player, within caps. After the fifth burst the last burst's acceleration keeps
 * going. The facing follows the sign of the x speed.
 */
#include "actors/flyers/NautilusTask.h"

#include <cmath>

#include "actors/ActorHelpers.h"
#include "common/Geometry.h"
#include "engine/GameState.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr double kMaxXSpeed = 4.0;
constexpr int kMaxBursts = 5;
}  // namespace

NautilusTask::NautilusTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "nautilus");
    drawLayer = 10;
    hitShape = kHitCircle;
    hitX = 12;
    hitY = 12;
    hitWidth = 11;
    hitHeight = 0;
    life = 1;
    if (record.parameter == 1) {
        // Parameter 1 gives a random facing and animation phase. Near the top of the view the
        // nautilus sinks at 0.7; lower down rise is set to 1 instead.
        turn = static_cast<uint8_t>(GetRandom(1));
        frame = GetRandom(7);
        if (y - CameraY < 100) {
            speedX = 0.7;
        } else {
            rise = 1.0;
        }
    } else {
        // Others face away from the view half they start in. The kick is 3.0 to 3.4, so a
        // left-half start gets 0.8 + 3.2 = 4.0 and a right-half start gets 0.8 - 3.2 = -2.4.
        turn = x - CameraX < 160 ? 0 : 1;
        value = 0.8;
        // Starting at frame 16 puts the first burst 24 frames later, at frame 40.
        frame = 16;
    }
    const double kick = 3 + GetRandom(4) * 0.1;
    value += turn ? -kick : kick;
}

void NautilusTask::Update() {
    if (life <= 0 && !dead) {
        StandardDeathAt(*this, static_cast<int32_t>(x + width / 2 - 16),
                        static_cast<int32_t>(y - 4));
    }

    if (state == 0) {
        if (frame == 40) {
            bursts += 1;
            state = 1;
            frame = 0;
            speedY = PlayerPosition.x + 10 > x + 16 ? 0.2 : -0.2;
            // The y acceleration is 0.1, or 0.3 with rise set, when the player is below; otherwise
            // it is -0.1.
            param = y + 16 < PlayerPosition.y ? rise / 5 + 0.1 : -0.1;
        }
    } else {
        const double nx = value + speedY;
        // A step that would pass 4 in either direction is dropped, not clamped.
        if (nx >= -kMaxXSpeed && nx <= kMaxXSpeed) value = nx;
        const double ny = speedX + param;
        // The y speed stays under rise + 1.5 when going down and above -1.5 when going up.
        if (param > 0 ? ny < rise + 1.5 : ny > -1.5) speedX = ny;
        if (frame == 20 && bursts < kMaxBursts) {
            state = 0;
            // Restarting the coast at frame 35 puts the next burst 5 frames after this one ends.
            frame = 35;
        }
    }

    x += value;
    y += speedX;
    // The hit circle moves with the facing so it stays on the shell.
    hitX = turn ? 20 : 12;
    // Below 1 pixel a frame, the slow cell is shown.
    cellX = std::fabs(value) < 1 ? 32 : 0;
    if (value > 0) {
        turn = 0;
    } else if (value < 0) {
        turn = 1;
    }
    cellY = ((frame / 4) % 2) * 32;
    // The nautilus ends 48 pixels beyond the view on any side.
    if (x < CameraX - 48 || x > CameraX + 336 || y < CameraY - 48 || y > CameraY + 256) dead = 1;
    frame += 1;
    AddToDrawList(*this);
    if (!dead) AddToHitList(*this);
}

}  // namespace brennic

/*
 * Moves and draws one laser bar whose current length lives in width or height, with x or y as its
 * leading coordinate, chosen once from the record's shape. Update grows the bar to maxLength, then
 * Fly moves it. A turning bar that reaches the player's line calls Turn once, spawns a
 * perpendicular bar through CreateMapObjectTask, then shrinks into that corner until it is shorter
 * than 8. It also dies off screen or when BossDefeated is set.
 */
#include "actors/bosses/vespa/VLLaserTask.h"

#include <cstdlib>
#include <utility>

#include "actors/ActorHelpers.h"
#include "common/Geometry.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr int32_t kBarThickness = 6;
constexpr int32_t kStartLength = 8;
}  // namespace

VLLaserTask::VLLaserTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "bullets");
    drawLayer = 7;
    shotProof = 1;
    hitShape = kHitRect;
    hitX = 0;
    hitY = 0;
    const int32_t p = record.parameter;
    // A record with h equal to w counts as vertical.
    horizontal_ = record.h < record.w;
    double speed = p;
    if (horizontal_) {
        maxLength = record.w;
        life = 50;
        height = kBarThickness;
        width = kStartLength;
        cellX = 0;
        cellY = 0;
        // Example: parameter 204 gives a turning bar moving right at 4, and -4 gives a plain bar
        // moving left at 4.
        if (p > 200) {
            turning = 1;
            speed = p - 200;
        } else if (p < -200) {
            turning = 1;
            speed = p + 200;
        }
    } else {
        maxLength = record.h;
        life = 150;
        width = kBarThickness;
        height = kStartLength;
        cellX = 10;
        cellY = 6;
        if (p > 200) {
            turning = 1;
            speed = p - 200;
        } else if (p > 100) {
            speed = p - 100;
            speedY = -1.0;
        } else if (p < -100) {
            speed = p + 100;
            speedY = 1.0;
        }
    }
    param = speed;
    hitWidth = width;
    hitHeight = height;
}

// The front edge advances by the speed while the rear stays at the gun.
void VLLaserTask::Grow() {
    // Example: maxLength 32, length 30 and speed 4 give 34, which is clamped to 32 with the
    // position moved 2, so the front still gains the full 4. With a negative speed the position
    // moves first, which makes the left end the front.
    int32_t& length = LengthRef();
    double& pos = PositionRef();
    const int32_t step = std::abs(TruncToInt(param));
    length += step;
    if (param < 0) pos += param;
    if (length > maxLength) {
        const int32_t excess = length - maxLength;
        length = maxLength;
        if (param > 0) pos += excess;
    }
}

// The new bar starts where this one's front end stopped and heads toward
// the player.
void VLLaserTask::Turn() {
    // Both callers check turned, so this runs once per bar. The new bar takes this bar's current
    // length as its full length.
    const int32_t speed = std::abs(TruncToInt(param));
    const int32_t length = Length();
    const int32_t ix = static_cast<int32_t>(x), iy = static_cast<int32_t>(y);
    MapObject r;
    if (!horizontal_) {
        // A vertical bar's new horizontal bar starts 3 above its lower end so the two overlap. It
        // heads right if the bar's middle, x + 3, is left of the player's middle line, x + 10.
        const int32_t p = x + 3 < PlayerPosition.x + 10 ? speed : -speed;
        r = Record(kTypeVLLaser, p, ix, iy + length - 3, length, kBarThickness);
    } else if (param > 0) {
        r = Record(kTypeVLLaser, speed, ix + length - 3, iy + 3, kBarThickness, length);
    } else if (y + 3 < PlayerPosition.y) {
        r = Record(kTypeVLLaser, speed, ix - 3, iy + 3, kBarThickness, length);
    } else {
        r = Record(kTypeVLLaser, -speed, ix - 3, iy - 3, kBarThickness, length);
    }
    CreateMapObjectTask(map, r);
    drawLayer = 6;
    turned = 1;
}

void VLLaserTask::Fly() {
    int32_t& length = LengthRef();
    double& pos = PositionRef();
    const int32_t step = std::abs(TruncToInt(param));
    if (turning && param < 0) {
        // Moving left: the left end stops at the player's line and the bar
        // drains into it from the right.
        if (turned || x < PlayerPosition.x + 10) {
            if (!turned) Turn();
            length -= step;
        } else {
            pos += param;
        }
        return;
    }
    pos += param;
    if (!turning) return;
    // A horizontal bar tests its right end against the player's middle line. A vertical bar tests
    // its lower end, 8 pixels early, against the player's y.
    const bool reached =
        horizontal_ ? x + length > PlayerPosition.x + 10 : y + length + 8 > PlayerPosition.y;
    // Example: after the turn, with speed 4 and length 32, the rear advances 4 and the length
    // drops 4 each frame. After 7 frames the length is 4 and Update removes the bar.
    if (turned || reached) {
        if (!turned) Turn();
        length -= step;  // the front end stays where the turn is
    }
}

void VLLaserTask::Update() {
    // Grow runs only until the bar first reaches full length. A turned bar keeps flying after it
    // shrinks below maxLength.
    if (Length() < maxLength && !turned) {
        Grow();
    } else {
        Fly();
    }
    if (turned) {
        if (frame % 4 == 0) {
            const int i = GetRandom(2);
            std::swap(chargeColor[i], chargeColor[(i + 1) % 3]);
        }
        if (Length() < kStartLength) dead = 1;
    }

    const int32_t length = Length();
    if (horizontal_) {
        if (x - CameraX > 320 || x - CameraX + length < 0) dead = 1;
    } else {
        if (y - CameraY > 240 || y - CameraY + length < 0) dead = 1;
    }
    if (BossDefeated) dead = 1;

    y += speedY;
    hitWidth = width;
    hitHeight = height;
    frame += 1;
    cellX = horizontal_ ? ((frame / 4) % 4) * 16 : ((frame / 4) % 4) * 6 + 10;
    if (!dead) {
        AddToHitList(*this);
        AddToDrawList(*this);
    }
}

void VLLaserTask::Draw() {
    const int sx = static_cast<int>(x) - CameraX, sy = static_cast<int>(y) - CameraY;
    const int32_t length = Length();
    if (length <= 0) return;
    // Pieces of 8 pixels: the head at the position, the middle from the
    // next cells on, the end piece last.
    if (horizontal_) {
        const int h = height;
        DrawRectGraph(sx, sy, cellX, cellY, 8, h, graph, 1, 0);
        // Example: length 30 draws the head at 0, middle pieces at 8 and 16, and the end piece at
        // 22, overlapping the last middle piece by 2.
        for (int at = 8; at + 8 < length; at += 8)
            DrawRectGraph(sx + at, sy, cellX + 2, cellY, 8, h, graph, 1, 0);
        if (length > 8) DrawRectGraph(sx + length - 8, sy, cellX + 10, cellY, 8, h, graph, 1, 0);
    } else {
        const int w = width;
        DrawRectGraph(sx, sy, cellX, cellY, w, 8, graph, 1, 0);
        for (int at = 8; at + 8 < length; at += 8)
            DrawRectGraph(sx, sy + at, cellX, cellY + 2, w, 8, graph, 1, 0);
        if (length > 8) DrawRectGraph(sx, sy + length - 8, cellX, cellY + 10, w, 8, graph, 1, 0);
    }
    // The glow marks the corner where the new bar starts: the lower end of a vertical bar, the
    // right end of a right-moving bar, otherwise the left end. Its radius alternates between 3 and
    // 6 every 2 frames.
    if (turned) {
        int cx = sx, cy = sy;
        if (!horizontal_) {
            cx = sx + 3;
            cy = sy + length;
        } else if (param > 0) {
            cx = sx + length;
            cy = sy + 3;
        } else {
            cy = sy + 3;
        }
        DrawCircle(cx, cy, ((frame / 2) % 2) * 3 + 3,
                   GetColor(chargeColor[0], chargeColor[1], chargeColor[2]), 1);
    }
}

}  // namespace brennic

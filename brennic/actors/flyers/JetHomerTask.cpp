/*
 * Runs a homing jet in three phases of Update. It grows its scale param from 0 to 1 over ten
 * frames while brightening. Next it starts straight up or down. After that, every 30 frames up to
 * frame 720, it turns 45 degrees toward the player. HeadingLook turns each heading into a
 * velocity, a sprite cell and a draw angle, so a turn changes all four together. The jet is only
 * hittable at full size. Draw rotates the sprite and adds two flickering flames behind it.
 */
#include "actors/flyers/JetHomerTask.h"

#include <algorithm>

#include "actors/ActorHelpers.h"
#include "common/Geometry.h"
#include "engine/GameState.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kSpeed = 2.4;
// Each axis of a diagonal uses this value so a diagonal move also covers 2.4 pixels a frame.
constexpr double kDiagonal = 1.6970562748477138;  // 2.4 / sqrt 2
constexpr int32_t kLastTurnFrame = 720;
}  // namespace

void JetHomerTask::HeadingLook(int32_t h, double* vx, double* vy, int32_t* cell, double* angle) {
    struct Look {
        double vx, vy;
        int32_t cell;
        double angle;
    };
    static const Look kLooks[8] = {
        {0, -kSpeed, 0, 0},           {kDiagonal, -kDiagonal, 32, 0},
        {kSpeed, 0, 0, kPi / 2},      {kDiagonal, kDiagonal, 32, kPi / 2},
        {0, kSpeed, 0, kPi},          {-kDiagonal, kDiagonal, 32, kPi},
        {-kSpeed, 0, 0, 3 * kPi / 2}, {-kDiagonal, -kDiagonal, 32, 3 * kPi / 2},
    };
    // The wrap also maps negative headings: h -45 gives ((-1 % 8) + 8) % 8 = 7. Diagonal entries
    // use cell 32 with the angle of the heading 45 degrees below.
    const Look& look = kLooks[((h / 45) % 8 + 8) % 8];
    *vx = look.vx;
    *vy = look.vy;
    *cell = look.cell;
    *angle = look.angle;
}

JetHomerTask::JetHomerTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "jethomer");
    drawLayer = 10;
    hitShape = kHitCircle;
    hitX = 0;
    hitY = 0;
    hitWidth = 11;
    hitHeight = 0;
    life = 1;
    if (record.parameter > 0) {
        // A heading of 180 means straight down, drawn at angle pi.
        heading = 180;
        value = kPi;
    } else {
        heading = 0;
        value = 0;
    }
    param = 0.0;
}

void JetHomerTask::Update() {
    if (life <= 0 && !dead)
        StandardDeathAt(*this, static_cast<int32_t>(x - 16), static_cast<int32_t>(y - 16));

    if (param < 1.0) {
        // Ten steps of 0.1 fall just short of 1.0 in doubles; settle on 1.0
        // so the jet appears in ten frames and flies at its true size.
        param += 0.1;
        if (param > 0.99) param = 1.0;
        // Brightness rises with the scale: 25, 51, … up to 255.
        brightness = std::min(255, static_cast<int>(param * 255));
    } else if (!flying_) {
        flying_ = true;
        speedX = 0;
        // The first flying frame starts a straight move at 2.4 pixels a frame in the start
        // direction.
        speedY = heading == 180 ? kSpeed : -kSpeed;
    } else if (frame % 30 == 0 && frame < kLastTurnFrame) {
        const double turnAngle =
            GetVectorAngle(speedX, speedY, PlayerPosition.x - x, PlayerPosition.y - y);
        // The sign of the angle between the velocity and the line to the player picks the turn; an
        // angle of exactly 0 turns +45.
        heading += turnAngle < 0 ? -45 : 45;
        // This brings the heading back into 0..315; for example 0 - 45 = -45 becomes 315.
        heading = (heading % 360 + 360) % 360;
        HeadingLook(heading, &speedX, &speedY, &cellX, &value);
    }

    x += speedX;
    y += speedY;
    // The jet ends 32 pixels past any side of the 320 by 240 view.
    if (x < CameraX - 32 || x > CameraX + 352 || y < CameraY - 32 || y > CameraY + 272) dead = 1;
    frame += 1;
    AddToDrawList(*this);
    if (!dead && param >= 1.0) AddToHitList(*this);
}

void JetHomerTask::Draw() {
    const int sx = TruncToInt(x) - CameraX, sy = TruncToInt(y) - CameraY;
    SetDrawBrightness(brightness, brightness, brightness);
    DrawRectGraphRotated(sx, sy, cellX, cellY, width, height, param, value, graph, 1, 0);
    if (param >= 1.0) {
        // Two flames behind the jet, flickering every 4 frames.
        const bool diagonal = heading % 90 != 0;
        const int flicker = (frame / 4) % 2;
        const double back = heading * kPi / 180.0;
        for (int side = -1; side <= 1; side += 2) {
            double p[2];
            // The flames sit 5 pixels either side of the centre and half the height plus 4 pixels
            // along the rotated axis. They are rotated by the heading in radians, so they trail
            // behind the jet.
            RotatePoint(p, sx + side * 5, sy + height / 2 + 4, sx, sy, back);
            if (diagonal) {
                // Diagonal headings use an 11 by 11 flame cell; straight ones use a 7 by 13 cell.
                DrawRectGraphRotated(TruncToInt(p[0]), TruncToInt(p[1]), 14, 32 + flicker * 16, 11,
                                     11, 1.0, back, graph, 1, 0);
            } else {
                DrawRectGraphRotated(TruncToInt(p[0]), TruncToInt(p[1]), flicker * 7, 32, 7, 13,
                                     1.0, back, graph, 1, 0);
            }
        }
    }
    SetDrawBrightness(255, 255, 255);
}

}  // namespace brennic

/*
 * Runs the player once per frame in a fixed order. While life lasts, Walk moves it on the ground
 * line and floor lines, Aim turns stick input into gun angles and sprite cells, and FireGuns
 * spawns shots; otherwise PlayDeath runs. Then the camera follows, the drift from lifts is
 * consumed and reset, and Publish copies position, floor and camera into the globals other tasks
 * read.
 */
#include "actors/player/PlayerTask.h"

#include <cmath>
#include <cstdlib>

#include "actors/player/PlayerBulletTask.h"
#include "common/Geometry.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/MapData.h"
#include "engine/Setting.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"
#include "kit/Headless.h"
#include "kit/pxtone.h"

namespace brennic {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kWalkSpeed = 1.8;
constexpr double kGravity = 0.2;
constexpr double kFallSpeed = 6.0;
constexpr int32_t kCrouchCell = 100;
constexpr int32_t kFallCell = 60;

MapObject GunRecord() {
    MapObject record;
    record.type = kTypePlayerShot;
    record.w = 3;
    return record;
}

}  // namespace

// Channel k falls by 17 while hue is in (120k + 60, 120k + 120) and rises by 17 in ((k + 2) * 120
// mod 360, (120k + 300) mod 360); e.g. for k = 0, red falls at 60..120 and rises at 240..300.
void StepGunColour(int32_t* hue, int32_t colour[3]) {
    *hue = (*hue + 4) % 360;
    for (int k = 0; k < 3; ++k) {
        if (120 * k + 60 < *hue && *hue < 120 * k + 120) {
            colour[k] -= 17;
        } else if ((k + 2) * 120 % 360 < *hue && *hue < (120 * k + 300) % 360) {
            colour[k] += 17;
        }
    }
}

PlayerTask::PlayerTask(const MapObject& record, MapData* mapData) : Character(record) {
    CurrentPlayer = this;
    map = mapData;
    graph = LoadGraph("./data/graphics/player.png");
    drawLayer = 8;
    param = 0.0;
    value = 0.0;
    // Both guns start 45 degrees from straight up, the left one leaning left and the right one
    // leaning right.
    speedX = -kPi / 4;
    speedY = kPi / 4;
    life = SettingData::Vitality;
    cellX = 0;
    cellY = 20;
    hitX = 4;
    hitWidth = 12;
    InvulnerableTime = 0;
    leftGunRecord = GunRecord();
    rightGunRecord = GunRecord();
}

PlayerTask::~PlayerTask() {
    DeleteGraph(graph);
    // Nobody may test against a player that no longer exists.
    if (CurrentPlayer == this) CurrentPlayer = nullptr;
}

void PlayerTask::Walk() {
    // Both direction buttons together give a crouch with no walking; turn keeps its last value
    // when no button is held.
    const int32_t buttons = ButtonState[0];
    const bool left = (buttons & SettingData::MoveLeftButton) != 0;
    const bool right = (buttons & SettingData::MoveRightButton) != 0;
    double speed = 0.0;
    crouch = 0;
    if (left && right) {
        crouch = 1;
    } else if (left) {
        turn = 1;
        speed = -kWalkSpeed;
    } else if (right) {
        turn = 0;
        speed = kWalkSpeed;
    }
    param = speed;

    // Sideways drift from a carrying lift adds to this step; vertical drift is folded into value
    // here and taken back out at the end of Update.
    double vx = speed + PlayerDrift.x;
    value += PlayerDrift.y;
    const double vy = value;
    floorLine = -1;
    floorHeight = -1.0;

    // In stage 3 outside area 2, with the camera below 240, steps of up to 20 pixels are walked up
    // instead of 3.
    const bool climbs = map->stageNumber == 3 && map->areaNumber != 2 && CameraY > 240;
    stepTolerance = static_cast<int8_t>(climbs ? 20 : 3);

    const int half = width / 2;
    const double feet = y + height;
    // E.g. feet at 200 with tolerance 3: ground at 196 counts as a wall, while ground at 197 is
    // climbed.
    if (map->GetGroundHeight(x + vx + half) < feet - stepTolerance) {
        vx = 0.0;  // a wall
    } else if ((vx < 0.0 && x + vx + half < CameraX) ||
               (vx > 0.0 && x + vx + half > CameraX + 320)) {
        vx = 0.0;  // the centre stays on the screen
    }

    // It stands when a floor line lies within 1 pixel of the feet after this frame's vertical
    // move; otherwise ground more than 3 pixels below starts a fall.
    floorLine = map->FindFloorLine(&floorHeight, x + vx + half, feet + vy);
    if (floorLine != -1 && std::abs(TruncToInt(floorHeight - (y + vy + height))) <= 1) {
        airborne = 0;
    } else if (map->GetGroundHeight(x + vx + half) > feet + 3 && airborne == 0) {
        airborne = 1;
    }

    x += vx;

    // On the ground the feet snap to the same floor line if it is still found there, else to the
    // ground line.
    if (airborne == 0) {
        y += vy;
        if (floorLine != -1 &&
            map->FindFloorLine(&floorHeight, x + half, y + height) == floorLine) {
            y = floorHeight - height;
        } else {
            y = map->GetGroundHeight(x + half) - height;
        }
        // A step made of drift alone counts as standing: the stand or crouch cell is shown and the
        // walk animation restarts.
        if (vx == PlayerDrift.x) {
            cellX = crouch ? kCrouchCell : 0;
            frame = 0;
        } else {
            // 20, 40, 60, 80, 60, 40, each for 4 frames.
            const int k = (frame / 4) % 6 + 1;
            cellX = 20 * k >= 100 ? 160 - 20 * k : 20 * k;
            ++frame;
        }
    } else {
        // Gravity of 0.2 is added until the player's own fall speed reaches 6, so a fall never
        // passes 6 plus drift.
        if (value - PlayerDrift.y < kFallSpeed) {
            cellX = kFallCell;
            value += kGravity;
        }
        floorLine = map->FindFloorLine(&floorHeight, x + half, y + height);
        // A floor line reached this frame takes precedence over the ground line for landing.
        if (floorLine != -1 && y + value + height >= floorHeight) {
            value = 0.0;
            airborne = 0;
            frame = 0;
            y = floorHeight - height;
        } else if (map->GetGroundHeight(x + half) <= y + value + height) {
            airborne = 0;
            value = 0.0;
            if (map->stageNumber == 5 && map->areaNumber == 3) {
                PlayerDrift.y = 0.0;
                if (crouch) cellX = kCrouchCell;
            }
            frame = 0;
            y = map->GetGroundHeight(x + half) - height;
        } else {
            y += value;
        }
    }

    // The torso top is 18 above y, or 8 when crouching on the ground.
    gunY = TruncToInt(y) - ((airborne == 0 && crouch) ? 8 : 18);
}

void PlayerTask::Aim() {
    // The angle changes only while a stick is off centre, so a released stick keeps the last aim.
    if (StickState[0] != 0 || StickState[1] != 0) {
        speedX =
            GetVectorAngle(StickUpReference[0], StickUpReference[1], StickState[0], StickState[1]) *
            StickSign[0];
    }
    if (StickState[2] != 0 || StickState[3] != 0) {
        speedY =
            GetVectorAngle(StickUpReference[2], StickUpReference[3], StickState[2], StickState[3]) *
            StickSign[1];
    }

    // Picks the first pi/5 band that holds |angle|, giving cells 0, 11, 22 or 33, else 44; e.g.
    // 1.0 rad is above 0.628 and not above 1.257, so k is 2 and the cell is 11.
    leftArmCell = 44;
    for (int k = 1; k <= 4; ++k) {
        if (std::fabs(speedX) <= k * kPi / 5) {
            leftArmCell = 11 * (k - 1);
            break;
        }
    }
    leftArmMirror = speedX < 0.0;
    // The right arm uses cells 55..88 in the same way, and 99 past 4pi/5.
    rightArmCell = 99;
    for (int k = 1; k <= 4; ++k) {
        if (std::fabs(speedY) <= k * kPi / 5) {
            rightArmCell = 11 * (k + 4);
            break;
        }
    }
    rightArmMirror = speedY >= 0.0;

    // The turned torso is used when both guns lean right, or mirrored when both lean left.
    if (speedX > 0.0 && speedY > 0.0) {
        torsoCell = 18;
        torsoMirror = 0;
    } else if (speedX < 0.0 && speedY < 0.0) {
        torsoCell = 18;
        torsoMirror = 1;
    } else {
        torsoCell = 0;
        torsoMirror = 0;
    }
}

void PlayerTask::FireGuns() {
    // Under an event's scrolling the shots take the player's own fall along.
    const double ownSpeed = value - PlayerDrift.y;
    // The player's own vertical speed travels as truncated tenths, e.g. 1.37 becomes 13; the shot
    // takes it back out of its starting height.
    const int32_t carry = (ownSpeed != 0.0 && AutoScroll) ? TruncToInt(ownSpeed * 10) : 0;

    if (StickState[0] != 0 || StickState[1] != 0) {
        StepGunColour(&leftGunHue, leftGunColour);
        // Makes a vector 100 long from the angle, with y negated so that angle 0 points up.
        leftShotDirection[0] = 100 * std::sin(speedX);
        leftShotDirection[1] = -100 * std::cos(speedX);
        leftGunRecord.x = TruncToInt(x) + 2;
        leftGunRecord.y = gunY + 14;
        leftGunRecord.h =
            static_cast<int32_t>(GetColor(leftGunColour[0], leftGunColour[1], leftGunColour[2]));
        leftGunRecord.parameter = carry;
        TaskList.Append(new PlayerBulletTask(leftGunRecord, leftShotDirection));
        PlaySE(kSEShot);
        fired = 1;
    }
    if (StickState[2] != 0 || StickState[3] != 0) {
        StepGunColour(&rightGunHue, rightGunColour);
        rightShotDirection[0] = 100 * std::sin(speedY);
        rightShotDirection[1] = -100 * std::cos(speedY);
        rightGunRecord.x = TruncToInt(x) + 17;
        rightGunRecord.y = gunY + 14;
        rightGunRecord.h =
            static_cast<int32_t>(GetColor(rightGunColour[0], rightGunColour[1], rightGunColour[2]));
        rightGunRecord.parameter = carry;
        TaskList.Append(new PlayerBulletTask(rightGunRecord, rightShotDirection));
        if (!fired) PlaySE(kSEShot);  // one shot sound per frame
    }
    // Cleared so the next frame's left shot may play the sound again.
    fired = 0;
}

void PlayerTask::PlayDeath() {
    // frame >= 0 means death has just begun: the counter restarts at 0 and then runs negative
    // through the phases.
    if (frame >= 0) {
        frame = 0;
        KitLogNote("PlayerDeath", map->Current().datPath.c_str());  // a line of its own in a log
        StartJoypadRumble(ActivePad, SettingData::VibrationPower, 1500);
        pxtone_Tune_Stop();
        pxtone_Tune_Release();
    }
    // Frames 0 to -89 flicker with a random tint, playing a vibrate sound every 6 frames.
    if (frame > -90) {
        // Flicker: each channel 0 or 255.
        for (uint8_t& channel : tint) channel = GetRandom(1) ? 255 : 0;
        if (-frame % 6 == 0) PlaySE(kSEVibrate);
        --frame;
    } else if (alpha > 0) {
        if (frame == -90) PlaySE(kSEVanish);
        if (-frame % 6 == 0) {
            tint[0] = tint[1] = tint[2] = 0;
            CreateTask(0, map, kTypeCircleEffect, TruncToInt(x) + 10, TruncToInt(y));
        }
        alpha = static_cast<uint8_t>(alpha > 15 ? alpha - 15 : 0);
        --frame;
    } else if (frame >= -210) {
        --frame;
    } else {
        life = -1;
        if (DeathState == kAlive) DeathState = kDeathOver;
    }
}

void PlayerTask::MoveCamera() {
    const int32_t areaWidth = map->Current().width;
    const double follow = CameraFollowY;
    const int32_t ty = TruncToInt(y);
    const double ownSpeed = value - PlayerDrift.y;
    const int half = width / 2;
    // The first match wins. A wide area's camera near its end scrolls right by 4, a 20-wide area
    // catches up with a fall, a follow of 188 creeps up by 1, a player past 164 from the left
    // scrolls it right by 4, and otherwise the player is centred.
    if (areaWidth > 20 && CameraX > (areaWidth - 25) * 16) {
        // The camera runs on to the area's end by itself.
        map->ScrollCamera(CameraX + 4, ty - TruncToInt(follow));
    } else if (areaWidth == 20 && ty - CameraY - ownSpeed > follow + 4) {
        map->ScrollCamera(CameraX, TruncToInt(CameraY + 2 * ownSpeed));  // catch up with a fall
    } else if (ty - CameraY - ownSpeed < follow && follow == 188.0) {
        map->ScrollCamera(CameraX, CameraY - 1);
    } else if (x + half - CameraX > 164) {
        map->ScrollCamera(CameraX + 4, TruncToInt(y - follow));
    } else {
        map->ScrollCamera(TruncToInt(x) + half - 160, TruncToInt(y - follow));
    }
}

void PlayerTask::Publish() {
    PlayerPosition.x = x;
    PlayerPosition.y = y;
    CameraX = map->cameraX;
    CameraY = map->cameraY;
    PlayerFalling = airborne;
    PlayerFloorLine = floorLine;
    // A life below -1 is not published, and CurrentLife keeps its last value.
    if (life >= -1) CurrentLife = static_cast<int8_t>(life);
}

void PlayerTask::Update() {
    if (life > 0) {
        Walk();
        Aim();
        FireGuns();
        // Invulnerable frames blink: InvulnerableTime % 4 of 2 or 3 darkens green and blue to 32.
        const bool blinkOff = InvulnerableTime % 4 == 2 || InvulnerableTime % 4 == 3;
        tint[1] = tint[2] = blinkOff ? 32 : 255;
    } else {
        PlayDeath();
    }

    DrawList[drawLayer].Add(this);
    MoveCamera();
    // The crouch cell shrinks the hit box to a top of -6 and a height of 24, from -16 and 34.
    if (cellX == kCrouchCell) {
        hitY = -6;
        hitHeight = 24;
    } else {
        hitY = -16;
        hitHeight = 34;
    }
    // Drift is used once per frame; the vertical part added in Walk comes back out so it does not
    // build up in value.
    PlayerDrift.x = 0.0;
    if (PlayerDrift.y != 0.0) {
        value -= PlayerDrift.y;
        PlayerDrift.y = 0.0;
    }
    // Runs last, so other tasks see the position after the move and the camera after MoveCamera.
    Publish();
}

void PlayerTask::Draw() {
    const int sx = TruncToInt(x) - map->cameraX;
    const int sy = TruncToInt(y) - map->cameraY;
    const int gy = gunY - map->cameraY;
    SetDrawBlendMode(KIT_BLEND_ALPHA, alpha);
    SetDrawBrightness(tint[0], tint[1], tint[2]);
    DrawRectGraph(sx, sy, cellX, cellY, width, height, graph, 1, turn);
    DrawRectGraph(sx + 1, gy, torsoCell, 0, 18, 18, graph, 1, torsoMirror);
    auto leftArm = [&] {
        DrawRectGraphRotated(sx + 2, gy + 14, leftArmCell, 40, 11, 48, 1.0, speedX, graph, 1,
                             leftArmMirror);
    };
    auto rightArm = [&] {
        DrawRectGraphRotated(sx + 17, gy + 14, rightArmCell, 40, 11, 48, 1.0, speedY, graph, 1,
                             rightArmMirror);
    };
    // A mirrored torso draws the right arm last; otherwise the left arm is drawn last.
    if (torsoMirror) {
        leftArm();
        rightArm();
    } else {
        rightArm();
        leftArm();
    }
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
    SetDrawBrightness(255, 255, 255);
}

}  // namespace brennic

// The player: walks the ground line and floor lines, falls, aims two guns
// with the two sticks, fires every frame a stick is held, plays its own
// death, and moves the camera. It publishes its position, floor and the
// camera for every other task.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

class PlayerTask : public Character {
public:
    // Built from a type-0 record (20 x 20) by the stage-start and restart
    // screens; becomes CurrentPlayer and loads its own sheet.
    PlayerTask(const MapObject& record, MapData* map);
    ~PlayerTask() override;
    PlayerTask(const PlayerTask&) = delete;
    PlayerTask& operator=(const PlayerTask&) = delete;

    void Update() override;
    void Draw() override;

    // param: horizontal speed; value: vertical speed; speedX, speedY: the
    // left and right gun angles (radians from straight up, clockwise).
    uint8_t airborne = 0;
    double floorHeight = -1.0;
    int32_t floorLine = -1;
    uint8_t crouch = 0;
    uint8_t tint[3] = {255, 255, 255};
    uint8_t alpha = 255;
    uint8_t fired = 0;  // the left gun fired in this update
    int32_t loopCounter = 0;
    int8_t stepTolerance = 3;  // highest ground step walked up, pixels
    int32_t gunY = 0;          // top of the torso, map pixels
    int32_t torsoCell = 0;
    uint8_t torsoMirror = 0;
    int32_t leftArmCell = 0, rightArmCell = 55;
    uint8_t leftArmMirror = 0, rightArmMirror = 0;
    double leftShotDirection[2] = {0.0, 0.0};
    double rightShotDirection[2] = {0.0, 0.0};
    MapObject leftGunRecord;  // type 2, w 3, h the shot colour
    MapObject rightGunRecord;
    int32_t leftGunColour[3] = {255, 0, 0};
    int32_t leftGunHue = 0;
    int32_t rightGunColour[3] = {255, 0, 0};
    int32_t rightGunHue = 0;

private:
    void Walk();
    void Aim();
    void FireGuns();
    void PlayDeath();
    void MoveCamera();
    void Publish();
};

// One step of a gun's colour cycle: the hue advances by 4 degrees and each
// channel moves by 17 toward the colour of the new hue.
void StepGunColour(int32_t* hue, int32_t colour[3]);

}  // namespace brennic

// A tank clinging to a side wall: slides down, climbs once the player is
// above it, turns its gun toward the player and fires; its arm is a pair of
// dangerous segments. Made from map records and owned by the falling wall.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class FallingObjectTask;
class MapData;
class OnlyCollisionTask;

// `speedY` = vertical speed. States: 0 sliding, 1 climbing, 2 holding at
// the top (negative record parameter), 3 leaving upward and falling away,
// 5 destroyed, 6 wreck. A finished wreck reads life -100.
class WallTankTask : public Character {
public:
    WallTankTask(const MapObject& record, MapData* map);
    ~WallTankTask() override;
    WallTankTask(const WallTankTask&) = delete;
    WallTankTask& operator=(const WallTankTask&) = delete;

    void Update() override;
    void Draw() override;

    static constexpr int32_t kFinishedLife = -100;

    // The gun's pivot at the end of the arm, from the current arm angle.
    void GunPivot(double* out) const;
    // x of the body point the arm turns about.
    double ArmBaseX() const { return side == 1 ? x + 10 : x + 26; }

    int32_t state = 0;
    uint8_t side = 0;  // 0 left wall, 1 right wall
    double climbLimit = 2.0;
    double armAngle = 0.0;  // radians
    double gunAngle = 0.0;  // radians
    double gunPivot[2] = {};
    MapObject bulletRecord;
    std::unique_ptr<OnlyCollisionTask> armBoxes[2];
    std::unique_ptr<FallingObjectTask> debris[2];
    int32_t lastLife = 140;
    uint8_t flash = 0;

private:
    void TurnArmToward(double degrees);
    void Destroyed();
    void AimAndFire();
    void PlaceArmBoxes();
};

}  // namespace brennic

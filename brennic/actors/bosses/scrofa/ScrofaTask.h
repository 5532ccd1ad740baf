// The giant armoured boar. Variant 0 runs in the distance behind the scene,
// rises and settles over the arena, fights with three gun turrets on its
// back and flees to the right when they are gone. Variant 1 charges in from
// the right, fights the same way, then sinks into the water. Only the
// turrets (owned hit boxes) take damage; the area ends with the boar.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;
class OnlyCollisionTask;

// The position is the centre of the 380 x 168 body. `param` = scale,
// `value` = draw angle, `speedX`, `speedY` = velocity; `cellY` 240 once the
// body is wrecked.
// States: 0 running far off, 1 rising, 2 settling, 3 fighting, 4 charging
// in, 5 fleeing, 6 sinking, 7 falling into the water.
class ScrofaTask : public Character {
public:
    static constexpr int kTurretCount = 3;

    ScrofaTask(const MapObject& record, MapData* map);
    ~ScrofaTask() override;
    ScrofaTask(const ScrofaTask&) = delete;
    ScrofaTask& operator=(const ScrofaTask&) = delete;

    void Update() override;
    void Draw() override;

    int32_t state = 0;
    int32_t cruiseY = 0;
    int32_t turretLife[kTurretCount] = {150, 150, 150};
    uint8_t turretBroken[kTurretCount] = {};
    std::unique_ptr<OnlyCollisionTask> turrets[kTurretCount];
    int32_t chargeColor[3] = {231, 99, 165};
    uint8_t charging[kTurretCount] = {};
    MapObject laserRecord;
    uint8_t turretFlash[kTurretCount] = {};  // damage taken this frame, for the tint
    uint8_t splashed = 0;                    // the water landing has run (it must run only once)

private:
    bool FacingLeft() const { return turn != 0; }
    void BuildTurrets(int32_t y0, int32_t xOffset);
    void RunFar();
    void Rise();
    void Fight();
    void Flee();
    void Sink();
    void FallIntoWater();
    void Splash();
    void Burst(int32_t count);
    void UpdateTurrets();
    void BreakTurret(int i);
};

}  // namespace brennic

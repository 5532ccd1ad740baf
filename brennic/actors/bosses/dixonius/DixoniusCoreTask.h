// The Dixonius boss: a core in a shell carried by two jointed legs. The body
// is the line between the legs' hips with the core at its middle; the boss
// moves by turning that line about one hip (cartwheel, roll, climb, swing).
// The core owns the legs, nine shot-proof hit parts and, after the
// break-up, four shell pieces, and runs the whole fight; its defeat ends the
// stage with the stage result.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class DixoniusLegTask;
class FallingObjectTask;
class MapData;

// `turn` = a laser volley is armed (the core is never mirrored); `speedX` =
// speed of the beam target, or a pivot offset or turn rate in some states;
// `speedY` = vertical speed after the break-up; `param`, `value` = the
// saved hip at the collapse.
class DixoniusCoreTask : public Character {
public:
    DixoniusCoreTask(const MapObject& record, MapData* map);
    ~DixoniusCoreTask() override;
    DixoniusCoreTask(const DixoniusCoreTask&) = delete;
    DixoniusCoreTask& operator=(const DixoniusCoreTask&) = delete;

    void Update() override;
    void Draw() override;

    bool HasShellPieces() const;

    uint8_t state = 0;
    int32_t previousLife = 4600;
    int8_t damageFlash = 0;
    std::unique_ptr<DixoniusLegTask> legs[2];
    int8_t activeLeg = 0;      // the pivot leg
    int8_t stepDirection = 0;  // -1, 0, 1
    uint8_t nextState = 0;
    uint8_t fireMode = 0;       // 0 none, 1 fireball spray, 2 fireball fans
    int8_t sideCannon[2] = {};  // 0 shut, 1 opening, 2 firing
    int32_t volleyCounter = 0;
    int32_t volleyCount = 0;
    MapObject fireballRecord;
    MapObject laserRecord;
    int32_t glowColor[3] = {231, 99, 165};
    uint8_t muzzleGlow[3] = {};
    double beamTargetX = 0.0;
    uint8_t beamMode = 0;     // 0 off, 1 aiming, 2 charging, 3 firing
    double shellAngle = 0.0;  // radians
    double coreAngle = 0.0;   // radians; turns only after the break-up
    std::unique_ptr<OnlyCollisionTask> shellParts[4];
    std::unique_ptr<OnlyCollisionTask> shellBalls[2];
    std::unique_ptr<OnlyCollisionTask> beamParts[3];
    std::unique_ptr<FallingObjectTask> shellPieces[4];

private:
    DixoniusLegTask* Pivot() const { return legs[activeLeg & 1].get(); }
    DixoniusLegTask* Other() const { return legs[(activeLeg + 1) & 1].get(); }
    void SetLegModes(uint8_t mode);
    void ChangeState(uint8_t to);
    void TurnOtherHip(double degrees);
    void BeamTargetRule();
    void CreateHitParts();
    void FireballAt(double mx, double my, double degrees);
    void Fire();
    void Glow();
    void PlaceHitParts();

    void Entrance();
    void FirstPhase();
    void FirstDamage();
    void Cartwheel();
    void Roll();
    void SecondPhase();
    void SecondDamage();
    void OpenSideCannon();
    void Climb();
    void Swing();
    void BeamPhase();
    void Collapse();
    void BreakUp();
    void Thrown();
    void End();

    void DrawBeam();
};

}  // namespace brennic

// One of the two jointed legs of the Dixonius boss. From its hip a short
// link leads to a joint, from which two branches of thigh and shin end in
// two feet. The shape follows from one anchor (the joint, or a planted foot
// during a flex step). The core owns the leg, sets its mode, moves its hip
// when the boss turns, and calls its Update and Draw; a leg never joins the
// task table or a draw list.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"

namespace brennic {

class FallingObjectTask;
class MapData;

class DixoniusLegTask : public Character {
public:
    // Leg modes the core sets.
    static constexpr uint8_t kRest = 0;
    static constexpr uint8_t kFlexLower = 1;   // flex step on the lower foot
    static constexpr uint8_t kFlexHigher = 2;  // flex step on the higher foot
    static constexpr uint8_t kCarried = 3;     // the core moves the hip
    static constexpr uint8_t kBreakUp = 4;

    static constexpr int kHitParts = 6;  // four segments and a circle; one spare
    static constexpr int kPieces = 6;    // five used at the break-up

    DixoniusLegTask(MapData* map, int32_t x);
    ~DixoniusLegTask() override;
    DixoniusLegTask(const DixoniusLegTask&) = delete;
    DixoniusLegTask& operator=(const DixoniusLegTask&) = delete;

    void Update() override;
    void Draw() override;

    // Adds the angle (radians) to all four joint angles and rebuilds the
    // shape from the hip; 0 only refreshes it.
    void TurnFromHip(double angle);
    // Makes the hit parts that are missing (all shot-proof).
    void CreateHitParts();

    bool HasPieces() const;

    int8_t side = 0;         // 0 built left of the arena's middle, else 1
    int8_t plantedFoot = 0;  // 0 the joint anchors, 1 or 2 that foot is planted
    double knee1[2] = {}, foot1[2] = {};
    double thighAngle1 = 0.0, shinAngle1 = 0.0;
    double knee2[2] = {}, foot2[2] = {};
    double thighAngle2 = 0.0, shinAngle2 = 0.0;
    std::unique_ptr<OnlyCollisionTask> hitParts[kHitParts];
    double partFrom[2] = {}, partTo[2] = {};
    std::unique_ptr<FallingObjectTask> pieces[kPieces];
    double hip[2] = {};
    double joint[2] = {};
    uint8_t mode = kRest;
    uint8_t pivotLeg = 0;  // the core's active leg, copied in every frame

private:
    void FlexStep();
    void BreakUp();
    void ShapeFromAnchor();
    void KeepInsideArena();
    void PlaceHitParts();
};

}  // namespace brennic

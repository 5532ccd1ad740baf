// The final boss of stage 5: a giant body with a face hanging above the
// elevator shaft, and two giant hands that it owns and drives. The body is
// out of reach until both hands are destroyed; then it opens its face and
// attacks with eye shots, white and big bullets and a flame beam. Its death
// whites out the screen, brings the stage result, plays a dialogue and
// collapses while the elevator escapes; the black-out it starts ends the
// stage.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class GlyphMessageTask;
class MapData;
class SapiensHandTask;

class SapiensTask : public Character {
public:
    SapiensTask(const MapObject& record, MapData* map);
    ~SapiensTask() override;
    SapiensTask(const SapiensTask&) = delete;
    SapiensTask& operator=(const SapiensTask&) = delete;

    void Update() override;
    void Draw() override;

    int8_t state = 0;  // 0..15
    int32_t previousLife = 800;
    uint8_t damage = 0;  // life lost since the previous update
    int32_t brightness = 128;
    int32_t faceX = 80, faceY = 304;  // face cell, 48 x 48
    int32_t faceMode = 0;             // 0 still, 1 opening sweep, 2 sweeping back
    uint8_t vulnerable = 0;
    uint8_t flash = 0;    // grey level of a full-screen flash
    uint8_t eyeFire = 0;  // 2: fans of eye shots
    MapObject eyeRecords[2];
    uint8_t chosenHand = 0;  // index into hands
    int32_t bars = 0;        // dark bands of the dialogue
    double explosionTime = 140.0;
    double explosionInterval = 120.0;
    double escapeSpeed = 0.0;
    int32_t shakeX = 0;                         // the collapse's shake, added to the drawn x
    std::unique_ptr<SapiensHandTask> hands[2];  // left, right
    std::unique_ptr<GlyphMessageTask> messages[10];

private:
    SapiensHandTask* Chosen() const { return hands[chosenHand].get(); }
    SapiensHandTask* Other() const { return hands[1 - chosenHand].get(); }
    bool HandAlive(int i) const;
    bool HandIdle(int i) const;
    bool BothDestroyed() const;
    void Command(SapiensHandTask* hand, uint8_t handState) const;
    void SetState(int8_t s);
    double GroundAt(double gx) const;
    bool FloorDown() const;
    bool PullFloor();
    int8_t RandomSide() const;
    void MouthEffect(int32_t parameter);

    void Wait();
    void Wake();
    void RiseUp();
    void CycleA();
    void Choose();
    void Fingers();
    void CycleB();
    void LastHand();
    void Open();
    void AttackA();
    void AttackB();
    void Death();
    void Aftermath();
    void Dialogue();
    void Collapse();
    void EscapeBursts();
    void EyeFire();
    void AnimateFace();
    void OpenMessage(int slot, int32_t mx, int32_t offsetY);
};

}  // namespace brennic

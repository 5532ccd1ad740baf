// The first form of the Vespa boss: a machine carried by a rotor. It rises
// into the arena, grows to full size, cruises along the top dropping fire
// rings and dashes back to the right; once it is worn down it climbs out of
// the view exploding, hands its remaining life to the second form and drops
// its rotor.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// `value` = drawing scale; `speedX`, `speedY` = velocity. The fight stands
// at camera (0, 0), so it draws its map position as the screen position.
class Vespa1Task : public Character {
public:
    Vespa1Task(const MapObject& record, MapData* map);
    ~Vespa1Task() override;
    Vespa1Task(const Vespa1Task&) = delete;
    Vespa1Task& operator=(const Vespa1Task&) = delete;

    void Update() override;
    void Draw() override;

    uint8_t state = 0;  // 0 rise, 1 approach, 2 descend, 3 cruise, 4 dash, 5 retreat
    int32_t previousLife = 2500;
    double resumeSpeedY = 0.0;  // vertical speed saved when a dash starts
    int8_t damageFlash = 0;     // previous life minus life
    MapObject fireRecord;
    std::unique_ptr<OnlyCollisionTask> hitParts[3];  // two legs (contact only) and the top
    MapObject secondFormRecord;

private:
    void Rise();
    void Approach();
    void Descend();
    void Cruise();
    void Dash();
    void Retreat();
    void BuildHitParts();
    void PlaceHitParts();
};

}  // namespace brennic

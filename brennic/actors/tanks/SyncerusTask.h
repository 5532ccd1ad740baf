// A tracked laser tank that drives in from the right, keeps a low laser
// beam on and fires laser bolts from two charging ports; once destroyed it
// sends in a replacement that waits off-screen first.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;
class OnlyCollisionTask;

// States: -1 a replacement waiting, 0 driving in, 2 firing, 5 destroyed.
class SyncerusTask : public Character {
public:
    SyncerusTask(const MapObject& record, MapData* map);
    ~SyncerusTask() override;
    SyncerusTask(const SyncerusTask&) = delete;
    SyncerusTask& operator=(const SyncerusTask&) = delete;

    void Update() override;
    void Draw() override;

    int32_t state = 0;  // the record parameter: 0, or -1 for a replacement
    double speed = 0.0;
    int32_t wheelY = 0;  // wheel cell row
    uint8_t laser = 0;   // 0 off, 1 charging, 2 on
    uint8_t upperCharge = 0;
    uint8_t lowerCharge = 0;
    uint8_t chargeColor[3] = {231, 99, 165};
    MapObject boltRecord;
    std::unique_ptr<OnlyCollisionTask> beam;
    int32_t points = 0;
    int32_t lastLife = 90;
    uint8_t flash = 0;

private:
    void Fire();
    void Explode();
    bool InViewHeight(double top) const;
};

}  // namespace brennic

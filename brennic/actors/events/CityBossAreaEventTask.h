// The scorpion boss's arena at the end of the city: waits for the player at
// the right end down on the street, locks the scroll, brings the boss and
// its tune, then scrolls the view right by itself over an endless street
// (looping the camera back by 2016 pixels at the area's right end). While
// the player is down on the street it rebuilds the ground line so its dips
// follow the camera. It owns and updates the boss body.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class HeterometrusBodyTask;
class MapData;

class CityBossAreaEventTask : public Character {
public:
    CityBossAreaEventTask(const MapObject& record, MapData* map);
    ~CityBossAreaEventTask() override;
    CityBossAreaEventTask(const CityBossAreaEventTask&) = delete;
    CityBossAreaEventTask& operator=(const CityBossAreaEventTask&) = delete;

    // The ground line in red (a debug view; the event joins no draw list).
    void Draw() override;
    void Update() override;

    // 0 waiting for the player, 1 fight with the auto-scroll, 2 scroll
    // stopped once the boss's first form is down.
    int32_t state = 0;
    int32_t groundBase = 0;  // left reference of the street dips
    std::unique_ptr<HeterometrusBodyTask> body;

private:
    void Fight();
    void RebuildGround();
    void RewriteStreetTiles();
};

}  // namespace brennic

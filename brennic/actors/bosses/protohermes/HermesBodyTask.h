// One segment of the serpent boss's body. The head owns the first segment,
// each segment owns the next; the head drives the whole chain through the
// operations below, each called on the first segment and passed down.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

constexpr double kHermesPi = 3.14159265358979323846;

// The sprite cell that shows an angle: the head and the body draw eight
// directions from four cells (up, up-right, right, down-right) and their
// mirror images, turned by the rest of the angle.
struct HermesSector {
    int step = 0;          // 0, 1, 2, 3: cells for 0, 45, 90, 135 degrees
    uint8_t mirrored = 0;  // the cell mirrored for negative angles
    double centre = 0.0;   // the angle the cell shows, radians
};
// Sectors of 45 degrees centred on 0, +-45, +-90, +-135; beyond +-157.5 the
// upright cell unmirrored with centre 0 (turned by the whole angle).
HermesSector SectorOf(double angle);

// `value`, `speedX` = velocity (x, screen y); `speedY` = angle (radians
// from straight up, clockwise). The y on screen is `screenY`; every move
// sets y = screenY + CameraY.
class HermesBodyTask : public Character {
public:
    static constexpr int kLastIndex = 16;  // the tail

    // (x, screenY) = the centre; index 1 is the segment next to the head.
    HermesBodyTask(MapData* map, int32_t x, int32_t screenY, int index);
    ~HermesBodyTask() override;
    HermesBodyTask(const HermesBodyTask&) = delete;
    HermesBodyTask& operator=(const HermesBodyTask&) = delete;

    void Update() override;
    void Draw() override;

    // Body modes: 0 follow the given velocity six frames late, 1 hang 22 px
    // behind the given point (a rope), 2 move by the given velocity, 3 fall.
    void Move(int mode, double px, double py, double vx, double vy);
    // Every segment walked takes the kind; the one with that index starts
    // firing when idle, and the walk stops there.
    void StartFire(int segmentIndex, uint8_t kind);
    void Align();
    void SpreadBrightness();
    void SetAngle(double angle, int segmentIndex);
    void Shatter();

    double screenY = 0.0;
    std::unique_ptr<HermesBodyTask> next;
    MapObject fireRecord;
    int32_t fireCounter = 0;
    uint8_t fireKind = 0;  // 0 fireballs, 1 missile
    uint8_t index = 1;
    int32_t brightness = 0;
    int32_t spacing = 22;
    double drawAngle = 0.0;
    double delayX[6] = {};
    double delayY[6] = {};

private:
    void Splash();
    void Fire();
    void SetY();
};

}  // namespace brennic

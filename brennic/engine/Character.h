// The task model: everything the main loop draws derives from IDraw, every
// game object from Character.
#pragma once

#include <cstdint>

#include "common/Geometry.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// Anything that can stand in a draw list.
class IDraw {
public:
    virtual ~IDraw() = default;
    virtual void Draw() = 0;
};

// Base of every game object ("task"). The main loop drives tasks only through
// the virtual destructor, Draw and Update.
class Character : public IDraw {
public:
    // Fills the fields from a map object record and touches nothing else; the
    // map and the graphic are left for the subclass to set.
    explicit Character(const MapObject& record);

    // Draws the current cell of `graph` at the task's screen position.
    void Draw() override;
    // Does nothing; most tasks replace it.
    virtual void Update();

    MapData* map = nullptr;
    int32_t frame = 0;
    int32_t drawLayer = 0;       // DrawList the task joins, 0..29
    int8_t hitShape = kHitRect;  // kHitSegment, kHitRect, kHitCircle; 0 never hits
    int32_t cellX = 0, cellY = 0;
    int32_t hitX = 0, hitY = 0;
    int32_t hitWidth = 0;   // rectangle width, circle radius, segment x
    int32_t hitHeight = 0;  // rectangle height, segment y
    uint8_t turn = 0;       // draw mirrored left-right
    int32_t graph = 0;
    double param = 0.0;
    double value = 0.0;
    double speedX = 0.0, speedY = 0.0;
    int32_t type = 0;
    uint8_t shotProof = 0;    // the player's shots are not tested against it
    uint8_t dead = 0;         // removed at the next removal pass
    double x = 0.0, y = 0.0;  // top-left of the sprite in map pixels
    int32_t width = 0, height = 0;
    int32_t life = 1;
};

// An extra hit box that a multi-part boss places, updates and reads every
// frame. Its life is refilled to 2 at each update, so it reports at most two
// hits per frame through `damage`.
class OnlyCollisionTask : public Character {
public:
    explicit OnlyCollisionTask(const MapObject& record);
    void Update() override;

    uint8_t damage = 0;  // hits taken since the previous Update
};

}  // namespace brennic

/*
 * Coordinates the four HeavyTracerTask objects it owns. It spawns them in two pairs, then cycles
 * planning, turning and moving so they act in step. Each frame it updates every tracer after
 * taking its own step, so any mode it sets takes effect on that same frame. It is never drawn or
 * hit. It only reports the end through state 5, and then state 6 fifty frames after the last
 * tracer dies.
 */
#include "actors/cannons/ControlHeavyTracerTask.h"

#include "actors/ActorHelpers.h"
#include "actors/cannons/HeavyTracerTask.h"
#include "engine/GameState.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

ControlHeavyTracerTask::ControlHeavyTracerTask(int32_t parameter, MapData* map_, int32_t x_,
                                               int32_t y_)
    : Character(Record(kTypeControlHeavyTracer, parameter, x_, y_, 0, 0)) {
    map = map_;
    life = 1;
}

ControlHeavyTracerTask::~ControlHeavyTracerTask() = default;

int32_t ControlHeavyTracerTask::AliveCount() const {
    int32_t n = 0;
    for (const auto& t : tracers) {
        if (t != nullptr && t->Alive()) ++n;
    }
    return n;
}

void ControlHeavyTracerTask::Update() {
    const int32_t top = CameraY - 24;
    switch (state) {
        case 0:
            if (frame == 0) {
                // The second pair follows 40 frames later. All four start in mode 5 and enter on
                // their own.
                tracers[1].reset(new HeavyTracerTask(map, 1, 856, top));
                tracers[2].reset(new HeavyTracerTask(map, 2, 1000, top));
            } else if (frame == 40) {
                tracers[0].reset(new HeavyTracerTask(map, 0, 856, top));
                tracers[3].reset(new HeavyTracerTask(map, 3, 1000, top));
                state = 4;
                frame = 0;
            }
            break;
        case 1: {
            // Type 3 alternates with a random 1 or 2; the first pick, made from 0, is 3.
            turnType = turnType < 3 ? 3 : static_cast<uint8_t>(GetRandom(1) + 1);
            const int32_t n = AliveCount();
            turnFrames = n == 1 ? 5 : 10;
            // Fewer tracers move faster: four move at 2.0, three at 2.4, two at 3.0, and a lone
            // tracer at 3.6 with half the turning frames.
            speed = n == 1 ? 3.6 : (n == 2 ? 3.0 : (n == 3 ? 2.4 : 2.0));
            for (const auto& t : tracers) {
                if (t == nullptr || !t->Alive()) continue;
                t->Plan(turnType, speed, turnFrames);
                t->mode = 2;
                t->frame = 0;
            }
            state = 3;
            frame = 0;
            break;
        }
        case 3:
            if (frame >= turnFrames + 2) {
                for (const auto& t : tracers) {
                    if (t == nullptr || !t->Alive()) continue;
                    t->mode = 3;
                    t->frame = 0;
                }
                state = 4;
                frame = 0;
            }
            break;
        case 4: {
            // idle is last frame's count and includes dead tracers. At speed 2.0 the wait lasts at
            // least 36 frames.
            if (idle == 4 && frame >= 72 / speed) {
                state = 1;
                frame = 0;
            }
            int32_t n = 0;
            for (const auto& t : tracers) {
                if (t != nullptr && t->IdleOrDead()) ++n;
            }
            idle = static_cast<uint8_t>(n);
            break;
        }
        case 5:
            if (frame >= 50) state = 6;
            break;
        default: break;
    }
    alive = static_cast<uint8_t>(AliveCount());
    // Checked every frame outside states 0, 5 and 6, so losing the last tracer cuts any phase
    // short.
    if (state != 0 && state < 5 && alive == 0) {
        state = 5;
        frame = 0;
    }
    for (const auto& t : tracers) {
        if (t != nullptr) t->Update();
    }
    frame += 1;
}

}  // namespace brennic

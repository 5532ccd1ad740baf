/*
 * Keeps one global generator state that every draw advances, so the whole sequence depends on the
 * seed and on the order of all calls; RandomUnit, RandomBelow and the rest of the game's draws
 * build on RandomDraw.
 */
#include "objects/Chance.h"

#include <cmath>

namespace morvane {

namespace {
uint32_t seed = 1;
}

void SeedRandom(uint32_t s) { seed = s; }

uint32_t RandomDraw() {
    // Unsigned arithmetic wraps modulo 2^32, which serves as the generator's modulus.
    seed = seed * 1103515245u + 12345u;
    return (seed / 65536u) % 32768u;
}

double RandomUnit() {
    uint32_t r1 = RandomDraw();
    uint32_t r2 = RandomDraw();
    return static_cast<double>((r1 * r2) % 100000u) / 100000.0;
}

uint16_t RandomBelow(uint16_t n) {
    if (n == 0) n = 1;
    return static_cast<uint16_t>(static_cast<uint32_t>(RandomUnit() * 65535.0) % n);
}

void AimAt(int16_t x1, int16_t y1, int16_t x2, int16_t y2, double speed, int32_t out[8]) {
    if (x1 == x2 && y1 == y2) return;
    const int16_t dx = static_cast<int16_t>(x2 - x1);
    const int16_t dy = static_cast<int16_t>(y2 - y1);
    // d is above zero here because equal points returned early; from (0, 0) to (3, 4) at speed 5,
    // d is 5 and the per-frame velocity is 3 across and 4 down.
    const double d = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    const double v[2] = {dx / d * speed, dy / d * speed};
    for (int axis = 0; axis < 2; ++axis) {
        int32_t* o = out + 4 * axis;
        o[0] = static_cast<int32_t>(v[axis]);
        for (int k = 1; k < 4; ++k) o[k] = static_cast<int32_t>((k + 1) * v[axis] - o[k - 1]);
    }
}

}  // namespace morvane

// GetRandom: a PCG32 generator with a fixed mapping to 0..max, so that a
// seed gives the same numbers with every compiler and standard library.
#include "platform.h"

namespace kit::platform {
namespace {

uint64_t gState = 0;
constexpr uint64_t kInc = 1442695040888963407ULL;

uint32_t Next() {
    uint64_t old = gState;
    gState = old * 6364136223846793005ULL + kInc;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

}  // namespace

void SeedRandom(uint32_t seed) {
    gState = 0;
    Next();
    gState += seed;
    Next();
}

}  // namespace kit::platform

int GetRandom(int max) {
    if (max <= 0) return 0;
    // Multiply-shift maps 32 random bits onto 0..max; the bias is below
    // max / 2^32, far under anything a game can notice.
    uint64_t range = static_cast<uint64_t>(max) + 1;
    return static_cast<int>((kit::platform::Next() * range) >> 32);
}

int SRand(int seed) {
    kit::platform::SeedRandom(static_cast<uint32_t>(seed));
    return 0;
}

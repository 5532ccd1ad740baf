// Fetching the source pixels of a rotated or scaled draw: one row of target
// pixels walks through the cell in fixed steps, and each pixel takes the
// cell pixel its centre falls in.
#pragma once

#include <cstdint>

namespace kit::render {

// Pixel i of the walk reads px[base + (v_i >> shift) * stride + dir * (u_i >> shift)]
// with u_i = u + i*du and v_i = v + i*dv. Callers guarantee that every u_i
// and v_i read is >= 0 and every index lies inside the image.
struct CellWalk {
    const uint32_t* px = nullptr;
    long long base = 0, stride = 0;
    long long u = 0, v = 0, du = 0, dv = 0;
    int dir = 1;    // 1, or -1 for a mirrored cell
    int shift = 0;  // fixed-point bits of u and v
};

using GatherFn = void (*)(uint32_t* out, int n, const CellWalk& walk);

// The gather for the kernel set in use (see span.h), for walks whose u and
// v stay below uEnd and vEnd.
GatherFn PickGather(long long uEnd, long long vEnd);

// The one-pixel-at-a-time gather, and the AVX2 one (nullptr where the
// compiler cannot build it; only for u and v below 2^32).
void GatherScalar(uint32_t* out, int n, const CellWalk& walk);
GatherFn Avx2Gather();

}  // namespace kit::render

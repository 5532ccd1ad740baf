// Per-pixel blend arithmetic. Pixels are 0xAARRGGBB; everything written to
// a draw target is opaque (alpha 0xFF).
//
// Rounding: every product of two 0..255 quantities divided by 255 rounds to
// nearest (255 is odd, so there are no ties), except the last step of the
// multiply, which truncates. The alpha blend is
//   dst' = round((src*a + dst*(255-a)) / 255)
// computed exactly; the other modes round src*a/255 first, then add,
// subtract (saturating at 255 / 0) or multiply.
#pragma once

#include <cstdint>

namespace kit::render {

constexpr uint32_t kLanes = 0x00FF00FFu;  // two 8-bit lanes, 16 bits apart

// round(x / 255) for 0 <= x <= 255*255.
inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// floor(x / 255) for 0 <= x <= 255*255.
inline uint32_t Div255Floor(uint32_t x) { return ((x + 1) * 257) >> 16; }

// The same for two lanes at once (each lane 0..255*255).
inline uint32_t Div255Lanes(uint32_t t) {
    t += 0x00800080u;
    return ((t + ((t >> 8) & kLanes)) >> 8) & kLanes;
}

inline uint32_t BlendAlpha(uint32_t d, uint32_t s, uint32_t a) {
    const uint32_t na = 255 - a;
    const uint32_t rb = Div255Lanes((s & kLanes) * a + (d & kLanes) * na);
    const uint32_t g = Div255Lanes(((s >> 8) & 0xFFu) * a + ((d >> 8) & 0xFFu) * na);
    return 0xFF000000u | rb | (g << 8);
}

// src scaled by a/255, all three channels, as lanes rb and g.
inline void ScaleLanes(uint32_t s, uint32_t a, uint32_t& rb, uint32_t& g) {
    rb = Div255Lanes((s & kLanes) * a);
    g = Div255Lanes(((s >> 8) & 0xFFu) * a);
}

inline uint32_t AddScaled(uint32_t d, uint32_t srb, uint32_t sg) {
    uint32_t rb = (d & kLanes) + srb;
    uint32_t g = ((d >> 8) & 0xFFu) + sg;
    const uint32_t ov = rb & 0x01000100u;
    rb = (rb | (ov - (ov >> 8))) & kLanes;
    if (g > 255) g = 255;
    return 0xFF000000u | rb | (g << 8);
}

inline uint32_t SubScaled(uint32_t d, uint32_t srb, uint32_t sg) {
    uint32_t rb = ((d & kLanes) | 0x01000100u) - srb;
    const uint32_t keep = rb & 0x01000100u;
    rb &= keep - (keep >> 8);
    const uint32_t dg = (d >> 8) & 0xFFu;
    const uint32_t g = dg > sg ? dg - sg : 0;
    return 0xFF000000u | rb | (g << 8);
}

inline uint32_t BlendAdd(uint32_t d, uint32_t s, uint32_t a) {
    uint32_t rb, g;
    ScaleLanes(s, a, rb, g);
    return AddScaled(d, rb, g);
}

inline uint32_t BlendSub(uint32_t d, uint32_t s, uint32_t a) {
    uint32_t rb, g;
    ScaleLanes(s, a, rb, g);
    return SubScaled(d, rb, g);
}

// dst * (src*a + 255*(255-a)) / 255 per channel; the factor is
// 255 - round((255-src)*a/255), and the product with dst is truncated, as
// the integer formula dst*f/255 does. Truncation matters when the same box
// is multiplied again and again: with any factor below 255 every channel
// keeps darkening down to 0, where rounding would stop it at the value v
// with v*(255-f) < 127.5 (18 for a factor of 248).
inline uint32_t BlendMul(uint32_t d, uint32_t s, uint32_t a) {
    const uint32_t fr = 255 - Div255((255 - ((s >> 16) & 0xFFu)) * a);
    const uint32_t fg = 255 - Div255((255 - ((s >> 8) & 0xFFu)) * a);
    const uint32_t fb = 255 - Div255((255 - (s & 0xFFu)) * a);
    const uint32_t r = Div255Floor(((d >> 16) & 0xFFu) * fr);
    const uint32_t g = Div255Floor(((d >> 8) & 0xFFu) * fg);
    const uint32_t b = Div255Floor((d & 0xFFu) * fb);
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// Source colour multiplied by brightness/255 per channel.
inline uint32_t Tint(uint32_t s, uint32_t br, uint32_t bg, uint32_t bb) {
    const uint32_t r = Div255(((s >> 16) & 0xFFu) * br);
    const uint32_t g = Div255(((s >> 8) & 0xFFu) * bg);
    const uint32_t b = Div255((s & 0xFFu) * bb);
    return (s & 0xFF000000u) | (r << 16) | (g << 8) | b;
}

}  // namespace kit::render

// The two-byte codes Brennic's texts use for its glyph sheet: the
// full-width forms of printable ASCII. Header-only and kept here, below
// the games, so Brennic's sample-data generator draws its glyph sheet from
// the same table.
#pragma once

#include <cstdint>

inline namespace common {

// Two-byte code of an ASCII character (0x20..0x7E), 0 for any other byte.
constexpr uint16_t GlyphCodeOf(char c) {
    if (c == ' ') return 0x8140;
    if (c >= '0' && c <= '9') return static_cast<uint16_t>(0x824F + (c - '0'));
    if (c >= 'A' && c <= 'Z') return static_cast<uint16_t>(0x8260 + (c - 'A'));
    if (c >= 'a' && c <= 'z') return static_cast<uint16_t>(0x8281 + (c - 'a'));
    switch (c) {
        case '!': return 0x8149;
        case '"': return 0x8168;
        case '#': return 0x8194;
        case '$': return 0x8190;
        case '%': return 0x8193;
        case '&': return 0x8195;
        case '\'': return 0x8166;
        case '(': return 0x8169;
        case ')': return 0x816A;
        case '*': return 0x8196;
        case '+': return 0x817B;
        case ',': return 0x8143;
        case '-': return 0x817C;
        case '.': return 0x8144;
        case '/': return 0x815E;
        case ':': return 0x8146;
        case ';': return 0x8147;
        case '<': return 0x8183;
        case '=': return 0x8181;
        case '>': return 0x8184;
        case '?': return 0x8148;
        case '@': return 0x8197;
        case '[': return 0x816D;
        case '\\': return 0x815F;
        case ']': return 0x816E;
        case '^': return 0x814F;
        case '_': return 0x8151;
        case '`': return 0x814D;
        case '{': return 0x816F;
        case '|': return 0x8162;
        case '}': return 0x8170;
        case '~': return 0x8160;
        default: return 0;
    }
}

}  // namespace common

// Text from outside a program (a file or folder name, the environment, the
// command line, a data file's bytes) made safe to print, by one rule for
// every program here, so a name reads the same from each: printable ASCII
// as it is, except `\` and `"`; those two and every other byte as \xHH
// (lowercase hex). No byte of such text reaches a terminal as a control,
// and a name shown in quotes is never cut short by a quote of its own.
#pragma once

#include <cstddef>
#include <string>

inline namespace common {

// Whether byte `c` is printed as it is (else as \xHH, four characters).
constexpr bool PrintedAsIs(unsigned char c) {
    return c >= 0x20 && c <= 0x7e && c != '\\' && c != '"';
}

// Appends byte `c` to `out` as the rule prints it.
inline void AppendPrintable(std::string* out, unsigned char c) {
    if (PrintedAsIs(c)) {
        *out += static_cast<char>(c);
        return;
    }
    static const char kHex[] = "0123456789abcdef";
    *out += '\\';
    *out += 'x';
    *out += kHex[c >> 4];
    *out += kHex[c & 15];
}

// `size` bytes from `bytes` as the rule prints them.
inline std::string PrintableText(const void* bytes, size_t size) {
    std::string out;
    const unsigned char* in = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; in && i < size; ++i) AppendPrintable(&out, in[i]);
    return out;
}

inline std::string PrintableText(const std::string& text) {
    return PrintableText(text.data(), text.size());
}

}  // namespace common

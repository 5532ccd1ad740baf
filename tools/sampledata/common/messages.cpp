#include "messages.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>

#include "common/PrintableText.h"

namespace sampledata {

namespace {
constexpr size_t kMaxShown = 60;
}  // namespace

std::string Escaped(const std::string& text) { return PrintableText(text); }

std::string Shown(const std::string& text) {
    // Escaped bit by bit, so a long entry costs no more than its shown part.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (out.size() >= kMaxShown) return out + "...";
        AppendPrintable(&out, static_cast<unsigned char>(text[i]));
    }
    return out;
}

void Say(const char* fmt, ...) {
    static const std::string program = Escaped(program_invocation_short_name);
    std::string line = program + ": ";
    va_list args;
    va_start(args, fmt);
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n > 0) {
        std::string what(static_cast<size_t>(n) + 1, '\0');
        std::vsnprintf(&what[0], what.size(), fmt, args);
        what.resize(static_cast<size_t>(n));
        line += what;
    }
    va_end(args);
    line += '\n';
    // One write, so lines of runs at once never interleave.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace sampledata

// Whole-program runs of a game's headless program on its generated sample
// data, and the helpers that read the run's log ("FRAME OPERATION ARGS"
// lines).
#pragma once

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace test_common {

// Built with AddressSanitizer: whole playthroughs are too slow to replay.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitizedBuild = true;
#else
constexpr bool kSanitizedBuild = false;
#endif
#else
constexpr bool kSanitizedBuild = false;
#endif

// Exit code of a shell command; -1 when it did not exit normally.
inline int Shell(const std::string& cmd) {
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Writes a game's sample data into `dir` with its generator; true on success.
inline bool MakeSampleData(const std::string& generator, const std::string& dir) {
    return Shell("'" + generator + "' '" + dir + "' > /dev/null") == 0;
}

// Runs `program` with `dataDir` as its working directory and the runner
// options given (quoted by the caller); its exit code.
inline int RunHeadless(const std::string& program, const std::string& dataDir,
                       const std::string& options) {
    return Shell("cd '" + dataDir + "' && '" + program + "' " + options + " > /dev/null 2>&1");
}

// The last frame an input script names (0 for none).
inline long long LastScriptFrame(const std::string& script) {
    long long last = 0;
    size_t at = 0;
    while (at < script.size()) {
        const size_t end = script.find('\n', at);
        const std::string line = script.substr(at, end == std::string::npos ? end : end - at);
        if (!line.empty() && line[0] >= '0' && line[0] <= '9')
            last = std::max(last, std::stoll(line));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return last;
}

// Kit frame of the n-th (from 0) log line holding `text` at or after
// offset `from`; -1 when absent.
inline long long FrameOf(const std::string& log, const std::string& text, size_t from = 0,
                         int n = 0) {
    size_t at = from;
    for (int i = 0; i <= n; ++i, ++at) {
        at = log.find(text, at);
        if (at == std::string::npos) return -1;
    }
    --at;
    const size_t start = log.rfind('\n', at);
    const size_t begin = start == std::string::npos ? 0 : start + 1;
    return std::stoll(log.substr(begin, at - begin));
}

// Kit frame of the first log line holding `text`; -1 when absent.
inline long long FirstFrameOf(const std::string& log, const std::string& text) {
    return FrameOf(log, text);
}

// How often `text` occurs in `log`.
inline int Count(const std::string& log, const std::string& text) {
    int n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
}

}  // namespace test_common

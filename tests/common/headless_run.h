// Whole-program runs of a game's headless program on its generated sample
// data, and the helpers that read the run's log ("FRAME OPERATION ARGS"
// lines).
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace test_common {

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

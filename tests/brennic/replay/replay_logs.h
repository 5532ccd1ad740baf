// The recorded Brennic playthroughs (tests/playthroughs/) and the logs of
// their replays, written by the *_playthrough_replay2 tests (brennic-headless
// with --log-tasks --log-text; see tests/brennic/CMakeLists.txt), which the
// tests here need as fixtures. Each replay runs on past its recording's
// close, with the window left open.
#pragma once

#include <string>

#include "headless_run.h"
#include "test_files.h"

namespace brennic_replay {

// The text of a recording ("brennic" for tests/playthroughs/brennic.txt).
inline std::string Recording(const std::string& name) {
    return test_common::ReadText(std::string(PLAYTHROUGHS_DIR) + "/" + name + ".txt");
}

// The whole log of the recording's replay.
inline std::string ReplayLog(const std::string& name) {
    return test_common::ReadText(std::string(BRENNIC_REPLAYS_DIR) + "/replay-" + name +
                                 "/run2.log");
}

// The lines of `log` up to and including frame `last`: what a replay that
// ends with the recording's close logs.
inline std::string UpTo(const std::string& log, long long last) {
    for (size_t at = 0; at < log.size();) {
        if (std::stoll(log.substr(at, log.find(' ', at) - at)) > last) return log.substr(0, at);
        const size_t next = log.find('\n', at);
        if (next == std::string::npos) break;
        at = next + 1;
    }
    return log;
}

}  // namespace brennic_replay

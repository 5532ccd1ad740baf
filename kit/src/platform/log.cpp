// The call log: one "FRAME OP ARGS" line per observable kit call. Headless
// runs compare logs between runs, so lines carry no wall-clock data.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform.h"

namespace kit {
namespace {
std::mutex gLogMutex;
FILE* gLog = nullptr;
}  // namespace

namespace platform {

void OpenLog(const std::string& path) {
    std::lock_guard<std::mutex> lock(gLogMutex);
    if (gLog) {
        std::fclose(gLog);
        gLog = nullptr;
    }
    if (path.empty()) return;
    gLog = std::fopen(path.c_str(), "w");
    if (!gLog) std::fprintf(stderr, "kit: cannot write the log %s\n", Escaped(path).c_str());
}

void FlushLog() {
    std::lock_guard<std::mutex> lock(gLogMutex);
    if (gLog) std::fflush(gLog);
}

}  // namespace platform

bool LogEnabled() {
    std::lock_guard<std::mutex> lock(gLogMutex);
    return gLog != nullptr;
}

void LogCall(const char* op, const char* fmt, ...) {
    platform::ClockActivity();
    std::lock_guard<std::mutex> lock(gLogMutex);
    if (!gLog) return;
    std::fprintf(gLog, "%lld %s", KitCurrentFrame(), op ? op : "?");
    if (fmt && *fmt) {
        std::fputc(' ', gLog);
        va_list args;
        va_start(args, fmt);
        std::vfprintf(gLog, fmt, args);
        va_end(args);
    }
    std::fputc('\n', gLog);
}

void LogTextCover(long long x0, long long y0, long long x1, long long y1, const std::string& what) {
    std::lock_guard<std::mutex> lock(gLogMutex);
    if (!gLog) return;
    std::fprintf(gLog, "%lld Cover %lld %lld %lld %lld %s\n", KitCurrentFrame(), x0, y0, x1, y1,
                 what.c_str());
}

}  // namespace kit

void KitLogCreated(const char* op, int id) {
    // No ClockActivity here: logging creations must not change how a run
    // paces itself, so a run with and without --log-tasks is the same run.
    if (!KitOptions().logTasks) return;
    std::lock_guard<std::mutex> lock(kit::gLogMutex);
    if (!kit::gLog) return;
    std::fprintf(kit::gLog, "%lld %s %d\n", KitCurrentFrame(), op ? op : "?", id);
}

bool KitTextLogging() {
    if (!KitOptions().logText) return false;
    std::lock_guard<std::mutex> lock(kit::gLogMutex);
    return kit::gLog != nullptr;
}

void KitTextBegin() {
    if (KitTextLogging()) kit::RenderTextOpen();
}

void KitTextEnd(const char* text) {
    long long x0, y0, x1, y1;
    if (!kit::RenderTextClose(&x0, &y0, &x1, &y1) || !KitTextLogging()) return;
    const int size = text ? static_cast<int>(std::strlen(text)) : 0;
    std::vector<char> shown(4 * static_cast<size_t>(size) + 1);
    KitEscapeBytes(text, size, shown.data(), static_cast<int>(shown.size()));  // one line
    std::lock_guard<std::mutex> lock(kit::gLogMutex);
    if (!kit::gLog) return;
    std::fprintf(kit::gLog, "%lld Text %lld %lld %lld %lld %s\n", KitCurrentFrame(), x0, y0, x1, y1,
                 shown.data());
}

void KitLogNote(const char* op, const char* text) {
    if (!KitOptions().logTasks) return;  // as KitLogCreated: no ClockActivity
    std::lock_guard<std::mutex> lock(kit::gLogMutex);
    if (!kit::gLog) return;
    std::fprintf(kit::gLog, "%lld %s %s\n", KitCurrentFrame(), op ? op : "?", text ? text : "");
}

// Time: a real monotonic clock in window runs, a virtual one in headless
// runs. The virtual clock moves only when read or waited on, so a headless
// run gives the same times on every machine.
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

#include "platform.h"

namespace kit::platform {
namespace {

constexpr long long kVirtualStart = 1000000;  // real clocks are never 0 either
constexpr long long kMaxPollStep = 256;
// Window runs: how long a back-to-back read sleeps. Short enough that a
// wait ends well within a millisecond of its deadline, long enough that
// waiting costs next to no processor time.
constexpr long long kWaitStepMicros = 250;

long long gVirtualNow = kVirtualStart;
// Atomic: the call log resets it, and a log line may come from any thread.
std::atomic<long long> gPollStep{1};
// Window runs: clock reads since the last other kit call.
std::atomic<long long> gReadsInARow{0};
double gNextFlip = 0;  // next 1/60 s deadline, microseconds

const std::chrono::steady_clock::time_point gEpoch = std::chrono::steady_clock::now();

long long RealNow() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now() - gEpoch).count() + kVirtualStart;
}

}  // namespace

void ResetClock() {
    gVirtualNow = kVirtualStart;
    gPollStep = 1;
    gReadsInARow = 0;
    gNextFlip = 0;
}

uint64_t ClockWallSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
           static_cast<uint64_t>(RealNow());
}

void ClockActivity() {
    gPollStep.store(1, std::memory_order_relaxed);
    gReadsInARow.store(0, std::memory_order_relaxed);
}

long long ClockPeek() { return Run().opt.headless ? gVirtualNow : RealNow(); }

long long ClockNow() {
    if (!Run().opt.headless) {
        // Reads with no other kit call between them are a frame wait
        // polling the clock: sleep a short step instead of spinning, so that
        // waiting leaves the processor idle. Only every second read sleeps:
        // a wait loop ends on a read that slept past its deadline and then
        // reads once more to take the time, and that read must not add a
        // step to the frame.
        long long n = gReadsInARow.fetch_add(1, std::memory_order_relaxed);
        if (n % 2 == 1) std::this_thread::sleep_for(std::chrono::microseconds(kWaitStepMicros));
        return RealNow();
    }
    // Back-to-back polls (a busy-wait) take growing steps so that the wait
    // ends after a few dozen polls; any other kit call resets the step, so
    // time measured around real work stays small.
    long long step = gPollStep.load(std::memory_order_relaxed);
    gVirtualNow += step;
    if (step < kMaxPollStep) gPollStep.store(step * 2, std::memory_order_relaxed);
    CheckOverrun();
    return gVirtualNow;
}

void ClockAdvance(long long us) {
    if (us <= 0) return;
    if (Run().opt.headless) {
        gVirtualNow += us;
        gPollStep = 1;
        CheckOverrun();
    } else {
        std::this_thread::sleep_for(std::chrono::microseconds(us));
    }
}

void WaitNextFlipDeadline() {
    constexpr double kPeriod = 1000000.0 / 60.0;
    long long now = ClockPeek();
    // Deadlines advance by the exact period, so pacing does not drift; a
    // run that fell more than a period behind starts afresh from now.
    if (gNextFlip == 0 || now > gNextFlip + kPeriod) gNextFlip = static_cast<double>(now);
    gNextFlip += kPeriod;
    long long target = static_cast<long long>(gNextFlip);
    if (target > now) ClockAdvance(target - now);
}

}  // namespace kit::platform

long long GetNowHiPerformanceCount() { return kit::platform::ClockNow(); }

int GetNowCount() {
    return static_cast<int>((kit::platform::ClockNow() / 1000) & 0x7fffffff);
}

int WaitTimer(int milliseconds) {
    kit::platform::ClockAdvance(static_cast<long long>(milliseconds) * 1000);
    return 0;
}

int GetLocalDateTime(KitDateTime* out) {
    if (!out) return -1;
    const KitRunOptions& opt = KitOptions();
    if (opt.dateSet || opt.headless) {
        *out = opt.date;
        return 0;
    }
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return -1;
    *out = KitDateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    return 0;
}

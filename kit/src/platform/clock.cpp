// Time: a real monotonic clock in window runs, a virtual one in headless
// runs. The virtual clock moves only when read or waited on, so a headless
// run gives the same times on every machine.
#include <sys/prctl.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform.h"

namespace kit::platform {
namespace {

constexpr long long kVirtualStart = 1000000;  // real clocks are never 0 either
constexpr long long kMaxPollStep = 256;
// Window runs: frame waits. A game waits for its next frame by reading the
// clock in a loop until a deadline one frame after its previous wait ended.
// The kit sleeps through such a wait in one go, up to a little before that
// deadline, and lets the loop run its last fraction of a millisecond, so the
// wait costs one wake-up and ends on time. How early it wakes follows how
// late the system has been waking it (the loop's spinning costs processor
// time too). A wait that outlasts the predicted deadline (or has none)
// sleeps in short steps instead.
constexpr long long kFramePeriodMicros = 16667;
constexpr long long kMinGuardMicros = 30, kMaxGuardMicros = 1000;
constexpr long long kMaxLateSample = 300;
constexpr long long kWaitSlackMicros = 1000;  // past the deadline: no longer a frame wait
constexpr long long kWaitStepMicros = 250;

long long gVirtualNow = kVirtualStart;
// Atomic: the call log resets it, and a log line may come from any thread.
std::atomic<long long> gPollStep{1};
// Window runs: clock reads since the last other kit call, the time the
// last read returned, and when the last wait (two reads or more) ended.
std::atomic<long long> gReadsInARow{0};
std::atomic<long long> gLastRead{0};
std::atomic<long long> gLastWaitEnd{0};
double gWakeLateMicros = 100;  // how late wake-ups come, a running average
double gNextFlip = 0;          // headless: the last 1/60 s deadline; window: the last flip (us)

const std::chrono::steady_clock::time_point gEpoch = std::chrono::steady_clock::now();

long long SystemNow() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 gEpoch)
               .count() +
           kVirtualStart;
}

// Sleeps to an absolute time on the clock SystemNow reads (steady_clock is
// CLOCK_MONOTONIC), so time spent before the call does not lengthen it.
void SystemSleepUntil(long long wake) {
    const long long epochNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(gEpoch.time_since_epoch()).count();
    const long long at = epochNs + (wake - kVirtualStart) * 1000;
    timespec ts{static_cast<time_t>(at / 1000000000), static_cast<long>(at % 1000000000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {}
}

const WindowTime kSystemTime{&SystemNow, &SystemSleepUntil};
std::atomic<const WindowTime*> gWindowTime{&kSystemTime};

long long RealNow() { return gWindowTime.load(std::memory_order_relaxed)->now(); }

// How long before a deadline to wake up.
long long Guard() {
    return std::clamp(static_cast<long long>(gWakeLateMicros) + kMinGuardMicros, kMinGuardMicros,
                      kMaxGuardMicros);
}

// Sleeps until `wake` (window runs) and returns the time it woke. The
// thread's timer slack is cut from the default 50 us to 1 us, so the
// wake-up comes when asked for and the spin after it stays short.
long long SleepUntil(long long wake, long long now) {
    thread_local bool slackSet = false;
    if (!slackSet) {
        prctl(PR_SET_TIMERSLACK, 1000UL, 0, 0, 0);
        slackSet = true;
    }
    if (wake > now) gWindowTime.load(std::memory_order_relaxed)->sleepUntil(wake);
    now = RealNow();
    // The typical lateness, not the rare long one of a busy system: waking
    // that early every time would spin away the savings.
    double late = static_cast<double>(std::clamp(now - wake, 0LL, kMaxLateSample));
    gWakeLateMicros += (late - gWakeLateMicros) / 8;
    return now;
}

// A clock read in a window run. Reads with no other kit call between them
// are a wait polling the clock.
long long WindowRead() {
    long long n = gReadsInARow.fetch_add(1, std::memory_order_relaxed);
    long long now = RealNow();
    long long deadline = gLastWaitEnd.load(std::memory_order_relaxed) + kFramePeriodMicros;
    long long guard = Guard();
    if (n == 1 && now < deadline - guard && deadline - now < kFramePeriodMicros) {
        // A frame wait has begun: sleep to just before its deadline.
        now = SleepUntil(deadline - guard, now);
    } else if (n % 2 == 1 && now > deadline + kWaitSlackMicros) {
        // Some other wait: short steps. Only every second read steps: a wait
        // loop ends on a read past its deadline and then reads once more to
        // take the time, and that read must not add a step to the frame.
        gWindowTime.load(std::memory_order_relaxed)->sleepUntil(now + kWaitStepMicros);
        now = RealNow();
    }
    gLastRead.store(now, std::memory_order_relaxed);
    return now;
}

}  // namespace

void SetWindowTime(const WindowTime* time) { gWindowTime = time ? time : &kSystemTime; }

void ResetClock() {
    gVirtualNow = kVirtualStart;
    gPollStep = 1;
    gReadsInARow = 0;
    gLastRead = 0;
    gLastWaitEnd = 0;
    gWakeLateMicros = 100;
    gNextFlip = 0;
}

uint64_t ClockWallSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
           static_cast<uint64_t>(RealNow());
}

void ClockActivity() {
    gPollStep.store(1, std::memory_order_relaxed);
    if (gReadsInARow.exchange(0, std::memory_order_relaxed) >= 2)
        gLastWaitEnd.store(gLastRead.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

long long ClockPeek() { return Run().opt.headless ? gVirtualNow : RealNow(); }

long long ClockNow() {
    if (!Run().opt.headless) return WindowRead();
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
        // Asleep for most of it, awake for the end, so that a flip wait
        // shows its frame on time.
        long long now = RealNow(), target = now + us;
        if (us > Guard()) now = SleepUntil(target - Guard(), now);
        while (now < target) now = RealNow();
    }
}

void WaitNextFlipDeadline() {
    constexpr double kPeriod = 1000000.0 / 60.0;
    long long now = ClockPeek();
    if (!Run().opt.headless) {
        // A window run shows each flip one period after the one before it
        // was shown, and a flip that comes later than that at once (waiting
        // for a fixed deadline would show the frame before twice). Timing
        // from the last flip, a flip the system wakes late delays only
        // itself, where fixed deadlines would also cut the next interval
        // short by as much; and a game that also paces itself (a frame
        // after its last wait) keeps its own rhythm.
        const double target = gNextFlip + kPeriod;
        if (gNextFlip != 0 && target > static_cast<double>(now))
            ClockAdvance(static_cast<long long>(std::ceil(target - static_cast<double>(now))));
        gNextFlip = static_cast<double>(RealNow());
        return;
    }
    // Headless deadlines advance by the exact period, so pacing does not
    // drift; a run that fell more than a period behind starts afresh from
    // now.
    if (gNextFlip == 0 || now > gNextFlip + kPeriod) gNextFlip = static_cast<double>(now);
    gNextFlip += kPeriod;
    long long target = static_cast<long long>(gNextFlip);
    if (target > now) ClockAdvance(target - now);
}

}  // namespace kit::platform

long long GetNowHiPerformanceCount() { return kit::platform::ClockNow(); }

int GetNowCount() { return static_cast<int>((kit::platform::ClockNow() / 1000) & 0x7fffffff); }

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
    *out =
        KitDateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    return 0;
}

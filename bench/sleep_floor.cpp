// How late this machine wakes a sleeping thread: 600 sleeps to absolute
// 1/60 s deadlines on the monotonic clock (1 us timer slack, as the kit's
// frame waits use), and the median, 99th percentile and largest lateness.
// A game's frame waits sleep the same way, so its frame pacing cannot be
// better than this; the idle benchmarks' figures are read against it.
#include <sys/prctl.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

long long NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

}  // namespace

int main() {
    prctl(PR_SET_TIMERSLACK, 1000UL, 0, 0, 0);
    constexpr int kFrames = 600;
    constexpr long long kPeriodNs = 1000000000LL / 60;
    std::vector<double> lateMs;
    long long deadline = NowNs();
    for (int i = 0; i < kFrames; ++i) {
        deadline += kPeriodNs;
        const timespec at{static_cast<time_t>(deadline / 1000000000LL),
                          static_cast<long>(deadline % 1000000000LL)};
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);
        lateMs.push_back(static_cast<double>(NowNs() - deadline) / 1e6);
    }
    std::sort(lateMs.begin(), lateMs.end());
    std::printf(
        "sleeping thread: %d wake-ups 1/60 s apart, late by p50 %.3f ms p99 %.3f ms "
        "(max %.3f ms)\n",
        kFrames, lateMs[kFrames / 2], lateMs[kFrames * 99 / 100 - 1], lateMs.back());
    return 0;
}

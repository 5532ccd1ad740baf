/*
 * Plays a fixed shaft sequence driven by a frame counter that Update advances once per call. Each
 * call pushes the player back from the side walls and lifts the player while carry is set. It then
 * creates the mantas that MantasAt lists for the current frame and acts on two fixed frames: the
 * boss appears on one and the carrying stops on the other. MantasAt merges a fixed table with
 * three fans computed by FanStep, so one frame can yield several mantas.
 */
#include "actors/events/WaterfallEventTask.h"

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/TypeIds.h"
#include "kit/pxtone.h"

namespace brennic {

namespace {
// The carry stops 180 frames after the boss appears.
constexpr int32_t kBossFrame = 1682;
constexpr int32_t kCarryEndFrame = 1862;

struct TimelineEntry {
    int32_t frame;
    int32_t x;
    int32_t surface;
};

// Single mantas and pairs at fixed frames; the three fans are computed.
const TimelineEntry kTimeline[] = {
    {192, 80, 208},   {522, 80, 208},  {230, 208, 208},  {422, 208, 208},  {268, 96, 48},
    {300, 272, 48},   {330, 160, 208}, {972, 160, 208},  {1402, 160, 208}, {1502, 160, 208},
    {360, 64, 56},    {392, 272, 120}, {450, 48, 120},   {476, 256, 208},  {500, 240, 56},
    {558, 48, 120},   {558, 272, 120}, {707, 48, 120},   {707, 272, 120},  {1242, 48, 120},
    {1242, 272, 120}, {1392, 48, 120}, {1392, 272, 120}, {797, 48, 192},   {862, 240, 208},
    {892, 256, 48},   {1332, 256, 48}, {922, 80, 192},   {947, 48, 56},    {1272, 48, 56},
    {1442, 48, 56},   {1002, 272, 56}, {1302, 208, 176}, {1472, 256, 176}, {1562, 48, 48},
    {1562, 272, 48},  {1572, 48, 208}, {1572, 272, 208},
};

// Step k of a fan that runs from `first` every `every` frames for 8 steps,
// or -1 when the frame is not one of its steps.
int FanStep(int32_t frame, int32_t first, int32_t every) {
    // For example, FanStep(640, 616, 12) gives k 2. Frame 700 gives k 7, the last step, and frame
    // 712 would be k 8, so it returns -1.
    if (frame < first || (frame - first) % every != 0) return -1;
    const int k = (frame - first) / every;
    return k < 8 ? k : -1;
}
}  // namespace

WaterfallEventTask::WaterfallEventTask(const MapObject& record, MapData* map_)
    : Character(record), bossRecord(Record(kTypeHermesHead, 0, 160, 0, 64, 64)) {
    map = map_;
    frame = 21;
}

std::vector<std::pair<int32_t, int32_t>> WaterfallEventTask::MantasAt(int32_t f) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const TimelineEntry& e : kTimeline) {
        // Entries that share a frame release several mantas together; frame 558 releases one at x
        // 48 and one at x 272.
        if (e.frame == f) out.emplace_back(e.x, e.surface);
    }
    int k = FanStep(f, 616, 12);
    if (k >= 0) out.emplace_back(48 + 32 * k, 208);
    k = FanStep(f, 744, 12);
    if (k >= 0) out.emplace_back(272 - 32 * k, 48);
    k = FanStep(f, 1072, 16);
    // The third fan mirrors the first two at once: step 0 releases x 272 at height 48 and x 48 at
    // height 208.
    if (k >= 0) {
        out.emplace_back(272 - 32 * k, 48);
        out.emplace_back(48 + 32 * k, 208);
    }
    return out;
}

void WaterfallEventTask::Update() {
    // While carry is set and the player is alive, every frame at or below y 1280 sets the player's
    // vertical drift to -720.
    if (carry && CurrentLife > 0 && PlayerPosition.y >= 1280) PlayerDrift.y = -720;

    if (PlayerPosition.y > 224 && PlayerPosition.y < 1728) {
        // Pushes stack: x + 10 below 26 gets +4 a frame, between 26 and 32 gets +2, and the right
        // wall mirrors this at 288 and 294.
        const double p = PlayerPosition.x + 10;
        if (p < 26) PlayerDrift.x += 2;
        if (p < 32) PlayerDrift.x += 2;
        if (p > 294) PlayerDrift.x -= 2;
        if (p > 288) PlayerDrift.x -= 2;
    }

    for (const auto& manta : MantasAt(frame))
        CreateTask(manta.second, map, kTypeManta, manta.first, 0);

    if (frame == kBossFrame) {
        CreateMapObjectTask(map, bossRecord);
        // The music fades out only when the player is alive.
        if (CurrentLife > 0) pxtone_Tune_Fadeout(1800);
    }
    if (frame == kCarryEndFrame) carry = 0;

    frame += 1;
    // Auto-scroll is set again every frame while the task lives.
    if (!dead) AutoScroll = 1;
}

}  // namespace brennic

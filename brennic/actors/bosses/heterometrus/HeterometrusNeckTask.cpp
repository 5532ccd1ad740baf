/*
 * Builds and poses a chain of neck links, each owning the next through `next`. Update grows the
 * chain and Pose places it; both recurse down `next`.
 */
#include "actors/bosses/heterometrus/HeterometrusNeckTask.h"

#include <cmath>
#include <new>

#include "actors/ActorHelpers.h"
#include "common/Geometry.h"
#include "engine/GameState.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
// Indices run 0 to 3, so a chain started at index 0 has four links.
constexpr int8_t kLastIndex = 3;
}

HeterometrusNeckTask::HeterometrusNeckTask(MapData* map_, double x_, double y_, int8_t index_)
    : Character(Record(kTypePart, 0, 0, 0, 22, 22)), index(index_) {
    map = map_;
    graph = SheetOf(map, "hmetrus");
    drawLayer = 13;
    cellX = 128;
    cellY = 48;
    life = 1;
    x = x_;
    y = y_;
}

HeterometrusNeckTask::~HeterometrusNeckTask() = default;

void HeterometrusNeckTask::Pose(double* tip, double bx, double by, double baseAngle,
                                double stepAngle, double linkLength) {
    linkAngle = baseAngle + index * stepAngle;
    // Angle 0 points straight up, with sin for x and minus cos for y; each link stands linkLength
    // from the one before it.
    x = bx + linkLength * std::sin(linkAngle);
    y = by - linkLength * std::cos(linkAngle);
    if (next != nullptr) {
        next->Pose(tip, x, y, baseAngle, stepAngle, linkLength);
    } else {
        tip[0] = x;
        tip[1] = y;
    }
}

void HeterometrusNeckTask::Update() {
    if (next == nullptr && index < kLastIndex) {
        // The new link is updated at once below, so it builds its own successor in the same call
        // and the whole chain appears in one frame. A failed allocation leaves next null and is
        // retried next frame.
        next.reset(new (std::nothrow)
                       HeterometrusNeckTask(map, x, y, static_cast<int8_t>(index + 1)));
    }
    if (next != nullptr) next->Update();
}

void HeterometrusNeckTask::Draw() {
    if (next != nullptr) next->Draw();
    DrawRectGraphRotated(TruncToInt(x) - CameraX, TruncToInt(y) - CameraY, cellX, cellY, width,
                         height, 1.0, linkAngle, graph, 1, turn);
}

}  // namespace brennic

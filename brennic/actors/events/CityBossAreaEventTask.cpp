#include "actors/events/CityBossAreaEventTask.h"

#include <new>
#include <vector>

#include "actors/ActorHelpers.h"
#include "actors/bosses/heterometrus/HeterometrusBodyTask.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Setting.h"
#include "engine/Sound.h"
#include "engine/TypeIds.h"
#include "kit/pxtone.h"

namespace brennic {

namespace {

constexpr int32_t kBodyFrame = 140;    // frames from the lock to the boss
constexpr int32_t kLoopLength = 2016;  // camera jump of the endless street
constexpr int32_t kStreetY = 576;
constexpr uint8_t kNoSideScroll = kLockLeft | kLockRight;

// Street blocks of the third tile layer that the event rewrites once.
constexpr int kStreetLayer = 2;
constexpr int kTileRuns[4][2] = {{3965, 16}, {4129, 32}, {4091, 16}, {4255, 32}};
constexpr int kRunLength = 6;
constexpr int32_t kLastStreetTile = 4255 + kRunLength - 1;

// Ground points the rebuilt street needs: the left end and four dips.
constexpr size_t kStreetPoints = 17;

}  // namespace

CityBossAreaEventTask::CityBossAreaEventTask(const MapObject& record, MapData* map_)
    : Character(record) {
    map = map_;
    drawLayer = 15;
}

CityBossAreaEventTask::~CityBossAreaEventTask() = default;

void CityBossAreaEventTask::Draw() {
    if (map != nullptr) map->DrawGroundLine();
}

void CityBossAreaEventTask::Update() {
    if (map == nullptr) return;
    AreaData& area = map->Current();
    const int32_t w = area.width;

    if (state == 0) {
        if (PlayerPosition.x > (w - 9) * 16 && PlayerPosition.y > 112) {
            area.scrollLocks = kNoSideScroll;
            AutoScroll = 1;
            pxtone_Tune_Fadeout(1500);
            frame = 0;
            state = 1;
        }
    } else if (state == 1) {
        Fight();
    }

    if (PlayerPosition.y > 432) RebuildGround();

    if (body != nullptr) body->Update();
    frame += 1;
}

void CityBossAreaEventTask::Fight() {
    AreaData& area = map->Current();
    const int32_t w = area.width;

    if (frame == kBodyFrame) {
        if (body == nullptr) {
            body.reset(new (std::nothrow) HeterometrusBodyTask(
                Record(kTypeHeterometrusBody, 0, -112, 529, 112, 32), map));
        }
        pxtone_Tune_Stop();
        pxtone_Tune_Release();
        if (BgmPlays()) {
            pxtone_Tune_Load(nullptr, nullptr, "bgm/boss.pttune");
            pxtone_Tune_Start(0, 0);
        }
    }
    if (frame > kBodyFrame) {
        // The endless street: at the area's right end the camera and the
        // player jump back one loop length.
        if (PlayerPosition.y > 528 && CameraX >= (w - 20) * 16) {
            area.scrollLocks = 0;
            map->ScrollCamera(288, CameraY);
            PlayerDrift.x -= kLoopLength;
            CameraX = 288;
            area.scrollLocks = kNoSideScroll;
        }
        if (frame % 2 == 0 && CurrentLife > 0) {
            area.scrollLocks = 0;
            map->ScrollCamera(CameraX + 1, CameraY);
            CameraX += 1;
            area.scrollLocks = kNoSideScroll;
        }
    }
    if (CameraX == 576) RewriteStreetTiles();
    if (body != nullptr && body->firstForm == 0) state = 2;
}

// Six tiles in each of four runs, the second pair one loop length after the
// first. Skipped when the area has no third layer large enough.
void CityBossAreaEventTask::RewriteStreetTiles() {
    AreaData& area = map->Current();
    if (area.layerCount <= kStreetLayer) return;
    LayerData& layer = area.layers[kStreetLayer];
    if (layer.TileCount() <= kLastStreetTile) return;
    if (layer.tiles[kTileRuns[0][0]] == 16) return;
    for (int k = 0; k < kRunLength; ++k) {
        for (const auto& run : kTileRuns) layer.tiles[run[0] + k] = static_cast<uint8_t>(run[1]);
    }
}

// The street is flat at y 576 with four 16-pixel dips 112 pixels apart that
// follow the camera. Skipped when the area has too few ground points.
void CityBossAreaEventTask::RebuildGround() {
    AreaData& area = map->Current();
    std::vector<GroundPoint>& g = area.ground;
    if (g.size() < kStreetPoints) return;
    map->groundStart = 0;
    g[0] = GroundPoint{0, kStreetY};
    groundBase = 96;
    while (groundBase < CameraX) groundBase += 112;
    for (int k = 0; k < 4; ++k) {
        const int32_t b = groundBase + 112 * k;
        g[1 + 4 * k] = GroundPoint{b - 112, kStreetY};
        g[2 + 4 * k] = GroundPoint{b - 96, kStreetY + 16};
        g[3 + 4 * k] = GroundPoint{b - 80, kStreetY + 16};
        g[4 + 4 * k] = GroundPoint{b - 64, kStreetY};
    }
    for (size_t i = kStreetPoints; i < g.size(); ++i)
        g[i] = GroundPoint{(area.width + 20) * 16, kStreetY};
}

}  // namespace brennic

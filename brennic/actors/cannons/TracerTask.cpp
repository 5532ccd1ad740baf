/*
 * Moves a tracer that falls until it meets tiles on either side, crawls along them, and falls
 * again where they end, turning 90 degrees over ten frames between each phase. speedX holds its
 * drawing angle, not a speed. The tracer is drawn and hit only once it has come down past 24
 * pixels above the camera top, and it is flagged dead 288 pixels below that top.
 */
#include "actors/cannons/TracerTask.h"

#include "actors/ActorHelpers.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kTurnStep = 9 * kPi / 180;
}  // namespace

TracerTask::TracerTask(int32_t parameter, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeTracer, parameter, x_, y_, 48, 48)) {
    map = map_;
    graph = SheetOf(map, "tracer");
    drawLayer = 10;
    hitShape = kHitCircle;
    hitX = 0;
    hitY = 0;
    hitWidth = 15;
    hitHeight = 0;
    life = 38;
    lastLife = 38;
}

// Whether the first tile layer has a tile at map point (px, py).
bool TracerTask::TileAt(double px, double py) const {
    if (map == nullptr || map->Current().layerCount < 1) return false;
    // GetTile is given the point relative to the camera, not the map point itself.
    return map->Current().layers[0].GetTile(static_cast<int32_t>(px) - CameraX,
                                            static_cast<int32_t>(py) - CameraY) != 0;
}

// Ten turning frames start with the next update.
void TracerTask::StartTurn(uint8_t next) {
    state = 4;
    nextState = next;
    frame = -1;
}

void TracerTask::Update() {
    // The rest of this update still runs for a killed tracer; being dead only stops it from
    // joining the hit list.
    if (life <= 0 && !dead) {
        dead = 1;
        PlaySE(kSEDestroy);
        DefeatPoints += 200;
        for (int i = 0; i < 6; ++i)
            Explosion(map, 0, static_cast<int32_t>(x - 16), static_cast<int32_t>(y - 16));
    }
    switch (state) {
        case 0:
            y += 4;
            speedX = 0.0;
            wallLeft = TileAt(x - 16, y - 8);
            wallRight = TileAt(x + 16, y - 8);
            // The first 10 frames of a fall ignore walls. In the left half of the screen it turns
            // to crawl right (state 2), otherwise it crawls left.
            if (frame > 10 && (wallLeft || wallRight)) StartTurn(x - CameraX < 160 ? 2 : 1);
            break;
        case 1:
            // Probes 9 pixels ahead; where no tile is found, the tracer turns back to falling.
            if (TileAt(x - 9, y)) {
                x -= 4;
                speedX = kPi / 2;
            } else {
                StartTurn(0);
            }
            break;
        case 2:
            if (TileAt(x + 8, y)) {
                x += 4;
                speedX = -kPi / 2;
            } else {
                StartTurn(0);
            }
            break;
        case 4:
            if (frame < 10) {
                // Ten steps of 9 degrees make a quarter turn, with the direction set by the screen
                // half.
                speedX += x - CameraX < 160 ? -kTurnStep : kTurnStep;
            } else {
                state = nextState;
                // frame -1 becomes 0 after the increment below.
                frame = -1;
            }
            break;
        default: break;
    }
    if (y > CameraY + 288) dead = 1;

    frame += 1;
    flash = HitFlash(lastLife, life);
    PlayHitSound(flash, frame);
    lastLife = life;
    if (y > CameraY - 24) {
        AddToDrawList(*this);
        if (!dead) AddToHitList(*this);
    }
}

void TracerTask::Draw() {
    BeginHitTint(flash);
    DrawRectGraphRotated(static_cast<int>(x) - CameraX, static_cast<int>(y) - CameraY, cellX, cellY,
                         width, height, 1.0, speedX, graph, 1, turn);
    EndHitTint(flash);
}

}  // namespace brennic

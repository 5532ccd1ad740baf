/*
 * The second elevator, a platform that rides down the shaft and owns and updates a shutter, a
 * cloud layer and a tracer controller. State 0 waits for the view to reach the area's right end,
 * then closes the shutter. State 1 descends, moving two ground points with the deck and sending
 * tracers and wall tanks. State 2 waits for the controller to finish, then opens the shutter and
 * requests the next area. The shutter is built in the first Update before any state method runs,
 * so those methods never see it null.
 */
#include "actors/elevators/Elevator2Task.h"

#include "actors/ActorHelpers.h"
#include "actors/cannons/ControlHeavyTracerTask.h"
#include "actors/elevators/CloudTask.h"
#include "actors/elevators/Elev2ShatterTask.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr int kShutterClosed = 64;
constexpr uint8_t kControllerFinished = 6;
}  // namespace

Elevator2Task::Elevator2Task(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "elev2");
    drawLayer = 15;
    // side picks the wall for the next wall tank; GetRandom(1) gives 0 or 1.
    side = static_cast<uint8_t>(GetRandom(1));
}

Elevator2Task::~Elevator2Task() = default;

void Elevator2Task::CloseIn() {
    AreaData& a = map->Current();
    // Waits until the camera's x plus 320 reaches the area's width times 16.
    if (CameraX + 320 >= a.width * 16) {
        shutter->closing = 1;
        map->SetGroundPoint(9, 800, 0);
        a.scrollLocks = kLockLeft;
        if (shutter->height < kShutterClosed) {
            // A clank plays every other frame while the shutter is still closing.
            if (frame % 2 == 1) PlaySE(kSEHit3);
        } else {
            state = 1;
            // frame restarts at 0 so the descent's spawn timers count from the start of the ride.
            frame = 0;
            if (ownedCloud == nullptr) ownedCloud.reset(new CloudTask(map));
        }
    }
}

void Elevator2Task::Descend() {
    // The descent pauses while the player has no life left.
    if (CurrentLife <= 0) return;
    const int32_t areaHeight = map->Current().height;
    y += 0.7;
    // Ground points 10 and 11 follow the deck's y, so the floor moves down with it.
    map->SetGroundPoint(10, 800, static_cast<int32_t>(y));
    map->SetGroundPoint(11, 1056, static_cast<int32_t>(y));
    // The ride ends two rows above the area's bottom. The controller is built only once, at the
    // camera's position at that moment.
    if (y >= (areaHeight - 2) * 16) {
        if (controller == nullptr)
            controller.reset(new ControlHeavyTracerTask(0, map, CameraX, CameraY));
        state = 2;
        return;
    }
    // Spawning happens only while the view is below the top and more than 360 pixels above the
    // bottom. Tracers drop at x 856 every 94 frames for the first 900 frames. Every 280 frames a
    // wall tank appears 64 pixels above the view, at x 798 or 1022.
    if (CameraY > 0 && CameraY < areaHeight * 16 - 360) {
        if (frame < 900 && frame % 94 == 0) CreateTask(0, map, kTypeTracer, 856, -16);
        if (frame % 280 == 0) {
            CreateMapObjectTask(map,
                                Record(kTypeWallTank, 1, side * 224 + 798, CameraY - 64, 36, 52));
            side = static_cast<uint8_t>(GetRandom(1));
        }
    }
    if (frame % 4 == 0) lightCounter += 1;
}

void Elevator2Task::OpenOut() {
    // Nothing happens until the controller reaches state 6.
    if (controller == nullptr || controller->state < kControllerFinished) return;
    shutter->closing = 0;
    if (shutter->height > 0) {
        if (frame % 2 == 1) PlaySE(kSEHit3);
    } else {
        if (!AreaChangeRequest) AreaChangeRequest = 1;
        dead = 1;
    }
}

void Elevator2Task::Update() {
    if (map == nullptr) return;
    if (shutter == nullptr)
        shutter.reset(new Elev2ShatterTask(Record(kTypePart, 0, 768, 48, 32, 0), map));

    if (state == 0) {
        CloseIn();
    } else if (state == 1) {
        Descend();
    } else {
        OpenOut();
    }

    // During the descent the light cell cycles through rows 16, 32 and 48, changing every three
    // frames; otherwise it stays at row 16.
    lightRow = state == 1 ? ((frame / 3) % 3 + 1) * 16 : 16;
    // During the ride the deck is drawn 20 pixels below the player's y rather than at its own y.
    drawY = state == 1 ? static_cast<int32_t>(PlayerPosition.y) + 20 : static_cast<int32_t>(y);

    // The owned parts are updated after the state step, so the shutter sees this frame's closing
    // flag.
    shutter->Update();
    if (controller != nullptr) controller->Update();
    if (ownedCloud != nullptr) ownedCloud->Update();
    frame += 1;
    AddToDrawList(*this);
}

void Elevator2Task::Draw() {
    const int sx = static_cast<int>(x) - CameraX;
    const int sy = drawY - CameraY;
    DrawRectGraph(sx, sy, 0, 0, 16, 16, graph, 1, 0);
    // The right-hand pieces are the left ones mirrored, 240 pixels over.
    DrawRectGraph(sx + 240, sy, 0, 0, 16, 16, graph, 1, 1);
    DrawRectGraph(sx, sy + 16, 0, lightRow, 16, 16, graph, 1, 0);
    DrawRectGraph(sx + 240, sy + 16, 0, lightRow, 16, 16, graph, 1, 1);
    // Seven 32-pixel deck segments fill the 224 pixels between the end pieces.
    for (int i = 0; i < 7; ++i) DrawRectGraph(sx + 16 + 32 * i, sy, 16, 0, 32, 25, graph, 1, 0);
    // Four pairs of indicator strips under the deck's middle; one pair is
    // lit at a time, in turn.
    for (int k = 0; k < 4; ++k) {
        // lightCounter advances every 4 frames of the descent, so each pair stays lit for 16
        // frames.
        const int row = (lightCounter % 4 == k) ? 38 : 32;
        DrawRectGraph(sx + 112 - 32, sy + 25 + 6 * k, 16, row, 32, 6, graph, 1, 0);
        DrawRectGraph(sx + 112 + 32, sy + 25 + 6 * k, 16, row, 32, 6, graph, 1, 1);
    }
}

}  // namespace brennic

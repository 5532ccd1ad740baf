/*
 * Drives the first Vespa form through a state machine in Update: rise, approach, descend, cruise
 * and dash, with Update forcing the retreat once life is 1880 or less. Approach builds three
 * OnlyCollisionTask parts at full size. From then on PlaceHitParts moves them each frame and takes
 * life only from the top part's damage. The retreat ends by spawning the second form, carrying the
 * remaining life, and the falling rotor, then the body marks itself dead.
 */
#include "actors/bosses/vespa/Vespa1Task.h"

#include "actors/ActorHelpers.h"
#include "common/Geometry.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/Setting.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {

constexpr int32_t kStartLife = 2500;
constexpr int32_t kRetreatLife = 1880;
constexpr double kCruiseY = 64.0;

// Offsets of the hit parts from the body centre: the two legs, then the
// rectangle above the body, the only one that passes damage on.
struct PartPlace {
    int32_t dx, dy, w, h;
    uint8_t shotProof;
};
constexpr PartPlace kParts[3] = {{-35, 62, 12, 28, 1}, {7, 62, 12, 28, 1}, {-8, -40, 44, 24, 0}};

// The double modulo keeps the row valid for negative counts: frame - 1 at frame 0 gives -1, which
// maps to the fourth row at 210.
int RotorRow(int32_t t) { return 108 + 34 * (((t % 4) + 4) % 4); }

}  // namespace

Vespa1Task::Vespa1Task(const MapObject& record, MapData* map_)
    : Character(record), fireRecord(Record(kTypeBoundFire, 20, 0, 0, 0, 0)) {
    map = map_;
    graph = SheetOf(map, "vespa");
    drawLayer = 17;
    hitShape = kHitCircle;
    hitX = hitY = 0;
    hitWidth = 28;
    hitHeight = 0;
    cellX = 144;
    cellY = 0;
    life = kStartLife;
    value = 0.0;
    TimeBonus += 36000;
}

Vespa1Task::~Vespa1Task() = default;

void Vespa1Task::Rise() {
    // speedY is reset every frame, so the body climbs a steady 4 pixels per frame at scale 0.8 and
    // starts drifting right once it is within 112 of the view top.
    speedY = -4.0;
    value = 0.8;
    if (y - CameraY < 64) {
        state = 1;
    } else if (y - CameraY < 112) {
        speedX += 0.1;
    }
}

void Vespa1Task::Approach() {
    // Starting from scale 0.8 and speedY -4, about ten frames bring the scale to 1 and speedY to 0
    // together, while speedX gains about 2.
    if (value < 1.0) {
        value += 0.02;
        speedX += 0.2;
        if (speedY < 0) speedY += 0.4;
    } else {
        state = 2;
        drawLayer = 13;
        BuildHitParts();
    }
}

void Vespa1Task::Descend() {
    // Gravity starts only past x 160. Passing y 64 snaps the body to the cruising height.
    if (y > kCruiseY) {
        y = kCruiseY;
        state = 3;
    } else if (x > 160) {
        speedY += 0.08;
    }
}

void Vespa1Task::Cruise() {
    // Bobbing about the cruising height: pulled back toward it every frame.
    const double bob = y > kCruiseY ? -0.08 : 0.08;
    // A dash starts only when the player is at least 24 right of the body or the body is within 32
    // of the left edge, and only on a frame when it climbs faster than 1.68.
    if ((x + 24 > PlayerPosition.x && x - 32 > 0) || speedY >= -1.68) {
        speedX = speedX > 0 ? speedX - 0.2 : -0.3;
        speedY += bob;
    } else {
        frame = 0;
        speedY += bob;
        resumeSpeedY = speedY;
        speedX = speedY = 0.0;
        state = 4;
    }
    if (frame % 3 == 0) {
        // Every third frame a fire ring starts below and left of the body, with w and h set to a
        // random point 45 to 60 left of and 47 to 62 below its centre.
        MapObject ring = fireRecord;
        const int32_t ix = TruncToInt(x);
        const int32_t iy = TruncToInt(y);
        ring.x = ix - 25;
        ring.y = iy + 27;
        ring.w = ix - GetRandom(15) - 45;
        ring.h = iy + GetRandom(15) + 47;
        CreateMapObjectTask(map, ring);
    }
}

void Vespa1Task::Dash() {
    if (x > 288) {
        state = 3;
        speedY = resumeSpeedY;
    } else if (frame > 12) {
        speedX = 4.0;
    }
}

void Vespa1Task::Retreat() {
    // Climbing at 0.7 from y 64 passes -64 after about 183 frames, so the hand-over usually falls
    // on frame 204, the first multiple of 12 above 203.
    if (frame % 12 == 0) {
        PlaySE(kSEDestroy);
        const int32_t ex = TruncToInt(x) + GetRandom(32) - 32;
        const int32_t ey = TruncToInt(y) + GetRandom(48) - 48;
        Explosion(map, drawLayer - 1, ex, ey);
        if (frame > 203 && y < -64) {
            // The remaining life goes in the parameter, which Vespa2Task takes as its starting
            // life.
            secondFormRecord = Record(kTypeVespa2, life, TruncToInt(x), TruncToInt(y), 144, 112);
            CreateMapObjectTask(map, secondFormRecord);
            CreateTask(0, map, kTypeFallingRotar, TruncToInt(x) + 13, TruncToInt(y) - 40);
            dead = 1;
        }
    }
    if (y < -64) speedY = 0.0;
}

void Vespa1Task::BuildHitParts() {
    const int32_t ix = TruncToInt(x);
    const int32_t iy = TruncToInt(y);
    for (int i = 0; i < 3; ++i) {
        if (hitParts[i] != nullptr) continue;
        const PartPlace& p = kParts[i];
        hitParts[i].reset(
            new OnlyCollisionTask(Record(kTypeHitBox, kHitRect, ix + p.dx, iy + p.dy, p.w, p.h)));
        hitParts[i]->shotProof = p.shotProof;
    }
}

void Vespa1Task::PlaceHitParts() {
    const int32_t ix = TruncToInt(x);
    const int32_t iy = TruncToInt(y);
    for (int i = 0; i < 3; ++i) {
        OnlyCollisionTask* part = hitParts[i].get();
        if (part == nullptr) continue;
        part->x = ix + kParts[i].dx;
        part->y = iy + kParts[i].dy;
        part->Update();
        AddToHitList(*part);
    }
    if (hitParts[2] != nullptr) life -= hitParts[2]->damage;
}

void Vespa1Task::Update() {
    // The test state < 5 makes this run only once. A body near either edge (x below 80 or above
    // 240) drifts back toward the middle as it climbs.
    if (life <= kRetreatLife && state < 5) {
        frame = 0;
        state = 5;
        speedX = x < 80 ? 0.33 : (x > 240 ? -0.33 : 0.0);
        speedY = -0.7;
    }

    switch (state) {
        case 0: Rise(); break;
        case 1: Approach(); break;
        case 2: Descend(); break;
        case 3: Cruise(); break;
        case 4: Dash(); break;
        default: Retreat(); break;
    }

    PlaceHitParts();

    x += speedX;
    y += speedY;
    damageFlash = static_cast<int8_t>(previousLife - life);
    if (damageFlash > 0) PlayHitSound(static_cast<uint8_t>(damageFlash), frame);
    previousLife = life;
    frame += 1;
    if (!dead) {
        AddToDrawList(*this);
        // The body enters the hit list only from the descent on, when it is at full size and its
        // hit parts exist.
        if (state >= 2) AddToHitList(*this);
    }
}

void Vespa1Task::Draw() {
    const double s = value;
    auto cell = [&](double cx, double cy, int sx, int sy, int w, int h) {
        DrawRectGraphRotated(TruncToInt(cx), TruncToInt(cy), sx, sy, w, h, s, 0.0, graph, 1, 0);
    };
    // Far away it is drawn dimmed; it reaches full brightness at full size.
    if (s < 1.0) {
        // At scale 0.8 the brightness is 163 of 255.
        const int b = static_cast<int>(s * 255 * 0.8);
        SetDrawBrightness(b, b, b);
    }
    cell(x - 18 * s, y + 42 * s, 0, 120, 38, 102);
    if (damageFlash > 0 && life > 0) BeginHitTint(static_cast<uint8_t>(damageFlash));
    cell(x, y, 144, 0, 96, 96);
    if (damageFlash > 0) SetDrawBrightness(255, 255, 255);
    cell(x, y - 48 * s, 128, RotorRow(frame), 128, 34);
    if (SettingData::DrawRate == 30) cell(x, y - 48 * s, 128, RotorRow(frame - 1), 128, 34);
    cell(x + 24 * s, y + 42 * s, 0, 120, 38, 102);
    SetDrawBrightness(255, 255, 255);
}

}  // namespace brennic

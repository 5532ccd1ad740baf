// Zombies rise from mounds, walk until they meet a wall and sink there
// (leaving a mound behind); an invisible spawner raises mounds in threes.
#include "kinds/Zombies.h"
#include "app/GameState.h"
#include "app/Resources.h"
#include "objects/Chance.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"
#include "stage/TileMap.h"

namespace morvane {

namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

// The full height a rising zombie grows to.
constexpr int kZombieHeight = 46;

// When a mound lets its zombie out, and when it goes.
constexpr int32_t kZombieOutAge = 60;
constexpr int32_t kMoundLastAge = 90;
// A sinking zombie's mound starts at this age, so it lasts 40 updates before kMoundLastAge.
constexpr int32_t kSinkingMoundStartAge = 50;

// A zombie leaves no mound where the player stands exactly here.
constexpr int kNoMoundPlayerX = 32;

// The spawner counts 0 to 249 and then wraps.
constexpr int kSpawnerCycle = 250;

// Reports a wall when HitMapSegment returns a negative value; n is handed on unchanged.
bool Solid(int x1, int y1, int x2, int y2, uint8_t n) {
    return HitMapSegment(I16(x1), I16(y1), I16(x2), I16(y2), n) < 0;
}

void Walk(GameObject& z) {
    // Facing 0 walks right, facing 1 left.
    const int step = z.facing == 0 ? z.params[kZombieWalkSpeed] : -z.params[kZombieWalkSpeed];
    z.MoveWithScroll(I16(step), 0);
    static constexpr int16_t kWalkCells[] = {96, 125, 96, 154};
    // Each cell shows for 12 frames; the cycle 96, 125, 96, 154 repeats every 48 frames.
    z.cellX = kWalkCells[(frameCounter % 48) / 12];
    const int top = z.y + z.hitY, bottom = z.y + z.hitY + z.hitHeight - 1;
    const int left = z.x + z.hitX, right = z.x + z.hitX + z.hitWidth;
    // Either side edge meeting a wall over the hit box's full height starts the sinking.
    if (Solid(left, top, left, bottom, 4) || Solid(right, top, right, bottom, 4)) {
        z.params[kZombieState] = kZombieSinking;
        // kZombieSeenStage still holds the stage of the previous update, so a zombie whose stage
        // just changed leaves no mound.
        if (z.params[kZombieSeenStage] == currentStage && Player().x != kNoMoundPlayerX) {
            CreateObject(kKindZombieMound, I16(z.x - 1), I16(z.y + 38), 31, 8, 0,
                         kSinkingMoundStartAge, kMoundMadeBySinking, 0, 0, 0);
        }
    }
}

}  // namespace

void InitZombie(GameObject& z) {
    z.group = kGroupEnemy;
    z.hp = 1;
    z.power = 2;
    z.cellX = 96;
    z.cellY = 98;
    z.hitX = 5;
    z.hitY = 6;
    z.hitWidth = 19;
    z.params[kZombieWalkSpeed] = 1;
    // Turns toward the player at creation.
    z.facing = Player().x > z.x ? 0 : 1;
}

void UpdateZombie(GameObject& z) {
    switch (z.params[kZombieState]) {
        case kZombieRising:
            // A zombie created 6 high reaches 46 after 20 updates, rising 2 pixels each.
            z.height = I16(z.height + 2);
            z.MoveWithScroll(0, -2);
            if (z.height >= kZombieHeight) z.params[kZombieState] = kZombieWalking;
            break;
        case kZombieWalking: Walk(z); break;
        case kZombieSinking:
            z.height = I16(z.height - 2);
            z.MoveWithScroll(0, 2);
            if (z.height <= 1) z.group = kDeadGroup;
            break;
        default: break;
    }
    // The hit box follows the height, 6 less to match hitY.
    z.hitHeight = I16(z.height - 6);
    if (z.x > 352 || z.x < -64) z.group = kDeadGroup;
    z.params[kZombieSeenStage] = currentStage;
}

void InitZombieMound(GameObject& m) {
    m.group = kGroupEffect;
    m.cellX = 0;
    m.cellY = 192;
}

void UpdateZombieMound(GameObject& m) {
    m.MoveWithScroll(0, 0);
    // Swaps between rows 192 and 200 every 6 updates.
    m.cellY = I16(192 + 8 * ((m.params[kMoundAge] / 6) % 2));
    m.params[kMoundAge] += 1;
    const bool fromSinking = m.params[kMoundFromSinking] == kMoundMadeBySinking;
    // At age 60 a spawned mound lets out a zombie 1 right and 2 down from it.
    if (m.params[kMoundAge] == kZombieOutAge && !fromSinking) {
        CreateObject(kKindZombie, I16(m.x + 1), I16(m.y + 2), 29, 6);
    } else if (m.params[kMoundAge] >= kMoundLastAge ||
               (!fromSinking && Solid(m.x, m.y, m.x + m.width, m.y, 1))) {
        m.group = kDeadGroup;
    }
}

void InitZombieSpawner(GameObject& s) { s.group = kGroupZone; }

void UpdateZombieSpawner(GameObject& s) {
    s.MoveWithScroll(0, 0);
    int32_t& cycle = s.params[kZombieSpawnerCycle];
    const bool onScreen = s.x > 0 && s.x < 320 && s.y > 0 && s.y < 240;
    // Three mounds 15 updates apart, then a pause until the cycle wraps at 250.
    if (onScreen && (cycle == 0 || cycle == 15 || cycle == 30)) {
        PlaySE(soundEffects[kSeZombie]);
        // At an x from RandomBelow(290), on the spawner's own row.
        CreateObject(kKindZombieMound, I16(RandomBelow(290)), s.y, 31, 8);
    }
    cycle = (cycle + 1) % kSpawnerCycle;
}

}  // namespace morvane

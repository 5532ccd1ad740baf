// The second boss's other parts: the body behind the head, which plays the
// death and leaves the stage-clear item; the neck, a picture that follows
// the head and hurts on its top rows; the fireball; the floor strip.
#include "app/GameState.h"
#include "kinds/Boss2.h"
#include "kinds/BossDying.h"
#include "kinds/Items.h"
#include "objects/Chance.h"
#include "objects/Collision.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"
#include "stage/TileMap.h"

namespace morvane {

namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

constexpr int kHomeArea = 2;
constexpr int kAwayOffset = 25;

// The neck picture shown for each head x (before the offset).
struct NeckFrame {
    int16_t headX, cellX, cellY, x, y, width, height;
};
constexpr NeckFrame kNeckFrames[] = {
    {156, 0, 112, 168, 113, 24, 80},  {165, 24, 112, 168, 113, 24, 80},
    {146, 48, 112, 168, 113, 24, 80}, {134, 72, 112, 168, 113, 24, 80},
    {111, 96, 112, 145, 154, 64, 40}, {88, 96, 152, 122, 167, 64, 40},
};

bool BossGone() { return bossHp <= 0 && bossPhase != 0; }

}  // namespace

void InitBoss2Body(GameObject& b) {
    b.group = kGroupBackground;
    b.hp = 1;
    b.power = 3;
    b.cellX = 0;
    b.cellY = 40;
    b.hitWidth = 0;
    b.hitHeight = 0;
    b.graph = b.params[kBoss2BodyPicture];
    b.params[kSlotContact] = kContactReflect;
}

void UpdateBoss2Body(GameObject& b) {
    if (b.group == kDeadGroup) return;  // discarded: its flicker would keep it
    b.MoveWithScroll(0, 0);
    if (bossHp > 0) return;
    int32_t& dying = b.params[kBoss2BodyDying];
    dying += 1;
    FlickerAndBurst(b);  // in front of the enemies while it bursts
    if (dying >= kBossDyingFrames) {
        CreateObject(kKindItem, 152, 112, 16, 16, kItemStageGoal);
        b.hp = 0;
        score[1] = static_cast<uint8_t>(score[1] + 15);
    }
}

void InitBoss2Neck(GameObject& n) {
    n.group = kGroupEnemyShot;
    n.hp = 1;
    n.power = 2;
    n.hitHeight = 6;
    n.graph = n.params[kNeckPicture];
    if (GetStageArea() != kHomeArea) n.params[kNeckOffset] = kAwayOffset;
    n.params[kSlotContact] = kContactReflect;
}

void UpdateBoss2Neck(GameObject& n) {
    if (n.group == kDeadGroup) return;  // discarded: hiding it would keep it
    const GameObject* head = ResolveObjectRef(n.params[kNeckHead]);
    if (head == nullptr || BossGone()) {
        n.group = kGroupZone;
    } else {
        const int offset = n.params[kNeckOffset];
        n.MoveWithScroll(0, 0);
        if (head->params[kBoss2State] == kBoss2Lunge) {
            // Lunging: a strip along the floor that always ends at screen
            // x 180 (plus offset) and at picture x 160.
            n.x = I16(head->x + 23);
            n.y = 190;
            n.width = I16(180 - n.x + offset);
            n.height = 5;
            n.cellX = I16(160 - n.width);
            n.cellY = 192;
        } else {
            n.width = 0;
            n.height = 0;
            for (const NeckFrame& f : kNeckFrames) {
                if (head->x != f.headX + offset) continue;
                n.cellX = f.cellX;
                n.cellY = f.cellY;
                n.x = I16(f.x + offset);
                n.y = f.y;
                n.width = f.width;
                n.height = f.height;
                break;
            }
        }
    }
    n.hitWidth = n.width;
}

void InitBoss2Fireball(GameObject& f) {
    f.group = kGroupEnemyShot;
    f.hp = 1;
    f.power = GetStageArea() >= 3 ? 3 : 2;
    f.cellX = 80;
    f.cellY = 192;
    f.hitWidth = 8;
    f.facing = 1;
}

void UpdateBoss2Fireball(GameObject& f) {
    f.MoveWithScroll(-2, 0);
    if (f.x < -16 || (GetStageArea() == kHomeArea && bossHp <= 0)) f.group = kDeadGroup;
}

void InitBoss2Hazard(GameObject& z) {
    z.group = kGroupEnemy;
    z.hp = 1;
    z.power = static_cast<int8_t>(z.params[kHazardPower]);
    z.cellX = 0;
    z.cellY = 48;
    z.params[kSlotContact] = z.params[kHazardContact];
}

void UpdateBoss2Hazard(GameObject& z) {
    z.MoveWithScroll(0, 0);
    if (bossHp <= 0) z.group = kDeadGroup;
}

}  // namespace morvane

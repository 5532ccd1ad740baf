// Wall flames that shoot out and draw back on a beat of 100 frames; the
// beat comes from the jet's height in the map, so jets at different heights
// take turns.
#include "kinds/FlameJets.h"
#include "app/GameState.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "stage/TileMap.h"

namespace morvane {
namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

enum { kState = 0, kBeat = 2, kFullLength = 5, kRightward = 6 };
enum { kExtending = 0, kRetracting = 1, kWaiting = 3 };

constexpr int kStep = 8;  // pixels per frame, and the width of the drawn-back stub

void SetUpJet(GameObject& j) {
    j.group = kGroupEnemyShot;
    j.hp = 1;
    j.power = 3;
    j.hitHeight = 5;
    j.params[kBeat] = (scrollY + j.y) % 100;
    j.y = I16(j.y + 5);
    j.params[kState] = kWaiting;
    j.params[kFullLength] = 72;
}

}  // namespace

void InitFlameJet(GameObject& j) {
    SetUpJet(j);
    j.cellX = 200;
    j.x = I16(j.x - 1);
}

void InitFlameJetRight(GameObject& j) {
    SetUpJet(j);
    j.cellX = 311;
    j.x = I16(j.x + 9);
    j.params[kRightward] = 1;
    j.kind = kKindFlameJet;
}

void UpdateFlameJet(GameObject& j) {
    j.MoveWithScroll(0, 0);
    // A leftward jet keeps its right end and grows to the left; a rightward
    // one keeps its left end and slides its picture out of the wall.
    const bool right = j.params[kRightward] != 0;
    switch (j.params[kState]) {
        case kExtending:
            if (right)
                j.cellX = I16(j.cellX - kStep);
            else
                j.x = I16(j.x - kStep);
            j.width = I16(j.width + kStep);
            j.hitWidth = j.width;
            if (j.width >= j.params[kFullLength]) j.params[kState] = kWaiting;
            break;
        case kRetracting:
            if (right)
                j.cellX = I16(j.cellX + kStep);
            else
                j.x = I16(j.x + kStep);
            j.width = I16(j.width - kStep);
            j.hitWidth = j.width;
            if (j.width <= kStep) j.params[kState] = kWaiting;
            break;
        case kWaiting:
            if (j.params[kBeat] == frameCounter % 100) {
                j.params[kState] = j.width > kStep ? kRetracting : kExtending;
            }
            break;
        default: break;
    }
    if (j.group != kDeadGroup) j.group = j.width > kStep ? kGroupEnemyShot : kGroupOverlay;
    if (j.y > 480) j.group = kDeadGroup;
    j.cellY = I16(440 + 8 * ((frameCounter / 4) % 2));
}

}  // namespace morvane

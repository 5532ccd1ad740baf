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

constexpr int kStep = 8;  // pixels per frame, and the width of the drawn-back stub

void SetUpJet(GameObject& j) {
    j.group = kGroupEnemyShot;
    j.hp = 1;
    j.power = 3;
    j.hitHeight = 5;
    j.params[kJetBeat] = (scrollY + j.y) % 100;
    j.y = I16(j.y + 5);
    j.params[kJetState] = kJetWaiting;
    j.params[kJetFullLength] = 72;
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
    j.params[kJetRightward] = 1;
    j.kind = kKindFlameJet;
}

void UpdateFlameJet(GameObject& j) {
    j.MoveWithScroll(0, 0);
    // A leftward jet keeps its right end and grows to the left; a rightward
    // one keeps its left end and slides its picture out of the wall.
    const bool right = j.params[kJetRightward] != 0;
    switch (j.params[kJetState]) {
        case kJetExtending:
            if (right)
                j.cellX = I16(j.cellX - kStep);
            else
                j.x = I16(j.x - kStep);
            j.width = I16(j.width + kStep);
            j.hitWidth = j.width;
            if (j.width >= j.params[kJetFullLength]) j.params[kJetState] = kJetWaiting;
            break;
        case kJetRetracting:
            if (right)
                j.cellX = I16(j.cellX + kStep);
            else
                j.x = I16(j.x + kStep);
            j.width = I16(j.width - kStep);
            j.hitWidth = j.width;
            if (j.width <= kStep) j.params[kJetState] = kJetWaiting;
            break;
        case kJetWaiting:
            if (j.params[kJetBeat] == frameCounter % 100) {
                j.params[kJetState] = j.width > kStep ? kJetRetracting : kJetExtending;
            }
            break;
        default: break;
    }
    if (j.group != kDeadGroup) j.group = j.width > kStep ? kGroupEnemyShot : kGroupOverlay;
    if (j.y > 480) j.group = kDeadGroup;
    j.cellY = I16(440 + 8 * ((frameCounter / 4) % 2));
}

}  // namespace morvane

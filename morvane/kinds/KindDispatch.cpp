// Each kind's set-up and per-frame behaviour, chosen by its kind number. The
// kinds live in files grouped by what they are; a kind without a branch
// makes an inert object.
#include "app/GameSettings.h"
#include "objects/GameObject.h"

namespace morvane {

void GameObject::Init() {
    switch (kind) {
        default:
            break;
    }
    score = static_cast<int8_t>(hp >= 6 ? hp / 2 : hp);
    if (GameSettings.difficulty > 0 && (group == kGroupEnemy || group == kGroupEnemyShot)) {
        power = static_cast<int8_t>(power + 1);
    }
}

void GameObject::Update() {
    switch (kind) {
        default:
            break;
    }
    if (hp < 0) hp = 0;
}

}  // namespace morvane

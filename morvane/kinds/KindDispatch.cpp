// Each kind's set-up and per-frame behaviour, chosen by its kind number. The
// kinds live in files grouped by what they are; a kind without a branch
// makes an inert object.
#include "app/GameSettings.h"
#include "kinds/Player.h"
#include "objects/GameObject.h"

namespace morvane {

void GameObject::Init() {
    switch (kind) {
        case 0: InitPlayer(*this); break;
        case 1: InitSlash(*this); break;
        case 2: InitKnife(*this); break;
        case 3: InitAxe(*this); break;
        case 4: InitBoomerang(*this); break;
        case 5: InitFireBottle(*this); break;
        case 6: InitFireBurst(*this); break;
        case 7: InitBouncer(*this); break;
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
        case 0: UpdatePlayer(*this); break;
        case 1: UpdateSlash(*this); break;
        case 2: UpdateKnife(*this); break;
        case 3: UpdateAxe(*this); break;
        case 4: UpdateBoomerang(*this); break;
        case 5: UpdateFireBottle(*this); break;
        case 6: UpdateFireBurst(*this); break;
        case 7: UpdateBouncer(*this); break;
        default:
            break;
    }
    if (hp < 0) hp = 0;
}

}  // namespace morvane

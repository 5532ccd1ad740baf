// The pop-up thrower waits hidden until the player comes level and near,
// rises out of the ground and lobs a shot at the player every 82 frames
// while the player stays within reach. The late thrower waits until the
// player has passed it.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

void InitPopUpThrower(GameObject& obj);
void InitLatePopUpThrower(GameObject& obj);  // becomes kind 50, waiting for the player to pass
void UpdatePopUpThrower(GameObject& obj);
void InitThrownShot(GameObject& obj);
void UpdateThrownShot(GameObject& obj);

}  // namespace morvane

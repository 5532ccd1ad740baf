// The third boss: a water monster that swims under the water line showing
// its fin, dives, and comes up to leap at the player, spit arcs of shots or
// blow bubbles that zig-zag towards the player. Its own picture.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

constexpr const char* kBoss3Picture = "graphics\\boss3.png";

void InitBoss3(GameObject& obj);
void UpdateBoss3(GameObject& obj);
void InitBoss3Spit(GameObject& obj);
void UpdateBoss3Spit(GameObject& obj);
void InitBoss3Bubble(GameObject& obj);
void UpdateBoss3Bubble(GameObject& obj);

}  // namespace morvane

// The second boss: the head that lunges, rises on its neck and spits
// fireballs; the body behind it, which plays the death; the neck, the
// fireball and the floor strip.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

constexpr const char* kBoss2Picture = "graphics\\boss2.png";

void InitBoss2(GameObject& obj);
void UpdateBoss2(GameObject& obj);
void InitBoss2Body(GameObject& obj);
void UpdateBoss2Body(GameObject& obj);
void InitBoss2Neck(GameObject& obj);
void UpdateBoss2Neck(GameObject& obj);
void InitBoss2Fireball(GameObject& obj);
void UpdateBoss2Fireball(GameObject& obj);
void InitBoss2Hazard(GameObject& obj);
void UpdateBoss2Hazard(GameObject& obj);

}  // namespace morvane

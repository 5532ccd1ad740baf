// The first boss: it walks the floor, spits a drop at a player close by, or
// hangs down on a thread and shoots on its way back up, and calls thread
// droppers in while it lives. Its shot, its drop and the drop's splashes.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

constexpr const char* kBoss1Picture = "graphics\\boss1.png";

void InitBoss1(GameObject& obj);
void UpdateBoss1(GameObject& obj);
void InitBoss1Shot(GameObject& obj);
void UpdateBoss1Shot(GameObject& obj);
void InitBoss1Drop(GameObject& obj);
void UpdateBoss1Drop(GameObject& obj);
void InitBoss1Splash(GameObject& obj);
void UpdateBoss1Splash(GameObject& obj);

}  // namespace morvane

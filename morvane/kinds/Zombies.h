// Zombies rise from mounds, walk until they meet a wall and sink there
// (leaving a mound behind); an invisible spawner raises mounds in threes.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

void InitZombie(GameObject& obj);
void UpdateZombie(GameObject& obj);
void InitZombieMound(GameObject& obj);
void UpdateZombieMound(GameObject& obj);
void InitZombieSpawner(GameObject& obj);
void UpdateZombieSpawner(GameObject& obj);

}  // namespace morvane

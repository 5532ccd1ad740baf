// Zombies rise from mounds, walk until they meet a wall and sink there
// (leaving a mound behind); an invisible spawner raises mounds in threes.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// The slots (params) of these kinds, which the tests read too.
enum ZombieSlot : int { kZombieState = 0, kZombieWalkSpeed = 6, kZombieSeenStage = 7 };
enum ZombieState : int { kZombieRising = 0, kZombieWalking = 1, kZombieSinking = 2 };
// A mound made by a sinking zombie holds kMoundMadeBySinking in
// kMoundFromSinking: it lets no zombie out.
enum ZombieMoundSlot : int { kMoundAge = 1, kMoundFromSinking = 2 };
constexpr int32_t kMoundMadeBySinking = -1;
enum ZombieSpawnerSlot : int { kZombieSpawnerCycle = 1 };  // 0 to 249

void InitZombie(GameObject& obj);
void UpdateZombie(GameObject& obj);
void InitZombieMound(GameObject& obj);
void UpdateZombieMound(GameObject& obj);
void InitZombieSpawner(GameObject& obj);
void UpdateZombieSpawner(GameObject& obj);

}  // namespace morvane

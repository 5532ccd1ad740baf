// Ground enemies: the straight enemy shot, walkers, zombies with their
// mounds and spawner, the pop-up gunner, the wall crawler, the hopper, the
// brute and the pacer.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

constexpr int8_t kKindEnemyBullet = 29;
constexpr int8_t kKindWalker = 30;
constexpr int8_t kKindZombie = 31;
constexpr int8_t kKindZombieMound = 32;
constexpr int8_t kKindZombieSpawner = 33;
constexpr int8_t kKindPopUpGunner = 36;
constexpr int8_t kKindWallCrawler = 37;
constexpr int8_t kKindHopper = 38;
constexpr int8_t kKindBrute = 55;
constexpr int8_t kKindPacer = 62;

void InitEnemyBullet(GameObject& obj);
void UpdateEnemyBullet(GameObject& obj);
void InitPopUpGunner(GameObject& obj);
void UpdatePopUpGunner(GameObject& obj);

void InitWalker(GameObject& obj);
void UpdateWalker(GameObject& obj);
void InitHopper(GameObject& obj);
void UpdateHopper(GameObject& obj);
void InitBrute(GameObject& obj);
void UpdateBrute(GameObject& obj);
void InitPacer(GameObject& obj);
void UpdatePacer(GameObject& obj);

void InitZombie(GameObject& obj);
void UpdateZombie(GameObject& obj);
void InitZombieMound(GameObject& obj);
void UpdateZombieMound(GameObject& obj);
void InitZombieSpawner(GameObject& obj);
void UpdateZombieSpawner(GameObject& obj);

void InitWallCrawler(GameObject& obj);
void UpdateWallCrawler(GameObject& obj);

}  // namespace morvane

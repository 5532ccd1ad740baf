// Enemies that leap, breathe fire, dive, throw or fly, with their shots:
// the leaper with its parry guard and claws, the fire-breather and its
// flames, the hidden diver, the pop-up thrower and its lobbed shots, and
// the swooper.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

constexpr int8_t kKindLeaper = 39;
constexpr int8_t kKindLeaperGuard = 40;
constexpr int8_t kKindLeaperShot = 41;
constexpr int8_t kKindFireBreather = 42;
constexpr int8_t kKindFlame = 43;
constexpr int8_t kKindDiver = 49;
constexpr int8_t kKindPopUpThrower = 50;
constexpr int8_t kKindThrownShot = 51;
constexpr int8_t kKindLatePopUpThrower = 54;
constexpr int8_t kKindSwooper = 63;
constexpr int8_t kKindAimedShot = 65;  // the swooper's shot, built with the water creatures

// -1, 0 or 1.
int SignOf(int v);

void InitLeaper(GameObject& obj);
void UpdateLeaper(GameObject& obj);
void InitLeaperGuard(GameObject& obj);
void UpdateLeaperGuard(GameObject& obj);
void InitLeaperShot(GameObject& obj);
void UpdateLeaperShot(GameObject& obj);

void InitFireBreather(GameObject& obj);
void UpdateFireBreather(GameObject& obj);
void InitFlame(GameObject& obj);
void UpdateFlame(GameObject& obj);

void InitDiver(GameObject& obj);
void UpdateDiver(GameObject& obj);

void InitPopUpThrower(GameObject& obj);
void InitLatePopUpThrower(GameObject& obj);  // becomes kind 50, waiting for the player to pass
void UpdatePopUpThrower(GameObject& obj);
void InitThrownShot(GameObject& obj);
void UpdateThrownShot(GameObject& obj);

void InitSwooper(GameObject& obj);
void UpdateSwooper(GameObject& obj);

}  // namespace morvane

// The first two bosses and what belongs to them: the thread dropper (also
// placed on its own) with its thread; the first boss with its shot, its drop
// and the drop's splashes; the second boss's head, body, neck, fireball and
// floor strip. Both bosses draw from pictures of their own.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

constexpr int8_t kKindThreadDropper = 34;
constexpr int8_t kKindThread = 35;
constexpr int8_t kKindBoss1 = 44;
constexpr int8_t kKindBoss1Shot = 45;
constexpr int8_t kKindBoss1Drop = 46;
constexpr int8_t kKindBoss1Splash = 47;
constexpr int8_t kKindBoss2Body = 57;
constexpr int8_t kKindBoss2 = 58;
constexpr int8_t kKindBoss2Neck = 59;
constexpr int8_t kKindBoss2Fireball = 60;
constexpr int8_t kKindBoss2Hazard = 61;

constexpr const char* kBoss1Picture = "graphics\\boss1.png";
constexpr const char* kBoss2Picture = "graphics\\boss2.png";

// A boss's dying flicker and the stage-clear item both bosses leave.
constexpr int kBossDyingFrames = 122;

void InitThreadDropper(GameObject& obj);
void UpdateThreadDropper(GameObject& obj);
void InitThread(GameObject& obj);
void UpdateThread(GameObject& obj);

void InitBoss1(GameObject& obj);
void UpdateBoss1(GameObject& obj);
void InitBoss1Shot(GameObject& obj);
void UpdateBoss1Shot(GameObject& obj);
void InitBoss1Drop(GameObject& obj);
void UpdateBoss1Drop(GameObject& obj);
void InitBoss1Splash(GameObject& obj);
void UpdateBoss1Splash(GameObject& obj);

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

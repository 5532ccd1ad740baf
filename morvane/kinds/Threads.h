// The small crawler that drops on a thread when the player passes beneath
// it and climbs back, and the thread it hangs from (which the first boss
// also uses).
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

void InitThreadDropper(GameObject& obj);
void UpdateThreadDropper(GameObject& obj);
void InitThread(GameObject& obj);
void UpdateThread(GameObject& obj);

}  // namespace morvane

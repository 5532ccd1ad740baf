// The wall crawler: it creeps one pixel every second frame around the
// outside of the block it sits on, turning at corners.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

void InitWallCrawler(GameObject& obj);
void UpdateWallCrawler(GameObject& obj);

}  // namespace morvane

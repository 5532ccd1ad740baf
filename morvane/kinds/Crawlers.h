// The wall crawler: it creeps one pixel every second frame around the
// outside of the block it sits on, turning at corners.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// The crawler's slots (params), which the tests read too: its sense (0
// clockwise, 1 counter-clockwise) and the direction it creeps in.
enum WallCrawlerSlot : int { kCrawlerSense = 0, kCrawlerDirection = 1 };
enum CrawlerDirection : int {
    kCrawlerRight = 0,
    kCrawlerDown = 1,
    kCrawlerLeft = 2,
    kCrawlerUp = 3
};

void InitWallCrawler(GameObject& obj);
void UpdateWallCrawler(GameObject& obj);

}  // namespace morvane

// The small crawler that drops on a thread when the player passes beneath
// it and climbs back, and the thread it hangs from (which the first boss
// also uses).
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// The dropper's slots (params), which the tests read too.
enum ThreadDropperSlot : int {
    kDropperState = 0,      // a ThreadDropperState
    kDropperCycle = 1,      // 0 to 59: crawls while below the crawl time
    kDropperSpeed = 2,      // -2 or 2
    kDropperCrawlTime = 3,  // frames of each cycle it crawls
    kDropperHomeY = 5,      // where its climb ends
};
enum ThreadDropperState : int {
    kDropperCrawl = 0,
    kDropperDrop = 1,
    kDropperClimb = 2,
    kDropperStruck = 5,
};
// A thread is a colour box (ObjectSlot) that names its holder, a dropper or
// the first boss; each keeps its state in kThreadHolderState, where a
// thread grows with kDropperDrop and shrinks with kDropperClimb.
enum ThreadSlot : int { kThreadHolder = 5 };  // the holder's ObjectRef
constexpr int kThreadHolderState = 0;

void InitThreadDropper(GameObject& obj);
void UpdateThreadDropper(GameObject& obj);
void InitThread(GameObject& obj);
void UpdateThread(GameObject& obj);

}  // namespace morvane

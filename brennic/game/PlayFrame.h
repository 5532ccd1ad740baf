// One stage play: the frame the main loop runs sixty times a second, and the
// area restart, area change, pause, screenshot and tidy-up around it.
#pragma once

#include <cstdint>
#include <string>

#include "kit/DxLib.h"

namespace brennic {

class MapData;
class PlayerGaugeTask;

// What WinMain holds for one stage play.
struct StagePlay {
    MapData* map = nullptr;
    PlayerGaugeTask* hud = nullptr;  // not in the task table; its fade is the death fade
    uint32_t frameCounter = 0;       // +1 every frame, paused or not
};

// Busy-waits on the kit's microsecond clock until one frame (16,666 us) has
// passed since the previous wait ended. A base of 0 does not wait.
struct FramePacer {
    long long base = 0;
    void Wait();
};

// One play frame up to and including the +1 of the frame counter (the wait
// is the caller's).
void RunPlayFrame(StagePlay& play);

// The unpaused part of a play frame: death, area change, draw lists, ground
// cursor, hit tests, removal, spawning, updates and countdowns.
void StepStage(StagePlay& play);

// Hit tests of this frame against the hit list the previous frame's updates
// built: the player first, then the player's shots; the list is emptied.
void RunHitTests();

// Spawns every record of the current area whose rectangle overlaps the
// 320 x 240 view of the map camera (touching edges do not count) and marks
// it spawned (type 0).
void SpawnMapObjects(MapData& map);

// Restart after a death: every task deleted, the current area reloaded.
void RestartArea(StagePlay& play);
// Goes on to the next area; tasks stay and keep their screen positions.
void ChangeArea(StagePlay& play);

// START/PAUSE press: enters or leaves the pause (a screenshot on leaving
// while SPACE is held).
void HandlePauseButton();

// Whether the frame with this counter is drawn (every frame, or every second
// with frame skip).
bool IsDrawFrame(uint32_t frameCounter);
// Frames per drawn frame for SettingData::DrawRate; 1 for a rate that would
// give none.
int DrawInterval();

// In screen mode 3 stretches the off-screen picture onto the 640 x 480 back
// buffer; then flips.
void PresentScreen();

// "%d_%d_%d_%d_%d_%d.bmp" from year, month, day, hour, minute and second.
std::string ScreenshotName(const KitDateTime& date);
// Saves the current draw target's 320 x 240 picture under that name.
void SaveScreenshot();

// After a stage play that ended with exit reason 1, 2 or 3.
void TidyUpAfterPlay(int32_t exitReason);

// First area file of a stage; null for a stage number outside 1..6.
const char* StageEntryPath(int stage);

}  // namespace brennic

// The 64-frame fades of the stage change and the ending: only the map, the
// player, the held weapon and the HUD are shown, darkened by a subtractive box.
#pragma once

namespace morvane {

constexpr int kFadeFrames = 64;

// The map, the player, the held weapon and the HUD, as the fades show them.
void DrawSceneBase();
// Darkens to black over 64 frames; each frame is shown and then cleared.
void FadeOut();
// Shows each frame before it draws the next, lighter one.
void FadeIn();

}  // namespace morvane

// The option menu: difficulty, screen size, frame skip, sound effects and
// music, the way into the game pad set-up, DEFAULT and OK(SAVE).
#pragma once

namespace morvane {

// Cursor values of the entries; 6 to 8 are empty rows the cursor skips.
enum OptionEntry {
    kOptionDifficulty = 0,
    kOptionScreenSize = 1,
    kOptionFrameSkip = 2,
    kOptionSoundEffect = 3,
    kOptionMusic = 4,
    kOptionGamepad = 5,
    kOptionDefault = 9,
    kOptionSave = 10,
    kOptionRows = 11,
};

// Result of RunOptionMenu: back to the title after OK(SAVE), or open the
// game pad set-up. Esc or a closed window give a negative value.
constexpr int kOptionBackToTitle = 1;
constexpr int kOptionOpenPadSetting = 2;

// Frames the menu must have run (since it opened or since DEFAULT) before
// GAMEPAD SETTING reacts, so the press that opened the menu is not taken.
constexpr int kGamepadEntryDelay = 10;

// Changes the settings in place; the screen size only on leaving by
// OK(SAVE), which also applies the mode and writes "setting.dat", or by
// GAMEPAD SETTING, which stores it without applying it.
int RunOptionMenu();

// The arrow of the menus, two pictures alternating every 8 frames.
void DrawMenuArrow(int x, int y, int frame);

}  // namespace morvane

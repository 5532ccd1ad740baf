// The game's settings and their 27-byte file "setting.dat", plus the screen
// mode that the SCREEN SIZE setting selects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace morvane {

struct Settings {
    uint8_t music = 1;        // 1 on, 0 off
    uint8_t soundEffect = 1;  // 1 on, 0 off
    uint8_t difficulty = 0;   // 0 NORMAL, 1 HARD, 2 VERY HARD
    uint8_t frameSkip = 60;   // 60 draws every frame, 30 every second frame
    uint8_t screenSize = 1;   // 0 320x240 window, 1 640x480 window, 2 full screen
    uint8_t startHp = 15;
    uint8_t startWeapon = 1;
    uint32_t jumpMask = 0x20;
    uint32_t attackMask = 0x10;
    uint32_t weaponRMask = 0x800;
    uint32_t weaponLMask = 0x400;
    uint32_t pauseMask = 0x40;
};

extern Settings GameSettings;

constexpr int kSettingsFileSize = 27;
constexpr const char* kSettingsFile = "setting.dat";

// The screen size a SCREEN SIZE value stands for: 0, 1 and 2 as they are;
// any larger value is a 320 x 240 window. Loading already brings the value
// within range; the option menu and start-up read it through this as well.
inline uint8_t ScreenSizeInEffect(uint8_t value) { return value <= 2 ? value : 0; }

// The most start hit points: as many as the life bar shows (hud/Hud.h
// checks it against the bar's geometry).
constexpr uint8_t kMaxStartHp = 57;

// The weapon numbers a slot can hold (and the start weapon): 1 to 5 and 7.
inline bool IsWeaponNumber(int w) { return w >= 1 && w <= 7 && w != 6; }

// Whether a button mask holds a button: bits 0 to 3 are the directions,
// the buttons bits 4 and up. Loading gives every mask one.
inline bool HasButton(uint32_t mask) { return (mask & ~0xFu) != 0; }

// Reads the fields in file order; a file that ends early changes only the
// fields (or the low bytes of the one field) it reaches. Bytes past 27 are
// ignored. Each field reached is then brought to what the game can use:
// MUSIC and SOUND EFFECT at most 1, DIFFICULTY at most 2 (VERY HARD), a
// FRAME SKIP other than 30 becomes 60 (the draw gate divides by it), a
// SCREEN SIZE above 2 becomes 0, the start hit points 1..kMaxStartHp, a
// start weapon that is no weapon becomes 1, and a button mask without a
// button (bits 4 and up) its built-in value, so that the title can always
// be left. Returns what was changed, "FIELD VALUE is not ALLOWED" in file
// order joined by "; ", or "" when every value was in range.
std::string DecodeSettings(const uint8_t* bytes, size_t size, Settings* settings);
void EncodeSettings(const Settings& settings, uint8_t out[kSettingsFileSize]);

// Frames between two drawn frames: 2 with frame skip on (30), else 1.
int DrawGateInterval(uint8_t frameSkip);

// A damaged file is named once on stderr with what was changed.
void LoadSetting();
void SaveSetting();
// startUp 1: before the kit runs (mode only); 0: also rescales the window,
// resets the draw state and reloads the sprite sheet the mode change dropped.
void ApplyScreenMode(uint8_t startUp);

}  // namespace morvane

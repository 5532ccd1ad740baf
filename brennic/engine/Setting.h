// The settings record "setting.dat" (settings, high score and pad
// calibration) and the screen modes it selects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace brennic {

// One plain global per field, loaded and saved field by field.
namespace SettingData {
extern int8_t Vitality;         // player life at a new game and after a death
extern int8_t Lives;            // spare lives at a new game
extern int32_t BgmQuality;      // 0 OFF, 1 LOW, 2 MIDDLE, 3 HIGH
extern uint8_t SoundEffect;     // 1 on, 0 off
extern int32_t ScreenSize;      // screen mode 0..3
extern int32_t DrawRate;        // frames drawn per second: 60, or 30 (frame skip)
extern double StickPlay;        // stick dead zone, a rate 0..1
extern int32_t VibrationPower;  // 0..1000
extern int32_t MoveLeftButton;  // button masks (bit 4 + k for button k)
extern int32_t MoveRightButton;
extern int32_t StartButton;
extern int32_t HighScore;
extern int32_t RightStickAxes;  // 0: Z and Z-rotation, 1: X- and Y-rotation
}  // namespace SettingData

// Stick values when pushed up: left x, left y, right x, right y.
extern int32_t StickUpReference[4];
// Direction of rotation of the left [0] and right [1] stick: +1 or -1.
extern int8_t StickSign[2];
// The bonus table the stage result uses: 1 or 2.
extern int32_t ResultBonusTable;
// The option screen shows its VITALITY item.
extern uint8_t VitalityItemShown;

// Screen mode in effect, and the 320 x 240 drawable graphic that mode 3
// draws into (0 until made).
extern int32_t AppliedScreenMode;
extern int32_t OffscreenGraph;

constexpr int kSettingFileSize = 70;
constexpr const char* kSettingFileName = "setting.dat";

// Every field back to its default.
void ResetSettingDefaults();
// Reads "setting.dat" if it can be opened; fields the file does not hold in
// full keep their defaults, and out-of-range values are replaced (see
// SettingFromBytes) and the file is named on stderr with them.
void LoadSetting();
// Writes the 70-byte record; the old file is replaced only by a complete new
// one. A write failure is not reported.
void SaveSetting();

// The record as it would be written now.
std::vector<uint8_t> SettingBytes();
// Loads the fields the bytes hold in full, leaving the others as they are
// (RightStickAxes becomes 0 when it is missing), then repairs values the game
// cannot use. Returns the repairs made ("VIBRATION 2147483647 is not
// 0..1000", several joined by "; "), empty when none was needed.
std::string SettingFromBytes(const uint8_t* data, size_t size);

// Applies SettingData::ScreenSize: graph mode and window mode; after the kit
// has started (startup 0) also the window scale, the transparent colour, the
// draw target and the draw area.
void ApplyScreenMode(int startup);

}  // namespace brennic

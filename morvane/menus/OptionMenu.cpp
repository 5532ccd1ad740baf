/*
 * Runs the option menu: RunOptionMenu draws the title and labels once, then each frame reads
 * input, lets Menu move the cursor and has Menu::ProcessEntry apply presses to the entry under the
 * cursor and redraw its value. Changes go straight into GameSettings, except the screen size,
 * which Menu holds until GAMEPAD SETTING or OK(SAVE). For the first frames after opening or after
 * DEFAULT, an inner loop walks the cursor through the entries so every value is drawn, counted by
 * Menu::frames. The menu ends when an entry returns a result or when ProcessMessage or Esc gives a
 * nonzero value.
 */
#include "menus/OptionMenu.h"

#include "app/GameSettings.h"
#include "app/Input.h"
#include "app/Resources.h"
#include "hud/Hud.h"
#include "kit/DxLib.h"

namespace morvane {
namespace {

constexpr int kLabelX = 40;
constexpr int kValueX = 190;

// Rows lie 16 apart from 48, so OK(SAVE), entry 10, sits at 208.
int RowY(int entry) { return 48 + 16 * entry; }

// The null rows 6 to 8 stay blank.
const char* const kLabels[kOptionRows] = {
    "DIFFICULTY.....", "SCREEN SIZE....", "FRAME SKIP.....", "SOUND EFFECT...",
    "MUSIC..........", "GAMEPAD SETTING", nullptr,           nullptr,
    nullptr,           "DEFAULT",         "OK(SAVE)",
};

const char* OnOff(uint8_t value) { return value == 0 ? "......OFF" : ".......ON"; }

uint8_t Toggle(uint8_t value) { return value == 0 ? 1 : 0; }

struct Menu {
    int cursor = 0;
    // Also picks the arrow's picture and ends the walk-through at 10.
    int frames = 0;  // since the menu opened or since DEFAULT
    // ProcessEntry edits this copy, not GameSettings.
    uint8_t screenSize = 0;

    bool Confirmed() const {
        return NewlyPressed(GameSettings.attackMask) || NewlyPressed(GameSettings.pauseMask);
    }

    void ShowValue(int entry, const char* text) const {
        // The black box wipes the old value before the new text.
        DrawBox(kValueX, RowY(entry), 280, RowY(entry) + 8, GetColor(0, 0, 0), 1);
        DrawFontText(text, kValueX, RowY(entry));
    }

    // Applies this frame's presses to the entry under the cursor; returns
    // the menu's result when the entry leaves the menu, else 0.
    int ProcessEntry() {
        const bool right = NewlyPressed(kInputRight);
        const bool left = NewlyPressed(kInputLeft);
        Settings& s = GameSettings;
        switch (cursor) {
            case kOptionDifficulty: {
                // Only NORMAL and HARD are offered; VERY HARD comes from the file.
                if (right) {
                    // Right steps NORMAL to HARD and HARD back to NORMAL; VERY HARD also goes to
                    // NORMAL.
                    s.difficulty = static_cast<uint8_t>((s.difficulty + 1) % 3);
                    if (s.difficulty == 2) s.difficulty = 0;
                } else if (left) {
                    s.difficulty = static_cast<uint8_t>((s.difficulty + 2) % 3);
                    // Left: NORMAL gives 2, turned into HARD; HARD gives NORMAL; VERY HARD gives
                    // 1, HARD.
                    if (s.difficulty == 2) s.difficulty = 1;
                }
                const char* names[] = {"...NORMAL", ".....HARD", "VERY HARD"};
                // A value above 2 shows an empty text.
                ShowValue(cursor, s.difficulty < 3 ? names[s.difficulty] : "");
                break;
            }
            case kOptionScreenSize: {
                if (right) {
                    screenSize = static_cast<uint8_t>((screenSize + 1) % 3);
                } else if (left) {
                    screenSize = static_cast<uint8_t>((screenSize + 2) % 3);
                }
                const char* names[] = {"..320*240", "..640*480", ".....FULL"};
                ShowValue(cursor, names[screenSize]);
                break;
            }
            case kOptionFrameSkip:
                // 30 is shown as ON and 60 as OFF.
                if (right || left) s.frameSkip = s.frameSkip == 30 ? 60 : 30;
                ShowValue(cursor, s.frameSkip == 30 ? ".......ON" : "......OFF");
                break;
            case kOptionSoundEffect:
                if (right || left) s.soundEffect = Toggle(s.soundEffect);
                ShowValue(cursor, OnOff(s.soundEffect));
                break;
            case kOptionMusic:
                if (right || left) s.music = Toggle(s.music);
                ShowValue(cursor, OnOff(s.music));
                break;
            case kOptionGamepad:
                if (frames > kGamepadEntryDelay && Confirmed()) {
                    s.screenSize = screenSize;
                    // With no pad found it prints the notice and stays in the menu.
                    if (GetJoypadNum() > 0) return kOptionOpenPadSetting;
                    DrawFontText("GAMEPAD NOT FOUND", 60, 144);
                }
                break;
            case kOptionDefault:
                if (Confirmed()) {
                    // The button masks stay as they are.
                    s.difficulty = 0;
                    // Sets the local copy, index 1, 640*480.
                    screenSize = 1;
                    s.frameSkip = 60;
                    s.soundEffect = 1;
                    s.music = 1;
                    s.startHp = 15;
                    s.startWeapon = 1;
                    // Restarts the count, so the next walk-through redraws every value and GAMEPAD
                    // SETTING waits again.
                    frames = 0;
                }
                break;
            case kOptionSave:
                if (Confirmed()) {
                    s.screenSize = screenSize;
                    ApplyScreenMode(0);
                    SaveSetting();
                    return kOptionBackToTitle;
                }
                break;
            default: break;  // empty rows
        }
        return 0;
    }

    void MoveCursor() {
        if (NewlyPressed(kInputDown)) {
            cursor = (cursor + 1) % kOptionRows;
            // Down past GAMEPAD SETTING skips to DEFAULT; down from OK(SAVE) wraps to DIFFICULTY.
            if (cursor >= 6 && cursor <= 8) cursor = kOptionDefault;
        } else if (NewlyPressed(kInputUp)) {
            cursor = (cursor + kOptionRows - 1) % kOptionRows;
            // Up from DEFAULT skips the empty rows back to GAMEPAD SETTING.
            if (cursor >= 6 && cursor <= 8) cursor = kOptionGamepad;
        }
    }

    void DrawCursorColumn() const {
        for (int r = 0; r < kOptionRows; ++r) {
            // Clears the whole column so only the current row keeps an arrow.
            DrawBox(27, 45 + 16 * r, 35, 56 + 16 * r, GetColor(0, 0, 0), 1);
            if (r == cursor) DrawMenuArrow(27, 45 + 16 * r, frames);
        }
    }
};

}  // namespace

void DrawMenuArrow(int x, int y, int frame) {
    // The two pictures sit 18 pixels apart on the sheet.
    DrawRectGraph(x, y, 219 + 18 * ((frame / 8) % 2), 69, 8, 11, spriteSheet, 1, 0);
}

int RunOptionMenu() {
    Menu menu;
    ClsDrawScreen();
    menu.screenSize = ScreenSizeInEffect(GameSettings.screenSize);
    DrawFontText("-OPTION MENU-", 95, 16);
    for (int entry = 0; entry < kOptionRows; ++entry) {
        if (kLabels[entry] != nullptr) DrawFontText(kLabels[entry], kLabelX, RowY(entry));
    }
    for (;;) {
        ReadInput();
        menu.MoveCursor();
        // Right after opening (and after DEFAULT) the entries up to DEFAULT
        // are all processed with this frame's input, which draws every value.
        for (;;) {
            const int result = menu.ProcessEntry();
            if (result != 0) return result;
            menu.frames += 1;
            // Past the delay only the cursor's entry is processed, once per frame.
            if (menu.frames > kGamepadEntryDelay) break;
            // % 10 keeps the walk-through off OK(SAVE), so opening the menu never saves.
            menu.cursor = (menu.cursor + 1) % 10;
            if (menu.frames >= 10) break;
        }
        menu.DrawCursorColumn();
        ScreenCopy();
        // Esc or a failed ProcessMessage makes this -1, both together -2; zero keeps the menu
        // running.
        const int leave = ProcessMessage() - CheckHitKey(KIT_KEY_ESCAPE);
        if (leave != 0) return leave;
    }
}

}  // namespace morvane

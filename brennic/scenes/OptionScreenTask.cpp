/*
 * Runs the option menu and the game pad set-up as one task, and mode picks which Update and Draw
 * half runs. In the menu, the MenuStick readers move the cursor and change the item under it,
 * writing SettingData directly. stickReleased makes each stick push count once until the stick is
 * centred again. GAMEPAD SETTING switches to the set-up, which walks setupStep from 1 to 9,
 * storing stick references, rotation signs and three button masks, and then returns to the menu.
 * EXIT sets the current life, restarts the music library, saves the settings and sets dead.
 */
#include "scenes/OptionScreenTask.h"

#include <cstdlib>
#include <string>

#include "common/Geometry.h"
#include "engine/Font.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/Setting.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "kit/DxLib.h"
#include "scenes/MenuStick.h"

namespace brennic {
namespace {

constexpr const char* kPadPicturePath = "./data/graphics/gamepad.png";

// Builds the MapObject the Character base is constructed from, with its type set to -2.
MapObject ScreenRecord() {
    MapObject record;
    record.type = -2;
    return record;
}

// True only on the frame the start button goes down after being up.
bool StartEdge() {
    const int32_t start = SettingData::StartButton;
    return (ButtonState[0] & start) != 0 && (ButtonState[1] & start) == 0;
}

// A frame whose buttons changed to a state with a button (not only the
// four direction bits) down.
bool ButtonPress() {
    // Requires a change from last frame and a value of at least 16, so a frame with only the
    // direction bits set does not count. A release also counts while another button of 16 or above
    // is still held.
    return ButtonState[0] != ButtonState[1] && ButtonState[0] != 0 && ButtonState[0] >= 16;
}

// Exactly one bit set: v & (v - 1) clears the lowest set bit. For example, 32 & 31 is 0, but 48 &
// 47 is 32.
bool SingleBit(int32_t v) { return v != 0 && (v & (v - 1)) == 0; }

bool Within(int32_t v, int32_t limit) { return v >= -limit && v <= limit; }

// The stick direction the set-up stores as the up reference.
void StoreUpReference(int32_t sx, int32_t sy, int32_t* ref) {
    // Tested in order up, right, down, else left. A diagonal such as (900, -900) is therefore
    // stored as up (0, -1000), and anything that passes none of the three tests is stored as left.
    if (sy < -800) {
        ref[0] = 0;
        ref[1] = -1000;
    } else if (sx > 800) {
        ref[0] = 1000;
        ref[1] = 0;
    } else if (sy > 800) {
        ref[0] = 0;
        ref[1] = 1000;
    } else {
        ref[0] = -1000;
        ref[1] = 0;
    }
}

// Button number shown for a mask: bit 4 + k shows k + 1.
int ButtonNumber(int32_t mask) {
    // Counts shifts until the mask is empty, so bit ends at the index of the highest set bit. Bit
    // 4 (16) shows 1, bit 5 (32) shows 2, and a mask of 0 shows 0.
    int bit = -1;
    for (uint32_t m = static_cast<uint32_t>(mask); m != 0; m >>= 1) ++bit;
    return bit < 0 ? 0 : bit - 3;
}

struct Help {
    int lines;
    const char* text[3];
};

// Help lines of the menu items, by cursor value.
const Help kItemHelp[9] = {
    {2, {"SOUND QUALITY OF THE MUSIC.", "OFF PLAYS NO MUSIC AT ALL."}},
    {1, {"SOUND EFFECTS ON OR OFF."}},
    {3, {"SIZE OF THE GAME SCREEN.", "START CHANGES IT AT ONCE.", "FIXED KEEPS A 640*480 MODE."}},
    {2, {"DRAW EVERY SECOND FRAME", "ON A SLOW MACHINE."}},
    {2, {"SET UP THE GAME PAD:", "STICKS AND BUTTONS."}},
    {2, {"HOW FAR THE STICKS MOVE", "BEFORE THEY COUNT."}},
    {1, {"STRENGTH OF THE VIBRATION."}},
    {3, {"LIFE OF THE PLAYER.", "ABOVE 5 NO HIGH SCORE", "IS RECORDED."}},
    {1, {"SAVE THE SETTINGS AND LEAVE."}},
};

// Set-up prompts indexed by setupStep 1 to 9; entry 0 is empty.
const char* const kStepText[10] = {
    "",
    "PRESS ANY BUTTON",
    "LEAN LEFT ANALOG-STICK UP",
    "LEAN LEFT ANALOG-STICK RIGHT",
    "LEAN RIGHT ANALOG-STICK UP",
    "LEAN RIGHT ANALOG-STICK RIGHT",
    "PRESS L-BUTTON",
    "PRESS R-BUTTON",
    "PRESS START BUTTON",
    "PRESS ANY BUTTON TO FINISH",
};

const char* const kStepHelp[10] = {
    "",
    "PRESS A BUTTON OF YOUR PAD.",
    "LEFT STICK FULLY UP.",
    "LEFT STICK FULLY RIGHT.",
    "RIGHT STICK FULLY UP.",
    "RIGHT STICK FULLY RIGHT.",
    "THE BUTTON THAT WALKS LEFT.",
    "THE BUTTON THAT WALKS RIGHT.",
    "THE BUTTON THAT PAUSES.",
    "PRESS A BUTTON TO GO BACK.",
};

// Help lines are our own wording, each at most 28 glyphs: 10 pixels each
// from x 20 stay inside the help window's frame (x 16 to 304).
void DrawHelpLine(const char* ascii, int y, int sheet) {
    DrawSjisString(GlyphText(ascii).c_str(), 20, y, sheet, 100);
}

void DrawTwoPlaces(int value, int x, int y) { DrawNumber(value, 2, x, y, '0'); }

}  // namespace

// stickPlayValue holds the dead-zone rate in tenths: StickPlay 0.2 gives 20 / 10 = 2, truncating.
// The VITALITY item is shown from the start whenever Vitality is not 5.
OptionScreenTask::OptionScreenTask() : Character(ScreenRecord()) {
    LoadPictures();
    stickPlayValue = static_cast<int32_t>(SettingData::StickPlay * 100.0) / 10;
    if (SettingData::Vitality != 5) VitalityItemShown = 1;
}

OptionScreenTask::~OptionScreenTask() {
    DeleteGraph(graph);
    DeleteGraph(padPicture);
}

// Used by the constructor and again after a screen-mode change, once the old sheets have been
// deleted.
void OptionScreenTask::LoadPictures() {
    graph = LoadGraph(kGlyphSheetPath, 0);
    padPicture = LoadGraph(kPadPicturePath, 0);
}

bool OptionScreenTask::VitalityCombinationHeld(double angle) {
    // The same down window as ReadMenuMove: beyond 160 degrees either way, and not the centred
    // value.
    const bool stickDown =
        angle != kStickCentred && (angle > 2.792526803190927 || angle < -2.792526803190927);
    // The pair must be assigned (nonzero) and every bit of it held, so an unassigned pair never
    // matches.
    const int32_t both = SettingData::MoveLeftButton | SettingData::MoveRightButton;
    return stickDown && both != 0 && (ButtonState[0] & both) == both;
}

void OptionScreenTask::ChangeValue(int item, int direction) {
    switch (item) {
        // Wraps through 0..3. From HIGH (3), right gives (3 + 4 + 1) % 4 = 0; from 0, left gives
        // 3. The added 4 keeps a left step from going negative.
        case kBgmQuality:
            // A value outside 0..3 plays as OFF and changes as OFF does.
            SettingData::BgmQuality =
                ((BgmPlays() ? SettingData::BgmQuality : 0) + 4 + direction) % 4;
            break;
        case kSoundEffect: SettingData::SoundEffect = SettingData::SoundEffect == 1 ? 0 : 1; break;
        case kScreenSize: {
            // Right: 0 -> 1 -> 3 -> 2 -> 0; left the other way.
            static const int kRight[4] = {1, 3, 0, 2};
            static const int kLeft[4] = {2, 0, 3, 1};
            const int s = SettingData::ScreenSize;
            // A size outside 0..3 is left unchanged, since it cannot index the tables.
            if (s >= 0 && s <= 3) SettingData::ScreenSize = direction > 0 ? kRight[s] : kLeft[s];
            break;
        }
        // Toggles between 30 and 60; any other value becomes 30.
        case kFrameSkip: SettingData::DrawRate = SettingData::DrawRate == 30 ? 60 : 30; break;
        // Wraps within 1..9: 9 right becomes 1, and 1 left becomes 9.
        case kStickPlay:
            stickPlayValue += direction;
            if (stickPlayValue > 9) stickPlayValue = 1;
            if (stickPlayValue < 1) stickPlayValue = 9;
            break;
        case kVibration:
            // Steps of 100 within 0..1000 that wrap: 0 left gives 1000, and 1000 right gives 0.
            // The menu shows the value divided by 100.
            SettingData::VibrationPower += 100 * direction;
            if (SettingData::VibrationPower < 0) SettingData::VibrationPower = 1000;
            if (SettingData::VibrationPower > 1000) SettingData::VibrationPower = 0;
            break;
        case kVitality: {
            // Wraps within 1..17: 17 right becomes 1, and 1 left becomes 17.
            int v = SettingData::Vitality + direction;
            if (v == 0) v = 17;
            if (v == 18) v = 1;
            SettingData::Vitality = static_cast<int8_t>(v);
            break;
        }
        default: break;
    }
}

void OptionScreenTask::UpdateMenu(bool startEdge) {
    // A centred stick sets stickReleased, which re-arms cursor moves and value changes for one
    // push each.
    stickAngle = MenuStickAngle(&stickReleased);
    if (stickReleased) {
        const MenuMove move = ReadMenuMove(stickAngle);
        if (move != MenuMove::None) {
            PlaySE(kSECursor);
            if (move == MenuMove::Up) {
                // Up wraps with (cursor + 8) % 9, so 0 goes to EXIT (8). While VITALITY is hidden,
                // it is skipped in both directions.
                cursor = static_cast<uint8_t>((cursor + 8) % 9);
                if (!VitalityItemShown && cursor == kVitality) cursor = kVibration;
            } else {
                cursor = static_cast<uint8_t>((cursor + 1) % 9);
                if (!VitalityItemShown && cursor == kVitality) cursor = kExit;
            }
            stickReleased = 0;
        }
    }
    // Read every frame, even on the frame that moved the cursor. The value cases still wait for
    // stickReleased, which that move has just cleared.
    leftRight = ReadMenuLeftRight(stickAngle);

    switch (cursor) {
        case kExit:
            // EXIT acts on a start press. Holding the combination while pressing reveals VITALITY
            // once instead of leaving; after that, start always leaves.
            if (!startEdge) break;
            if (!VitalityItemShown && VitalityCombinationHeld(stickAngle)) {
                VitalityItemShown = 1;
                PlaySE(kSEExtend);
                break;
            }
            PlaySE(kSEVanish);
            // The chosen vitality becomes the current life before the settings are saved.
            CurrentLife = SettingData::Vitality;
            ResetMusicLibrary();
            SaveSetting();
            dead = 1;
            break;
        case kVitality:
        case kBgmQuality:
        case kSoundEffect:
        case kFrameSkip:
            if (stickReleased && leftRight != 0) {
                ChangeValue(cursor, leftRight);
                PlaySE(kSEHit2);
                stickReleased = 0;
            }
            break;
        // Unlike the other items, a start press here also needs stickReleased. It applies the new
        // screen mode and reloads the fonts. Both sheets are deleted before LoadPictures loads
        // them again, and titleReload is raised.
        case kScreenSize:
            if (!stickReleased) break;
            if (leftRight != 0) {
                ChangeValue(cursor, leftRight);
                PlaySE(kSEHit2);
                stickReleased = 0;
            }
            if (startEdge) {
                PlaySE(kSEVanish);
                ApplyScreenMode(0);
                LoadFonts();
                DeleteGraph(graph);
                DeleteGraph(padPicture);
                LoadPictures();
                titleReload = 1;
            }
            break;
        case kStickPlay:
            // Takes effect at once: StickPlay is set from the tenths and passed to the dead-zone
            // setting, so 3 gives 0.3.
            if (stickReleased && leftRight != 0) {
                ChangeValue(cursor, leftRight);
                SettingData::StickPlay = stickPlayValue * 0.1;
                SetJoypadDeadZoneRate(1, SettingData::StickPlay);
                PlaySE(kSEHit2);
                stickReleased = 0;
            }
            break;
        case kVibration:
            // Rumbles the active pad at the new power as a preview.
            if (stickReleased && leftRight != 0) {
                ChangeValue(cursor, leftRight);
                PlaySE(kSEHit2);
                StartJoypadRumble(ActivePad, SettingData::VibrationPower, 200);
                stickReleased = 0;
            }
            break;
        case kGamepadSetting:
            // Start enters the set-up at setupStep 1, since the set-up leaves setupStep at 1 when
            // it finishes.
            if (stickReleased && startEdge) {
                PlaySE(kSEVanish);
                mode = 1;
            }
            break;
        default: break;
    }
}

void OptionScreenTask::UpdateSetup() {
    // The press and the buttons are read once before the switch, so a single press advances at
    // most one step per frame.
    const bool press = ButtonPress();
    const int32_t buttons = ButtonState[0];
    // Steps 2 to 5: wait for the stick at rest, then take its direction.
    auto stickStep = [&](int32_t sx, int32_t sy, auto&& take) {
        if (Within(sx, 800) && Within(sy, 800)) {
            stickReleased = 1;
            return;
        }
        if (!stickReleased) return;
        take(sx, sy);
        PlaySE(kSEVanish);
        stickReleased = 0;
        ++setupStep;
    };
    switch (setupStep) {
        case 1:
            // Needs a new button press while the left stick is near rest (within 399 on both
            // axes), then arms the stick for step 2.
            if (press && Within(StickState[0], 399) && Within(StickState[1], 399)) {
                setupStep = 2;
                stickReleased = 1;
            }
            break;
        case 2:
            stickStep(StickState[0], StickState[1], [](int32_t sx, int32_t sy) {
                StoreUpReference(sx, sy, &StickUpReference[0]);
            });
            break;
        case 3:
            stickStep(StickState[0], StickState[1], [](int32_t sx, int32_t sy) {
                // Records which way the rightward push turns from the stored up reference, so
                // MenuStickAngle can make rightward positive.
                StickSign[0] =
                    GetVectorAngle(StickUpReference[0], StickUpReference[1], sx, sy) < 0 ? -1 : 1;
            });
            break;
        case 4:
            DetectStickAxes();
            stickStep(StickState[2], StickState[3], [](int32_t sx, int32_t sy) {
                StoreUpReference(sx, sy, &StickUpReference[2]);
            });
            break;
        case 5:
            stickStep(StickState[2], StickState[3], [](int32_t sx, int32_t sy) {
                StickSign[1] =
                    GetVectorAngle(StickUpReference[2], StickUpReference[3], sx, sy) < 0 ? -1 : 1;
            });
            break;
        case 6:
            // Steps 6 to 8 each take a new press of exactly one button. Steps 7 and 8 refuse a
            // button already assigned, so the three masks stay distinct.
            if (press && SingleBit(buttons)) {
                SettingData::MoveLeftButton = buttons;
                PlaySE(kSEVanish);
                setupStep = 7;
            }
            break;
        case 7:
            if (press && SingleBit(buttons) && buttons != SettingData::MoveLeftButton) {
                SettingData::MoveRightButton = buttons;
                PlaySE(kSEVanish);
                setupStep = 8;
            }
            break;
        case 8:
            if (press && SingleBit(buttons) && buttons != SettingData::MoveLeftButton &&
                buttons != SettingData::MoveRightButton) {
                SettingData::StartButton = buttons;
                PlaySE(kSEVanish);
                setupStep = 9;
            }
            break;
        case 9:
            // Any new press returns to the menu and leaves setupStep at 1 for the next visit.
            if (press) {
                PlaySE(kSEVanish);
                setupStep = 1;
                mode = 0;
            }
            break;
        // A step outside 1..9 restarts at 1.
        default: setupStep = 1; break;
    }
}

void OptionScreenTask::Update() {
    // The menu gets the start edge passed in; the set-up reads raw presses instead.
    if (mode == 0) {
        UpdateMenu(StartEdge());
    } else {
        UpdateSetup();
    }
    // frame drives the blinking and the cursor bar's colour in both modes.
    ++frame;
}

void OptionScreenTask::DrawMenu() {
    DrawString("OPTION MENU", 72, 16, 1);
    static const char* const kQuality[4] = {"...OFF", "...LOW", "MIDDLE", "..HIGH"};
    static const char* const kSize[4] = {".......320*240", ".......640*480", "...FULL SCREEN",
                                         "640*480(FIXED)"};
    DrawString("BGM QUALITY...........", 48, 40, 0);
    // A quality for which BgmPlays is false is shown as OFF, matching how ChangeValue treats it.
    DrawString(kQuality[BgmPlays() ? SettingData::BgmQuality : 0], 224, 40, 0);
    DrawString("SOUND EFFECT.............", 48, 56, 0);
    DrawString(SettingData::SoundEffect == 1 ? ".ON" : "OFF", 248, 56, 0);
    DrawString("SCREEN SIZE...", 48, 72, 0);
    const int s = SettingData::ScreenSize;
    if (s >= 0 && s <= 3) DrawString(kSize[s], 160, 72, 0);
    DrawString("FRAME SKIP...............\t", 48, 88, 0);
    if (SettingData::DrawRate == 60) DrawString("OFF", 248, 88, 0);
    if (SettingData::DrawRate == 30) DrawString(".ON", 248, 88, 0);
    DrawString("GAMEPAD SETTING", 48, 104, 0);
    DrawString("PLAY OF ANALOG-STICKS.....", 48, 120, 0);
    DrawTwoPlaces(stickPlayValue, 256, 120);
    DrawString("VIBRATION.................", 48, 136, 0);
    DrawTwoPlaces(SettingData::VibrationPower / 100, 256, 136);
    if (VitalityItemShown == 1) {
        DrawString("VITALITY..................", 48, 152, 0);
        DrawTwoPlaces(SettingData::Vitality, 256, 152);
    }
    DrawString("EXIT", 48, 168, 0);

    SetDrawBlendMode(KIT_BLEND_ADD, 128);
    // The bar sits 16 pixels per cursor step from y 36. With VITALITY hidden, EXIT at cursor 8
    // still gets 164 to 180, around its row at y 168.
    DrawBox(0, 36 + 16 * cursor, 320, 52 + 16 * cursor, GetRainbowColor(2 * frame, nullptr), 1);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
    // A cursor above 8 falls back to the EXIT help.
    const Help& help = kItemHelp[cursor < 9 ? cursor : 8];
    for (int i = 0; i < help.lines; ++i) DrawHelpLine(help.text[i], 190 + 13 * i, graph);
}

void OptionScreenTask::DrawSetup() {
    DrawString("GAMEPAD SETTING", 40, 16, 1);
    const int step = setupStep;
    // From step 2 on, the pad and the three assignments are shown. The current row's label blinks
    // off 2 frames in every 8, and a number stays at half alpha until its step has passed.
    if (step >= 2) {
        DrawRectGraph(32, 96, 0, 0, 96, 53, padPicture, 1, 0);
        DrawString("BUTTON ASSIGNMENT", 152, 96, 0);
        static const char* const kLabels[3] = {"MOVE LEFT   :", "MOVE RIGHT  :", "START/PAUSE :"};
        const int32_t masks[3] = {SettingData::MoveLeftButton, SettingData::MoveRightButton,
                                  SettingData::StartButton};
        for (int r = 0; r < 3; ++r) {
            const int y = 112 + 16 * r;
            const bool current = step == 6 + r;
            if (!(current && frame % 8 >= 6)) DrawString(kLabels[r], 160, y, 0);
            const bool reached = step > 6 + r;
            if (!reached) SetDrawBlendMode(KIT_BLEND_ALPHA, 128);
            DrawTwoPlaces(ButtonNumber(masks[r]), 272, y);
            SetDrawBlendMode(KIT_BLEND_NONE, 0);
        }
    }
    // The prompt is shown in 6 frames out of every 8; step 1 has its own position.
    if (frame % 8 < 6) {
        if (step == 1) {
            DrawString(kStepText[1], 96, 96, 0);
        } else if (step >= 2 && step <= 9) {
            DrawString(kStepText[step], 48, 56, 0);
        }
    }
    // blink is on in 18 of every 24 frames. bob counts 0 to 3, stepping every 2 frames, and nudges
    // the arrow up for steps 2 and 4 and right for steps 3 and 5.
    const bool blink = frame % 24 > 5;
    const int bob = (frame % 8) / 2;
    switch (step) {
        case 2:
            if (blink) DrawRectGraph(57, 123, 0, 53, 16, 16, padPicture, 1, 0);
            DrawRectGraph(61, 113 - bob, 16, 53, 8, 8, padPicture, 1, 0);
            break;
        case 3:
            if (blink) DrawRectGraph(57, 123, 0, 53, 16, 16, padPicture, 1, 0);
            DrawRectGraph(75 + bob, 127, 16, 61, 8, 8, padPicture, 1, 0);
            break;
        case 4:
            if (blink) DrawRectGraph(87, 123, 0, 53, 16, 16, padPicture, 1, 0);
            DrawRectGraph(91, 113 - bob, 16, 53, 8, 8, padPicture, 1, 0);
            break;
        case 5:
            if (blink) DrawRectGraph(87, 123, 0, 53, 16, 16, padPicture, 1, 0);
            DrawRectGraph(105 + bob, 127, 16, 61, 8, 8, padPicture, 1, 0);
            break;
        case 6:
            if (blink) DrawRectGraph(47, 97, 24, 53, 14, 3, padPicture, 1, 0);
            break;
        case 7:
            if (blink) DrawRectGraph(99, 97, 24, 53, 14, 3, padPicture, 1, 0);
            break;
        case 8:
            if (blink) {
                DrawRectGraph(97, 110, 24, 56, 6, 6, padPicture, 1, 0);
                DrawRectGraph(107, 116, 24, 56, 6, 6, padPicture, 1, 0);
            }
            break;
        default: break;
    }
    if (step == 1) {
        DrawHelpLine(kStepHelp[1], 190, graph);
    } else if (step >= 2 && step <= 5) {
        DrawHelpLine("MOVE THE STICK, LET IT GO.", 190, graph);
        DrawHelpLine(kStepHelp[step], 203, graph);
    } else if (step >= 6 && step <= 8) {
        DrawHelpLine("ONE JOB FOR EACH BUTTON.", 190, graph);
        DrawHelpLine(kStepHelp[step], 203, graph);
    } else if (step == 9) {
        DrawHelpLine("THE PAD IS SET UP.", 190, graph);
        DrawHelpLine(kStepHelp[9], 203, graph);
    }
}

void OptionScreenTask::Draw() {
    SetDrawBlendMode(KIT_BLEND_ALPHA, 255);
    // Opaque black covers what lies below. The help window's outline is drawn last, unfilled,
    // around the help text.
    DrawBox(0, 0, 320, 320, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
    if (mode == 0) {
        DrawMenu();
    } else {
        DrawSetup();
    }
    DrawBox(16, 184, 304, 232, GetColor(247, 247, 247), 0);
}

}  // namespace brennic

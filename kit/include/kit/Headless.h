// How a program runs the kit: with a window and devices, or headless with a
// virtual clock and scripted input. Set before DxLib_Init.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kit/DxLib.h"

// Which physical pad buttons get which button numbers (bit 4 + k).
enum class KitPadLayout {
    // 0 START, 1 A, 2 B, 3 X, 4 Y, 5 BACK, 6 LB, 7 RB, 8 L3, 9 R3,
    // 10 LT, 11 RT, 12 GUIDE
    StartFirst,
    // 0 X, 1 A, 2 START, 3 B, 4 Y, 5 BACK, 6 LB, 7 RB, 8 L3, 9 R3,
    // 10 LT, 11 RT, 12 GUIDE
    FaceFirst,
};

constexpr int kKitScriptPhysButton = 100;

struct KitScriptEvent {
    long long frame = 0;
    enum Kind { Key, Button, Hat, Axis, Close } kind = Key;
    int pad = 1;  // Button, Hat, Axis
    // Key: scan code; Button: button number 0..31, or kKitScriptPhysButton +
    // a physical button (0 START .. 12 GUIDE, the StartFirst order) that the
    // layout in force numbers; Axis: 0..5 = x y z rx ry rz.
    int code = 0;
    int value = 0;  // Key/Button: 1 down 0 up; Hat: -1 or 0..35999; Axis: -1000..1000
};

struct KitRunOptions {
    bool headless = false;
    long long frameLimit = -1;           // stop after this many frames
    std::vector<KitScriptEvent> script;  // sorted by frame
    std::string shotDir;                 // PNGs of the presented picture
    int shotEvery = 0;                   // every K-th frame (0: off)
    std::vector<long long> shotAt;       // these frames
    std::string logFile;                 // one line per observable call
    bool logTasks = false;               // also log what the games create
    bool logText = false;                // also log where the games' texts land
    uint32_t seed = 1;
    bool dateSet = false;
    KitDateTime date{2026, 1, 1, 12, 0, 0};
    KitPadLayout padLayout = KitPadLayout::StartFirst;
    // Headless: pads connected (GetJoypadNum); -1 = the highest pad number
    // the script uses.
    int headlessPads = -1;
    // The game is played with a game pad: a line on stderr says so when the
    // run starts with no pad connected and whenever the last one goes.
    bool padRequired = false;
    // ScreenFlip waits for the next 1/60 s boundary (a vertical-blank wait)
    // for games that pace their menus by the flip.
    bool flipWaits = false;
    // Headless: called as each frame starts, after the script's events of
    // that frame are in force; events it adds (for the same frame) are put in
    // force at once. A program that plays by itself (an autopilot) reads the
    // game's state here and records what it adds as a script.
    std::function<void(long long frame, std::vector<KitScriptEvent>* add)> frameHook;
};

void KitConfigure(const KitRunOptions& options);
const KitRunOptions& KitOptions();

// Parses a script ("FRAME key NAME down|up", "FRAME button PAD K down|up",
// "FRAME hat PAD VALUE", "FRAME axis PAD x|y|z|rx|ry|rz VALUE",
// "FRAME close"; '#' starts a comment). Names and words are case-blind; a
// key NAME is a KIT_KEY_ name without the prefix (ESCAPE, F2, LSHIFT); a
// button is a number 0..31 (the bit 4 + K the game reads) or a physical
// button name (START A B X Y BACK LB RB L3 R3 LT RT GUIDE) numbered by the
// layout; axis values are -1000..1000 before the dead zone (triggers rx, ry
// 0..1000). Events of frame F are in force from the ProcessMessage call that
// starts frame F (frame 0: from DxLib_Init). Returns false with a message
// naming the line on a bad line.
bool KitParseScript(const std::string& text, std::vector<KitScriptEvent>* out, std::string* error);
// The script line of one event, without its newline, as KitParseScript
// reads it back: "FRAME key NAME down|up", "FRAME button PAD K down|up"
// (physical buttons by name), "FRAME hat PAD VALUE", "FRAME axis PAD x|y|z|rx|ry|rz
// VALUE", "FRAME close". Empty for a key or axis the script has no name for.
std::string KitFormatScriptEvent(const KitScriptEvent& event);

// With logTasks and a log open, adds "FRAME OP ID" to the call log (a game
// reports each object or task it creates: "CreateTask 12", "Spawn 40").
// Does nothing otherwise, so a game may call it unconditionally.
void KitLogCreated(const char* op, int id);
// The same for a report with a text: "FRAME OP TEXT" (a game entering a
// place of its own, "EnterArea ./data/map/map2_1.dat").
void KitLogNote(const char* op, const char* text);

// Where texts land, for layout checks. With logText and a log open, a game
// brackets the draws of one text with these, and KitTextEnd adds
// "FRAME Text X0 Y0 X1 Y1 TEXT" to the call log: the half-open box of the
// pixels the draws between set (colour key left out), in the draw target's
// coordinates and before clipping, so a text that leaves the screen shows
// it. A text that sets no pixel (blank cells, blend parameter 0) is not
// logged. Both do nothing otherwise, so a game may call them always.
void KitTextBegin();
void KitTextEnd(const char* text);
// Whether KitTextEnd logs: a game that must spell its text out for the log
// (e.g. from a glyph code) does so only then.
bool KitTextLogging();

// The frame the kit is in: the number of ProcessMessage calls made so far,
// minus one (0 before the first).
long long KitCurrentFrame();

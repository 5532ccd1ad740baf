// The game kit: window, software drawing into the logical screen, input,
// sound effects, clock, random numbers and file reading.
//
// The operations keep the names and calling conventions the games were
// written against. Conventions every operation honours:
//  - Handles are int. -1 reports failure; 0 is never handed out, so games may
//    use 0 as "nothing loaded". Handles are not reused within a run. Any call
//    given 0, -1, a stale or a foreign handle does nothing (and returns -1
//    where it returns a status).
//  - Opening a file for reading (FileOpenRead) reports failure with 0.
//  - Coordinates are ints, origin top-left, y down. Boxes are half-open:
//    (x1, y1)-(x2, y2) covers x1 <= x < x2, y1 <= y < y2.
//  - Blend parameters and brightness values are clamped to 0..255, colour
//    components to 0..255.
//  - Everything is called from the game's one thread.
//
// The same calls run on two backends: SDL2 (a real window, pads and an audio
// device) and headless (no window, scripted input, virtual clock, fixed
// seed), chosen before DxLib_Init by kit/Headless.h.
#pragma once

#include <cstdint>

using KitWindow = void*;

// ---------------------------------------------------------------- constants

// Draw targets for SetDrawScreen.
constexpr int KIT_SCREEN_BACK = -2;
constexpr int KIT_SCREEN_FRONT = -1;  // treated as the back buffer

// Blend modes for SetDrawBlendMode(mode, param).
constexpr int KIT_BLEND_NONE = 0;   // opaque
constexpr int KIT_BLEND_ALPHA = 1;  // dst = src*a + dst*(1-a),    a = param/255
constexpr int KIT_BLEND_ADD = 2;    // dst = dst + src*a, saturating
constexpr int KIT_BLEND_SUB = 3;    // dst = dst - src*a, floored at 0
constexpr int KIT_BLEND_MUL = 4;    // dst = dst * (src*a + 255*(1-a)) / 255

// Image formats for SaveDrawScreen.
constexpr int KIT_IMAGE_BMP = 0;
constexpr int KIT_IMAGE_JPEG = 1;
constexpr int KIT_IMAGE_PNG = 2;

// PlaySoundMem play types.
constexpr int KIT_PLAY_NORMAL = 0;  // played in the background too (never blocks)
constexpr int KIT_PLAY_BACK = 1;    // in the background
constexpr int KIT_PLAY_LOOP = 3;    // in the background, looping

// Keyboard scan codes (DirectInput numbering), for CheckHitKey and the
// 256-byte GetAllKeyStates table.
constexpr int KIT_KEY_ESCAPE = 0x01;
constexpr int KIT_KEY_1 = 0x02;
constexpr int KIT_KEY_2 = 0x03;
constexpr int KIT_KEY_3 = 0x04;
constexpr int KIT_KEY_4 = 0x05;
constexpr int KIT_KEY_5 = 0x06;
constexpr int KIT_KEY_6 = 0x07;
constexpr int KIT_KEY_7 = 0x08;
constexpr int KIT_KEY_8 = 0x09;
constexpr int KIT_KEY_9 = 0x0A;
constexpr int KIT_KEY_0 = 0x0B;
constexpr int KIT_KEY_BACK = 0x0E;
constexpr int KIT_KEY_TAB = 0x0F;
constexpr int KIT_KEY_Q = 0x10;
constexpr int KIT_KEY_W = 0x11;
constexpr int KIT_KEY_E = 0x12;
constexpr int KIT_KEY_R = 0x13;
constexpr int KIT_KEY_T = 0x14;
constexpr int KIT_KEY_Y = 0x15;
constexpr int KIT_KEY_U = 0x16;
constexpr int KIT_KEY_I = 0x17;
constexpr int KIT_KEY_O = 0x18;
constexpr int KIT_KEY_P = 0x19;
constexpr int KIT_KEY_RETURN = 0x1C;
constexpr int KIT_KEY_LCONTROL = 0x1D;
constexpr int KIT_KEY_A = 0x1E;
constexpr int KIT_KEY_S = 0x1F;
constexpr int KIT_KEY_D = 0x20;
constexpr int KIT_KEY_F = 0x21;
constexpr int KIT_KEY_G = 0x22;
constexpr int KIT_KEY_H = 0x23;
constexpr int KIT_KEY_J = 0x24;
constexpr int KIT_KEY_K = 0x25;
constexpr int KIT_KEY_L = 0x26;
constexpr int KIT_KEY_LSHIFT = 0x2A;
constexpr int KIT_KEY_Z = 0x2C;
constexpr int KIT_KEY_X = 0x2D;
constexpr int KIT_KEY_C = 0x2E;
constexpr int KIT_KEY_V = 0x2F;
constexpr int KIT_KEY_B = 0x30;
constexpr int KIT_KEY_N = 0x31;
constexpr int KIT_KEY_M = 0x32;
constexpr int KIT_KEY_RSHIFT = 0x36;
constexpr int KIT_KEY_LALT = 0x38;
constexpr int KIT_KEY_SPACE = 0x39;
constexpr int KIT_KEY_F1 = 0x3B;
constexpr int KIT_KEY_F2 = 0x3C;
constexpr int KIT_KEY_F3 = 0x3D;
constexpr int KIT_KEY_F4 = 0x3E;
constexpr int KIT_KEY_F5 = 0x3F;
constexpr int KIT_KEY_F6 = 0x40;
constexpr int KIT_KEY_F7 = 0x41;
constexpr int KIT_KEY_F8 = 0x42;
constexpr int KIT_KEY_F9 = 0x43;
constexpr int KIT_KEY_F10 = 0x44;
constexpr int KIT_KEY_F11 = 0x57;
constexpr int KIT_KEY_F12 = 0x58;
constexpr int KIT_KEY_RCONTROL = 0x9D;
constexpr int KIT_KEY_RALT = 0xB8;
constexpr int KIT_KEY_HOME = 0xC7;
constexpr int KIT_KEY_UP = 0xC8;
constexpr int KIT_KEY_PGUP = 0xC9;
constexpr int KIT_KEY_LEFT = 0xCB;
constexpr int KIT_KEY_RIGHT = 0xCD;
constexpr int KIT_KEY_END = 0xCF;
constexpr int KIT_KEY_DOWN = 0xD0;
constexpr int KIT_KEY_PGDN = 0xD1;
constexpr int KIT_KEY_INSERT = 0xD2;
constexpr int KIT_KEY_DELETE = 0xD3;

// Joypad state bits (GetJoypadInputState): directions, then button k at
// bit 4 + k.
constexpr int KIT_PAD_DOWN = 0x1;
constexpr int KIT_PAD_LEFT = 0x2;
constexpr int KIT_PAD_RIGHT = 0x4;
constexpr int KIT_PAD_UP = 0x8;
constexpr int KitPadButton(int k) { return 1 << (4 + k); }

// ------------------------------------------------------- system and window

int SetOutApplicationLogValidFlag(int flag);  // the kit never writes a log file
int SetGraphMode(int width, int height, int colorBits, int refreshRate);
int ChangeWindowMode(int windowed);  // 0 ok, -1 failure (full screen refused)
int SetWindowSizeExtendRate(double rate, double rateY = -1.0);
int SetWindowText(const char* title);
int SetGraphTextureSplitFlag(int flag);
int SetLogTextFontSize(int size);
int DxLib_Init();  // 0 ok, -1 failure
int DxLib_End();
int ProcessMessage();  // 0 while running, -1 once the window was closed
int ClsDx();
KitWindow GetMainWindowHandle();
// A modal message box (logged in headless runs). Returns 0.
int KitMessageBox(const char* title, const char* text);
// Ends the process with this exit code after the kit has flushed its
// outputs (shots, log).
[[noreturn]] void KitExitProcess(int code);

// ------------------------------------------------------------- draw targets

int SetDrawScreen(int screen);  // KIT_SCREEN_BACK or a drawable graph; resets the clip
int GetDrawScreen();
int SetDrawArea(int x1, int y1, int x2, int y2);  // clip, far corner exclusive
int ClsDrawScreen();                              // current target to black
int ScreenFlip();  // presents the back buffer; the buffer keeps its content
int ScreenCopy();  // the same as ScreenFlip
int MakeDrawableGraph(int width, int height, int notUse3DFlag = 0);
int MakeGraph(int width, int height);
// Copies the rectangle of the current draw target into graph at (0, 0).
int GetDrawScreenGraph(int x1, int y1, int x2, int y2, int graph);
// Saves the rectangle of the current draw target. BMP: 24-bit, bottom-up.
int SaveDrawScreen(int x1, int y1, int x2, int y2, const char* fileName,
                   int saveType = KIT_IMAGE_BMP, int jpegQuality = 80, int jpegSampling = 1,
                   int pngCompression = -1);

// ------------------------------------------------------------------ graphs

// PNG loader. Pixels equal to the transparent colour in force at load time
// are keyed out for transparent draws; PNG alpha is kept.
int LoadGraph(const char* path, int notUse3DFlag = 0);
int DeleteGraph(int graph, int logOutFlag = 0);
int DeleteAllGraphs(int logOutFlag = 0);
int GetGraphSize(int graph, int* width, int* height);
int SetTransColor(int r, int g, int b);

// --------------------------------------------------------------- drawing

int DrawGraph(int x, int y, int graph, int transFlag);
int DrawRectGraph(int x, int y, int srcX, int srcY, int width, int height, int graph, int transFlag,
                  int turnFlag = 0);
// A grid of columns x rows equal cells of one graph (a tile layer) in one
// call: cells[r * columns + c] (negative: none) is the cell numbered row by
// row across a sheet of sheetColumns cells of cellW x cellH, and lands with
// its top-left at (x + c * cellW, y + r * cellH). The same pixels as a
// DrawRectGraph of each cell in that order.
int KitDrawTileGrid(int x, int y, const int* cells, int columns, int rows, int cellW, int cellH,
                    int sheetColumns, int graph, int transFlag);
// The centre of the cell goes to (x, y); positive angles turn clockwise on
// the screen; the mirror is applied to the cell before the rotation.
int DrawRectGraphRotated(int x, int y, int srcX, int srcY, int width, int height, double scale,
                         double angle, int graph, int transFlag, int turnFlag = 0);
int DrawRotaGraph(int x, int y, double scale, double angle, int graph, int transFlag,
                  int turnFlag = 0);
int DrawStretchGraph(int x1, int y1, int x2, int y2, int graph, int transFlag);
int DrawBox(int x1, int y1, int x2, int y2, unsigned int color, int fillFlag);
int DrawCircle(int x, int y, int r, unsigned int color, int fillFlag = 1);
int DrawLine(int x1, int y1, int x2, int y2, unsigned int color, int thickness = 1);
int DrawQuadShape(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4,
                  unsigned int color, int fillFlag);
int DrawPixel(int x, int y, unsigned int color);
int SetDrawBlendMode(int mode, int param);
int SetDrawBrightness(int r, int g, int b);  // tints graphs only, not shapes
unsigned int GetColor(int r, int g, int b);  // 0x00RRGGBB

// ------------------------------------------------------------------ input

int CheckHitKey(int scanCode);        // 1 while down
int GetAllKeyStates(char keys[256]);  // 1 down, 0 up, by scan code
// Whether Shift was held when the program started (before any window).
int KitShiftHeldAtStart();

int GetJoypadNum();
int GetJoypadInputState(int pad);              // pads count from 1
int GetJoypadHatState(int pad, int hat = 0);   // -1 centred, else 0..35999
int GetJoypadAnalog(int pad, int* x, int* y);  // left stick, -1000..1000
struct KitJoypadRaw {
    int X, Y, Z, Rx, Ry, Rz;    // -1000..1000, after the dead zone
    unsigned int POV[4];        // hundredths of a degree, 0xFFFFFFFF centred
    unsigned char Buttons[32];  // 128 while pressed
};
int GetJoypadRawState(int pad, KitJoypadRaw* out);
int SetJoypadDeadZoneRate(int pad, double rate);              // 0..1, applies to the sticks
int StartJoypadRumble(int pad, int power, int milliseconds);  // power 0..1000
int StopJoypadRumble(int pad);

// ------------------------------------------------------------------ sound

// Ogg Vorbis. bufferNum voices may sound at once; a further play takes the
// voice that started first.
int LoadSoundMem(const char* path, int bufferNum = 3, int unionHandle = -1);
int DeleteSoundMem(int sound);
int PlaySoundMem(int sound, int playType = KIT_PLAY_BACK, int topPositionFlag = 1);
int StopSoundMem(int sound);
int CheckSoundMem(int sound);  // 1 playing, 0 not, -1 bad handle
int SetSoundVolume(int sound, int volume255);
int GetSoundVolume(int sound);  // 0..10000, 10000 full
int InitSoundMem();

// ------------------------------------------------------- time and random

long long GetNowHiPerformanceCount();  // microseconds, monotonic
int GetNowCount();                     // milliseconds
int WaitTimer(int milliseconds);
struct KitDateTime {
    int Year, Mon, Day, Hour, Min, Sec;
};
int GetLocalDateTime(KitDateTime* out);
int GetRandom(int max);  // 0..max inclusive; 0 for max <= 0
int SRand(int seed);

// ----------------------------------------------------------- file reading

// Paths may use '\' and may differ in case from the names on disk.
int FileOpenRead(const char* path);  // handle, or 0 on failure
int FileClose(int file);
int FileReadByte(int file);                        // 0..255, or -1 at the end
int FileReadBytes(void* buf, int size, int file);  // bytes read, -1 bad handle
int FileAtEnd(int file);                           // 1 at the end (or bad handle)
long long FileSize(int file);
long long FileTell(int file);
int FileSeek(int file, long long offset);

// Whole-file helpers for the games' own files (settings). A read keeps at
// most `capacity` bytes, the start of a longer file, and reads no further.
// Writes go to a temporary file that is then renamed over the target, and
// are logged.
int KitReadWholeFile(const char* path, void* buf, int capacity);      // bytes, -1
int KitWriteWholeFile(const char* path, const void* data, int size);  // 0, -1
// The path as found on disk ('\' turned to '/', case-insensitive lookup of
// each component). A path not found comes back with only '\' turned to '/'.
const char* KitResolvePath(const char* path, char* out, int outSize);

// ------------------------------------------------------------------ errors

// Bytes from a data file made safe to print: printable ASCII as it is
// except `\` and `"`, those two and every other byte as \xHH (the rule every
// program here prints names by). Writes at most outSize - 1
// characters and a terminating NUL (an escape that does not fit is left out
// whole); 4 * size + 1 always fits. Returns the characters written.
int KitEscapeBytes(const void* bytes, int size, char* out, int outSize);
// A data file that was read but holds what the game cannot use: one line on
// stderr, "PROGRAM: PATH is damaged: REASON" (the path as found on disk),
// once per file, like a file that cannot be loaded. The reason is printed
// as given: escape any bytes from the file in it with KitEscapeBytes.
void KitReportDamagedFile(const char* path, const char* reason);

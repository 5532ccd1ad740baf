// The kit under "dx"-prefixed names, as exported by the shared library
// (libdxkit.so). Each function forwards to the operation of the same name
// without the prefix (see kit/DxLib.h for what each one does).
#pragma once

#include "kit/DxLib.h"

int dxSetOutApplicationLogValidFlag(int flag);
int dxSetGraphMode(int width, int height, int colorBits, int refreshRate);
int dxChangeWindowMode(int windowed);
// rateY defaults to -1.0, the same default as SetWindowSizeExtendRate.
int dxSetWindowSizeExtendRate(double rate, double rateY = -1.0);
int dxSetWindowText(const char* title);
int dxSetGraphTextureSplitFlag(int flag);
int dxSetLogTextFontSize(int size);
// Returns 0 on success and -1 on failure, like DxLib_Init.
int dxDxLib_Init();
int dxDxLib_End();
// Returns 0 while running and -1 once the window was closed, so a game loop runs while this
// returns 0.
int dxProcessMessage();
int dxClsDx();
KitWindow dxGetMainWindowHandle();
int dxKitMessageBox(const char* title, const char* text);
// Never returns: the process ends with this code after the kit has flushed its shots and log.
[[noreturn]] void dxKitExitProcess(int code);
// Takes KIT_SCREEN_BACK or a drawable graph, and resets the clip area.
int dxSetDrawScreen(int screen);
int dxGetDrawScreen();
// The far corner is exclusive: (0, 0, 320, 240) clips to a 320 by 240 screen.
int dxSetDrawArea(int x1, int y1, int x2, int y2);
int dxClsDrawScreen();
int dxScreenFlip();
int dxScreenCopy();
int dxMakeDrawableGraph(int width, int height, int notUse3DFlag = 0);
int dxMakeGraph(int width, int height);
int dxGetDrawScreenGraph(int x1, int y1, int x2, int y2, int graph);
// The defaults match SaveDrawScreen, so a call with five arguments saves a 24-bit bottom-up BMP.
int dxSaveDrawScreen(int x1, int y1, int x2, int y2, const char* fileName,
                     int saveType = KIT_IMAGE_BMP, int jpegQuality = 80, int jpegSampling = 1,
                     int pngCompression = -1);
// Returns a handle above 0, or -1 on failure; 0 is never handed out, so 0 can mean nothing loaded.
int dxLoadGraph(const char* path, int notUse3DFlag = 0);
int dxDeleteGraph(int graph, int logOutFlag = 0);
int dxDeleteAllGraphs(int logOutFlag = 0);
int dxGetGraphSize(int graph, int* width, int* height);
int dxSetTransColor(int r, int g, int b);
int dxDrawGraph(int x, int y, int graph, int transFlag);
int dxDrawRectGraph(int x, int y, int srcX, int srcY, int width, int height, int graph,
                    int transFlag, int turnFlag = 0);
int dxDrawRectGraphRotated(int x, int y, int srcX, int srcY, int width, int height, double scale,
                           double angle, int graph, int transFlag, int turnFlag = 0);
int dxDrawRotaGraph(int x, int y, double scale, double angle, int graph, int transFlag,
                    int turnFlag = 0);
int dxDrawStretchGraph(int x1, int y1, int x2, int y2, int graph, int transFlag);
// Boxes are half-open: (10, 10, 20, 20) covers x and y from 10 to 19, which is 10 by 10 pixels.
int dxDrawBox(int x1, int y1, int x2, int y2, unsigned int color, int fillFlag);
int dxDrawCircle(int x, int y, int r, unsigned int color, int fillFlag = 1);
int dxDrawLine(int x1, int y1, int x2, int y2, unsigned int color, int thickness = 1);
int dxDrawQuadShape(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4,
                    unsigned int color, int fillFlag);
int dxDrawPixel(int x, int y, unsigned int color);
int dxSetDrawBlendMode(int mode, int param);
int dxSetDrawBrightness(int r, int g, int b);
// Clamps each component to 0..255 and packs it as 0x00RRGGBB, so (255, 128, 0) gives 0x00FF8000.
unsigned int dxGetColor(int r, int g, int b);
int dxCheckHitKey(int scanCode);
int dxGetAllKeyStates(char keys[256]);
int dxKitShiftHeldAtStart();
int dxGetJoypadNum();
// Pads count from 1; the directions are the low four bits, and button k is at bit 4 + k.
int dxGetJoypadInputState(int pad);
int dxGetJoypadHatState(int pad, int hat = 0);
int dxGetJoypadAnalog(int pad, int* x, int* y);
int dxGetJoypadRawState(int pad, KitJoypadRaw* out);
int dxSetJoypadDeadZoneRate(int pad, double rate);
int dxStartJoypadRumble(int pad, int power, int milliseconds);
int dxStopJoypadRumble(int pad);
// With the default bufferNum of 3, a fourth play takes over the voice that started first.
int dxLoadSoundMem(const char* path, int bufferNum = 3, int unionHandle = -1);
int dxDeleteSoundMem(int sound);
int dxPlaySoundMem(int sound, int playType = KIT_PLAY_BACK, int topPositionFlag = 1);
int dxStopSoundMem(int sound);
// Returns 1 while playing, 0 when not, and -1 for a bad handle.
int dxCheckSoundMem(int sound);
int dxSetSoundVolume(int sound, int volume255);
int dxGetSoundVolume(int sound);
int dxInitSoundMem();
long long dxGetNowHiPerformanceCount();
int dxGetNowCount();
int dxWaitTimer(int milliseconds);
int dxGetLocalDateTime(KitDateTime* out);
// The range is inclusive: a max of 5 gives 0..5, and a max of 0 or below gives 0.
int dxGetRandom(int max);
int dxSRand(int seed);
// Unlike the other calls that return handles, this one reports failure with 0.
int dxFileOpenRead(const char* path);
int dxFileClose(int file);
int dxFileReadByte(int file);
int dxFileReadBytes(void* buf, int size, int file);
int dxFileAtEnd(int file);
long long dxFileSize(int file);
long long dxFileTell(int file);
int dxFileSeek(int file, long long offset);
// Keeps at most capacity bytes, the start of a longer file, and returns the bytes kept or -1.
int dxKitReadWholeFile(const char* path, void* buf, int capacity);
int dxKitWriteWholeFile(const char* path, const void* data, int size);
const char* dxKitResolvePath(const char* path, char* out, int outSize);
// An out buffer of 4 * size + 1 characters always fits, so 3 bytes need 13.
int dxKitEscapeBytes(const void* bytes, int size, char* out, int outSize);
void dxKitReportDamagedFile(const char* path, const char* reason);

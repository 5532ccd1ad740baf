// Forwarders behind kit/DxLibDll.h: the same operations under "dx" names.
#include "kit/DxLibDll.h"

int dxSetOutApplicationLogValidFlag(int flag) { return SetOutApplicationLogValidFlag(flag); }
int dxSetGraphMode(int width, int height, int colorBits, int refreshRate) {
    return SetGraphMode(width, height, colorBits, refreshRate);
}
int dxChangeWindowMode(int windowed) { return ChangeWindowMode(windowed); }
int dxSetWindowSizeExtendRate(double rate, double rateY) {
    return SetWindowSizeExtendRate(rate, rateY);
}
int dxSetWindowText(const char* title) { return SetWindowText(title); }
int dxSetGraphTextureSplitFlag(int flag) { return SetGraphTextureSplitFlag(flag); }
int dxSetLogTextFontSize(int size) { return SetLogTextFontSize(size); }
int dxDxLib_Init() { return DxLib_Init(); }
int dxDxLib_End() { return DxLib_End(); }
int dxProcessMessage() { return ProcessMessage(); }
int dxClsDx() { return ClsDx(); }
KitWindow dxGetMainWindowHandle() { return GetMainWindowHandle(); }
int dxKitMessageBox(const char* title, const char* text) { return KitMessageBox(title, text); }
void dxKitExitProcess(int code) { KitExitProcess(code); }
int dxSetDrawScreen(int screen) { return SetDrawScreen(screen); }
int dxGetDrawScreen() { return GetDrawScreen(); }
int dxSetDrawArea(int x1, int y1, int x2, int y2) { return SetDrawArea(x1, y1, x2, y2); }
int dxClsDrawScreen() { return ClsDrawScreen(); }
int dxScreenFlip() { return ScreenFlip(); }
int dxScreenCopy() { return ScreenCopy(); }
int dxMakeDrawableGraph(int width, int height, int notUse3DFlag) {
    return MakeDrawableGraph(width, height, notUse3DFlag);
}
int dxMakeGraph(int width, int height) { return MakeGraph(width, height); }
int dxGetDrawScreenGraph(int x1, int y1, int x2, int y2, int graph) {
    return GetDrawScreenGraph(x1, y1, x2, y2, graph);
}
int dxSaveDrawScreen(int x1, int y1, int x2, int y2, const char* fileName, int saveType,
                     int jpegQuality, int jpegSampling, int pngCompression) {
    return SaveDrawScreen(x1, y1, x2, y2, fileName, saveType, jpegQuality, jpegSampling,
                          pngCompression);
}
int dxLoadGraph(const char* path, int notUse3DFlag) { return LoadGraph(path, notUse3DFlag); }
int dxDeleteGraph(int graph, int logOutFlag) { return DeleteGraph(graph, logOutFlag); }
int dxDeleteAllGraphs(int logOutFlag) { return DeleteAllGraphs(logOutFlag); }
int dxGetGraphSize(int graph, int* width, int* height) {
    return GetGraphSize(graph, width, height);
}
int dxSetTransColor(int r, int g, int b) { return SetTransColor(r, g, b); }
int dxDrawGraph(int x, int y, int graph, int transFlag) {
    return DrawGraph(x, y, graph, transFlag);
}
int dxDrawRectGraph(int x, int y, int srcX, int srcY, int width, int height, int graph,
                    int transFlag, int turnFlag) {
    return DrawRectGraph(x, y, srcX, srcY, width, height, graph, transFlag, turnFlag);
}
int dxDrawRectGraphRotated(int x, int y, int srcX, int srcY, int width, int height, double scale,
                           double angle, int graph, int transFlag, int turnFlag) {
    return DrawRectGraphRotated(x, y, srcX, srcY, width, height, scale, angle, graph, transFlag,
                                turnFlag);
}
int dxDrawRotaGraph(int x, int y, double scale, double angle, int graph, int transFlag,
                    int turnFlag) {
    return DrawRotaGraph(x, y, scale, angle, graph, transFlag, turnFlag);
}
int dxDrawStretchGraph(int x1, int y1, int x2, int y2, int graph, int transFlag) {
    return DrawStretchGraph(x1, y1, x2, y2, graph, transFlag);
}
int dxDrawBox(int x1, int y1, int x2, int y2, unsigned int color, int fillFlag) {
    return DrawBox(x1, y1, x2, y2, color, fillFlag);
}
int dxDrawCircle(int x, int y, int r, unsigned int color, int fillFlag) {
    return DrawCircle(x, y, r, color, fillFlag);
}
int dxDrawLine(int x1, int y1, int x2, int y2, unsigned int color, int thickness) {
    return DrawLine(x1, y1, x2, y2, color, thickness);
}
int dxDrawQuadShape(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4,
                    unsigned int color, int fillFlag) {
    return DrawQuadShape(x1, y1, x2, y2, x3, y3, x4, y4, color, fillFlag);
}
int dxDrawPixel(int x, int y, unsigned int color) { return DrawPixel(x, y, color); }
int dxSetDrawBlendMode(int mode, int param) { return SetDrawBlendMode(mode, param); }
int dxSetDrawBrightness(int r, int g, int b) { return SetDrawBrightness(r, g, b); }
unsigned int dxGetColor(int r, int g, int b) { return GetColor(r, g, b); }
int dxCheckHitKey(int scanCode) { return CheckHitKey(scanCode); }
int dxGetAllKeyStates(char keys[256]) { return GetAllKeyStates(keys); }
int dxKitShiftHeldAtStart() { return KitShiftHeldAtStart(); }
int dxGetJoypadNum() { return GetJoypadNum(); }
int dxGetJoypadInputState(int pad) { return GetJoypadInputState(pad); }
int dxGetJoypadHatState(int pad, int hat) { return GetJoypadHatState(pad, hat); }
int dxGetJoypadAnalog(int pad, int* x, int* y) { return GetJoypadAnalog(pad, x, y); }
int dxGetJoypadRawState(int pad, KitJoypadRaw* out) { return GetJoypadRawState(pad, out); }
int dxSetJoypadDeadZoneRate(int pad, double rate) { return SetJoypadDeadZoneRate(pad, rate); }
int dxStartJoypadRumble(int pad, int power, int milliseconds) {
    return StartJoypadRumble(pad, power, milliseconds);
}
int dxStopJoypadRumble(int pad) { return StopJoypadRumble(pad); }
int dxLoadSoundMem(const char* path, int bufferNum, int unionHandle) {
    return LoadSoundMem(path, bufferNum, unionHandle);
}
int dxDeleteSoundMem(int sound) { return DeleteSoundMem(sound); }
int dxPlaySoundMem(int sound, int playType, int topPositionFlag) {
    return PlaySoundMem(sound, playType, topPositionFlag);
}
int dxStopSoundMem(int sound) { return StopSoundMem(sound); }
int dxCheckSoundMem(int sound) { return CheckSoundMem(sound); }
int dxSetSoundVolume(int sound, int volume255) { return SetSoundVolume(sound, volume255); }
int dxGetSoundVolume(int sound) { return GetSoundVolume(sound); }
int dxInitSoundMem() { return InitSoundMem(); }
// In a headless run each read moves the virtual clock forward by a step that doubles on
// back-to-back reads, up to 256 us, and falls back to 1 after any other kit call. In a window run,
// the second read in a row may sleep until just before the next frame deadline. Values are
// microseconds counted from 1000000.
long long dxGetNowHiPerformanceCount() { return GetNowHiPerformanceCount(); }
// Milliseconds from the same clock, masked to 31 bits so the int never goes negative. For example,
// a clock at 1500000 us gives 1500. Being a clock read, it takes part in the same stepping and
// sleeping as the microsecond count.
int dxGetNowCount() { return GetNowCount(); }
// Zero or negative milliseconds do nothing. Headless, the span is added straight to the virtual
// clock and the poll step resets. In a window run, it sleeps most of the span and spins through
// the end. The result is always 0.
int dxWaitTimer(int milliseconds) { return WaitTimer(milliseconds); }
// When a date is set in the options, or in any headless run, the preset date is returned, so runs
// repeat. Otherwise it returns local time, with the month made 1-based (tm_mon 0 becomes 1) and
// the year made full. A null out gives -1.
int dxGetLocalDateTime(KitDateTime* out) { return GetLocalDateTime(out); }
int dxGetRandom(int max) { return GetRandom(max); }
int dxSRand(int seed) { return SRand(seed); }
// Reads the whole file into memory at open. Backslashes become slashes first, and path parts
// missing as written are matched without regard to case. Returns 0 for a null path, an unreadable
// or non-regular file, or exhausted handles. Handle numbers are never reused.
int dxFileOpenRead(const char* path) { return FileOpenRead(path); }
// Returns 0 when the handle was open and -1 otherwise. A closed handle stays invalid for good,
// since its number is never handed out again.
int dxFileClose(int file) { return FileClose(file); }
// Returns the byte as 0 to 255, or -1 at the end of the data or for an unknown handle, so -1
// cannot be mistaken for a byte.
int dxFileReadByte(int file) { return FileReadByte(file); }
// Copies at most what remains: with 10 bytes left, a request for 64 returns 10 and the next call
// returns 0. A negative size, an unknown handle, or a null buffer with a positive size gives -1.
int dxFileReadBytes(void* buf, int size, int file) { return FileReadBytes(buf, size, file); }
// An unknown handle reads as at end (1), so a read loop that checks only this stops on a bad
// handle.
int dxFileAtEnd(int file) { return FileAtEnd(file); }
// Both return -1 for an unknown handle. The size is that of the copy taken at open, so later
// changes on disk do not show.
long long dxFileSize(int file) { return FileSize(file); }
long long dxFileTell(int file) { return FileTell(file); }
// Valid positions run from 0 to the size inclusive, and seeking to the size makes FileAtEnd report
// 1. Anything outside that range gives -1 and leaves the position unchanged.
int dxFileSeek(int file, long long offset) { return FileSeek(file, offset); }
// Returns the number of bytes read, keeping only the first capacity bytes of a longer file, or -1
// on failure. It first deletes leftover temporaries from an interrupted KitWriteWholeFile to the
// same path.
int dxKitReadWholeFile(const char* path, void* buf, int capacity) {
    return KitReadWholeFile(path, buf, capacity);
}
// Writes to a mkstemp temporary beside the target, syncs it, keeps the old file's permission bits
// (0644 for a new file) and renames it over the target. A reader therefore sees either the old or
// the new contents whole. Returns 0 on success and -1 otherwise.
int dxKitWriteWholeFile(const char* path, const void* data, int size) {
    return KitWriteWholeFile(path, data, size);
}
// Returns out, or null when the arguments are bad or the resolved path plus its terminator does
// not fit. In that case out is left empty rather than holding a cut-off path.
const char* dxKitResolvePath(const char* path, char* out, int outSize) {
    return KitResolvePath(path, out, outSize);
}
int dxKitEscapeBytes(const void* bytes, int size, char* out, int outSize) {
    return KitEscapeBytes(bytes, size, out, outSize);
}
void dxKitReportDamagedFile(const char* path, const char* reason) {
    KitReportDamagedFile(path, reason);
}

// Seams between the kit's parts: the renderer (render/), the audio mixer and
// decoders (audio/), and the platform (platform/: backends, input, clock,
// files, log). Nothing here is visible to the games.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <vector>

namespace kit {

// A picture in memory, 0xAARRGGBB per pixel, rows top to bottom.
struct Image {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
};

// ---- renderer (render/)
// (Re)creates the back buffer at this size and drops every graph. Called by
// DxLib_Init and by SetGraphMode while the kit runs.
void RenderResetScreen(int width, int height);
// The back buffer, as it is shown by ScreenFlip.
const Image& RenderBackBuffer();
// Frees everything (DxLib_End).
void RenderShutdown();
// Text placement (KitTextBegin/End): while open, unscaled graph draws add
// the pixels they set, before clipping, to a box; RenderTextClose gives it
// (false when no pixel was set) and closes. Opaque draws that land on a
// text of the frame afterwards are logged as covers (LogTextCover).
void RenderTextOpen();
bool RenderTextClose(long long* x0, long long* y0, long long* x1, long long* y1);
// "FRAME Cover X0 Y0 X1 Y1 WHAT" in the call log (platform/log.cpp).
void LogTextCover(long long x0, long long y0, long long x1, long long y1, const std::string& what);

// ---- audio (audio/)
constexpr int kMixRate = 44100;  // output: stereo, 16-bit, this rate
// Fills `frames` stereo frames. Thread-safe against the sound and music
// calls (they take the same lock).
void AudioMix(int16_t* out, int frames);
void AudioShutdown();  // stops every voice, frees every sound and the tune

// ---- platform (platform/)
// One line in the call log (headless --log): "FRAME OP ARGS". No-op when no
// log is open.
void LogCall(const char* op, const char* fmt = nullptr, ...);
bool LogEnabled();
// Path as found on disk (see KitResolvePath).
std::string ResolvePath(const std::string& path);
// A descriptor for reading a regular file, or -1 (errno set). Never waits:
// a FIFO, device or socket in a data file's place is opened without
// blocking, seen by fstat and refused (errno EINVAL; a folder: EISDIR).
int OpenRegularFile(const std::string& path);
// What ReadRegularFile does with a file of more than maxBytes: refuses it,
// or keeps its first maxBytes and never reads the rest (a reader that can
// use only so many bytes then costs no more on a huge or endless file).
enum class OverLimit { kRefuse, kKeepFirst };
// A regular file's bytes, read whole (OpenRegularFile) or up to maxBytes as
// `over` says; false when it cannot be opened or read, or is refused.
bool ReadRegularFile(const std::string& path, std::vector<unsigned char>* out,
                     size_t maxBytes = SIZE_MAX, OverLimit over = OverLimit::kRefuse);
// Errors for the user: one stderr line led by the program's name (escaped).
const char* ProgramName();
// Text from outside the kit (paths, the environment, a library's words) as
// it is printed: common/PrintableText.h, as KitEscapeBytes.
std::string Escaped(const std::string& text);
void ReportError(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// A data file that failed to load: the system's reason when it cannot be
// opened, else "not a valid <what>" (what: "PNG picture", ...; null when
// the caller only reads bytes). Once per path.
void ReportLoadFailure(const std::string& resolvedPath, const char* what);
// A file write that failed, with errno's reason.
void ReportWriteFailure(const std::string& path, int err);
// Called by ScreenFlip after the renderer has finished the frame: shows it
// (window) or writes the frame's shot (headless) and paces the flip.
void PlatformPresent(const Image& backBuffer);
// The same for a back buffer that is `half` enlarged 2x, not yet written
// out: true when the window showed it from `half`; false when the back
// buffer is needed (headless runs, hardware renderers), and nothing was
// done.
bool PlatformPresentDoubled(const Image& half);
bool PlatformHeadless();

}  // namespace kit

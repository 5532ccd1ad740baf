// The music library: one tune, played through the kit's mixer. The library's
// sample rate and channel count shape the sound: the tune is taken down to
// that rate (and to mono for one channel) and back up to the mix rate, so a
// low rate sounds like one. A load opens the file and checks its pages and
// headers; the mixer reads, decodes and converts the tune as it plays
// (TuneStream), so a load costs little whatever the tune's length.
//
// Choices where callers leave things open: the loop flag starts off (a tune
// plays once until SetLoop(true)); startSample of Start is a position in the
// library's samples; a Reset with values it cannot use changes nothing.
// pxtone_Release returns the library to these defaults.
#include "kit/pxtone.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "audio/audio_state.h"
#include "audio/ogg_decoder.h"
#include "internal.h"

namespace kit {
namespace {

constexpr int kMinLibraryRate = 4000;
constexpr int kMaxLibraryRate = 48000;

// Touched only by the game thread; the tune itself is under Audio().lock.
struct MusicLibrary {
    bool ready = false;
    int rate = 0;
    int channels = 1;
    bool loop = false;
    int32_t volume = kUnityGain;
};

MusicLibrary& Library() {
    static MusicLibrary lib;
    return lib;
}

// The tune's conversion for the library's settings; null for a file that
// is not a tune.
std::unique_ptr<TuneStream> Prepare(std::shared_ptr<const ByteSource> file, int rate,
                                    int channels) {
    auto stream = std::make_unique<TuneStream>();
    if (file == nullptr || !stream->Open(std::move(file), rate, channels)) return nullptr;
    return stream;
}

int64_t MsToFrames(int ms) { return static_cast<int64_t>(ms) * kMixRate / 1000; }

bool Configure(const char* op, int channels, int sampleRate) {
    LogCall(op, "%d", sampleRate);
    if (channels < 1 || channels > 2 || sampleRate < kMinLibraryRate ||
        sampleRate > kMaxLibraryRate)
        return false;
    MusicLibrary& lib = Library();
    lib.ready = true;
    lib.rate = sampleRate;
    lib.channels = channels;

    // Re-prepare the current tune and carry on from the same time. Only
    // this thread writes the tune's file, so it is read here unlocked.
    AudioState& a = Audio();
    if (!a.tune.loaded) return true;
    std::unique_ptr<TuneStream> prepared = Prepare(a.tune.file, sampleRate, channels);
    // The file changed on disk since the load: the tune keeps its rate.
    if (prepared == nullptr) return true;
    {
        std::lock_guard<std::mutex> guard(a.lock);
        Voice& v = a.tune.voice;
        const int64_t oldFrames = v.frames;
        std::swap(a.tune.stream, prepared);
        const int64_t newFrames = a.tune.stream->Frames();
        v.pos = oldFrames > 0 ? v.pos * newFrames / oldFrames : 0;
        v.frames = newFrames;
        a.tune.window.clear();
        a.tune.windowStart = 0;
    }
    return true;  // the old conversion is freed here, outside the lock
}

}  // namespace
}  // namespace kit

using kit::Audio;
using kit::AudioState;
using kit::Library;

bool pxtone_Ready(KitWindow, int channels, int sampleRate, int, float, int, void*) {
    return kit::Configure("pxtone_Ready", channels, sampleRate);
}

bool pxtone_Reset(KitWindow, int channels, int sampleRate, int, float, int, void*) {
    return kit::Configure("pxtone_Reset", channels, sampleRate);
}

void pxtone_Release() {
    kit::LogCall("pxtone_Release");
    AudioState& a = Audio();
    kit::MusicTune old;
    {
        std::lock_guard<std::mutex> guard(a.lock);
        std::swap(old, a.tune);
    }
    Library() = kit::MusicLibrary{};  // back to the defaults: once, full volume
}

bool pxtone_Tune_Load(void*, const char*, const char* path) {
    kit::LogCall("pxtone_Tune_Load", "%s", path ? path : "");
    if (!Library().ready || path == nullptr) return false;
    AudioState& a = Audio();
    kit::MusicTune tune;
    const std::string resolved = kit::ResolvePath(path);
    tune.file = kit::FileBytes::Open(resolved);
    if (tune.file != nullptr)
        tune.stream = kit::Prepare(tune.file, Library().rate, Library().channels);
    const bool ok = tune.stream != nullptr;
    if (!ok) {
        kit::ReportLoadFailure(resolved, "tune");
        tune = kit::MusicTune{};
    }
    tune.loaded = ok;
    if (ok) tune.voice.frames = tune.stream->Frames();
    {
        std::lock_guard<std::mutex> guard(a.lock);
        std::swap(tune, a.tune);
    }
    return ok;  // the replaced tune is freed here, outside the lock
}

bool pxtone_Tune_Start(int startSample, int fadeInMilliseconds) {
    kit::LogCall("pxtone_Tune_Start", "%d %d", startSample, fadeInMilliseconds);
    const kit::MusicLibrary& lib = Library();
    if (!lib.ready) return false;
    AudioState& a = Audio();
    std::lock_guard<std::mutex> guard(a.lock);
    if (!a.tune.loaded) return false;
    kit::Voice& v = a.tune.voice;
    const int64_t start = static_cast<int64_t>(std::max(startSample, 0)) * kit::kMixRate / lib.rate;
    v.pos = start < v.frames ? start : 0;
    v.loop = lib.loop;
    v.gain = lib.volume;
    v.rampLength = 0;
    if (fadeInMilliseconds > 0) {
        v.fade = 0;
        kit::StartRamp(&v, kit::kUnityGain, kit::MsToFrames(fadeInMilliseconds), false);
    } else {
        v.fade = kit::kUnityGain;
    }
    v.active = v.frames > 0;
    return true;
}

int pxtone_Tune_Stop() {
    kit::LogCall("pxtone_Tune_Stop");
    const kit::MusicLibrary& lib = Library();
    AudioState& a = Audio();
    std::lock_guard<std::mutex> guard(a.lock);
    kit::Voice& v = a.tune.voice;
    if (!a.tune.loaded || lib.rate <= 0) return 0;
    v.active = false;
    v.rampLength = 0;
    return static_cast<int>(v.pos * lib.rate / kit::kMixRate);
}

bool pxtone_Tune_Release() {
    kit::LogCall("pxtone_Tune_Release");
    AudioState& a = Audio();
    kit::MusicTune old;
    {
        std::lock_guard<std::mutex> guard(a.lock);
        std::swap(old, a.tune);
    }
    return old.loaded;
}

void pxtone_Tune_SetLoop(bool loop) {
    kit::LogCall("pxtone_Tune_SetLoop", "%d", loop ? 1 : 0);
    Library().loop = loop;
}

void pxtone_Tune_SetVolume(float volume) {
    kit::LogCall("pxtone_Tune_SetVolume", "%.2f", static_cast<double>(volume));
    // NaN reads as silence; above 1.0 is full volume.
    const float v = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    const int32_t gain = static_cast<int32_t>(std::lround(v * kit::kUnityGain));
    Library().volume = gain;
    AudioState& a = Audio();
    std::lock_guard<std::mutex> guard(a.lock);
    a.tune.voice.gain = gain;
}

bool pxtone_Tune_Fadeout(int milliseconds) {
    kit::LogCall("pxtone_Tune_Fadeout", "%d", milliseconds);
    AudioState& a = Audio();
    std::lock_guard<std::mutex> guard(a.lock);
    kit::Voice& v = a.tune.voice;
    if (!a.tune.loaded || !v.active) return false;
    kit::StartRamp(&v, 0, kit::MsToFrames(milliseconds), true);
    return true;
}

bool pxtone_Tune_IsStreaming() {
    kit::LogCall("pxtone_Tune_IsStreaming");
    AudioState& a = Audio();
    std::lock_guard<std::mutex> guard(a.lock);
    return a.tune.loaded && a.tune.voice.active;
}

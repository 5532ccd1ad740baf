#include "audio/audio_state.h"

#include <algorithm>
#include <cstring>

#include "internal.h"

namespace kit {

namespace {

// Frames of a tune converted at a time: a tenth of a second or so.
constexpr int64_t kTuneWindowFrames = 4096;

// The tune's voice over `frames` frames, in pieces that each lie in the
// window of converted frames; the window moves on (or back to the start, for
// a loop) as the voice needs.
void AccumulateTune(MusicTune& t, int32_t* acc, int frames) {
    Voice& v = t.voice;
    int done = 0;
    while (done < frames && v.active) {
        // A voice at its end either stops (the mixer sees to that) or loops
        // to the first frame.
        const int64_t at = v.pos >= v.frames && v.loop ? 0 : std::min(v.pos, v.frames - 1);
        const int64_t windowFrames = static_cast<int64_t>(t.window.size() / 2);
        if (at < t.windowStart || at >= t.windowStart + windowFrames) {
            const int64_t n = std::min(kTuneWindowFrames, v.frames - at);
            t.window.resize(static_cast<size_t>(n) * 2);
            t.stream->ReadAt(at, t.window.data(), n);
            t.windowStart = at;
        }
        const int64_t end = t.windowStart + static_cast<int64_t>(t.window.size() / 2);
        const int n = static_cast<int>(std::min<int64_t>(frames - done, end - at));
        v.pcm = t.window.data();
        v.base = t.windowStart;
        AccumulateVoices(&v, 1, acc + done * 2, n);
        done += n;
    }
}

}  // namespace

AudioState& Audio() {
    static AudioState state;
    return state;
}

void AudioMix(int16_t* out, int frames) {
    if (out == nullptr || frames <= 0) return;
    AudioState& a = Audio();
    std::lock_guard<std::mutex> guard(a.lock);
    const size_t n = static_cast<size_t>(frames) * 2;
    a.acc.assign(n, 0);
    for (auto& entry : a.sounds) {
        SoundEffect& s = entry.second;
        AccumulateVoices(s.voices.data(), s.voices.size(), a.acc.data(), frames);
    }
    if (a.tune.loaded && a.tune.stream) AccumulateTune(a.tune, a.acc.data(), frames);
    SaturateToS16(a.acc.data(), out, static_cast<int>(n));
}

void AudioShutdown() {
    AudioState& a = Audio();
    std::lock_guard<std::mutex> guard(a.lock);
    a.sounds.clear();
    a.converted.clear();
    a.tune = MusicTune{};
    a.acc.clear();
    a.acc.shrink_to_fit();
}

}  // namespace kit

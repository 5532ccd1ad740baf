#include "audio/audio_state.h"

#include <algorithm>
#include <cstring>

#include "internal.h"

namespace kit {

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
    if (a.tune.loaded) AccumulateVoices(&a.tune.voice, 1, a.acc.data(), frames);
    SaturateToS16(a.acc.data(), out, static_cast<int>(n));
}

void AudioShutdown() {
    AudioState& a = Audio();
    std::lock_guard<std::mutex> guard(a.lock);
    a.sounds.clear();
    a.tune = MusicTune{};
    a.acc.clear();
    a.acc.shrink_to_fit();
}

}  // namespace kit

// What the mixer plays: the loaded sound effects with their voices and the
// music library's one tune. The audio callback and the game thread share it
// under `lock`.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "audio/mixer.h"
#include "audio/pcm.h"

namespace kit {

struct SoundEffect {
    std::string path;  // as the game gave it, for the call log
    Pcm pcm;           // at the mix rate
    int volume = 255;
    std::vector<Voice> voices;          // bufferNum of them
    std::vector<uint64_t> startSerial;  // when each voice last started
    int64_t resumeFrame = 0;            // where the last stop left it
};

struct MusicTune {
    bool loaded = false;
    Pcm source;    // as decoded, stereo at its own rate
    Pcm prepared;  // through the library's rate, back at the mix rate
    Voice voice;
};

struct AudioState {
    std::mutex lock;
    std::map<int, SoundEffect> sounds;
    uint64_t playSerial = 0;
    MusicTune tune;
    std::vector<int32_t> acc;  // mix scratch
};

AudioState& Audio();

// Sound handles carry this tag so a handle of another kind (a graphic, a
// file) is never taken for a sound.
constexpr int kSoundHandleTag = 0x30000000;

// Adds a sound from PCM already at the mix rate; the sound's name stands for
// its path in the log. Returns the handle. (LoadSoundMem decodes and then
// calls this; tests use it to mix exactly known samples.)
int AddSoundFromPcm(const std::string& name, Pcm pcm, int bufferNum);

// The 0..10000 reading GetSoundVolume gives for a 0..255 volume.
int VolumeReading(int volume255);

}  // namespace kit

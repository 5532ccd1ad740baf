// What the mixer plays: the loaded sound effects with their voices and the
// music library's one tune. The audio callback and the game thread share it
// under `lock`.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "audio/mixer.h"
#include "audio/pcm.h"
#include "audio/tune_stream.h"

namespace kit {

struct SoundEffect {
    std::string path;                // as the game gave it, for the call log
    std::shared_ptr<const Pcm> pcm;  // at the mix rate; shared with the cache
    int volume = 255;
    std::vector<Voice> voices;          // bufferNum of them
    std::vector<uint64_t> startSerial;  // when each voice last started
    int64_t resumeFrame = 0;            // where the last stop left it
};

// The tune is converted as it plays: the mixer reads it a window at a time.
struct MusicTune {
    bool loaded = false;
    std::shared_ptr<const ByteSource> file;  // the tune file, open
    std::unique_ptr<TuneStream> stream;      // through the library's rate, at the mix rate
    std::vector<int16_t> window;             // frames windowStart on, of the stream
    int64_t windowStart = 0;
    Voice voice;
};

// A sound file converted once, kept for the next load of the same file
// (the same path, size and modification time).
struct ConvertedSound {
    int64_t size = 0;
    int64_t modified = 0;  // nanoseconds
    std::shared_ptr<const Pcm> pcm;
};

struct AudioState {
    std::mutex lock;
    std::map<int, SoundEffect> sounds;
    std::map<std::string, ConvertedSound> converted;  // by resolved path; game thread only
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
int AddSoundFromPcm(const std::string& name, std::shared_ptr<const Pcm> pcm, int bufferNum);

// The 0..10000 reading GetSoundVolume gives for a 0..255 volume.
int VolumeReading(int volume255);

}  // namespace kit

// The kit's sound-effect operations. Every play is in the background: the
// games play only short effects, so KIT_PLAY_NORMAL does not block the game
// thread either.
//
// Volume: 0..255, linear in amplitude (gain = volume / 255, 255 = unity).
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "audio/audio_state.h"
#include "audio/ogg_decoder.h"
#include "internal.h"
#include "kit/DxLib.h"

namespace kit {
namespace {

// Handles are never reused within the process: InitSoundMem and DeleteSoundMem leave this counter
// alone, and it is advanced under the audio lock.
int g_nextSerial = 1;
constexpr int kMaxBuffers = 255;

// Linear map where 255 gives kUnityGain and 0 silence; the product is taken in int64 so it cannot
// overflow, then truncated.
int32_t GainFor(int volume255) {
    return static_cast<int32_t>(static_cast<int64_t>(volume255) * kUnityGain / 255);
}

// The pointer is into the map and is valid only while the lock is held and the entry is not
// erased.
SoundEffect* Find(AudioState& a, int handle) {
    auto it = a.sounds.find(handle);
    return it == a.sounds.end() ? nullptr : &it->second;
}

}  // namespace

int AddSoundFromPcm(const std::string& name, Pcm pcm, int bufferNum) {
    return AddSoundFromPcm(name, std::make_shared<const Pcm>(std::move(pcm)), bufferNum);
}

// bufferNum is clamped to 1..255, so zero or a negative count still gives one voice. Every voice
// reads the shared const Pcm's samples directly, and the stored entry's shared_ptr keeps that
// buffer alive.
int AddSoundFromPcm(const std::string& name, std::shared_ptr<const Pcm> pcm, int bufferNum) {
    SoundEffect s;
    s.path = name;
    s.pcm = std::move(pcm);
    const int buffers = std::clamp(bufferNum, 1, kMaxBuffers);
    s.voices.resize(static_cast<size_t>(buffers));
    s.startSerial.assign(static_cast<size_t>(buffers), 0);
    AudioState& a = Audio();
    std::lock_guard<std::mutex> guard(a.lock);
    const int handle = kSoundHandleTag + g_nextSerial++;
    SoundEffect& stored = a.sounds.emplace(handle, std::move(s)).first->second;
    for (Voice& v : stored.voices) {
        v.pcm = stored.pcm->samples.data();
        v.frames = stored.pcm->Frames();
    }
    return handle;
}

namespace {

// The file's sound at the mix rate, converted at its first load.
std::shared_ptr<const Pcm> ConvertedSoundFile(const std::string& resolved) {
    // A failed stat returns null before the cache is consulted.
    struct stat st {};
    if (::stat(resolved.c_str(), &st) != 0) return nullptr;
    const int64_t size = st.st_size;
    const int64_t modified =
        static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    // Only the game thread loads sounds, so the cache is read unlocked.
    auto& cache = Audio().converted;
    auto it = cache.find(resolved);
    // A cached conversion is reused only while both size and nanosecond modification time still
    // match; any change decodes the file again.
    if (it != cache.end() && it->second.size == size && it->second.modified == modified)
        return it->second.pcm;
    Pcm decoded;
    // A decode failure returns null and leaves any older cache entry in place.
    if (!DecodeOggFile(resolved, &decoded)) return nullptr;
    // Conversion to the mix rate happens once and is shared by every handle loaded from the same
    // file.
    auto pcm = std::make_shared<const Pcm>(Resample(decoded, kMixRate));
    cache[resolved] = ConvertedSound{size, modified, pcm};
    return pcm;
}

}  // namespace

int VolumeReading(int volume255) {
    const int v = std::clamp(volume255, 0, 255);
    if (v == 255) return 10000;
    // The smallest reading r with trunc(r * 0.0255) == v, so a caller that
    // scales the reading back by 0.0255 gets the volume it set.
    int r = (v * 10000 + 254) / 255;
    while (static_cast<int>(r * 0.0255) < v) ++r;
    return r;
}

}  // namespace kit

using kit::Audio;
using kit::AudioState;
using kit::SoundEffect;

// The handle is named by the path as given, not the resolved one; the union handle is ignored.
// Returns -1 for a null path or any load failure.
int LoadSoundMem(const char* path, int bufferNum, int /*unionHandle*/) {
    if (path == nullptr) return -1;
    kit::LogCall("LoadSoundMem", "%s", path);
    const std::string resolved = kit::ResolvePath(path);
    std::shared_ptr<const kit::Pcm> pcm = kit::ConvertedSoundFile(resolved);
    if (pcm == nullptr) {
        kit::ReportLoadFailure(resolved, "Ogg Vorbis sound");
        return -1;
    }
    return kit::AddSoundFromPcm(path, std::move(pcm), bufferNum);
}

// The sound's voices go with the erased entry; logging waits until the lock is released.
int DeleteSoundMem(int sound) {
    AudioState& a = Audio();
    std::string path;
    {
        std::lock_guard<std::mutex> guard(a.lock);
        auto it = a.sounds.find(sound);
        if (it == a.sounds.end()) return -1;
        path = it->second.path;
        a.sounds.erase(it);
    }
    kit::LogCall("DeleteSoundMem", "%s", path.c_str());
    return 0;
}

// Returns 0 even when a playing sound is left alone; the cleared path suppresses the log in that
// case.
int PlaySoundMem(int sound, int playType, int topPositionFlag) {
    AudioState& a = Audio();
    std::string path;
    {
        std::lock_guard<std::mutex> guard(a.lock);
        SoundEffect* s = kit::Find(a, sound);
        if (s == nullptr) return -1;
        path = s->path;
        const bool playing = std::any_of(s->voices.begin(), s->voices.end(),
                                         [](const kit::Voice& v) { return v.active; });
        // Without topPositionFlag a sound carries on: a playing one is left
        // alone, a stopped one resumes where it was stopped.
        if (topPositionFlag == 0 && playing) {
            path.clear();
        } else {
            // Takes the first idle voice; if every voice is busy, it takes the one with the
            // smallest start serial.
            size_t pick = 0;
            for (size_t i = 0; i < s->voices.size(); ++i) {
                if (!s->voices[i].active) {
                    pick = i;
                    break;
                }
                // All busy: take the voice that started first.
                if (s->startSerial[i] < s->startSerial[pick]) pick = i;
            }
            kit::Voice& v = s->voices[pick];
            v.pos = topPositionFlag == 0 ? s->resumeFrame : 0;
            v.loop = playType == KIT_PLAY_LOOP;
            v.gain = kit::GainFor(s->volume);
            v.fade = kit::kUnityGain;
            v.rampLength = 0;
            v.active = v.frames > 0;
            // The serial orders starts across all sounds; resumeFrame is consumed so only the next
            // non-rewinding play uses it.
            s->startSerial[pick] = ++a.playSerial;
            s->resumeFrame = 0;
        }
    }
    if (!path.empty()) kit::LogCall("PlaySoundMem", "%s", path.c_str());
    return 0;
}

// Stops every voice and returns 0 even if none was playing. If none was active, resumeFrame keeps
// its previous value; ties in serial go to the later voice because of >=.
int StopSoundMem(int sound) {
    AudioState& a = Audio();
    std::string path;
    {
        std::lock_guard<std::mutex> guard(a.lock);
        SoundEffect* s = kit::Find(a, sound);
        if (s == nullptr) return -1;
        path = s->path;
        // The voice started last is the one a resume continues.
        uint64_t latest = 0;
        for (size_t i = 0; i < s->voices.size(); ++i) {
            kit::Voice& v = s->voices[i];
            if (v.active && s->startSerial[i] >= latest) {
                latest = s->startSerial[i];
                s->resumeFrame = v.pos;
            }
            v.active = false;
        }
    }
    kit::LogCall("StopSoundMem", "%s", path.c_str());
    return 0;
}

// Returns 1 if any voice is active, 0 if none, -1 for an unknown handle.
int CheckSoundMem(int sound) {
    AudioState& a = Audio();
    std::lock_guard<std::mutex> guard(a.lock);
    SoundEffect* s = kit::Find(a, sound);
    if (s == nullptr) return -1;
    for (const kit::Voice& v : s->voices)
        if (v.active) return 1;
    return 0;
}

// The clamped volume is stored for later plays and applied at once to every voice, including
// playing ones.
int SetSoundVolume(int sound, int volume255) {
    AudioState& a = Audio();
    std::string path;
    const int v = std::clamp(volume255, 0, 255);
    {
        std::lock_guard<std::mutex> guard(a.lock);
        SoundEffect* s = kit::Find(a, sound);
        if (s == nullptr) return -1;
        path = s->path;
        s->volume = v;
        for (kit::Voice& voice : s->voices) voice.gain = kit::GainFor(v);
    }
    kit::LogCall("SetSoundVolume", "%s %d", path.c_str(), v);
    return 0;
}

// Returns the 0..10000 reading from VolumeReading, not the stored 0..255 value.
int GetSoundVolume(int sound) {
    AudioState& a = Audio();
    std::lock_guard<std::mutex> guard(a.lock);
    SoundEffect* s = kit::Find(a, sound);
    if (s == nullptr) return -1;
    return kit::VolumeReading(s->volume);
}

// Removes every sound, but the converted-file cache and the handle counter are kept, so new
// handles do not repeat old ones.
int InitSoundMem() {
    AudioState& a = Audio();
    {
        std::lock_guard<std::mutex> guard(a.lock);
        a.sounds.clear();
    }
    kit::LogCall("InitSoundMem");
    return 0;
}

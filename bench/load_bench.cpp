// Load benchmark: what loading sound costs the game thread. Each case runs
// in a child process of its own, so its peak memory is its own:
// - a 3-minute 22,050 Hz tune loaded and started as a game does it (the
//   music library at 44,100 Hz, one channel), then five times more, then
//   20 s of it mixed on a thread of its own as the audio output would;
// - each game's sample data set: every sound effect and every tune in its
//   folder, loaded as the games load them, then loaded again.
// Times are the calling thread's wall clock and processor time; memory is
// the peak resident size above the child's size at its start. A
// measurement: it prints and never fails on a figure.
//
// bench_load [DATA_ROOT]   (DATA_ROOT holds brennic/, oskvald/, morvane/;
//                           default build/data)
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "audio_synth.h"
#include "internal.h"
#include "kit/DxLib.h"
#include "kit/pxtone.h"

namespace fs = std::filesystem;

namespace {

struct Cost {
    double wallMs = 0;
    double cpuMs = 0;
};

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

Cost Measure(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    const double cpu = ThreadCpuMs();
    work();
    Cost c;
    c.cpuMs = ThreadCpuMs() - cpu;
    c.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return c;
}

// Resident size now or at its peak (VmRSS, VmHWM), in MB.
double StatusMb(const char* field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field, 0) == 0) return std::atof(line.c_str() + std::strlen(field)) / 1024;
    return 0;
}

// Runs one case in a fresh process (this program again, with --case), so
// nothing the parent allocated shows in its figures.
void InChild(const char* kind, const std::string& arg) {
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        execl("/proc/self/exe", "bench_load", "--case", kind, arg.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::printf("  (case failed to run)\n");
}

bool ReadyLibrary() { return pxtone_Ready(nullptr, 1, 44100, 16, 0.1f, 1, nullptr); }

// A 3-minute melody over a bass line, 22,050 Hz mono, as a tune file.
std::string WriteLongTune(const fs::path& dir) {
    constexpr int kRate = 22050;
    std::vector<audio_synth::Note> lead, bass;
    for (int bar = 0; bar < 90; ++bar) {
        for (int step = 0; step < 8; ++step)
            lead.push_back({audio_synth::NoteFreq(60 + (bar * 5 + step * 3) % 19), 0.25});
        bass.push_back({audio_synth::NoteFreq(36 + bar % 7), 2.0});
    }
    std::vector<float> mono = audio_synth::Melody(lead, kRate);
    audio_synth::MixInto(&mono, audio_synth::Melody(bass, kRate, audio_synth::Wave::Triangle));
    const std::vector<uint8_t> bytes = audio_synth::EncodeOggVorbis(mono, kRate);
    const fs::path path = dir / "long.pttune";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    std::printf("3-minute tune: %.1f s at %d Hz, %zu KB of Ogg Vorbis\n",
                static_cast<double>(mono.size()) / kRate, kRate, bytes.size() / 1024);
    return path.string();
}

void LongTuneCase(const std::string& path) {
    {
        const double base = StatusMb("VmRSS:");
        ReadyLibrary();
        bool ok = false;
        const Cost load = Measure([&] {
            ok = pxtone_Tune_Load(nullptr, nullptr, path.c_str()) && pxtone_Tune_Start(0, 0);
        });
        const double loadPeak = StatusMb("VmHWM:") - base;
        std::printf(
            "  load and start: %s, game thread %.2f ms (processor %.2f ms), peak +%.1f MB\n",
            ok ? "ok" : "FAILED", load.wallMs, load.cpuMs, loadPeak);
        // Again, as a game's later loads find the libraries and the heap
        // already in use: the median of five.
        std::vector<Cost> again;
        for (int i = 0; i < 5; ++i)
            again.push_back(Measure([&] {
                ok = pxtone_Tune_Load(nullptr, nullptr, path.c_str()) && pxtone_Tune_Start(0, 0);
            }));
        std::sort(again.begin(), again.end(),
                  [](const Cost& x, const Cost& y) { return x.wallMs < y.wallMs; });
        std::printf("  loaded again: %s, game thread %.2f ms (processor %.2f ms), median of 5\n",
                    ok ? "ok" : "FAILED", again[2].wallMs, again[2].cpuMs);
        // The audio output's side: 20 s mixed in 1,024-frame buffers.
        constexpr int kSeconds = 20;
        Cost mix;
        std::thread output([&] {
            std::vector<int16_t> buffer(2 * 1024);
            mix = Measure([&] {
                for (int done = 0; done < kSeconds * kit::kMixRate; done += 1024)
                    kit::AudioMix(buffer.data(), 1024);
            });
        });
        output.join();
        std::printf("  %d s played: mixing thread %.2f ms per second of music, peak +%.1f MB\n",
                    kSeconds, mix.cpuMs / kSeconds, StatusMb("VmHWM:") - base);
    }
}

std::vector<std::string> FilesEnding(const fs::path& dir, const std::string& ext) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::transform(name.begin(), name.end(), name.begin(), ::tolower);
        if (it->is_regular_file() && name.size() > ext.size() &&
            name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
            out.push_back(it->path().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

void DataSetCase(const fs::path& dir) {
    const std::vector<std::string> sounds = FilesEnding(dir, ".ogg");
    std::vector<std::string> tunes = FilesEnding(dir, ".pttune");
    for (const std::string& t : FilesEnding(dir, ".ptcop")) tunes.push_back(t);
    std::printf("%s: %zu sound effects, %zu tunes\n", dir.filename().string().c_str(),
                sounds.size(), tunes.size());
    {
        const double base = StatusMb("VmRSS:");
        ReadyLibrary();
        std::vector<int> handles;
        auto loadSounds = [&] {
            for (const std::string& s : sounds) handles.push_back(LoadSoundMem(s.c_str(), 3, -1));
        };
        double longestTune = 0;  // the stall a stage change meets
        auto loadTunes = [&] {
            for (const std::string& t : tunes) {
                const Cost one = Measure([&] {
                    pxtone_Tune_Load(nullptr, nullptr, t.c_str());
                    pxtone_Tune_Start(0, 0);
                });
                longestTune = std::max(longestTune, one.wallMs);
            }
        };
        const Cost effects = Measure(loadSounds);
        const Cost music = Measure(loadTunes);
        const double peak = StatusMb("VmHWM:") - base;
        for (int h : handles) DeleteSoundMem(h);
        handles.clear();
        const Cost again = Measure([&] {
            loadSounds();
            loadTunes();
        });
        std::printf(
            "  sound effects %.2f ms (processor %.2f ms), tunes %.2f ms (processor %.2f ms, "
            "longest one %.2f ms); peak +%.1f MB\n",
            effects.wallMs, effects.cpuMs, music.wallMs, music.cpuMs, longestTune, peak);
        std::printf("  loaded again: %.2f ms (processor %.2f ms)\n", again.wallMs, again.cpuMs);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--case") == 0) {
        if (std::strcmp(argv[2], "tune") == 0) LongTuneCase(argv[3]);
        if (std::strcmp(argv[2], "data") == 0) DataSetCase(argv[3]);
        return 0;
    }
    const fs::path root = argc > 1 ? argv[1] : "build/data";
    const fs::path scratch = fs::temp_directory_path() / ("bench_load_" + std::to_string(getpid()));
    fs::create_directories(scratch);
    const std::string tune = WriteLongTune(scratch);
    InChild("tune", tune);
    for (const char* game : {"brennic", "oskvald", "morvane"}) {
        if (fs::is_directory(root / game))
            InChild("data", (root / game).string());
        else
            std::printf("%s: no data set in %s\n", game, root.string().c_str());
    }
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return 0;
}

// Shared by the audio suites: a scratch folder, Ogg files made by the synth
// helpers, and a clean audio state around every test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio_synth.h"
#include "internal.h"
#include "kit/pxtone.h"

// Each test starts and ends with the audio mixer shut down and the music library released, so
// voices or a ready library left by one test never reach the next. Files go to a folder unique to
// this process and test.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Shuts down even at the start, in case an earlier test ended without reaching TearDown.
        kit::AudioShutdown();
        pxtone_Release();
        // The process id and the test name keep parallel runs and separate tests out of each
        // other's folders.
        dir_ = std::filesystem::temp_directory_path() /
               ("kit_audio_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        kit::AudioShutdown();
        pxtone_Release();
        std::error_code ec;
        // The error_code overload keeps a failed delete from throwing out of TearDown.
        std::filesystem::remove_all(dir_, ec);
    }

    std::string WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::string path = (dir_ / name).string();
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    // A sine tone as an Ogg file.
    std::string WriteTone(const std::string& name, double seconds, int rate = 44100,
                          double freq = 440) {
        // Amplitude 0.5 puts decoded peaks near 16384, which is why the tests treat peaks above
        // 12000 as playing.
        return WriteBytes(name, audio_synth::EncodeOggVorbis(
                                    audio_synth::Tone(freq, seconds, rate, audio_synth::Wave::Sine,
                                                      {0.0, 0.0, 1.0, 0.0}, 0.5f),
                                    rate));
    }
    // Mixes `frames` frames and returns them.
    static std::vector<int16_t> Mix(int frames) {
        // Two interleaved samples per frame, left then right.
        std::vector<int16_t> out(static_cast<size_t>(frames) * 2, 0);
        kit::AudioMix(out.data(), frames);
        return out;
    }
    static int Peak(const std::vector<int16_t>& s) {
        int peak = 0;
        // Widened to int before abs, so -32768 gives 32768 instead of overflowing int16.
        for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
        return peak;
    }

    std::filesystem::path dir_;
};

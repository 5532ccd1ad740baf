// Test helpers for the settings, input, sound and font suites: a headless
// kit session in a scratch working directory with a call log, the lines of
// that log, and pixels of the current draw target read back through a BMP.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bmp_reader.h"
#include "kit/DxLib.h"
#include "kit/Headless.h"
#include "test_files.h"

namespace brennic_test {

namespace fs = std::filesystem;

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// A scratch folder as the working directory for the life of the object.
class ScratchDir : public test_common::TempDir {
public:
    ScratchDir() : TempDir("brennic_test") {}
};

// The sample-data folder written by the generator, once per process (empty
// when the generator is not built).
inline std::string SampleDataDir() {
#ifdef BRENNIC_DATA_GENERATOR
    static std::string dir = [] {
        char tmpl[] = "/tmp/brennic_data_XXXXXX";
        const char* made = ::mkdtemp(tmpl);
        if (!made) return std::string();
        static std::string made_dir = made;
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(made_dir, ec);
        });
        const std::string cmd = std::string(BRENNIC_DATA_GENERATOR) + " " + made_dir;
        if (std::system(cmd.c_str()) != 0) return std::string();
        return made_dir;
    }();
    return dir;
#else
    return std::string();
#endif
}

// A running headless kit that logs its calls into the scratch folder.
class KitSession {
public:
    explicit KitSession(std::vector<KitScriptEvent> script = {}, int pads = 1) {
        KitRunOptions opt;
        opt.headless = true;
        opt.logFile = scratch_.path() + "/calls.log";
        opt.script = std::move(script);
        opt.headlessPads = pads;
        KitConfigure(opt);
        started_ = DxLib_Init() == 0;
    }
    ~KitSession() { End(); }

    bool started() const { return started_; }
    const std::string& dir() const { return scratch_.path(); }
    // Makes the sample data's "data" and "bgm" folders visible from the
    // working directory; false when there is no sample data.
    bool LinkSampleData() {
        const std::string data = SampleDataDir();
        if (data.empty()) return false;
        std::error_code ec;
        fs::create_directory_symlink(data + "/data", scratch_.path() + "/data", ec);
        fs::create_directory_symlink(data + "/bgm", scratch_.path() + "/bgm", ec);
        return !ec;
    }

    void End() {
        if (started_) DxLib_End();
        started_ = false;
    }
    // The frames of the log's lines that begin with `prefix` (after the
    // frame number); ends the session first, which flushes the log.
    std::vector<long long> LogFrames(const std::string& prefix) {
        End();
        std::vector<long long> frames;
        std::ifstream in(scratch_.path() + "/calls.log");
        std::string line;
        while (std::getline(in, line)) {
            const size_t space = line.find(' ');
            if (space != std::string::npos && line.compare(space + 1, prefix.size(), prefix) == 0)
                frames.push_back(std::stoll(line.substr(0, space)));
        }
        return frames;
    }
    // The log's lines without their frame numbers; ends the session first,
    // which flushes the log.
    std::vector<std::string> LogOps() {
        End();
        std::vector<std::string> ops;
        std::ifstream in(scratch_.path() + "/calls.log");
        std::string line;
        while (std::getline(in, line)) {
            const size_t space = line.find(' ');
            ops.push_back(space == std::string::npos ? line : line.substr(space + 1));
        }
        return ops;
    }

private:
    ScratchDir scratch_;
    bool started_ = false;
};

// Only the log lines that begin with one of the prefixes.
inline std::vector<std::string> Filter(const std::vector<std::string>& ops,
                                       const std::vector<std::string>& prefixes) {
    std::vector<std::string> out;
    for (const std::string& op : ops) {
        for (const std::string& p : prefixes) {
            if (op.compare(0, p.size(), p) == 0) {
                out.push_back(op);
                break;
            }
        }
    }
    return out;
}

// The current draw target's rectangle (0, 0)-(w, h), as 0xRRGGBB values.
class Capture {
public:
    Capture(int w, int h) : w_(w) {
        const std::string name = "capture.bmp";
        SaveDrawScreen(0, 0, w, h, name.c_str(), KIT_IMAGE_BMP);
        const test_common::BmpImage shot = test_common::ReadBmp(name);
        std::remove(name.c_str());
        if (shot.width == w && shot.height == h) px_ = shot.pixels;
    }
    bool ok() const { return !px_.empty(); }
    uint32_t at(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }

private:
    int w_;
    std::vector<uint32_t> px_;
};

}  // namespace brennic_test

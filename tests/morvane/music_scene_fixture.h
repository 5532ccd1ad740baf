// Headless kit sessions for the menu and scene tests: scripted input, a
// call log, frame pictures, the generated sample data, and PNG reading.
#pragma once

#include <png.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kit/pxtone.h"
#include "morvane_fixture.h"

namespace morvane_test {

// A picture as 0xAARRGGBB pixels; At gives the colour without alpha.
struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x] & 0xFFFFFF; }
    bool Empty() const { return px.empty(); }
};

inline Picture ReadPicture(const std::string& path) {
    Picture pic;
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return pic;
    img.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> buf(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, buf.data(), 0, nullptr)) return pic;
    pic.w = static_cast<int>(img.width);
    pic.h = static_cast<int>(img.height);
    pic.px.resize(static_cast<size_t>(pic.w) * pic.h);
    for (size_t i = 0; i < pic.px.size(); ++i) {
        const png_byte* p = &buf[4 * i];
        pic.px[i] = (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    }
    return pic;
}

// Writes an RGBA PNG (for sheets made to measure).
inline bool WritePicture(const std::string& path, const Picture& pic) {
    std::vector<png_byte> buf(pic.px.size() * 4);
    for (size_t i = 0; i < pic.px.size(); ++i) {
        buf[4 * i] = static_cast<png_byte>(pic.px[i] >> 16);
        buf[4 * i + 1] = static_cast<png_byte>(pic.px[i] >> 8);
        buf[4 * i + 2] = static_cast<png_byte>(pic.px[i]);
        buf[4 * i + 3] = static_cast<png_byte>(pic.px[i] >> 24);
    }
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(pic.w);
    img.height = static_cast<png_uint_32>(pic.h);
    img.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&img, path.c_str(), 0, buf.data(), 0, nullptr) != 0;
}

struct SessionOptions {
    std::string script;
    long long frameLimit = 100000;
    int pads = -1;           // -1: the pads the script uses
    bool flipWaits = false;  // flips advance the clock by 1/60 s
    bool music = false;      // start the music library
    std::vector<long long> shotAt;
    int shotEvery = 0;
    bool logTasks = false;  // log each object created ("Spawn KIND")
};

// A world test whose kit runs headless in a temporary folder; Start opens
// the kit, Finish closes it and keeps its log.
class SceneTest : public WorldTest {
protected:
    void Start(const SessionOptions& s) {
        KitRunOptions opt;
        opt.headless = true;
        opt.frameLimit = s.frameLimit;
        opt.headlessPads = s.pads;
        opt.flipWaits = s.flipWaits;
        opt.logFile = dir_.path() + "/kit.log";
        opt.shotDir = dir_.path() + "/shots";
        opt.shotAt = s.shotAt;
        opt.shotEvery = s.shotEvery;
        opt.logTasks = s.logTasks;
        std::string error;
        ASSERT_TRUE(KitParseScript(s.script, &opt.script, &error)) << error;
        ::mkdir(opt.shotDir.c_str(), 0755);
        KitConfigure(opt);
        ASSERT_EQ(DxLib_Init(), 0);
        SetTransColor(255, 255, 255);  // the game's key colour, as at start-up
        music_ = s.music;
        if (music_) {
            ASSERT_TRUE(pxtone_Ready(GetMainWindowHandle(), 1, 44100, 16, 0.1f, 1, nullptr));
        }
    }
    void Finish() {
        if (music_) pxtone_Release();
        DxLib_End();
        log_ = ReadText(dir_.path() + "/kit.log");
    }

    // The generated sample data in the test folder; false when the
    // generator is not built.
    static bool MakeSampleData() {
#ifdef MORVANE_DATA_GENERATOR
        const int status = std::system((std::string(MORVANE_DATA_GENERATOR) + " .").c_str());
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
#else
        return false;
#endif
    }

    // The sample data, with the sheet's tiles `codes` painted flat in their
    // colours (0xRRGGBB); load the sheet once the kit runs.
    static bool PaintTiles(const std::vector<std::pair<int, uint32_t>>& codes) {
        if (!MakeSampleData()) return false;
        Picture sheet = ReadPicture("graphics/graphics.PNG");
        if (sheet.Empty()) return false;
        for (const auto& [code, colour] : codes) {
            const int x0 = (code % 10) * 16, y0 = 208 + 16 * (code / 10);
            for (int y = y0; y < y0 + 16; ++y)
                for (int x = x0; x < x0 + 16; ++x)
                    sheet.px[static_cast<size_t>(y) * sheet.w + x] = 0xFF000000u | colour;
        }
        return WritePicture("graphics/graphics.PNG", sheet);
    }

    std::string ShotPath(long long frame) const {
        char name[48];
        std::snprintf(name, sizeof name, "/shots/frame-%06lld.png", frame);
        return dir_.path() + name;
    }

    // Lines of the log naming `op`, without their frame numbers.
    std::vector<std::string> Calls(const std::string& prefix) const {
        std::vector<std::string> out;
        std::istringstream in(log_);
        for (std::string line; std::getline(in, line);) {
            const size_t space = line.find(' ');
            if (space == std::string::npos) continue;
            const std::string call = line.substr(space + 1);
            if (call.compare(0, prefix.size(), prefix) == 0) out.push_back(call);
        }
        return out;
    }
    // The frame of the first log line starting with `call`, or -1.
    long long FrameOf(const std::string& call) const {
        std::istringstream in(log_);
        for (std::string line; std::getline(in, line);) {
            const size_t space = line.find(' ');
            if (space != std::string::npos && line.compare(space + 1, call.size(), call) == 0)
                return std::stoll(line.substr(0, space));
        }
        return -1;
    }

    TempDir dir_;
    std::string log_;
    bool music_ = false;
};

// One-screen stage file bytes whose every tile is `code`.
inline std::vector<uint8_t> FilledStage(int code, int width = 20, int height = 15) {
    StageBytes s;
    s.u8(width).u8(height).u8(0).i16(0).i16(0).i16(16).i16(128);
    for (int i = 0; i < width * height + 1; ++i) s.u8(code);
    s.u8(0).entry(30, 100, 100, 120, 120);  // one entry, for round 2 only
    return s.b;
}

}  // namespace morvane_test

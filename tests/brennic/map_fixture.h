// A headless kit in a fresh temporary folder that plays the game's working
// directory: tests write area, layer and animation files under data/map/
// and read back the kit's call log and the drawn frame.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bmp_reader.h"
#include "kit/DxLib.h"
#include "kit/Headless.h"

namespace brennic_test {

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos) {
        const std::string cmd = "mkdir -p '" + path.substr(0, slash) + "'";
        if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cannot make " << path;
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Little-endian builder for the area files.
struct FileBytes {
    std::vector<uint8_t> b;
    FileBytes& u8(int v) {
        b.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    FileBytes& i32(int32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    FileBytes& str(const std::string& s) {
        for (char c : s) b.push_back(static_cast<uint8_t>(c));
        b.push_back(0);
        return *this;
    }
};

// The 100-byte worked example of an area property file.
inline std::vector<uint8_t> WorkedAreaFile() {
    return {0x28, 0x00, 0x00, 0x00, 0x0f, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
            0x00, 0x62, 0x67, 0x6d, 0x31, 0x00, 0x74, 0x32, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0xc8, 0x00,
            0x00, 0x00, 0x80, 0x02, 0x00, 0x00, 0xc8, 0x00, 0x00, 0x00, 0x01, 0x73, 0x6f, 0x6c, 0x64, 0x69,
            0x65, 0x72, 0x00, 0x01, 0x64, 0x00, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00, 0x0a, 0x00, 0x00, 0x00,
            0x0a, 0x00, 0x00, 0x00, 0x4b, 0x00, 0x00, 0x00, 0xf4, 0x01, 0x00, 0x00, 0x01, 0x74, 0x69, 0x6c,
            0x65, 0x73, 0x00, 0x6c, 0x31, 0x00, 0x1c, 0x28, 0x00, 0x00, 0x00, 0x0f, 0x00, 0x00, 0x00, 0x0c,
            0xff, 0xff, 0xff, 0xff};
}

class MapKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/brennic_map_XXXXXX";
        dir_ = ::mkdtemp(tmpl);
        char cwd[4096];
        old_ = ::getcwd(cwd, sizeof cwd) ? cwd : "/";
        ASSERT_EQ(::chdir(dir_.c_str()), 0);
        KitRunOptions opt;
        opt.headless = true;
        opt.logFile = dir_ + "/kit.log";
        KitConfigure(opt);
        ASSERT_EQ(DxLib_Init(), 0);
        running_ = true;
    }
    void TearDown() override {
        EndKit();
        if (::chdir(old_.c_str()) != 0) return;
        const std::string cmd = "rm -rf '" + dir_ + "'";
        if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cannot remove " << dir_;
    }
    void EndKit() {
        if (running_) DxLib_End();
        running_ = false;
    }
    // Ends the kit (which flushes the log) and returns the log.
    std::string EndAndReadLog() {
        EndKit();
        return ReadText(dir_ + "/kit.log");
    }

    // The back buffer as 0xRRGGBB pixels, through a BMP screenshot.
    std::vector<uint32_t> Frame() {
        const std::string path = dir_ + "/frame.bmp";
        EXPECT_EQ(SaveDrawScreen(0, 0, 320, 240, path.c_str(), KIT_IMAGE_BMP), 0);
        const test_common::BmpImage shot = test_common::ReadBmp(path);
        if (shot.width != 320 || shot.height != 240) {
            ADD_FAILURE() << "no screenshot";
            return std::vector<uint32_t>(320 * 240, 0);
        }
        return shot.pixels;
    }

    std::string dir_, old_;
    bool running_ = false;
};

}  // namespace brennic_test

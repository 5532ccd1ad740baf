// In-process play for the player, HUD and stage-start suites: a headless
// kit in a scratch folder with the sample sounds, sheets and fonts linked
// in, small area files written per test, and the real play frame run with
// a scripted pad.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "actors/player/PlayerGaugeTask.h"
#include "bmp_reader.h"
#include "engine/Character.h"
#include "engine/Font.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Setting.h"
#include "engine/Sound.h"
#include "engine/TaskLists.h"
#include "game/PlayFrame.h"
#include "kit/DxLib.h"
#include "kit/Headless.h"
#include "mainloop_fixture.h"
#include "setting_test_kit.h"

namespace brennic_test {

struct GroundPt {
    int32_t x, y;
};

// An area without layers: size in tiles, start camera, tune "bgm1", the
// given ground polyline and records.
inline std::vector<uint8_t> AreaWithGround(int width, int height, int cameraX, int cameraY,
                                           const std::vector<GroundPt>& ground,
                                           const std::vector<AreaRecord>& records = {}) {
    AreaBytes a;
    a.i32(width).i32(height).i32(cameraX).i32(cameraY).u8(0).str("bgm1").str("");
    a.u8(static_cast<int>(ground.size()));
    for (const GroundPt& p : ground) a.i32(p.x).i32(p.y);
    a.u8(0);
    a.u8(static_cast<int>(records.size()));
    for (const AreaRecord& r : records)
        a.i32(r.x).i32(r.y).i32(r.w).i32(r.h).i32(r.type).i32(r.parameter);
    a.u8(0);
    return a.b;
}

// The loop suites' scratch folder and kit, with the play frame on top.
class PlayTest : public GameKitTest {
protected:
    void SetUp() override {
        GameKitTest::SetUp();
        std::filesystem::create_directories(dir_ + "/data/map");
    }
    void TearDown() override {
        ResetGameGlobals();
        hud_.reset();
        map_.reset();
        GameKitTest::TearDown();
    }

    // Starts the kit with the script (frame k = the k-th play frame, from
    // 0), links the sample sheets, sounds and tunes when they exist, loads
    // the sound effects and fonts, and loads the area as the current one.
    void Start(const std::string& script, const std::vector<uint8_t>& area) {
        KitRunOptions opt;
        opt.headless = true;
        opt.logFile = dir_ + "/kit.log";
        opt.headlessPads = 1;
        std::string error;
        ASSERT_TRUE(KitParseScript(script, &opt.script, &error)) << error;
        KitConfigure(opt);
        ASSERT_EQ(DxLib_Init(), 0);
        running_ = true;
        const std::string data = SampleDataDir();
        haveSampleData_ = !data.empty();
#ifdef BRENNIC_DATA_GENERATOR
        EXPECT_TRUE(haveSampleData_) << "the sample-data generator made no data";
#endif
        if (haveSampleData_) {
            std::error_code ec;
            std::filesystem::create_directory_symlink(data + "/data/se", dir_ + "/data/se", ec);
            std::filesystem::create_directory_symlink(data + "/data/graphics",
                                                      dir_ + "/data/graphics", ec);
            std::filesystem::create_directory_symlink(data + "/bgm", dir_ + "/bgm", ec);
        }
        brennic::LoadSoundEffects();
        brennic::LoadFonts();
        WriteFile(dir_ + "/data/map/area.dat", area);
        map_ = std::make_unique<brennic::MapData>();
        hud_ = std::make_unique<brennic::PlayerGaugeTask>();
        map_->LoadArea("./data/map/area.dat");
        play_.map = map_.get();
        play_.hud = hud_.get();
    }

    // One play frame of the main loop (the kit's frame advances first).
    void Frame() {
        ProcessMessage();
        brennic::RunPlayFrame(play_);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Log lines "FRAME op ..." (ends the kit, which flushes the log).
    std::vector<std::string> LogLines() {
        if (running_) {
            brennic::TaskList.DeleteAll();
            DxLib_End();
        }
        running_ = false;
        std::vector<std::string> lines;
        std::ifstream in(dir_ + "/kit.log");
        std::string line;
        while (std::getline(in, line)) lines.push_back(line);
        return lines;
    }
    // Frames of the log lines that contain text.
    std::vector<long long> FramesOf(const std::vector<std::string>& lines,
                                    const std::string& text) {
        std::vector<long long> out;
        for (const std::string& l : lines) {
            if (l.find(text) != std::string::npos)
                out.push_back(std::stoll(l.substr(0, l.find(' '))));
        }
        return out;
    }

    static std::vector<brennic::Character*> OfType(int type) {
        std::vector<brennic::Character*> out;
        for (int i = 0; i < brennic::TaskList.count; ++i) {
            if (brennic::TaskList[i]->type == type) out.push_back(brennic::TaskList[i]);
        }
        return out;
    }

    // The current draw target as 0xRRGGBB pixels, through a BMP.
    std::vector<uint32_t> Pixels() {
        const std::string path = dir_ + "/frame.bmp";
        EXPECT_EQ(SaveDrawScreen(0, 0, 320, 240, path.c_str(), KIT_IMAGE_BMP), 0);
        const test_common::BmpImage shot = test_common::ReadBmp(path);
        if (shot.width != 320 || shot.height != 240) return std::vector<uint32_t>(320 * 240, 0);
        return shot.pixels;
    }

    bool haveSampleData_ = false;
    std::unique_ptr<brennic::MapData> map_;
    std::unique_ptr<brennic::PlayerGaugeTask> hud_;
    brennic::StagePlay play_;
};

}  // namespace brennic_test

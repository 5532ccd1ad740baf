// Runs the game's play frames in-process on the headless kit, in a freshly
// generated sample-data folder.
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/MapData.h"
#include "game/WinMain.h"
#include "headless_run.h"
#include "kit/Headless.h"
#include "test_files.h"

namespace oskvald_test {

using test_common::ReadText;
// How often `what` occurs in `text`.
constexpr auto CountOccurrences = test_common::Count;

inline std::string DataDir() {
    static std::string dir;
#ifdef OSKVALD_DATA_GENERATOR
    if (dir.empty()) {
        dir = (std::filesystem::temp_directory_path() /
               ("oskvald_play_data_" + std::to_string(::getpid())))
                  .string();
        std::filesystem::remove_all(dir);
        std::string cmd = std::string(OSKVALD_DATA_GENERATOR) + " " + dir;
        if (std::system(cmd.c_str()) != 0) dir.clear();
    }
#endif
    return dir;
}

class PlayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string data = DataDir();
        if (data.empty()) GTEST_SKIP() << "no sample-data generator";
        oldDir_ = std::filesystem::current_path();
        std::filesystem::current_path(data);
        logPath_ = (std::filesystem::temp_directory_path() /
                    ("oskvald_play_" + std::to_string(::getpid()) + "_" +
                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                     ".log"))
                       .string();
        oskvald::ResetForNewRun();
        KitRunOptions options;
        options.headless = true;
        options.logFile = logPath_;
        // Each kit frame starts with the keys the next Frame() asked for.
        options.frameHook = [this](long long frame, std::vector<KitScriptEvent>* add) {
            const int codes[3] = {oskvald::kKeyLeft, oskvald::kKeyRight, oskvald::kKeySpace};
            for (int k = 0; k < 3; ++k) {
                if (wanted_[k] == held_[k]) continue;
                KitScriptEvent e;
                e.frame = frame;
                e.kind = KitScriptEvent::Key;
                e.code = codes[k];
                e.value = wanted_[k] ? 1 : 0;
                add->push_back(e);
                held_[k] = wanted_[k];
            }
        };
        KitConfigure(options);
        oskvald::ScreenMode = 3;
        oskvald::ApplyScreenMode();
        ASSERT_TRUE(oskvald::StartUp());
        started_ = true;
    }
    void TearDown() override {
        if (started_) {
            oskvald::EndPlay(map);
            oskvald::ShutDown();
            oskvald::ResetForNewRun();
        }
        if (!oldDir_.empty()) std::filesystem::current_path(oldDir_);
    }
    // One play frame with these keys held on the kit's keyboard: the next
    // kit frame starts with them, and the game's own frame reads them
    // (UpdateKeyState, which honours InputEnabled) and steps the play.
    void Frame(bool left = false, bool right = false, bool space = false) {
        using namespace oskvald;
        wanted_[0] = left;
        wanted_[1] = right;
        wanted_[2] = space;
        ProcessMessage();
        UpdatePlayFrame(map);
        DrawPlayFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    std::string Log() {
        oskvald::ShutDown();
        started_ = false;
        return ReadText(logPath_);
    }

    oskvald::MapData map;
    bool wanted_[3] = {};  // Left, Right, Space for the next frame
    bool held_[3] = {};    // and as the kit has them
    std::filesystem::path oldDir_;
    std::string logPath_;
    bool started_ = false;
};

}  // namespace oskvald_test

// A headless kit run in a fresh temporary folder, for the platform tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "kit/Headless.h"
#include "test_files.h"

using test_common::ReadText;
using test_common::TempDir;
using test_common::WriteText;

inline std::vector<KitScriptEvent> Script(const std::string& text) {
    std::vector<KitScriptEvent> events;
    std::string error;
    EXPECT_TRUE(KitParseScript(text, &events, &error)) << error;
    return events;
}

// Starts a headless kit with these options; ends it at the end of the test.
class HeadlessKit : public ::testing::Test {
protected:
    void Start(KitRunOptions opt) {
        opt.headless = true;
        KitConfigure(opt);
        ASSERT_EQ(DxLib_Init(), 0);
    }
    void Start(const std::string& script = "") {
        KitRunOptions opt;
        opt.script = Script(script);
        Start(opt);
    }
    void TearDown() override { DxLib_End(); }
    // Starts frame `frame` (ProcessMessage until KitCurrentFrame() == frame).
    void RunTo(long long frame) {
        while (KitCurrentFrame() < frame || !started_) {
            ASSERT_EQ(ProcessMessage(), 0) << "at frame " << KitCurrentFrame();
            started_ = true;
        }
    }
    TempDir dir_;
    bool started_ = false;
};

// A headless kit run in a fresh temporary folder, for the platform tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "kit/Headless.h"

// Makes a temporary folder, enters it, and leaves and removes it at the end.
class TempDir {
public:
    TempDir() {
        char tmpl[] = "/tmp/kit_platform_XXXXXX";
        path_ = ::mkdtemp(tmpl);
        char cwd[4096];
        old_ = ::getcwd(cwd, sizeof cwd) ? cwd : "/";
        if (::chdir(path_.c_str()) != 0) ADD_FAILURE() << "cannot enter " << path_;
    }
    ~TempDir() {
        if (::chdir(old_.c_str()) != 0) return;
        std::string cmd = "rm -rf '" + path_ + "'";
        if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cannot remove " << path_;
    }
    const std::string& path() const { return path_; }

private:
    std::string path_, old_;
};

inline void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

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

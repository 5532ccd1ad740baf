// Helpers for the task-model, factory and main-loop suites: a headless kit
// in a scratch working directory, the game's globals put back between tests,
// a probe task that records what the main loop does with it, and a builder
// for small area property files.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Character.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/NewRun.h"
#include "engine/TaskLists.h"
#include "kit/DxLib.h"
#include "kit/Headless.h"
#include "test_files.h"

namespace brennic_test {

// What probes did, in order ("update A", "draw B", "delete C").
inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// A task that records its updates, draws and deletion, and joins the draw
// list of its layer at every update.
class ProbeTask : public brennic::Character {
public:
    explicit ProbeTask(std::string name, int layer = 1)
        : Character(brennic::MapObject{}), name_(std::move(name)) {
        drawLayer = layer;
    }
    ~ProbeTask() override { Events().push_back("delete " + name_); }
    void Update() override {
        Events().push_back("update " + name_);
        ++updates;
        if (onUpdate) onUpdate(*this);
        brennic::DrawList[drawLayer].Add(this);
    }
    void Draw() override { Events().push_back("draw " + name_); }

    int updates = 0;
    void (*onUpdate)(ProbeTask&) = nullptr;

private:
    std::string name_;
};

// The parts a task owns in a fixed set of slots, as plain pointers (null
// for an empty slot).
template <class T, std::size_t N>
std::array<T*, N> RawSlots(const std::unique_ptr<T> (&slots)[N]) {
    std::array<T*, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = slots[i].get();
    return out;
}

// A rectangle hit box at (x, y) of w x h.
template <class T>
T* Boxed(T* task, double x, double y, int w, int h) {
    task->x = x;
    task->y = y;
    task->hitShape = kHitRect;
    task->hitX = 0;
    task->hitY = 0;
    task->hitWidth = w;
    task->hitHeight = h;
    return task;
}

// Puts every global of the game back to its program-start value, then sets
// the stage status as a stage play starts (the player's life and stock from
// the settings); forgets what probes did.
inline void ResetGameGlobals() {
    brennic::ResetForNewRun();
    brennic::ResetStageStatus();
    Events().clear();
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Little-endian builder for area property files.
struct AreaBytes {
    std::vector<uint8_t> b;
    AreaBytes& u8(int v) {
        b.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    AreaBytes& i32(int32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    AreaBytes& str(const std::string& s) {
        for (char c : s) b.push_back(static_cast<uint8_t>(c));
        b.push_back(0);
        return *this;
    }
};

struct AreaRecord {
    int32_t x, y, w, h, type, parameter;
};

// An area without layers: size in tiles, start camera, the next area's
// name, a flat ground line, the given records and sheet names.
inline std::vector<uint8_t> SimpleArea(int width, int height, int cameraX, int cameraY,
                                       const std::string& next,
                                       const std::vector<AreaRecord>& records,
                                       const std::vector<std::string>& sheets = {}) {
    AreaBytes a;
    a.i32(width).i32(height).i32(cameraX).i32(cameraY).u8(0).str("bgm1").str(next);
    a.u8(2).i32(-64).i32(200).i32(width * 16 + 64).i32(200);
    a.u8(static_cast<int>(sheets.size()));
    for (const std::string& sheet : sheets) a.str(sheet);
    a.u8(static_cast<int>(records.size()));
    for (const AreaRecord& r : records)
        a.i32(r.x).i32(r.y).i32(r.w).i32(r.h).i32(r.type).i32(r.parameter);
    a.u8(0);
    return a.b;
}

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos) {
        const std::string cmd = "mkdir -p '" + path.substr(0, slash) + "'";
        if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cannot make folder for " << path;
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// A headless kit in a fresh working directory; the globals are reset before
// and after each test.
class GameKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        char cwd[4096];
        old_ = ::getcwd(cwd, sizeof cwd) ? cwd : "/";
        scratch_ = std::make_unique<test_common::TempDir>("brennic_loop");
        dir_ = scratch_->path();
        ResetGameGlobals();
    }
    void TearDown() override {
        ResetGameGlobals();
        EndKit();
        scratch_.reset();
    }
    // Starts the kit; script events of frame 0 are in force at once.
    void StartKit(const std::string& script = "", const KitDateTime* date = nullptr) {
        KitRunOptions opt;
        opt.headless = true;
        opt.logFile = dir_ + "/kit.log";
        std::string error;
        EXPECT_TRUE(KitParseScript(script, &opt.script, &error)) << error;
        if (date != nullptr) {
            opt.dateSet = true;
            opt.date = *date;
        }
        KitConfigure(opt);
        ASSERT_EQ(DxLib_Init(), 0);
        running_ = true;
    }
    void EndKit() {
        if (running_) DxLib_End();
        running_ = false;
    }
    std::string EndAndReadLog() {
        EndKit();
        return ReadFile(dir_ + "/kit.log");
    }

    std::unique_ptr<test_common::TempDir> scratch_;  // the working directory
    std::string dir_, old_;                          // old_: the working directory before
    bool running_ = false;
};

}  // namespace brennic_test

// Shared set-up for the game's tests: a clean world with the two permanent
// objects, helpers to build objects and stage files, a temporary folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSettings.h"
#include "app/GameState.h"
#include "app/Input.h"
#include "app/Resources.h"
#include "kit/Headless.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"
#include "stage/StageFile.h"
#include "stage/TileMap.h"

namespace morvane_test {

// Makes a temporary folder, enters it, and leaves and removes it at the end.
class TempDir {
public:
    TempDir() {
        char tmpl[] = "/tmp/morvane_test_XXXXXX";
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

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Little-endian stage-file builder.
struct StageBytes {
    std::vector<uint8_t> b;
    StageBytes& u8(int v) { b.push_back(static_cast<uint8_t>(v)); return *this; }
    StageBytes& i16(int v) { u8(v & 0xFF); return u8((v >> 8) & 0xFF); }
    StageBytes& entry(int kind, int x1, int y1, int x2, int y2) {
        return u8(kind).i16(x1).i16(y1).i16(x2).i16(y2);
    }
};

// A world with only the player (entry 0) and the held weapon (entry 1),
// default settings, an empty 20 x 15 map and no spawn entries.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { ResetWorld(); }
    void TearDown() override { morvane::ClearAllObjects(); }

    static void ResetWorld() {
        using namespace morvane;
        ClearAllObjects();
        GameSettings = Settings();
        spriteSheet = 0;
        for (auto& s : soundEffects) s = -1;
        score[0] = score[1] = 0;
        lives = 2;
        roundNumber = 1;
        bossHp = 0;
        bossPhase = 0;
        gameOver = 0;
        timeLeft[0] = 5;
        timeLeft[1] = 0;
        inputState = previousInput = 0;
        mapWidth = 20;
        mapHeight = 15;
        std::fill(std::begin(mapTiles), std::end(mapTiles), 0);
        scrollX = scrollY = frameScrollX = frameScrollY = 0;
        scrollMode = scrollLock = 0;
        currentStage = 0;
        spawnCount = -1;
        CreateObject(kKindPlayer, 16, 128, 32, 48);
        CreateObject(kKindHeldWeapon, 0, 0, 0, 0);
    }

    // An object with its group and hit points set, as a kind's set-up would
    // (kind 16 has neither set-up nor behaviour).
    static morvane::GameObject* Make(int group, int x, int y, int w, int h, int hp = 1,
                                     int power = 0, int kind = 16) {
        morvane::GameObject* o = morvane::CreateObject(static_cast<int8_t>(kind),
                                                       static_cast<int16_t>(x),
                                                       static_cast<int16_t>(y),
                                                       static_cast<int16_t>(w),
                                                       static_cast<int16_t>(h));
        o->group = static_cast<uint8_t>(group);
        o->hp = static_cast<int16_t>(hp);
        o->power = static_cast<int8_t>(power);
        return o;
    }

    // Rebuilds the group lists from the current objects without moving
    // them: the pass runs with every object made inert (kind 8 has no
    // behaviour), then the kinds are given back.
    static void Regroup() {
        using namespace morvane;
        int8_t kinds[kObjectCapacity];
        const int count = objectCount;
        for (int i = 0; i < count; ++i) {
            kinds[i] = objectList[i]->kind;
            objectList[i]->kind = 8;
        }
        UpdateObjects();
        for (int i = 0; i < count; ++i) objectList[i]->kind = kinds[i];
    }
};

}  // namespace morvane_test

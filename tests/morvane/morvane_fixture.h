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
#include "game/NewRun.h"
#include "kit/Headless.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"
#include "stage/StageFile.h"
#include "stage/TileMap.h"
#include "test_files.h"

namespace morvane_test {

using test_common::ReadBytes;
using test_common::ReadText;
using test_common::TempDir;
using test_common::WriteBytes;

// Little-endian stage-file builder.
struct StageBytes {
    std::vector<uint8_t> b;
    StageBytes& u8(int v) {
        b.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    StageBytes& i16(int v) {
        u8(v & 0xFF);
        return u8((v >> 8) & 0xFF);
    }
    StageBytes& entry(int kind, int x1, int y1, int x2, int y2) {
        return u8(kind).i16(x1).i16(y1).i16(x2).i16(y2);
    }
};

// A world with only the player (entry 0) and the held weapon (entry 1),
// default settings, an empty 20 x 15 map and no spawn entries.
class WorldTest : public ::testing::Test {
public:
    // A kind number that objects/Kinds.h leaves without a name: an object of
    // it has neither set-up nor behaviour (a player that stands still, an
    // attack of no weapon's kind).
    static constexpr int8_t kInertKind = 16;

protected:
    void SetUp() override { ResetWorld(); }
    void TearDown() override { morvane::ClearAllObjects(); }

    // A fresh run on a 20 x 15 map with the two permanent objects.
    static void ResetWorld() {
        using namespace morvane;
        ResetForNewRun();
        mapWidth = 20;
        mapHeight = 15;
        CreateObject(kKindPlayer, 16, 128, 32, 48);
        CreateObject(kKindHeldWeapon, 0, 0, 0, 0);
    }

    // An object with its group and hit points set, as a kind's set-up would.
    static morvane::GameObject* Make(int group, int x, int y, int w, int h, int hp = 1,
                                     int power = 0, int kind = kInertKind) {
        morvane::GameObject* o = morvane::CreateObject(
            static_cast<int8_t>(kind), static_cast<int16_t>(x), static_cast<int16_t>(y),
            static_cast<int16_t>(w), static_cast<int16_t>(h));
        o->group = static_cast<uint8_t>(group);
        o->hp = static_cast<int16_t>(hp);
        o->power = static_cast<int8_t>(power);
        return o;
    }

    // Rebuilds the group lists from the current objects without moving
    // them: the pass runs with every object made inert, then the kinds are
    // given back.
    static void Regroup() {
        using namespace morvane;
        int8_t kinds[kObjectCapacity];
        const int count = objectCount;
        for (int i = 0; i < count; ++i) {
            kinds[i] = objectList[i]->kind;
            objectList[i]->kind = kInertKind;
        }
        UpdateObjects();
        for (int i = 0; i < count; ++i) objectList[i]->kind = kinds[i];
    }
};

}  // namespace morvane_test

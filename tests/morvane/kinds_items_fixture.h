// A world for the kind tests: a ground row, play frames run in the play
// loop's order (contacts, removal, update), and an optional headless kit
// with the sample sound effects loaded, so that the sounds played can be
// read from the kit's log.
#pragma once

#include "music_scene_fixture.h"
#include "objects/Chance.h"
#include "objects/Collision.h"

namespace morvane_test {

class KindsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        using namespace morvane;
        frameCounter = 0;
        weaponSlots[0] = 1;
        weaponSlots[1] = weaponSlots[2] = 0;
        selectedSlot = 0;
        scrollMode = 3;  // a one-screen map: nothing scrolls
        SeedRandom(1);
    }

    // A solid row of tiles across the map (row 13 is screen y 208).
    static void Ground(int row = 13) {
        for (int col = 0; col < morvane::mapWidth; ++col)
            morvane::SetMapTile(row, col, morvane::kSolidTile);
    }
    static void Wall(int col, int fromRow, int toRow) {
        for (int row = fromRow; row <= toRow; ++row)
            morvane::SetMapTile(row, col, morvane::kSolidTile);
    }

    // The player stands still where the test puts it (its own update, kind
    // 0, would walk, fall and scroll).
    static void HoldPlayer(int x, int y) {
        morvane::GameObject& p = morvane::Player();
        p.kind = kInertKind;
        p.x = static_cast<int16_t>(x);
        p.y = static_cast<int16_t>(y);
        p.hitX = 8;
        p.hitY = 8;
        p.hitWidth = 16;
        p.hitHeight = 40;
    }

    // One play frame: contacts, removal, spawn and update, frame count.
    static void Frame(uint32_t input = 0) {
        using namespace morvane;
        previousInput = inputState;
        inputState = input;
        CollideObjects();
        RemoveDeadObjects();
        UpdateObjects();
        frameCounter += 1;
    }
    static void Frames(int n, uint32_t input = 0) {
        for (int i = 0; i < n; ++i) Frame(input);
    }

    static morvane::GameObject* Newest(int kind) {
        using namespace morvane;
        for (int i = objectCount - 1; i >= 2; --i) {
            if (objectList[i]->kind == kind && objectList[i]->group != kDeadGroup)
                return objectList[i];
        }
        return nullptr;
    }
    static int Count(int kind) {
        using namespace morvane;
        int n = 0;
        for (int i = 2; i < objectCount; ++i) {
            if (objectList[i]->kind == kind && objectList[i]->group != kDeadGroup) ++n;
        }
        return n;
    }
    static morvane::GameObject* Create(int kind, int x, int y, int w, int h, int p0 = 0, int p1 = 0,
                                       int p2 = 0) {
        return morvane::CreateObject(static_cast<int8_t>(kind), static_cast<int16_t>(x),
                                     static_cast<int16_t>(y), static_cast<int16_t>(w),
                                     static_cast<int16_t>(h), p0, p1, p2);
    }

    // Starts a headless kit with the sample sound effects in their slots.
    void StartWithSounds() {
        ASSERT_TRUE(SharedSounds().ready);
        struct stat st;
        if (::lstat("sounds", &st) != 0) {
            ASSERT_EQ(::symlink((SharedSounds().path + "/sounds").c_str(), "sounds"), 0);
        }
        Start(SessionOptions{});
        for (int i = 0; i < morvane::kSoundEffectCount; ++i) {
            morvane::soundEffects[i] = LoadSoundMem(morvane::kSoundEffectFiles[i]);
            ASSERT_NE(morvane::soundEffects[i], -1) << morvane::kSoundEffectFiles[i];
        }
    }
    // The sound effects played in the session, by file (after Finish).
    std::vector<std::string> Played() const {
        std::vector<std::string> files;
        for (const std::string& call : Calls("PlaySoundMem ")) files.push_back(call.substr(13));
        return files;
    }

private:
    // The sample data, made once for the whole run in a folder of its own.
    struct Sounds {
        std::string path;
        bool ready = false;
        Sounds() {
            char tmpl[] = "/tmp/morvane_kinds_XXXXXX";
            if (::mkdtemp(tmpl) == nullptr) return;
            path = tmpl;
#ifdef MORVANE_DATA_GENERATOR
            const int status =
                std::system((std::string(MORVANE_DATA_GENERATOR) + " " + path).c_str());
            ready = WIFEXITED(status) && WEXITSTATUS(status) == 0;
#endif
        }
        ~Sounds() {
            if (!path.empty()) std::system(("rm -rf '" + path + "'").c_str());
        }
    };
    static const Sounds& SharedSounds() {
        static const Sounds sounds;
        return sounds;
    }
};

}  // namespace morvane_test

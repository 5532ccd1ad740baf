// libFuzzer: the input as a Morvane stage file (in both rounds) and as a
// "setting.dat". Whatever the bytes, the map and spawn list stay within
// their arrays, the loaded settings are in range (each of the five button
// masks holds a button) and save and load back unchanged, and the
// game plays the stage on the headless kit: every stage file of a scratch
// data folder holds the input, a new game loads it, and a few seconds of
// play walk and jump the hero through it (scrolling, spawning, dying and
// restarting where the file says), so a value that overflows where the
// game uses it is found.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/GameSettings.h"
#include "app/GameState.h"
#include "app/Input.h"
#include "game/NewRun.h"
#include "hud/Hud.h"
#include "kit/DxLib.h"
#include "kit/Headless.h"
#include "menus/Menus.h"
#include "objects/Chance.h"
#include "objects/Collision.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"
#include "play/PlayLoop.h"
#include "scratch_folder.h"
#include "stage/StageFile.h"
#include "stage/TileMap.h"

namespace {

using namespace morvane;

constexpr int kPlayFrames = 60;

using fuzz_scratch::Check;

// The scratch data folder, whose every stage file is a link to
// data/data0.dat, so stage changes and restarts load the input too; and
// the kit.
void StartKit() {
    fuzz_scratch::Make("fuzz_morvane");
    fuzz_scratch::Inside here;
    Check(::mkdir("data", 0755) == 0);
    for (int stage = 1; stage <= kLastStage; ++stage) {
        const std::string link = "data/data" + std::to_string(stage) + ".dat";
        Check(::symlink("data0.dat", link.c_str()) == 0);
    }
    KitRunOptions options;
    options.headless = true;
    KitConfigure(options);
    Check(DxLib_Init() == 0);
    SetDrawScreen(KIT_SCREEN_BACK);
}

void PlayFrames() {
    for (int f = 0; f < kPlayFrames && objectCount >= 2; ++f) {
        ProcessMessage();
        ReadInput();
        // Walk right throughout; jump now and then, attack every half second.
        inputState = kInputRight | (f % 24 < 8 ? GameSettings.jumpMask : 0) |
                     (f % 30 == 0 ? GameSettings.attackMask : 0);
        CollideObjects();
        RemoveDeadObjects();
        UpdateObjects();
        DrawPlayFrame();
        frameCounter += 1;
        if (frameCounter % 60 == 0) TickTimer();
    }
}

void PlayStage(const uint8_t* data, size_t size) {
    fuzz_scratch::Inside here;
    FILE* f = std::fopen("data/data0.dat", "wb");
    Check(f != nullptr);
    Check(std::fwrite(data, 1, size, f) == size || size == 0);
    std::fclose(f);
    ResetForNewRun();
    CreateObject(kKindPlayer, 16, 128, 32, 48);
    CreateObject(kKindHeldWeapon, 0, 0, 0, 0);
    ResetForNewGame();  // round 1, stage 0
    SeedRandom(1);      // the same play for the same input
    PlayFrames();
    roundNumber = 2;
    LoadStage(0);
    PlayFrames();
    ClearAllObjects();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz_scratch::ArtifactsWhereStarted(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = (StartKit(), true);
    (void)started;
    for (uint8_t round : {1, 2}) {
        spawnCount = -1;
        ApplyStageFile(data, size, round);
        if (spawnCount < -1 || spawnCount >= kSpawnCapacity) std::abort();
        if (mapWidth * mapHeight > kMapTileCapacity) std::abort();
        if (restartStage > kLastStage) std::abort();
        // Probe the whole view and a border around it.
        for (int y = -32; y < 272; y += 8) {
            for (int x = -32; x < 352; x += 8) {
                GetMapTile(static_cast<int16_t>(x), static_cast<int16_t>(y));
            }
        }
    }
    PlayStage(data, size);

    Settings s;
    DecodeSettings(data, size, &s);
    if (s.frameSkip != 30 && s.frameSkip != 60) std::abort();
    if (s.music > 1 || s.soundEffect > 1 || s.difficulty > 2 || s.screenSize > 2) std::abort();
    if (s.startHp < 1 || s.startHp > kMaxStartHp || !IsWeaponNumber(s.startWeapon)) std::abort();
    for (uint32_t mask : {s.jumpMask, s.attackMask, s.weaponRMask, s.weaponLMask, s.pauseMask}) {
        if (!HasButton(mask)) std::abort();
    }
    uint8_t saved[kSettingsFileSize];
    EncodeSettings(s, saved);
    Settings again;
    DecodeSettings(saved, sizeof saved, &again);
    uint8_t savedAgain[kSettingsFileSize];
    EncodeSettings(again, savedAgain);
    for (int i = 0; i < kSettingsFileSize; ++i) {
        if (saved[i] != savedAgain[i]) std::abort();
    }
    return 0;
}

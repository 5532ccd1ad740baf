// A headless Brennic for the fuzz targets: the kit started once in a
// scratch folder with the given input, and stage plays of a few frames on
// an area file, so that a value a reader passed on is used the way the
// game uses it (camera, time allowance, spawning, drawing, the player).
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "actors/player/PlayerGaugeTask.h"
#include "engine/Font.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/MapData.h"
#include "engine/NewRun.h"
#include "engine/Sound.h"
#include "engine/TaskLists.h"
#include "game/PlayFrame.h"
#include "kit/Headless.h"
#include "scenes/AreaStart.h"
#include "scratch_folder.h"

namespace brennic_fuzz {

using FrameHook = std::function<void(long long frame, std::vector<KitScriptEvent>* add)>;

// Makes the scratch folder the game runs in (with data/map/) on the first
// call; the game's relative paths are taken there inside a
// fuzz_scratch::Inside.
inline void MakeScratchOnce() {
    static bool made = false;
    if (made) return;
    made = true;
    fuzz_scratch::Make("fuzz_brennic");
    fuzz_scratch::Inside here;
    fuzz_scratch::Check(::mkdir("data", 0755) == 0 && ::mkdir("data/map", 0755) == 0);
}

// Starts the kit headless on the first call (inside the scratch folder); the hook
// scripts the pad frame by frame. The kit names a damaged file once per
// path, so the fuzzer's own output is not drowned.
inline void StartKitOnce(FrameHook hook) {
    static bool started = false;
    if (started) return;
    started = true;
    KitRunOptions opt;
    opt.headless = true;
    opt.headlessPads = 1;
    opt.frameHook = std::move(hook);
    KitConfigure(opt);
    if (DxLib_Init() != 0) std::abort();
    brennic::LoadSoundEffects();
    brennic::LoadFonts();
}

inline void WriteBytes(const char* path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path, "wb");
    if (!f) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

// A stage play on the area at path, as a stage starts it: the area loaded,
// the player created at the start camera, the time allowance set; then
// `frames` play frames (restarts, area changes and the game-over screen
// included). The settings in force are the caller's.
inline void PlayArea(const char* path, int frames) {
    using namespace brennic;
    ResetStageStatus();
    ExitReason = kExitNone;
    Paused = 0;
    {
        MapData map;
        PlayerGaugeTask hud;
        StagePlay play;
        play.map = &map;
        play.hud = &hud;
        map.LoadArea(path);
        CreatePlayerAtAreaStart(&map);
        TimeBonus = AreaTimeAllowance(map.Current().width, map.Current().height);
        InputEnabled = 1;
        for (int i = 0; i < frames && ExitReason == kExitNone; ++i) {
            ProcessMessage();
            RunPlayFrame(play);
        }
        TaskList.DeleteAll();
        ClearDrawLists();  // they still point at the deleted tasks and layers
        map.Release();
    }
    ResetStageStatus();
}

}  // namespace brennic_fuzz

/*
 * Runs a stage's opening in three states switched by Update: the title letters fly in while the
 * start tune plays, explosions shake the letters and then burst the emblem into 16 falling pieces,
 * and the pieces fall while input comes on and the time bonus is set. The black box thins
 * throughout, and the task ends 180 updates into the last state.
 */
#include "scenes/StageStartTask.h"

#include <new>

#include "actors/effects/FallingObjectTask.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"
#include "kit/pxtone.h"
#include "scenes/AreaStart.h"
#include "scenes/DemoTextTask.h"

namespace brennic {
namespace {

constexpr int kScreenLayer = 2;
constexpr int kPieceLayer = 1;

// Letters of the title, made every 8 frames of state 0 along y 64.
constexpr int kLetterY = 64;
constexpr int kLetterFirstX = 112;

struct Emblem {
    int x, y, srcX, srcY, w, h;
};
// By stage 1..5.
constexpr Emblem kEmblems[5] = {
    {128, 107, 0, 11, 64, 53}, {128, 96, 64, 0, 64, 64},   {128, 96, 128, 0, 64, 64},
    {136, 96, 64, 64, 48, 64}, {128, 96, 128, 64, 64, 64},
};
// Source row of the 12 x 11 debris cells, by stage 1..5.
constexpr int kPieceRows[5] = {0, 64, 86, 75, 97};

bool ValidStage(int32_t stage) { return stage >= 1 && stage <= 5; }

}  // namespace

StageStartTask::StageStartTask(int32_t parameter, MapData* mapData, int32_t px, int32_t py)
    : Character(Record(kTypeStageStart, 0, px, py, 0, 0)) {
    map = mapData;
    drawLayer = kScreenLayer;
    graph = LoadGraph("./data/graphics/strtdemo.png");
    // stage picks the emblem, the debris row and the digit; it is also written to the map.
    stage = parameter;
    map->stageNumber = stage;
    InputEnabled = 0;
}

StageStartTask::~StageStartTask() { DeleteGraph(graph); }

void StageStartTask::SetState(int8_t next) {
    state = next;
    frame = 0;  // the increment at the end of this update makes it 1
}

void StageStartTask::UpdateTitleLetters() {
    if (frame == 0) {
        pxtone_Tune_SetLoop(false);
        PlayBGM("./bgm/start.pttune");
    }
    if (frame % 8 == 0 && frame <= 40) {
        const int i = frame / 8;
        // Letters 0 to 4 come from STAGE; letter 5 is the stage digit, so stage 3 gives '3'.
        const int letter = i < 5 ? "STAGE"[i] : '0' + stage;
        if (letters[i] == nullptr)
            letters[i].reset(new (std::nothrow)
                                 DemoTextTask(kLetterFirstX + 16 * i, kLetterY, letter));
    }
    DemoTextTask* digit = letters[5].get();
    // Explosions begin only after frame 200 and once the digit has come to rest.
    if (digit != nullptr && frame > 200 && digit->life == DemoTextTask::kAtRest)
        SetState(kExplosions);
}

void StageStartTask::MakePieces() {
    if (!ValidStage(stage)) return;
    const int srcY = kPieceRows[stage - 1];
    for (int i = 0; i < 16; ++i) {
        if (pieces[i] != nullptr) continue;
        const int c = i % 4;
        const int r = i / 4;
        // The y speed takes the first random number.
        const double speedYValue = ((GetRandom(5) + 5) * (r - 4)) / 8;
        const int srcX = 12 * GetRandom(3);
        // c - 1.5 gives -1.5, -0.5, 0.5 and 1.5 across the four columns, so the outer pieces
        // spread fastest.
        const double speedXValue = (c - 1.5) * (GetRandom(5) + 5) / 6;
        pieces[i].reset(new (std::nothrow)
                            FallingObjectTask(graph, 136 + 12 * c, 112 + 11 * r, srcX, srcY, 12, 11,
                                              kPieceLayer, speedXValue, speedYValue, 0.0, 0.0));
    }
}

void StageStartTask::UpdateExplosions() {
    for (int k = 0; k < 2; ++k) {
        const int ex = 128 + GetRandom(32);
        const int ey = 107 + GetRandom(16);
        CreateTask(2, map, kTypeExplode, ex, ey);
    }
    if (frame % 4 == 0 && frame < 50) {
        PlaySE(kSEDestroy);
        // frame starts at 1 in this state, so frames 4 to 24 shake letters 0 to 5; later multiples
        // of 4 below 50 only play the sound.
        const int i = frame / 4 - 1;
        if (i < 6 && letters[i] != nullptr) letters[i]->life = DemoTextTask::kShaking;
    }
    if (frame == 50) {
        PlaySE(kSEExplode);
        emblemGone = 1;
        MakePieces();
        // Parameters from 1080 on burst outward: a direction in degrees.
        for (int i = 0; i < 16; ++i)
            CreateTask(1080 + static_cast<int>(22.5 * i), map, kTypeExplode, 144, 120);
        CreatePlayerAtAreaStart(map);
        StartAreaTune(map);
        SetState(kFallingPieces);
    }
}

void StageStartTask::UpdateFallingPieces() {
    for (const auto& piece : pieces) {
        // Pieces below the emblem's foot stop and are no longer drawn.
        if (piece != nullptr && piece->y + 6 < 160) piece->Update();
    }
    if (frame == 24) {
        InputEnabled = 1;
        // Frame 24 hands control to the player and sets the time bonus from the area's size.
        TimeBonus = AreaTimeAllowance(map->Current().width, map->Current().height);
    }
    if (frame == 180) dead = 1;
}

void StageStartTask::Update() {
    // fade starts at 255 and drops 3 per update from frame 33, so it is 0 by frame 117 of the
    // title letters.
    if (fade > 0 && frame > 32) fade -= 3;
    switch (state) {
        case kTitleLetters: UpdateTitleLetters(); break;
        case kExplosions: UpdateExplosions(); break;
        case kFallingPieces: UpdateFallingPieces(); break;
        default: break;
    }
    for (const auto& letter : letters) {
        if (letter != nullptr) letter->Update();
    }
    ++frame;
    DrawList[kScreenLayer].Add(this);
}

void StageStartTask::Draw() {
    // The emblem is drawn beneath the black box and the letters above it.
    if (!emblemGone && ValidStage(stage)) {
        const Emblem& e = kEmblems[stage - 1];
        DrawRectGraph(e.x, e.y, e.srcX, e.srcY, e.w, e.h, graph, 1, 0);
    }
    SetDrawBlendMode(KIT_BLEND_ALPHA, fade);
    DrawBox(0, 0, 320, 320, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
    for (const auto& letter : letters) {
        if (letter != nullptr) letter->Draw();
    }
}

}  // namespace brennic

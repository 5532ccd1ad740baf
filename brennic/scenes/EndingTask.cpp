/*
 * Runs both endings from one frame counter. UpdateScript plays the shared story messages, then
 * hands each frame to UpdateGoodEnding or UpdateBadEnding, chosen once in the constructor. These
 * create messages, spell letters into owned slots and spawn the risen figure and the cast tasks at
 * fixed frames. The messages and letters are owned here in unique_ptr arrays and updated from
 * Update; the letters are also drawn from Draw. Once START is taken, state becomes kClosing, frame
 * restarts at 0, and UpdateClosing fades to black, shakes the letters and leaves for the title.
 */
#include "scenes/EndingTask.h"

#include <new>
#include <string>

#include "engine/Factory.h"
#include "engine/Font.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/MapData.h"
#include "engine/Setting.h"
#include "engine/Sound.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"
#include "kit/pxtone.h"

namespace brennic {
namespace {

constexpr int kLayer = 5;
constexpr int kCastCount = 29;

// The story messages, in the glyph sheet's two-byte code. A to C open both
// endings; D to I belong to the good one.
const char* StoryText(int slot) {
    static const std::string kTexts[] = {
        GlyphText("The fortress fell silent."),
        GlyphText("Its machines sleep under"),
        GlyphText("the falling dust."),
        GlyphText("Something stirs below..."),
        GlyphText("ADAM,"),
        GlyphText("you came back."),
        GlyphText("The long war is over."),
        GlyphText("A quiet morning rises"),
        GlyphText("over the world again."),
    };
    return kTexts[slot].c_str();
}

bool StartHeld() { return (ButtonState[0] & SettingData::StartButton) != 0; }

// Non-throwing new yields null on allocation failure; every use checks the pointer before touching
// the letter.
std::unique_ptr<DemoTextTask> NewLetter(int x, int y, char letter) {
    return std::unique_ptr<DemoTextTask>(new (std::nothrow) DemoTextTask(x, y, letter));
}

struct LetterAt {
    int frame;
    char letter;
    int x, y;
};

constexpr LetterAt kTheEnd[] = {
    {2370, 'T', 104, 64}, {2378, 'H', 120, 64}, {2386, 'E', 136, 64},
    {2394, 'E', 168, 64}, {2402, 'N', 184, 64}, {2410, 'D', 200, 64},
};

constexpr LetterAt kGameOver[] = {
    {956, 'G', 88, 64},  {960, 'A', 104, 64}, {964, 'M', 120, 64}, {968, 'E', 136, 64},
    {972, 'O', 168, 64}, {976, 'V', 184, 64}, {980, 'E', 200, 64}, {984, 'R', 216, 64},
};

constexpr LetterAt kThankYou[] = {
    {7026, 'T', 88, 80},   {7030, 'H', 104, 80},  {7034, 'A', 120, 80},  {7038, 'N', 136, 80},
    {7042, 'K', 152, 80},  {7046, 'Y', 184, 80},  {7050, 'O', 200, 80},  {7054, 'U', 216, 80},
    {7058, 'F', 136, 104}, {7062, 'O', 152, 104}, {7066, 'R', 168, 104}, {7070, 'P', 96, 128},
    {7074, 'L', 112, 128}, {7078, 'A', 128, 128}, {7082, 'Y', 144, 128}, {7086, 'I', 160, 128},
    {7090, 'N', 176, 128}, {7094, 'G', 192, 128}, {7098, '!', 208, 128},
};

// Makes the letter of the table that is due in frame f.
template <size_t N, size_t M>
void SpellDue(const LetterAt (&table)[N], std::unique_ptr<DemoTextTask> (&slots)[M], int32_t f) {
    // Letter i of a table always goes to slot i, so each table must fit its slot array: THE END
    // uses 6 of 8 slots, GAME OVER 8 of 8, and THANK YOU FOR PLAYING! 19 of 21.
    static_assert(N <= M, "more letters than slots");
    for (size_t i = 0; i < N; ++i) {
        if (table[i].frame == f) slots[i] = NewLetter(table[i].x, table[i].y, table[i].letter);
    }
}

void Shake(std::unique_ptr<DemoTextTask>& letter) {
    if (letter) letter->life = DemoTextTask::kShaking;
}

}  // namespace

// Good only while ContinueCount is exactly 5 and the VITALITY setting is at most 5. E.g. 4
// continues left gives the bad ending.
bool EndingTask::ChooseGoodEnding() { return ContinueCount == 5 && SettingData::Vitality <= 5; }

EndingTask::EndingTask(int32_t parameter, MapData* m, int32_t x0, int32_t y0)
    : Character(Record(kTypeEnding, parameter, x0, y0, 0, 0)) {
    map = m;
    drawLayer = kLayer;
    life = 1;
    graph = map != nullptr ? map->GetCharGraph("ending") : 0;
    goodEnding = ChooseGoodEnding() ? 1 : 0;
    if (map != nullptr) map->stageNumber = 6;
    // Refuses the pause and makes stray enemy shots remove themselves.
    BossDefeated = 1;
}

EndingTask::~EndingTask() = default;

void EndingTask::NewMessage(int slot, int mx, int my) {
    // Replaces whatever the slot held, and the slot also picks the StoryText line (0..8). A failed
    // allocation leaves the slot empty, and CloseMessage skips it.
    messages[slot].reset(new (std::nothrow) JapMessageTask(map, mx, my, StoryText(slot)));
}

void EndingTask::CloseMessage(int slot) {
    if (messages[slot]) messages[slot]->fading = 1;
}

// The flag lets Update reset frame to 0 after its increment, so UpdateClosing's frame tests count
// from the first closing update.
void EndingTask::StartClosing() {
    state = kClosing;
    closingStarted_ = true;
}

void EndingTask::UpdateScript() {
    const int32_t f = frame;
    // From frame 33 the black box thins by one per frame: fade is 255 - (f - 32) and reaches 0 at
    // frame 287, before the first message at 360.
    if (fade > 0 && f > 32 && f < 2144) --fade;
    switch (f) {
        case 360: NewMessage(0, 50, 48); break;
        case 534: NewMessage(1, 50, 76); break;
        case 684: NewMessage(2, 50, 90); break;
        case 936:
            for (int i = 0; i < 3; ++i) CloseMessage(i);
            break;
        default: break;
    }
    if (goodEnding) {
        UpdateGoodEnding();
    } else {
        UpdateBadEnding();
    }
}

void EndingTask::UpdateGoodEnding() {
    const int32_t f = frame;
    switch (f) {
        case 956: NewMessage(3, 50, 48); break;
        case 1130: CloseMessage(3); break;
        // The figure goes into the task lists rather than an owned slot; from here its own frame
        // count drives the rise and the ending tune.
        case 1170: CreateTask(0, map, kTypeEndingAdam, 72, 166); break;
        case 1486: NewMessage(4, 50, 48); break;
        case 1548: NewMessage(5, 120, 48); break;
        case 1794:
            CloseMessage(4);
            CloseMessage(5);
            break;
        case 1814: NewMessage(6, 50, 48); break;
        case 1928: NewMessage(7, 50, 62); break;
        case 2078: NewMessage(8, 50, 76); break;
        case 2330:
            for (int i = 6; i <= 8; ++i) CloseMessage(i);
            break;
        default: break;
    }
    SpellDue(kTheEnd, firstLetters, f);
    // THE END breaks away one letter every 4 frames (2788..2808), then the
    // map darkens to 160 before the cast roll.
    if (f >= 2786 && f % 4 == 0 && counter < 6) {
        Shake(firstLetters[counter]);
        ++counter;
    }
    // counter reaches 6 in the update of frame 2808. fade then climbs 4 per frame from 0 to 160 in
    // 40 frames, finishing by frame 2847.
    if (counter == 6 && fade < 160 && f < 2866) fade += 4;
    // Kind k at frame 2866 + 140 k.
    if (f >= 2866 && f <= 6946 && f == counter * 140 + 2026 && counter - 6 < kCastCount) {
        // counter carries on from 6, so counter - 6 is the kind: counter 6 gives kind 0 at 2866,
        // and counter 34 gives kind 28 at 6786. After that the kind bound stops the roll.
        CreateTask(counter - 6, map, kTypeEndingCharAppear, 160, 152);
        ++counter;
    }
    // From 160, fade grows 3 per frame and clamps at 255 by frame 6978, before THANK YOU starts at
    // 7026.
    if (f >= 6947 && f <= 7101) {
        fade += 3;
        if (fade > 255) fade = 255;
    }
    SpellDue(kThankYou, lastLetters, f);
    // The score reaches 255 after 51 frames (frame 7152). Only then does the credit line start,
    // reaching 255 at frame 7203.
    if (f >= 7102 && f <= 7221) {
        if (scoreAlpha < 255) {
            scoreAlpha += 5;
            if (scoreAlpha > 255) scoreAlpha = 255;
        } else if (creditAlpha < 255) {
            creditAlpha += 5;
            if (creditAlpha > 255) creditAlpha = 255;
        }
    }
    // START is tested only from frame 7222 on. Because it is a held test, a button already down
    // then counts at once.
    if (f >= 7222 && StartHeld()) StartClosing();
}

void EndingTask::UpdateBadEnding() {
    const int32_t f = frame;
    // At frame 936, when the shared messages close, the playing tune is stopped and released. The
    // game-over tune is loaded and started only when BgmPlays() is true.
    if (f == 936) {
        pxtone_Tune_Stop();
        pxtone_Tune_Release();
        if (BgmPlays()) {
            pxtone_Tune_Load(nullptr, nullptr, "./bgm/gameover.pttune");
            pxtone_Tune_Start(0, 0);
        }
    }
    SpellDue(kGameOver, firstLetters, f);
    // The score fades in from the frame of the last GAME OVER letter, 5 per frame, and is full at
    // frame 1034.
    if (f >= 984 && f <= 1103 && scoreAlpha < 255) {
        scoreAlpha += 5;
        if (scoreAlpha > 255) scoreAlpha = 255;
    }
    if (f >= 1104 && StartHeld()) StartClosing();
}

void EndingTask::UpdateClosing() {
    const int32_t f = frame;
    // The exit needs an opaque box and more than 60 closing frames. The good ending is already at
    // 255 and leaves at frame 61. The bad one starts from 0, reaches 255 in the update of frame 84
    // and leaves at frame 85.
    if (fade == 255 && f > 60) {
        StageNumber = 1;
        ExitReason = kExitToTitle;
    }
    fade += 3;
    if (fade > 255) fade = 255;
    // Breaks THE END or GAME OVER apart one slot per 4 frames, slots 0..7 at frames 4..32; Shake
    // skips empty slots.
    if (f >= 4 && f <= 32 && f % 4 == 0) Shake(firstLetters[f / 4 - 1]);
    for (auto& letter : lastLetters) Shake(letter);
    // Tells the cast roll's last figure to darken.
    StageSignals[6] = 2.0;
    // Both alphas only ever change in steps of 5 between 0 and 255, so they land on 0 exactly.
    if (scoreAlpha > 0) scoreAlpha -= 5;
    if (creditAlpha > 0) creditAlpha -= 5;
}

void EndingTask::Update() {
    if (state == kScript) {
        UpdateScript();
    } else {
        UpdateClosing();
    }
    // The owned tasks are updated in both states, after the script step that may create or shake
    // them.
    for (auto& message : messages) {
        if (message) message->Update();
    }
    for (auto& letter : firstLetters) {
        if (letter) letter->Update();
    }
    for (auto& letter : lastLetters) {
        if (letter) letter->Update();
    }
    DrawList[kLayer].Add(this);
    ++frame;
    // The closing counts its own frames from 0 in the update after START.
    if (closingStarted_) {
        frame = 0;
        closingStarted_ = false;
    }
}

void EndingTask::Draw() {
    SetDrawBlendMode(KIT_BLEND_ALPHA, fade);
    DrawBox(0, 0, 320, 320, GetColor(0, 0, 0), 1);
    for (auto& letter : firstLetters) {
        if (letter) letter->Draw();
    }
    for (auto& letter : lastLetters) {
        if (letter) letter->Draw();
    }
    // The score sits at y 80 under GAME OVER in the bad ending, and lower at y 168 in the good
    // one.
    const int scoreY = goodEnding ? 168 : 80;
    if (scoreAlpha > 0) {
        SetDrawBlendMode(KIT_BLEND_ALPHA, scoreAlpha);
        DrawString("SCORE", 108, scoreY, 0);
        DrawNumber(Score, 8, 148, scoreY, ' ');
    }
    if (creditAlpha > 0) {
        SetDrawBlendMode(KIT_BLEND_ALPHA, creditAlpha);
        DrawString("PRESENTED BY KELDORAMI", 72, 208, 0);
    }
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}

}  // namespace brennic

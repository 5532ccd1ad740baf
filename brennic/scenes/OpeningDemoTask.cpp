/*
 * Plays the opening story as a six-state machine that Update steps once per frame. States 0 and 1
 * fade the small figure, scroll the story, start both tunes and assemble the large figure piece by
 * piece. State 2 zooms it, 3 shrinks it into a growing close-up, and 4 and 5 raise and lower a
 * white flash until dead is set. NextState restarts the frame counter, which every state uses as
 * its clock. Draw reads the same fields, and a fresh start press stops the tune and ends the task
 * in any state.
 */
#include "scenes/OpeningDemoTask.h"

#include <string>

#include "engine/Font.h"
#include "engine/Input.h"
#include "engine/Setting.h"
#include "engine/Sound.h"
#include "kit/DxLib.h"
#include "kit/pxtone.h"

namespace brennic {
namespace {

// Builds the MapObject the Character base is constructed from, with its type set to -1.
MapObject ScreenRecord() {
    MapObject record;
    record.type = -1;
    return record;
}

struct StoryLine {
    int x, y;
    const char* text;
};

// The story, fourteen lines in the glyph sheet's two-byte code.
const StoryLine kStory[14] = {
    {80, 0, "LONG AGO THE SKY CITY"},       {60, 30, "QUESSARIC FELL SILENT."},
    {40, 50, "ITS MACHINES STILL GUARD"},   {50, 80, "THE ROADS BELOW IT."},
    {80, 100, "NOBODY CAME BACK"},          {75, 120, "FROM THE LOWER GATES."},
    {80, 150, "ONE SOLDIER IS LEFT,"},      {90, 170, "TWO GUNS IN HAND,"},
    {85, 190, "ONE ROAD AHEAD."},           {70, 220, "THE GATES ARE OPENING."},
    {60, 240, "THE MACHINES WAKE UP."},     {115, 270, "GO."},
    {30, 300, "FIVE STAGES STAND BETWEEN"}, {65, 320, "YOU AND THE SKY CITY."},
};

// Converts each story line to glyph codes on first use and keeps it in a function-local static, so
// Draw does not convert fourteen strings every frame. An empty result would be converted again on
// the next call. i must be 0..13.
const std::string& StoryGlyphs(int i) {
    static std::string glyphs[14];
    if (glyphs[i].empty()) glyphs[i] = GlyphText(kStory[i].text);
    return glyphs[i];
}

// One row of the large figure: shown once the piece count exceeds `after`;
// a mirrored twin at (twinX, ...) when twinX is not 0.
struct FigurePiece {
    // srcX, srcY, w and h give the source rectangle on the picture sheet, x the screen x, and dy
    // the offset from pictureY.
    int after, srcX, srcY, w, h, x, dy, twinX;
};

// Rows appear in table order as pieces grows. For example, at pieces 5 the rows with after 0
// through 4 are drawn, six of them, since two rows have after 4.
const FigurePiece kFigure[] = {
    {0, 20, 61, 24, 34, 148, -80, 0},  {1, 44, 60, 40, 33, 140, -50, 0},
    {2, 0, 0, 22, 18, 122, -56, 176},  {3, 4, 20, 16, 16, 126, -36, 178},
    {4, 4, 40, 12, 20, 124, -21, 184}, {4, 44, 0, 36, 58, 142, -26, 0},
    {5, 2, 61, 12, 11, 122, 0, 186},   {5, 28, 0, 10, 16, 138, 22, 172},
    {6, 24, 16, 18, 36, 134, 34, 168}, {7, 16, 52, 19, 8, 125, 68, 176},
};

}  // namespace

// Draws on layer 2 and loads the picture sheet into graph plus the glyph sheet; the destructor
// frees both.
OpeningDemoTask::OpeningDemoTask() : Character(ScreenRecord()) {
    drawLayer = 2;
    graph = LoadGraph("./data/graphics/opening.png", 0);
    glyphSheet = LoadGraph(kGlyphSheetPath, 0);
}

OpeningDemoTask::~OpeningDemoTask() {
    DeleteGraph(graph);
    DeleteGraph(glyphSheet);
}

// Every state change goes through here so that the frame thresholds in Update count from the
// state's entry. Update increments frame after the switch, so a new state first sees frame 1.
void OpeningDemoTask::NextState(uint8_t next) {
    state = next;
    frame = 0;
}

void OpeningDemoTask::Update() {
    auto next = [this](uint8_t s) { NextState(s); };
    switch (state) {
        case 0:
            // Fades in by 3 per frame and reaches 255 after 85 frames. The story only starts
            // moving at frame 120.
            brightness = brightness + 3 > 255 ? 255 : brightness + 3;
            if (frame >= 120) {
                // Runs once, at frame 120: the small figure starts cycling and the first tune
                // begins.
                if (frame == 120) {
                    animDirection = 1;
                    PlayBGM("./bgm/opening1.pttune");
                }
                // Scrolls 0.22 pixels per frame, so going from 240 to -300 takes about 2455
                // frames.
                textY -= 0.22;
                // scale below 0.5 means the fade-out has not begun yet, so it starts only once;
                // setting scale to 1.0 records that it has.
                if (textY < -300.0 && scale < 0.5) {
                    pxtone_Tune_Fadeout(4600);
                    scale = 1.0;
                }
                // The extra 30 pixels take about 136 frames after the fade starts; then state 1
                // takes over.
                if (textY < -330.0) next(1);
            }
            break;
        case 1:
            // brightness only dims the small figure's cell, because the story passes set their own
            // levels.
            brightness = brightness - 3 < 0 ? 0 : brightness - 3;
            if (frame == 100) {
                pxtone_Tune_SetLoop(false);
                PlayBGM("./bgm/opening2.pttune");
            }
            // From frame 100, one piece is added every 8 frames: the first at frame 104 and the
            // 14th at frame 208. That ends state 1 before the cap of 20 is reached, and DrawFigure
            // switches to the whole scaled figure.
            if (frame >= 100 && frame % 8 == 0 && pieces < 20) ++pieces;
            if (pieces > 13) next(2);  // the scale field holds 1.0 from the story
            break;
        case 2:
            // Tested before growing. Once scale has passed 120, it jumps to 240 and pieces 31
            // selects the close-up that state 3 shrinks.
            if (scale >= 120.0) {
                scale = 240.0;
                pieces = 31;
                next(3);
                break;
            }
            // Growing 10% a frame from 1.0, scale passes 20 after 32 frames (1.1^32 is about
            // 21.1). It is then clamped to 20 and pieces becomes 30, and about 19 more growths
            // carry it past 120.
            scale *= 1.1;
            if (pieces < 30) {
                if (scale > 20.0) {
                    scale = 20.0;
                    pieces = 30;
                }
                // Eases pictureY from 120 at frame 0 to 120 + 60*scale at frame 20. At frame 10,
                // for example, it is 120 + 30*scale. It is updated only while pieces is below 30.
                pictureY = 120.0 + 60.0 * scale;
                if (frame < 20) pictureY -= 60.0 * scale * (20 - frame) / 20.0;
            }
            break;
        case 3:
            // After a 7-frame hold, scale shrinks 14% a frame from 240 and is clamped at 1.0 after
            // 37 shrinks. Meanwhile the close-up rectangle grows by 4 per frame up to 64 by 68,
            // and only while its old size at the current scale stays under 320 by 240.
            if (frame > 7) {
                if (scale > 1.0) {
                    const int32_t w = closeUpWidth, h = closeUpHeight;
                    scale *= 0.86;
                    if (scale < 1.0) scale = 1.0;
                    if (h < 68 && h * scale < 240.0) closeUpHeight = h + 4 > 68 ? 68 : h + 4;
                    if (w < 64 && w * scale < 320.0) closeUpWidth = w + 4 > 64 ? 64 : w + 4;
                } else {
                    next(4);
                }
            }
            break;
        case 4:
            // Rising 3 per frame from 0, flash reaches 255 after 85 frames. On the next frame it
            // passes 254 and state 5 holds it at 255.
            if (flash > 254) {
                flash = 255;
                next(5);
            } else {
                flash += 3;
            }
            break;
        case 5:
            // Holds full white for 30 frames, then falls 10 per frame; once below 0 it is clamped
            // and dead is set.
            if (frame > 30) {
                flash -= 10;
                if (flash < 0) {
                    flash = 0;
                    dead = 1;
                }
            }
            break;
        default: break;
    }
    // Every 16 frames the small figure's cell steps 48 pixels across the sheet and bounces: 0, 48,
    // 96, 144, 96, 48, 0.
    if (animDirection != 0 && frame % 16 == 0) {
        cellSourceX += animDirection == 1 ? 48 : -48;
        if (cellSourceX >= 144) animDirection = 2;
        if (cellSourceX <= 0) animDirection = 1;
    }
    // A fresh press of the configured start button (down now, up last frame) stops and releases
    // the tune and ends the task from any state.
    const int32_t start = SettingData::StartButton;
    if ((ButtonState[0] & start) != 0 && (ButtonState[1] & start) == 0) {
        pxtone_Tune_Stop();
        pxtone_Tune_Release();
        dead = 1;
    }
    ++frame;
}

// Chooses the picture by pieces. 1 to 13 draws the assembled rows and 14 to 29 the whole figure
// scaled. 30 draws the zoom target, switching to a smaller source rectangle once scale reaches 53.
// 31 draws the close-up, only up to state 4, so it is gone under state 5's flash.
void OpeningDemoTask::DrawFigure() {
    const int y = static_cast<int>(pictureY);
    if (pieces >= 1 && pieces <= 13) {
        for (const FigurePiece& p : kFigure) {
            if (pieces <= p.after) continue;
            DrawRectGraph(p.x, y + p.dy, p.srcX, p.srcY, p.w, p.h, graph, 1, 0);
            if (p.twinX != 0)
                DrawRectGraph(p.twinX, y + p.dy, p.srcX, p.srcY, p.w, p.h, graph, 1, 1);
        }
        // Past 8 pieces, a strip above the figure blinks: it is drawn in 2 frames out of every 4.
        if (pieces > 8 && frame % 4 < 2) DrawRectGraph(150, y - 65, 0, 73, 20, 6, graph, 1, 0);
    } else if (pieces >= 14 && pieces <= 29) {
        DrawRectGraphRotated(160, y, 96, 0, 80, 160, scale, 0.0, graph, 1, 0);
    } else if (pieces == 30) {
        if (scale >= 53.0) {
            DrawRectGraphRotated(160, 120, 132, 19, 8, 2, scale, 0.0, graph, 1, 0);
        } else {
            DrawRectGraphRotated(160, 120, 124, 0, 24, 40, scale, 0.0, graph, 1, 0);
        }
    } else if (pieces == 31 && state <= 4) {
        const int w = closeUpWidth, h = closeUpHeight;
        // Centres the w by h rectangle on source point (32, 130). At the starting size of 2 by 1,
        // for example, it reads from (31, 130).
        DrawRectGraphRotated(160, 120, 32 - w / 2, 130 - h / 2, w, h, scale, 0.0, graph, 1, 0);
    }
}

void OpeningDemoTask::Draw() {
    SetDrawBrightness(brightness, brightness, brightness);
    DrawRectGraph(136, 96, cellSourceX, 168, 48, 48, graph, 1, 0);
    // Each story line is drawn twice: first black and shifted one pixel right and down as a
    // shadow, then white on top.
    for (int pass = 0; pass < 2; ++pass) {
        const int shift = pass == 0 ? 1 : 0;
        const int level = pass == 0 ? 0 : 255;
        SetDrawBrightness(level, level, level);
        for (int i = 0; i < 14; ++i) {
            const int ly = static_cast<int>(textY + kStory[i].y);
            DrawSjisString(StoryGlyphs(i).c_str(), kStory[i].x + shift, ly + shift, glyphSheet,
                           100);
        }
    }
    SetDrawBrightness(255, 255, 255);
    DrawFigure();
    // The flash is a white full-screen box with alpha equal to flash, so it is fully transparent
    // at 0.
    SetDrawBlendMode(KIT_BLEND_ALPHA, flash);
    DrawBox(0, 0, 320, 240, GetColor(255, 255, 255), 1);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}

}  // namespace brennic

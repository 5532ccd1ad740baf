// The HUD gauge drawn from the sample gauge sheet: life cells by the current
// life, the frame by VITALITY, the pause overlay (left out while SPACE is
// held) and the death fade over everything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/player/PlayerGaugeTask.h"
#include "engine/GameState.h"
#include "engine/Setting.h"
#include "player_fixture.h"

namespace brennic {
namespace {

using brennic_test::AreaWithGround;
using brennic_test::PlayTest;

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kFrameFill = 0x323246;  // gauge frame (50, 50, 70)
constexpr uint32_t kLifeFill = 0x3CDC5A;   // first and middle cells
constexpr uint32_t kLastFill = 0x78F08C;
constexpr uint32_t kSingleFill = 0xF0C83C;
constexpr uint32_t kEndCapFill = 0x50506E;

class HudTest : public PlayTest {
protected:
    // The HUD over a white screen.
    std::vector<uint32_t> DrawHud(const std::string& script = "") {
        if (!running_) Start(script, AreaWithGround(40, 15, 0, 0, {{-64, 200}, {704, 200}}));
        DrawBox(0, 0, 320, 240, GetColor(255, 255, 255), 1);
        hud_->Draw();
        return Pixels();
    }
    static uint32_t At(const std::vector<uint32_t>& px, int x, int y) { return px[y * 320 + x]; }
};

TEST_F(HudTest, LifeCellsFollowTheCurrentLifeAndTheFrameTheVitality) {
    Start("", AreaWithGround(40, 15, 0, 0, {{-64, 200}, {704, 200}}));
    if (!haveSampleData_) GTEST_SKIP() << "no sample data generator";
    EXPECT_EQ(hud_->type, 12);
    EXPECT_EQ(hud_->x, 8);
    SettingData::Vitality = 5;
    CurrentLife = 3;
    std::vector<uint32_t> px = DrawHud();
    // Life cell i at x 8 + 16 (i + 1), y 10; sampled 4 pixels into it.
    EXPECT_EQ(At(px, 44, 14), kLifeFill);     // first
    EXPECT_EQ(At(px, 60, 14), kLifeFill);     // middle
    EXPECT_EQ(At(px, 76, 14), kLastFill);     // last
    EXPECT_EQ(At(px, 92, 14), kFrameFill);    // no fourth life: the frame shows
    EXPECT_EQ(At(px, 115, 13), kEndCapFill);  // end cap at 8 + 16 x 5 + 24
    EXPECT_EQ(At(px, 125, 13), kWhite);

    CurrentLife = 1;
    SettingData::Vitality = 8;
    px = DrawHud();
    EXPECT_EQ(At(px, 44, 14), kSingleFill);
    EXPECT_EQ(At(px, 60, 14), kFrameFill);
    EXPECT_EQ(At(px, 163, 13), kEndCapFill);  // 8 + 16 x 8 + 24
    EXPECT_EQ(At(px, 150, 13), kFrameFill);

    // The stock in two places with "0" fill at (17, 10): ink on the frame.
    PlayerStock = 2;
    px = DrawHud();
    int ink = 0;
    for (int y = 10; y < 18; ++y) {
        for (int x = 17; x < 33; ++x) ink += At(px, x, y) != kFrameFill;
    }
    EXPECT_GT(ink, 8);
}

TEST_F(HudTest, PauseOverlayDarkensUnlessSpaceIsHeldAndTheDeathFadeCoversAll) {
    Start("", AreaWithGround(40, 15, 0, 0, {{-64, 200}, {704, 200}}));
    if (!haveSampleData_) GTEST_SKIP() << "no sample data generator";
    Paused = 1;
    std::vector<uint32_t> px = DrawHud();
    const uint32_t grey = At(px, 300, 200);
    EXPECT_NE(grey, kWhite);
    EXPECT_NEAR(static_cast<int>(grey & 0xFF), 127, 2);
    int text = 0;  // "PAUSE" in the big font at (120, 112)
    for (int y = 112; y < 128; ++y) {
        for (int x = 120; x < 200; ++x) text += At(px, x, y) != grey;
    }
    EXPECT_GT(text, 20);
    EXPECT_EQ(At(px, 44, 14), kLifeFill);  // the gauge is drawn over the overlay

    Paused = 0;
    DeathState = kDeathOver;
    hud_->fade = 255;
    px = DrawHud();
    EXPECT_EQ(At(px, 300, 200), 0u);
    EXPECT_EQ(At(px, 44, 14), 0u);
    hud_->fade = 0;
    px = DrawHud();
    EXPECT_EQ(At(px, 300, 200), kWhite);
}

TEST_F(HudTest, HoldingSpaceLeavesThePauseOverlayOut) {
    Start("0 key SPACE down\n", AreaWithGround(40, 15, 0, 0, {{-64, 200}, {704, 200}}));
    Paused = 1;
    const std::vector<uint32_t> px = DrawHud();
    EXPECT_EQ(At(px, 300, 200), kWhite);
}

}  // namespace
}  // namespace brennic

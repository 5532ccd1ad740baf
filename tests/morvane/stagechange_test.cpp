// The stage change on a headless kit: fades, the card, the load, the
// player's placement, the area tune and the timer.
#include <sys/stat.h>

#include "app/Colour.h"
#include "music_scene_fixture.h"
#include "scenes/Fades.h"
#include "scenes/StageChange.h"

using namespace morvane;
using morvane_test::Picture;
using morvane_test::ReadPicture;
using morvane_test::SceneTest;
using morvane_test::SessionOptions;

namespace {

constexpr uint32_t kGrey = 0xC8C8C8;  // tile 1 of the test sheet: 200, 200, 200

class StageChangeTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ASSERT_EQ(::mkdir("data", 0755), 0);
        morvane_test::WriteBytes("data/data8.dat", morvane_test::FilledStage(1));   // area 2
        morvane_test::WriteBytes("data/data16.dat", morvane_test::FilledStage(1));  // area 3
        // The held weapon's own update is not under test here.
        HeldWeapon().kind = kInertKind;
    }

    // The sample sheet with tile 1 made a flat grey (load it once the kit runs).
    void LoadTestSheet() {
        ASSERT_TRUE(MakeSampleData());
        Picture sheet = ReadPicture("graphics/graphics.PNG");
        ASSERT_FALSE(sheet.Empty());
        for (int y = 208; y < 224; ++y)
            for (int x = 16; x < 32; ++x)
                sheet.px[static_cast<size_t>(y) * sheet.w + x] = 0xFF000000u | kGrey;
        ASSERT_TRUE(morvane_test::WritePicture("graphics/graphics.PNG", sheet));
    }
};

TEST_F(StageChangeTest, LoadsTheStagePlacesThePlayerAndSetsTheTimerByArea) {
    struct Case {
        uint8_t stage;
        int minutes;
        const char* tune;
    };
    for (const Case& c :
         {Case{16, 6, "sounds\\stage3.ptcop"}, Case{8, 5, "sounds\\stage2.ptcop"}}) {
        SCOPED_TRACE(c.stage);
        ResetWorld();
        HeldWeapon().kind = kInertKind;
        morvane::GameObject* enemy = Make(kGroupEnemy, 100, 100, 16, 16);
        Player().x = 20;
        Player().y = 100;
        Player().cellX = 64;
        Player().cellY = 48;
        HeldWeapon().x = 30;
        HeldWeapon().y = 90;
        timeLeft[0] = 1;
        timeLeft[1] = 17;
        Start(SessionOptions{});
        // Player lands at x -20: moved to -4 and then 12, the weapon with it.
        ChangeStage(c.stage, 32, 16, -40, 10, 1, 3);
        Finish();
        EXPECT_EQ(currentStage, c.stage);
        EXPECT_EQ(scrollX, 32);
        EXPECT_EQ(frameScrollX, 32);
        EXPECT_EQ(scrollY, 16);
        EXPECT_EQ(frameScrollY, 16);
        EXPECT_EQ(Player().x, 12);
        EXPECT_EQ(Player().y, 110);
        EXPECT_EQ(HeldWeapon().x, 22);
        EXPECT_EQ(HeldWeapon().y, 100);
        EXPECT_EQ(Player().cellX, 0);
        EXPECT_EQ(Player().cellY, 0);
        EXPECT_EQ(Player().facing, 1);
        EXPECT_EQ(enemy->group, kDeadGroup);
        EXPECT_EQ(Player().group, kGroupPlayer);
        EXPECT_EQ(timeLeft[0], c.minutes);
        EXPECT_EQ(timeLeft[1], 0);
        const std::vector<std::string> tune = {"pxtone_Tune_Stop", "pxtone_Tune_Release",
                                               std::string("pxtone_Tune_Load ") + c.tune,
                                               "pxtone_Tune_SetLoop 1", "pxtone_Tune_Start 0 0"};
        EXPECT_EQ(Calls("pxtone_"), tune);
    }
}

TEST_F(StageChangeTest, TimelineOfFadesCardAndTune) {
    LoadTestSheet();
    // The map before the change is the same grey, so both fades are measured
    // on one pixel away from the HUD and the player.
    morvane_test::WriteBytes("data/data3.dat", morvane_test::FilledStage(1));
    mapWidth = 20;
    std::fill(std::begin(mapTiles), std::end(mapTiles), 1);
    SessionOptions s;
    s.shotEvery = 1;
    Start(s);
    spriteSheet = LoadGraph(kSpriteSheetPath, 0);
    ProcessMessage();  // from here each message pump starts the next frame
    const long long frame0 = KitCurrentFrame();
    const long long time0 = GetNowHiPerformanceCount();
    ChangeStage(3, 0, 0, 0, 0, 0, 1);
    const long long frames = KitCurrentFrame() - frame0;
    const long long micros = GetNowHiPerformanceCount() - time0;
    Finish();

    // 64 fade-out frames, about one second of card, 64 fade-in frames; the
    // card's wait and pump take 3.5 s.
    EXPECT_GE(frames, 64 + 55 + 64);
    EXPECT_LE(frames, 64 + 65 + 64);
    EXPECT_GE(micros, kStageCardMillis * 1000LL + kStageCardPumpMicros);
    const long long tuneFrame = FrameOf("pxtone_Tune_Load");
    EXPECT_GT(tuneFrame, frame0 + 64 + 55);

    auto grey = [&](long long frame) {
        const Picture p = ReadPicture(ShotPath(frame));
        return p.Empty() ? -1 : static_cast<int>(p.At(200, 150) & 0xFF);
    };
    // Fade out, frame i: 200 - (4i - 1).
    for (int i : {1, 10, 32, 49, 50, 64})
        EXPECT_EQ(grey(frame0 + i), std::max(0, 201 - 4 * i)) << i;
    // The card in the pump frames: black with "STAGE" and the number.
    const Picture card = ReadPicture(ShotPath(frame0 + 90));
    ASSERT_FALSE(card.Empty());
    EXPECT_EQ(card.At(200, 150), 0u);
    int ink = 0;
    for (int y = 112; y < 120; ++y)
        for (int x = 125; x < 195; ++x) ink += card.At(x, y) != 0;
    EXPECT_GT(ink, 20);
    // Fade in, frame i shows the picture drawn in frame i - 1.
    const long long fadeIn0 = frame0 + frames - 64;
    for (int i : {2, 20, 40, 64}) {
        EXPECT_EQ(grey(fadeIn0 + i), std::max(0, 200 - (254 - 4 * (i - 1)))) << i;
    }
}

TEST_F(StageChangeTest, FadeInEndsOnAnOutOfRangeGreyThatIsClampedToNoDarkening) {
    LoadTestSheet();
    mapWidth = 20;
    std::fill(std::begin(mapTiles), std::end(mapTiles), 1);
    SessionOptions s;
    s.shotEvery = 1;
    Start(s);
    spriteSheet = LoadGraph(kSpriteSheetPath, 0);
    FadeIn();
    // The last step asks for grey -2: nothing is taken away.
    ProcessMessage();
    ScreenFlip();
    const long long frame = KitCurrentFrame();
    Finish();
    const Picture last = ReadPicture(ShotPath(frame));
    ASSERT_FALSE(last.Empty());
    EXPECT_EQ(last.At(200, 150), kGrey);
    EXPECT_EQ(MakeColor(-2, -2, -2), 0u);
}

TEST_F(StageChangeTest, ClosingTheWindowDuringTheCardEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SessionOptions s;
            s.script = "100 close\n";  // in the second after the card's wait
            Start(s);
            ChangeStage(16, 0, 0, 0, 0, 0, 3);
            std::exit(7);  // not reached
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace

// The ending's timeline on a headless kit, how it ends, and the second round
// that follows it.
#include "scenes/Ending.h"
#include "kinds/EndingTrigger.h"
#include "music_scene_fixture.h"
#include "stage/StageFile.h"

using namespace morvane;
using morvane_test::Picture;
using morvane_test::ReadPicture;
using morvane_test::SceneTest;
using morvane_test::SessionOptions;

namespace {

constexpr int kFade = 64;

class EndingTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ASSERT_TRUE(MakeSampleData());
        std::fill(std::begin(mapTiles), std::end(mapTiles), 1);
        GameSettings.music = 0;
    }

    // Runs the ending; `script` frames count from the ending's frame t = 0
    // (ATTACK pressed at t is seen by the frame after it). Returns the
    // number of timeline frames run.
    long long Run(const std::vector<std::pair<int, std::string>>& events, SessionOptions s,
                  std::vector<int> shotTimes = {}) {
        // ProcessMessage is called once before the ending starts: the fade's
        // first frame is frame 1, and timeline frame t is frame 1 + 64 + t.
        for (const auto& [t, line] : events)
            s.script += std::to_string(1 + kFade + t) + " " + line + "\n";
        for (int t : shotTimes) s.shotAt.push_back(1 + kFade + t);
        Start(s);
        spriteSheet = LoadGraph(kSpriteSheetPath, 0);
        Player().graph = HeldWeapon().graph = spriteSheet;
        ProcessMessage();
        EXPECT_EQ(RunEnding(), 0);
        const long long timeline = KitCurrentFrame() - kFade;
        Finish();
        return timeline;
    }
    Picture At(int t) const { return ReadPicture(ShotPath(1 + kFade + t)); }

    static int Ink(const Picture& p, int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) n += p.At(x, y) != 0;
        return n;
    }
};

TEST_F(EndingTest, TimelineDrawsTextsColourPictureAndRevealThenEndsAfterFrame3500) {
    const Picture ending = ReadPicture("graphics/ending.png");
    ASSERT_FALSE(ending.Empty());
    Make(kGroupEnemy, 50, 50, 16, 16);
    const long long frames =
        Run({}, SessionOptions{}, {-1, 100, 700, 1400, 1600, 1700, 2000, 2100});
    EXPECT_EQ(frames, 3502);  // t = 0 .. 3501
    EXPECT_EQ(objectList[2]->group, kDeadGroup);

    EXPECT_EQ(At(-1).At(200, 150), 0u);  // the fade's last frame is black
    const Picture first = At(100), second = At(700);
    for (int y : {84, 116, 148}) EXPECT_GT(Ink(first, 35, y, 200, y + 8), 0) << y;
    EXPECT_GT(Ink(first, 260, 116, 295, 124), 0);   // "...YOUR MISSION." reaches here
    EXPECT_EQ(Ink(second, 260, 116, 295, 124), 0);  // cleared: "...THE GRATEST" is shorter
    EXPECT_GT(Ink(second, 35, 148, 200, 156), 0);

    EXPECT_EQ(At(1400).At(5, 200), 0x0050A0u);  // (0, 80, 160)
    const Picture rising = At(1600);            // picture top at 240 - 92 / 2 = 194
    EXPECT_EQ(rising.At(5, 200), ending.At(5, 6));
    EXPECT_EQ(rising.At(5, 190), 0x007FFEu);  // the last colour box, (0, 127, 254)
    const Picture risen = At(1700);           // the last step: top at 144
    EXPECT_EQ(risen.At(300, 150), ending.At(300, 6));

    // The strip of the picture at (0, 96), 27 high, revealed at (101, 105):
    // 90 pixels wide at t 2000, all 117 by t 2056.
    const Picture revealing = At(2000), revealed = At(2100);
    int checked = 0;
    for (int y = 0; y < 27; ++y) {
        for (int x = 0; x < 117; ++x) {
            const uint32_t src = ending.At(x, 96 + y);
            if (src == 0xFFFFFF) continue;  // see-through
            EXPECT_EQ(revealed.At(101 + x, 105 + y), src);
            if (x < 90) {
                EXPECT_EQ(revealing.At(101 + x, 105 + y), src);
            } else if (x >= 92) {
                EXPECT_EQ(revealing.At(101 + x, 105 + y), risen.At(101 + x, 105 + y));
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
    EXPECT_EQ(Calls("LoadGraph graphics\\ending.png").size(), 1u);
    EXPECT_EQ(Calls("pxtone_"),
              (std::vector<std::string>{"pxtone_Tune_Stop", "pxtone_Tune_Release",
                                        "pxtone_Tune_Stop", "pxtone_Tune_Release"}));
}

TEST_F(EndingTest, AttackEndsItOnlyAfterFrame2080AndOnceTheTuneHasStopped) {
    // Music off: nothing plays, so only the frame matters.
    EXPECT_EQ(
        Run({{2000, "key Z down"}, {2002, "key Z up"}, {2100, "key Z down"}}, SessionOptions{}),
        2102);

    // The tune still streams (no time passes between unpaced frames): ATTACK
    // is refused and the ending runs to its last frame.
    ResetWorld();
    GameSettings.music = 1;
    SessionOptions playing;
    playing.music = true;
    EXPECT_EQ(Run({{2100, "key Z down"}}, playing), 3502);
    EXPECT_EQ(Calls("pxtone_Tune_Load"),
              std::vector<std::string>{"pxtone_Tune_Load sounds\\ending.ptcop"});
    EXPECT_EQ(Calls("pxtone_Tune_SetLoop"), std::vector<std::string>{"pxtone_Tune_SetLoop 0"});
    EXPECT_FALSE(Calls("pxtone_Tune_IsStreaming").empty());

    // Paced at 60 frames a second the short tune is over long before.
    ResetWorld();
    GameSettings.music = 1;
    SessionOptions paced = playing;
    paced.flipWaits = true;
    EXPECT_EQ(Run({{2100, "key Z down"}}, paced), 2102);
}

TEST_F(EndingTest, EscapeEndsTheEndingAndTheSecondRoundFollows) {
    morvane_test::WriteBytes("data/data0.dat", morvane_test::FilledStage(3));
    lives = 4;
    score[0] = 2;
    score[1] = 55;
    weaponSlots[0] = 3;
    weaponSlots[1] = 5;
    bossHp = 20;
    bossPhase = 6;
    timeLeft[0] = 1;
    timeLeft[1] = 2;
    Player().hp = 1;
    Player().x = 250;
    Player().y = 40;
    EXPECT_EQ(Run({{300, "key ESCAPE down"}}, SessionOptions{}), 301);
    EXPECT_EQ(Calls("pxtone_").back(), "pxtone_Tune_Release");

    StartSecondRound();
    EXPECT_EQ(roundNumber, 2);
    EXPECT_EQ(currentStage, 0);
    EXPECT_EQ(mapTiles[0], 3);
    EXPECT_EQ(spawnCount, 0);  // the round-2 entry is read
    EXPECT_EQ(bossHp, 0);
    EXPECT_EQ(bossPhase, 0);
    EXPECT_EQ(timeLeft[0], 5);
    EXPECT_EQ(timeLeft[1], 0);
    EXPECT_EQ(Player().x, 16);
    EXPECT_EQ(Player().y, 128);
    EXPECT_EQ(Player().hp, GameSettings.startHp);
    EXPECT_EQ(lives, 4);
    EXPECT_EQ(score[1], 55);
    EXPECT_EQ(weaponSlots[1], 5);
}

}  // namespace

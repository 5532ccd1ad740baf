// The title menu on a headless kit: the new-game reset, the two choices,
// Esc, and the start settings kept in range.
#include <sys/stat.h>

#include "kinds/Player.h"
#include "menus/Menus.h"
#include "morvane_fixture.h"
#include "stage/StageFile.h"

using namespace morvane;
using morvane_test::StageBytes;
using morvane_test::WorldTest;

namespace {

class TitleTest : public WorldTest {
protected:
    // A one-screen stage 0 with three spawn entries; the last is for the
    // second round only.
    static StageBytes StageZero() {
        // Row 13 of the 20 x 15 grid is solid ground; every other tile is open.
        StageBytes s;
        // The header's last two values, 16 and 128, are where the new-game test expects the player
        // to stand after the stage loads.
        s.u8(20).u8(15).u8(0).i16(0).i16(0).i16(16).i16(128);
        for (int i = 0; i < 20 * 15; ++i) s.u8(i / 20 == 13 ? kSolidTile : 0);
        s.u8(0).u8(2);
        s.entry(30, 100, 100, 120, 120).entry(30, 140, 100, 160, 120).entry(31, 200, 100, 220, 120);
        return s;
    }

    // Makes the data directory relative to the working directory, and mkdir must succeed, so a
    // second call in one test needs it removed first, as the start-weapon loop does. The kit is
    // configured before DxLib_Init, and the result and frame are read before DxLib_End.
    void RunTitle(const std::string& script, long long frameLimit = 600) {
        ASSERT_EQ(::mkdir("data", 0755), 0);
        morvane_test::WriteBytes("data/data0.dat", StageZero().b);
        KitRunOptions opt;
        opt.headless = true;
        opt.frameLimit = frameLimit;
        opt.logFile = dir_.path() + "/kit.log";
        std::string error;
        ASSERT_TRUE(KitParseScript(script, &opt.script, &error)) << error;
        KitConfigure(opt);
        ASSERT_EQ(DxLib_Init(), 0);
        result_ = RunTitleScreen();
        frame_ = KitCurrentFrame();
        DxLib_End();
        log_ = morvane_test::ReadText(opt.logFile);
    }

    morvane_test::TempDir dir_;
    // 99 and -1 set a run that stops before RunTitleScreen returns apart from either menu choice,
    // 0 or 1.
    int result_ = 99;
    long long frame_ = -1;
    std::string log_;
};

// Each value is set away from its new-game value first, so that each expectation below can only
// pass through the reset.
TEST_F(TitleTest, NewGameResetsTheGameAndLoadsTheFirstStageForRoundOne) {
    roundNumber = 2;
    score[0] = 5;
    score[1] = 7;
    lives = 0;
    bossHp = 4;
    bossPhase = 3;
    timeLeft[0] = timeLeft[1] = 0;
    gameOver = 1;
    weaponSlots[0] = 3;
    weaponSlots[1] = 4;
    weaponSlots[2] = 5;
    selectedSlot = 2;
    GameSettings.startWeapon = 2;
    GameSettings.startHp = 9;
    Player().x = 200;
    Player().hp = 0;
    Player().group = kGroupZone;
    GameObject* leftover = Make(kGroupEnemy, 50, 50, 16, 16);

    RunTitle("5 key Z down\n");

    EXPECT_EQ(result_, 0);
    // Z goes down at frame 5, and the fade's 121 boxes must pass before the title returns.
    EXPECT_GE(frame_, 5 + 121) << "GAME START fades out first";
    EXPECT_EQ(roundNumber, 1);
    EXPECT_EQ(spawnCount, 1) << "the round-2 entry is left out";
    EXPECT_EQ(score[0], 0);
    EXPECT_EQ(score[1], 0);
    EXPECT_EQ(lives, 2);
    EXPECT_EQ(bossHp, 0);
    EXPECT_EQ(bossPhase, 0);
    EXPECT_EQ(gameOver, 0);
    EXPECT_EQ(timeLeft[0], 5);
    EXPECT_EQ(timeLeft[1], 0);
    EXPECT_EQ(weaponSlots[0], 2);
    EXPECT_EQ(weaponSlots[1], 0);
    EXPECT_EQ(weaponSlots[2], 0);
    EXPECT_EQ(selectedSlot, 0);
    EXPECT_EQ(Player().hp, 9);
    EXPECT_EQ(Player().group, kGroupPlayer);
    EXPECT_EQ(Player().x, 16);
    EXPECT_EQ(Player().y, 128);
    EXPECT_EQ(leftover->group, kDeadGroup);
    EXPECT_NE(log_.find("LoadGraph graphics\\title.png"), std::string::npos) << log_;
}

// Option returns within a few frames of the press, so no fade runs before it.
TEST_F(TitleTest, DownThenAttackChoosesOptionWithoutAFade) {
    RunTitle("2 key DOWN down\n3 key DOWN up\n4 key Z down\n");
    EXPECT_EQ(result_, 1);
    EXPECT_LT(frame_, 10);
}

TEST_F(TitleTest, UpAlsoTogglesAndPauseAlsoChooses) {
    // Two presses of UP move the cursor away and back to GAME START, and SPACE then chooses it
    // like the attack key.
    RunTitle("2 key UP down\n3 key UP up\n4 key UP down\n5 key UP up\n6 key SPACE down\n");
    EXPECT_EQ(result_, 0);
}

// With the attack mask already in inputState, the Z held at frame 0 is not a fresh press, so the
// title stays until Esc at frame 20, which returns neither choice.
TEST_F(TitleTest, AttackHeldFromBeforeCountsOnlyWhenPressedAgain) {
    inputState = GameSettings.attackMask;
    RunTitle("0 key Z down\n10 key Z up\n20 key ESCAPE down\n");
    EXPECT_NE(result_, 0);
    EXPECT_NE(result_, 1);
    EXPECT_EQ(frame_, 20);
}

// Z at frame 3 starts the fade; the Esc at frame 4 does not stop it, and the game start is still
// returned.
TEST_F(TitleTest, EscDuringTheFadeIsSeenOnlyAfterIt) {
    RunTitle("3 key Z down\n4 key ESCAPE down\n");
    EXPECT_EQ(result_, 0) << "the game starts; the play loop sees Esc";
    EXPECT_GE(frame_, 3 + 121);
}

// A settings file can hold any byte: an unknown start weapon becomes the
// first weapon, weapons 1-5 and 7 are kept.
TEST_F(TitleTest, StartWeaponOutOfRangeBecomesTheFirstWeapon) {
    // Each pair is the start weapon written to the settings and the first weapon slot expected
    // after the title.
    const int cases[][2] = {{200, 1}, {6, 1}, {0, 1}, {8, 1}, {5, 5}, {7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        GameSettings.startWeapon = static_cast<uint8_t>(c[0]);
        ::unlink("data/data0.dat");
        ::rmdir("data");
        // Even when Esc leaves the title at frame 1, the first slot is expected to hold the start
        // weapon as kept in range.
        RunTitle("1 key ESCAPE down\n");
        EXPECT_EQ(weaponSlots[0], c[1]);
        EXPECT_TRUE(IsWeaponNumber(weaponSlots[0]));
    }
}

}  // namespace

// The zone the final boss leaves: it plays the ending and starts round 2
// only once it has waited 200 frames and the player stands in it.
#include "kinds/FinalShots.h"
#include "kinds/Player.h"
#include "kinds_items_fixture.h"
#include "objects/Kinds.h"
#include "stage/StageFile.h"

using namespace morvane;
using morvane_test::KindsTest;

namespace {

class EndingZoneTest : public KindsTest {
protected:
    // The kit on the sample data; Esc ends the ending soon after it starts
    // (the play frames here pump no messages, so the ending's fade is the
    // kit's first frames).
    void Open() {
        ASSERT_TRUE(MakeSampleData());
        morvane_test::SessionOptions s;
        s.script = "80 key ESCAPE down\n";
        Start(s);
        Ground();
        Player().x = 16;
        Player().y = 160;
        bossHp = 5;
        bossPhase = 5;
        timeLeft[0] = 1;
        timeLeft[1] = 23;
        currentStage = 48;
    }
    static GameObject* Zone() { return Create(kKindEndingTrigger, 0, 184, 320, 192); }
};

TEST_F(EndingZoneTest, StandingInItAfter200FramesPlaysTheEndingAndStartsRoundTwo) {
    Open();
    GameObject* zone = Zone();
    Frames(200);  // its updates 0 to 199
    ASSERT_EQ(Player().params[kPlayerPosture], kPlayerStanding);
    EXPECT_EQ(zone->params[kSlotContact], kContactTouched);
    EXPECT_EQ(roundNumber, 1);
    Player().hp = 4;
    Frame();
    EXPECT_EQ(zone->group, kDeadGroup);
    EXPECT_EQ(roundNumber, 2);
    EXPECT_EQ(currentStage, 0);
    EXPECT_EQ(bossHp, 0);
    EXPECT_EQ(bossPhase, 0);
    EXPECT_EQ(timeLeft[0], 5);
    EXPECT_EQ(timeLeft[1], 0);
    EXPECT_EQ(Player().x, 16);
    EXPECT_EQ(Player().y, 128);
    EXPECT_EQ(Player().hp, GameSettings.startHp);  // set up again
    Finish();
    EXPECT_GE(FrameOf("LoadGraph graphics\\ending.png"), 0);
    EXPECT_GE(FrameOf("pxtone_Tune_Release"), 0);
}

TEST_F(EndingZoneTest, NothingWhileThePlayerIsInTheAirOrOutOfTheZone) {
    Open();
    Zone();
    // A jump just before it could start (the take-off frame still counts
    // as standing): it waits for the landing.
    Frames(196);
    Frame(GameSettings.jumpMask);
    int updates = 197;
    while (roundNumber == 1 && updates < 400) {
        Frame(GameSettings.jumpMask);  // held: a full jump, and no second one
        ++updates;
        if (roundNumber == 1 && updates > 200) {
            ASSERT_NE(Player().params[kPlayerPosture], kPlayerStanding)
                << "the ending waited after the landing";
        }
    }
    EXPECT_EQ(roundNumber, 2);
    EXPECT_GT(updates, 210);

    // On a ledge above the zone the player never touches it.
    ResetWorld();
    roundNumber = 1;
    for (int col = 0; col < 4; ++col) SetMapTile(8, col, kSolidTile);
    Player().x = 16;
    Player().y = 80;
    GameObject* zone = Zone();
    Frames(300);
    EXPECT_EQ(Player().params[kPlayerPosture], kPlayerStanding);
    EXPECT_EQ(Player().y, 80);
    EXPECT_EQ(zone->params[kSlotContact], 0);
    EXPECT_EQ(roundNumber, 1);
    Finish();
}

// The ending discards the final arena for good: pods and a seed listed
// after the zone, each due to fire in its next update, are not updated
// again in the pass the ending runs in (their blinking would give them a
// group back), so they fire nothing.
TEST_F(EndingZoneTest, PodsAndSeedsListedAfterItAreNotUpdatedAgain) {
    Open();
    GameObject* zone = Zone();
    Frames(200);
    struct Due {
        GameObject* o;
        int32_t timer;  // the update it fires in
    };
    const Due due[] = {
        {Create(kKindBurstPod, 200, 60, 16, 16), 30},
        {Create(kKindRainPod, 240, 60, 16, 16), 30},
        {Create(kKindFireSeed, 100, 100, 24, 19, kSeedFlameColumn), 90 - 14 * kSeedFlameColumn},
    };
    for (const Due& d : due) d.o->params[kShotTimer] = d.timer;
    Frame();
    ASSERT_EQ(zone->group, kDeadGroup);
    ASSERT_EQ(roundNumber, 2);
    for (const Due& d : due) EXPECT_EQ(d.o->params[kShotTimer], d.timer) << int{d.o->kind};
    for (int kind : {kKindBurstShot, kKindRainShot, kKindFlameColumn}) EXPECT_EQ(Count(kind), 0);
    Finish();
}

}  // namespace

// The big bird on a one-screen arena: entrance and drop, the hurt rule,
// the body box, the feather fans and their reflection, the dive and the
// breath, and the death that leads to the stage clear.
#include "enemy_fixture.h"

#include <cmath>
#include <utility>
#include <vector>

#include "actors/BigBirdTask.h"
#include "actors/FeatherBulletTask.h"
#include "actors/FeatherTask.h"
#include "actors/FireBallTask.h"
#include "actors/OnlyCollisionTask.h"
#include "engine/GameState.h"
#include "scenes/ScreenTasks.h"
#include "test_math.h"

using namespace oskvald;
using oskvald_test::Box;
using oskvald_test::CountOccurrences;
using oskvald_test::TasksOf;

namespace {
using test_common::kPi;
}

class BossTest : public oskvald_test::EnemyFixture {
protected:
    // Asks the factory for object type 21 with param 0 at (128, 0), 64 x 64. The dynamic_cast
    // yields null if anything other than a BigBirdTask comes back, which the drop-in test checks.
    BigBirdTask* Bird() { return dynamic_cast<BigBirdTask*>(Spawn(21, 0, 128, 0, 64, 64)); }
    // A bird hovering in the middle of the arena.
    BigBirdTask* HoveringBird() {
        BigBirdTask* b = Bird();
        // One update runs first, so the bird's first frame (which makes its body box) is done
        // before the fields are forced. Then it is set to state 2, the hovering state the drop-in
        // reaches, with zero param and value so it stands still.
        Frame();
        b->state = 2;
        b->x = 128;
        b->y = 46;
        b->hoverY = 42;
        b->param = b->value = 0;
        b->frame = 1;
        return b;
    }
};

TEST_F(BossTest, DropsInPlaysItsTuneAndHovers) {
    BigBirdTask* b = Bird();
    ASSERT_NE(b, nullptr);
    EXPECT_DOUBLE_EQ(b->y, -80);
    EXPECT_EQ(b->life, 30);
    EXPECT_EQ(b->hitX, 16);
    EXPECT_EQ(b->hitWidth, 32);
    Frame();
    ASSERT_NE(b->body, nullptr);
    // The body box sits 5 right of and 50 below the bird: 128 + 5 = 133 and -80 + 50 = -30.
    EXPECT_DOUBLE_EQ(b->body->x, 133);
    EXPECT_DOUBLE_EQ(b->body->y, -30);
    EXPECT_EQ(b->body->power, 1);
    EXPECT_EQ(b->body->group, kGroupEnemyShot);
    Frames(20);
    EXPECT_STREQ(CurrentTune, "./bgm/boss.pttune");
    // 1 + 20 + 79 = 100 updates in state 0. The 101st switches to state 1, and y has already moved
    // 7, from -80 to -73.
    Frames(79);
    EXPECT_EQ(b->state, 0);
    Frame();
    EXPECT_EQ(b->state, 1);
    EXPECT_DOUBLE_EQ(b->y, -73);
    int frames = 0;
    while (b->state == 1 && frames++ < 100) Frame();
    ASSERT_EQ(b->state, 2);
    EXPECT_NEAR(b->y, 46, 1.0);
    EXPECT_NEAR(b->hoverY, b->y - 4, 0.5);
    EXPECT_DOUBLE_EQ(std::fabs(b->param), 0.5);
    // It bounces between the arena's walls.
    double lo = 1000, hi = -1000;
    // Resetting attackCounter and frame every update keeps it in plain hovering for 1100 frames.
    // Its x must stay within 0..256 (the 320-wide arena less its 64 width) and come within 5 of
    // both ends.
    for (int i = 0; i < 1100; ++i) {
        b->attackCounter = 0;
        b->frame = 1;  // keep it from choosing an attack
        Frame();
        lo = std::min(lo, b->x);
        hi = std::max(hi, b->x);
    }
    EXPECT_GE(lo, -0.5);
    EXPECT_LE(hi, 320 - 64 + 0.5);
    EXPECT_LT(lo, 5);
    EXPECT_GT(hi, 320 - 64 - 5);
    EXPECT_DOUBLE_EQ(b->body->x, b->x + 5);
}

TEST_F(BossTest, AContactCountsOnceAndOnlyAfterAFrameWithoutOne) {
    BigBirdTask* b = HoveringBird();
    struct Step {
        int hit;
        int life;
    };
    // Each step is the contact value for one frame and the life expected after it; -1 marks a
    // frame without contact. The first 2 costs 30 to 28. The held 2s cost nothing. After a -1 the
    // next 2 costs 26. The 1 straight after it is ignored, and after two free frames a 1 costs 25.
    const Step steps[] = {{2, 28}, {2, 28},  {2, 28},  {-1, 28}, {2, 26},
                          {1, 26}, {-1, 26}, {-1, 26}, {1, 25}};
    for (const Step& s : steps) {
        b->hitReceived = s.hit;
        Frame();
        EXPECT_EQ(b->life, s.life);
    }
    // A real strike held over several frames: 2 points once.
    Frames(2);
    // The box lies inside the bird's hit span (x + 16 to x + 48). Held for 5 frames, its power 2
    // counts once: 25 to 23. With the four earlier losses, the hit sound plays 4 times.
    Box* sword = new Box(kGroupPlayerAttack, b->x + 20, b->y + 12, 10, 10, 2);
    Frames(5);
    EXPECT_EQ(b->life, 23);
    sword->dead = 1;
    std::string log = Log();
    EXPECT_EQ(CountOccurrences(log, "PlaySoundMem ./data/se/hit.ogg"), 4);
}

TEST_F(BossTest, BodyBoxHurtsThePlayerButNotTheSword) {
    BigBirdTask* b = HoveringBird();
    Frame();
    OnlyCollisionTask* body = b->body;
    ASSERT_NE(body, nullptr);
    Box* player = new Box(kGroupPlayer, body->x + 10, body->y + 4, 8, 8, 0);
    new Box(kGroupPlayerAttack, body->x + 30, body->y + 2, 8, 8, 2);
    // Stops the bird for the frame, so both boxes still overlap the body when contacts are worked
    // out.
    b->param = b->value = 0;
    Frame();
    EXPECT_EQ(player->hitReceived, 2);
    EXPECT_EQ(body->hitReceived, 3);
    Frames(3);
    EXPECT_EQ(b->life, 30);
    EXPECT_FALSE(body->dead);
    EXPECT_EQ(body->power, 1);
}

TEST_F(BossTest, FeatherFansAndAReflectedFeatherHitsTheBirdOnce) {
    BigBirdTask* b = HoveringBird();
    // With attackCounter 1 and pose 3, nothing is thrown for 26 frames. The fan comes on the
    // update that takes the counter to 28.
    b->attackCounter = 1;
    b->pose = 3;
    Frames(26);
    EXPECT_TRUE(TasksOf<FeatherBulletTask>(kGroupEnemyShot).empty());
    Frame();
    EXPECT_EQ(b->attackCounter, 28);
    auto feathers = TasksOf<FeatherBulletTask>(kGroupEnemyShot);
    ASSERT_EQ(feathers.size(), 8u);
    EXPECT_EQ(b->pose, 2);
    for (size_t i = 0; i < feathers.size(); ++i) {
        SCOPED_TRACE(i);
        FeatherBulletTask* f = feathers[i];
        EXPECT_NEAR(std::hypot(f->speedX, f->speedY), 2.5, 1e-9);
        EXPECT_GT(f->speedY, 1.9);  // both fans open downwards
        EXPECT_NEAR(f->speedX, 2.5 * std::sin(f->angle), 1e-9);
        // The first four angles are -200, -180, -160 and -140 degrees, and the last four the same
        // mirrored. The flattest, 140, still gives speedY 2.5 * 0.766 = 1.915, hence the 1.9
        // bound.
        EXPECT_NEAR(f->angle, (i < 4 ? -1 : 1) * (200 - 20.0 * (i % 4)) * kPi / 180, 1e-12);
    }
    Frames(8);
    EXPECT_EQ(b->attackCounter, 0);
    EXPECT_EQ(b->frame % 4, 1);  // rounded down to a multiple of 4, then counted
    for (auto* f : feathers) f->dead = 1;

    // A feather falling just below the head, struck back upwards.
    b->param = b->value = 0;
    // A feather at angle pi just under the head, with a power-2 sword box centred on it. Being
    // struck turns it upwards at twice its 2.5 speed (-5). Within 12 frames it costs the bird 2
    // life, and it keeps flying.
    auto* f = new FeatherBulletTask(b->x + 32, b->y + 52, kPi);
    Box* sword = new Box(kGroupPlayerAttack, f->x - 6, f->y - 6, 12, 12, 2);
    Frame();
    sword->dead = 1;
    EXPECT_EQ(f->power, 2);
    EXPECT_NEAR(f->speedY, -5.0, 1e-9);
    EXPECT_NEAR(f->angle, kPi, 1e-12);  // its picture is not turned
    for (int i = 0; i < 12; ++i) Frame();
    EXPECT_EQ(b->life, 28);
    EXPECT_FALSE(f->dead);  // it flies on
    std::string log = Log();
    // One feather sound for the whole fan of eight, and one reflect sound for the strike.
    EXPECT_EQ(CountOccurrences(log, "PlaySoundMem ./data/se/feather.ogg"), 1);
    EXPECT_EQ(CountOccurrences(log, "PlaySoundMem ./data/se/reflect.ogg"), 1);
}

TEST_F(BossTest, DivesPullsUpAndBreathesTwoFireballsTowardsThePlayer) {
    struct Case {
        double playerX;
        int turn;
        double sign;
    };
    // Player on the right (250) gives turn 0 and rightward fire; on the left (40) it gives turn 1
    // and mirrored x speeds.
    for (Case c : {Case{250, 0, 1}, Case{40, 1, -1}}) {
        SCOPED_TRACE(c.playerX);
        Character::DeleteAllTasks();
        BigBirdTask* b = HoveringBird();
        PlayerPosition[0] = c.playerX;
        b->state = 3;
        b->frame = 0;
        double top = b->y, bottom = b->y;
        int frames = 0;
        while (b->state != 5 && frames++ < 300) {
            Frame();
            top = std::min(top, b->y);
            bottom = std::max(bottom, b->y);
            // While the dive is still rising (value below zero), the pose must be 1.
            if (b->state == 3 && b->value < 0) {
                EXPECT_EQ(b->pose, 1);
            }
        }
        ASSERT_EQ(b->state, 5);
        EXPECT_LT(top, 46 - 15);             // it rises first
        EXPECT_GT(bottom + b->height, 200);  // then dives past the floor line
        EXPECT_LT(b->y + b->height, 192);
        EXPECT_DOUBLE_EQ(b->value, 0);
        std::vector<int> breathFrames;
        std::vector<std::pair<double, double>> balls;  // speeds when breathed
        // Fireballs whose frame is 1 were made in this update, so each is recorded once with its
        // starting speed.
        for (int i = 0; i < 120 && b->state == 5; ++i) {
            Frame();
            if (i == 4) {
                EXPECT_EQ(b->cellX, 64);
                EXPECT_EQ(b->glow, 19);
            }
            for (auto* f : TasksOf<FireBallTask>(kGroupEnemyShot))
                if (f->frame == 1) {  // made in this frame
                    balls.push_back({f->speedX, f->speedY});
                    breathFrames.push_back(i);
                }
        }
        EXPECT_EQ(b->state, 6);
        EXPECT_EQ(b->turn, c.turn);
        ASSERT_EQ(balls.size(), 2u);
        // The counter goes back from 14 to -30 for the second breath.
        EXPECT_EQ(breathFrames[1] - breathFrames[0], 44);
        // 135 then 125 degrees from straight up, mirrored when facing left.
        const double angles[2] = {135, 125};
        for (int k = 0; k < 2; ++k) {
            double a = angles[k] * kPi / 180;
            // For 135 degrees, speedX = 4 * sin = 2.83 and speedY = -4 * cos = +2.83, so the shot
            // goes down and towards the player.
            EXPECT_NEAR(balls[k].first, c.sign * 4 * std::sin(a), 1e-9);
            EXPECT_NEAR(balls[k].second, -4 * std::cos(a), 1e-9);
        }
        EXPECT_EQ(b->cellX, 0);
        frames = 0;
        while (b->state != 2 && frames++ < 300) Frame();
        EXPECT_EQ(b->state, 2);  // climbed and levelled off
        EXPECT_LT(b->y + b->height, 160);
    }
    // Two breaths in each of the two cases.
    EXPECT_EQ(CountOccurrences(Log(), "PlaySoundMem ./data/se/fire.ogg"), 4);
}

TEST_F(BossTest, DeathBurstsForAWhileThenClearsTheStage) {
    struct Case {
        int life;
        bool cleared;
    };
    for (Case c : {Case{3, true}, Case{0, false}}) {
        SCOPED_TRACE(c.life);
        Character::DeleteAllTasks();
        BigBirdTask* b = HoveringBird();
        // A tune is set so the death can be seen to clear it.
        std::snprintf(CurrentTune, sizeof CurrentTune, "%s", "./bgm/boss.pttune");
        Frame();
        OnlyCollisionTask* body = b->body;
        ASSERT_NE(body, nullptr);
        // 30 equals the bird's full life, so this single contact ends it.
        b->hitReceived = 30;
        Frame();
        EXPECT_EQ(b->state, 9);
        EXPECT_EQ(b->hitShape, kShapeNone);
        EXPECT_EQ(body->dead, 1);
        EXPECT_EQ(b->body, nullptr);
        EXPECT_STREQ(CurrentTune, "");
        Frame();
        EXPECT_TRUE(TasksOf<OnlyCollisionTask>(kGroupEnemyShot).empty());
        // With the death update, 240 updates pass in state 9 before the switch to state 10.
        Frames(238);
        EXPECT_EQ(b->state, 9);
        Frame();
        EXPECT_EQ(b->state, 10);
        EXPECT_EQ(b->drawLayer, 0);
        // The life set here decides, at the vanishing, whether a StageClearTask is made: 3 gives
        // one, 0 gives none.
        CurrentLife = static_cast<int8_t>(c.life);
        Frames(119);
        EXPECT_FALSE(b->dead);
        Frame();
        EXPECT_EQ(b->dead, 1);  // 360 frames after its life ran out
        EXPECT_EQ(TasksOf<StageClearTask>(kGroupEffect).size(), c.cleared ? 1u : 0u);
        CurrentLife = 3;
    }
    std::string log = Log();
    // One fade-out per case. The clear tune is loaded only in the case with life left.
    EXPECT_EQ(CountOccurrences(log, "pxtone_Tune_Fadeout 3000"), 2);
    // A beat every 8 frames for 160 frames and one as it vanishes.
    EXPECT_EQ(CountOccurrences(log, "PlaySoundMem ./data/se/beat.ogg"), 2 * 21);
    EXPECT_EQ(CountOccurrences(log, "pxtone_Tune_Load ./bgm/clear.pttune"), 1);
}

TEST_F(BossTest, DrawsWingsFlashAndGlow) {
    BigBirdTask* b = HoveringBird();
    b->param = b->value = 0;
    b->pose = 0;
    // A nonzero attackCounter keeps the wings in one picture, so both sides can be compared.
    b->attackCounter = 1;  // holds the wings still
    b->flash = 0;
    Frame();
    // Wing 0 at (X + 48, Y - 32), 32 x 80, and mirrored at (X - 16, Y - 32).
    unsigned wing = Pixel(128 + 48 + 16, 46 + 0 + 20);
    unsigned mirrored = Pixel(128 - 16 + 16, 46 + 20);
    EXPECT_EQ(wing, mirrored);
    EXPECT_NE(wing, 0u);
    b->hitReceived = 2;
    Frame();
    unsigned flashed = Pixel(128 + 48 + 16, 46 + 20);
    EXPECT_NE(flashed, wing);
    // While flashing, green and blue are both zero.
    EXPECT_EQ(flashed & 0x00FFFF, 0u);  // only red remains while it flashes
}

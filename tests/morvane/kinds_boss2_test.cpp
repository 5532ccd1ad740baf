// The second boss frame by frame: set-up, the parts its first update brings
// in each area, the mouth animation, the lunge with the neck strip, the rise
// through the height steps, spitting, lowering, the neck picture of each
// step, hit costs, and its defeat with the body's death in its own area and
// elsewhere.
#include "kinds/Boss2.h"
#include "kinds/Items.h"
#include "kinds_boss1_fixture.h"
#include "objects/Kinds.h"

using namespace morvane;
using morvane_test::BossTest;

namespace {

// Stage 15 is the second boss's home: 30 life, 15 score, a neck offset of 0, and a body and floor
// strip. Stage 7 stands for elsewhere, with 24 life, 12 score and offset 25. Stage 16 raises the
// fireball's power, and stage 40 is the area where a defeat elsewhere still scores.
constexpr int kArea2Stage = 15;
constexpr int kArea1Stage = 7;
constexpr int kArea3Stage = 16;
constexpr int kArea6Stage = 40;

class Boss2Test : public BossTest {
protected:
    static GameObject* MakeHead(int stage) {
        currentStage = static_cast<uint8_t>(stage);
        return CreateObject(kKindBoss2, 150, 122, 34, 30);
    }
};

TEST_F(Boss2Test, SetUpTable) {
    struct Case {
        int kind, stage, p1, p2, p5;
        int group, hp, power, score, cellX, cellY, hitX, hitWidth, hitHeight;
    };
    const Case cases[] = {
        {kKindBoss2Body, kArea2Stage, 0, 0, 77, kGroupBackground, 1, 3, 1, 0, 40, 0, 0, 0},
        {kKindBoss2, kArea2Stage, 0, 0, 0, kGroupEnemy, 30, 4, 15, 0, 0, 4, 25, 30},
        {kKindBoss2, kArea1Stage, 0, 0, 0, kGroupEnemy, 24, 4, 12, 0, 0, 4, 25, 30},
        {kKindBoss2Neck, kArea2Stage, 0, 0, 77, kGroupEnemyShot, 1, 2, 1, 0, 0, 0, 34, 6},
        {kKindBoss2Fireball, kArea2Stage, 0, 0, 0, kGroupEnemyShot, 1, 2, 1, 80, 192, 0, 8, 30},
        {kKindBoss2Fireball, kArea3Stage, 0, 0, 0, kGroupEnemyShot, 1, 3, 1, 80, 192, 0, 8, 30},
        {kKindBoss2Hazard, kArea2Stage, 3, -3, 0, kGroupEnemy, 1, 3, 1, 0, 48, 0, 34, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " stage " + std::to_string(c.stage));
        currentStage = static_cast<uint8_t>(c.stage);
        // bossPhase is set to 5 before every creation to show that the head's set-up resets it to
        // 0.
        bossPhase = 5;
        const GameObject* o =
            CreateObject(static_cast<int8_t>(c.kind), 150, 122, 34, 30, 0, c.p1, c.p2, 0, 0, c.p5);
        EXPECT_EQ(o->group, c.group);
        EXPECT_EQ(o->hp, c.hp);
        EXPECT_EQ(o->power, c.power);
        EXPECT_EQ(o->score, c.score);
        EXPECT_EQ(o->cellX, c.cellX);
        EXPECT_EQ(o->cellY, c.cellY);
        EXPECT_EQ(o->hitX, c.hitX);
        EXPECT_EQ(o->hitWidth, c.hitWidth);
        EXPECT_EQ(o->hitHeight, c.hitHeight);
        // A nonzero fifth-slot argument becomes the part's picture handle, as the body and neck
        // rows with 77 show.
        if (c.p5 != 0) {
            EXPECT_EQ(o->graph, c.p5);
        }
        if (c.kind == kKindBoss2) {
            EXPECT_EQ(o->params[kBoss2Life], c.hp);
            EXPECT_EQ(o->params[kBoss2Target], kBoss2Lunge);
            EXPECT_EQ(o->params[kSlotContact], kContactRecord);
            // The offset is 0 at home and 25 elsewhere, and the neck is shifted by it.
            EXPECT_EQ(o->params[kBoss2Offset], c.stage == kArea2Stage ? 0 : 25);
            EXPECT_EQ(bossPhase, 0);
        }
        if (c.kind == kKindBoss2Neck || c.kind == kKindBoss2Body || c.kind == kKindBoss2Hazard) {
            EXPECT_EQ(o->params[kSlotContact], kContactReflect);
        }
        if (c.kind == kKindBoss2Fireball) {
            EXPECT_EQ(o->facing, 1);
        }
    }
}

TEST_F(Boss2Test, FirstUpdateBringsBodyNeckAndStripAtHomeOnlyTheNeckElsewhere) {
    GameObject* h = MakeHead(kArea2Stage);
    h->graph = 55;  // stands for the loaded picture
    Frame();
    const GameObject* body = Find(kKindBoss2Body);
    const GameObject* neck = Find(kKindBoss2Neck);
    const GameObject* strip = Find(kKindBoss2Hazard);
    ASSERT_NE(body, nullptr);
    ASSERT_NE(neck, nullptr);
    ASSERT_NE(strip, nullptr);
    // The parts are placed from the head at 150, 122: the body 140 by 70 at 137, 106, and the
    // strip 96 wide at 168, 184. All of them share the head's picture.
    EXPECT_EQ(body->x, 137);
    EXPECT_EQ(body->y, 106);
    EXPECT_EQ(body->width, 140);
    EXPECT_EQ(body->height, 70);
    EXPECT_EQ(body->graph, 55);
    EXPECT_EQ(neck->graph, 55);
    EXPECT_EQ(neck->params[kNeckOffset], 0);
    EXPECT_EQ(strip->x, 168);
    EXPECT_EQ(strip->y, 184);
    EXPECT_EQ(strip->width, 96);
    EXPECT_EQ(bossHp, 30);
    Frame();
    // The second update makes no further parts.
    EXPECT_EQ(Count(kKindBoss2Body) + Count(kKindBoss2Neck) + Count(kKindBoss2Hazard), 3);

    ResetWorld();
    // bossHp is cleared here so a value left by the home case cannot satisfy the check below.
    // Elsewhere the head never sets the bar.
    bossHp = 0;
    MakeHead(kArea1Stage);
    Frames(2);
    EXPECT_EQ(Count(kKindBoss2Body), 0);
    EXPECT_EQ(Count(kKindBoss2Hazard), 0);
    ASSERT_EQ(Count(kKindBoss2Neck), 1);
    EXPECT_EQ(Find(kKindBoss2Neck)->params[kNeckOffset], 25);
    EXPECT_EQ(bossHp, 0);
}

TEST_F(Boss2Test, MouthOpensAndShutsThenTheLungeStarts) {
    GameObject* h = MakeHead(kArea2Stage);
    // Update k runs with timer k; the frame shows from timer 1, 8, 16, 24, 32.
    const std::pair<int, int> frames[] = {{2, 0}, {9, 34}, {17, 68}, {25, 34}, {33, 0}};
    int run = 0;
    for (const auto& [updates, cell] : frames) {
        // run holds the updates already played, so only the difference is played each time.
        Frames(updates - run);
        run = updates;
        EXPECT_EQ(h->cellX, cell) << "after " << updates << " updates";
    }
    Frames(40 - run);
    EXPECT_EQ(h->params[kBoss2State], kBoss2Mouth);
    Frame();
    // The lunge starts on the 41st update, with its timer back at 1.
    EXPECT_EQ(h->params[kBoss2State], kBoss2Lunge);
    EXPECT_EQ(h->params[kBoss2Timer], 1);
}

TEST_F(Boss2Test, LungesLeftReturnsAndRisesThroughTheSteps) {
    GameObject* h = MakeHead(kArea2Stage);
    Frames(41);
    ASSERT_EQ(h->params[kBoss2State], kBoss2Lunge);
    const GameObject* neck = Find(kKindBoss2Neck);
    ASSERT_NE(neck, nullptr);
    int minX = h->x, lastX = h->x, frames = 0;
    // The 200-frame cap stops the loop if the lunge never ends. lastX keeps the x from before the
    // update that left the lunge.
    while (h->params[kBoss2State] == kBoss2Lunge && frames++ < 200) {
        lastX = h->x;
        Frame();
        if (h->params[kBoss2State] == kBoss2Lunge) {
            minX = std::min<int>(minX, h->x);
            // The strip always ends at screen x 180 and picture x 160.
            EXPECT_EQ(neck->x, h->x + 23);
            EXPECT_EQ(neck->y, 190);
            EXPECT_EQ(neck->x + neck->width, 180);
            EXPECT_EQ(neck->cellX + neck->width, 160);
            EXPECT_EQ(neck->hitWidth, neck->width);
        }
    }
    // The lunge speed is -6, matching the speed checked when it lunges from the floor.
    EXPECT_EQ(minX, -6);   // 150 - 6 x 26: the first x left of 0
    EXPECT_EQ(lastX, 90);  // back at 2 a frame, stopping past 90
    EXPECT_EQ(h->params[kBoss2State], kBoss2Raise);
    EXPECT_EQ(h->params[kBoss2Speed], 0);
    // Leaving the lunge it takes the step 2 position, 88, 158, with speed 0.
    EXPECT_EQ(h->x, 88);  // step 2
    EXPECT_EQ(h->y, 158);

    // One step every 4 frames up to step 5, then it sways.
    const int steps[][3] = {{3, 111, 145}, {4, 134, 130}, {5, 146, 101}};
    for (const auto& s : steps) {
        Frames(3);
        EXPECT_EQ(h->params[kBoss2Step], s[0] - 1);
        Frame();
        EXPECT_EQ(h->params[kBoss2Step], s[0]);
        EXPECT_EQ(h->x, s[1]);
        EXPECT_EQ(h->y, s[2]);
    }
    EXPECT_EQ(h->params[kBoss2State], kBoss2Sway);
}

TEST_F(Boss2Test, SwaysToItsTargetThenSpitsAFireball) {
    GameObject* h = MakeHead(kArea2Stage);
    h->params[kBoss2State] = kBoss2Sway;
    h->params[kBoss2Step] = 5;
    h->params[kBoss2Timer] = 1;  // the update that picks a target
    Frame();
    EXPECT_GE(h->params[kBoss2Target], 2);
    EXPECT_LE(h->params[kBoss2Target], 7);
    // The random target is overwritten with 4 so the rest of the test is fixed.
    h->params[kBoss2Target] = 4;
    Frames(5);  // timer 6: one step down
    EXPECT_EQ(h->params[kBoss2Step], 4);
    EXPECT_EQ(h->x, 134);
    Frames(6);  // timer 12: arrived, spits
    EXPECT_EQ(h->params[kBoss2State], kBoss2SpitFire);
    Frames(19);
    EXPECT_EQ(Count(kKindBoss2Fireball), 0);
    Frame();  // timer 20
    ASSERT_EQ(Count(kKindBoss2Fireball), 1);
    const GameObject* f = Find(kKindBoss2Fireball);
    // The fireball is made at head x + 4 and head y + 25, and its first move, 2 to the left, gives
    // 136.
    EXPECT_EQ(f->x, 134 + 4 - 2);  // made, then moved once
    EXPECT_EQ(f->y, 130 + 25);
    Frames(9);
    EXPECT_EQ(h->params[kBoss2State], kBoss2SpitFire);
    Frame();
    // The spit state ends at timer 30, and the head sways again.
    EXPECT_EQ(h->params[kBoss2State], kBoss2Sway);
}

TEST_F(Boss2Test, SecondRoundSometimesSpitsTwice) {
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ResetWorld();
        Player().kind = kInertKind;
        roundNumber = static_cast<uint8_t>(round);
        GameObject* h = MakeHead(kArea1Stage);  // no floor strip, no body
        // State 9 has no behaviour, so the first update brings in the neck while the head itself
        // does nothing.
        h->params[kBoss2State] = 9;
        Frame();
        int twice = 0, once = 0;
        // Each of the 30 spits is forced by setting the state and the timer to 1, then run for 30
        // updates.
        for (int spit = 0; spit < 30; ++spit) {
            const int before = CountListed(kKindBoss2Fireball);
            h->params[kBoss2State] = kBoss2SpitFire;
            h->params[kBoss2Timer] = 1;
            Frames(30);
            ASSERT_EQ(h->params[kBoss2State], kBoss2Sway);
            const int made = CountListed(kKindBoss2Fireball) - before;
            twice += made == 2;
            once += made == 1;
            // The fireballs made are marked discarded, and the next Frame removes them, so they
            // cannot pile up across spits.
            for (int i = 2; i < objectCount; ++i) {
                if (objectList[i]->kind == kKindBoss2Fireball) objectList[i]->group = kDeadGroup;
            }
            Frame();
        }
        if (round == 1) {
            // Round 1 always spits once. In round 2 some spits give two fireballs and some give
            // one.
            EXPECT_EQ(once, 30);
        } else {
            EXPECT_GT(twice, 0);
            EXPECT_GT(once, 0);
            EXPECT_EQ(once + twice, 30);
        }
    }
}

TEST_F(Boss2Test, LowersAfterTheMouthAndLungesFromTheFloor) {
    GameObject* h = MakeHead(kArea2Stage);
    Frame();
    h->params[kBoss2State] = kBoss2Mouth;
    h->params[kBoss2Target] = kBoss2Lower;  // the mouth animation leads to lowering
    h->params[kBoss2Timer] = 1;
    h->params[kBoss2Step] = 7;
    // Forty updates end the mouth animation, and because the target was set to lowering the head
    // lowers instead of lunging. It moves to x 165 as it does so.
    Frames(40);
    ASSERT_EQ(h->params[kBoss2State], kBoss2Lower);
    EXPECT_EQ(h->x, 165);
    // One step down every second update while above step 3.
    Frames(2);
    EXPECT_EQ(h->params[kBoss2Step], 6);
    Frames(2);
    EXPECT_EQ(h->params[kBoss2Step], 5);
    // Four more updates take it from step 5 to step 1 and into the lunge at y 162.
    Frames(4);
    EXPECT_EQ(h->params[kBoss2State], kBoss2Lunge);
    EXPECT_EQ(h->params[kBoss2Step], 1);
    EXPECT_EQ(h->y, 162);
    EXPECT_EQ(h->x, 134);  // step 1 leaves it where step 4 put it
    Frame();
    // The first lunge update sets speed -6.
    EXPECT_EQ(h->params[kBoss2Speed], -6);
}

TEST_F(Boss2Test, NeckPictureOfEachHeadStep) {
    struct Case {
        int step, cellX, cellY, x, y, w, h;
    };
    // Each row holds the step, then the neck's cell x and y, its x and y at offset 0, and its
    // width and height. Steps 7 to 4 use 24 by 80 cells, and steps 3 and 2 use 64 by 40. Step 1
    // shows no neck, with width and height 0.
    const Case cases[] = {
        {7, 24, 112, 168, 113, 24, 80}, {6, 0, 112, 168, 113, 24, 80},
        {5, 48, 112, 168, 113, 24, 80}, {4, 72, 112, 168, 113, 24, 80},
        {3, 96, 112, 145, 154, 64, 40}, {2, 96, 152, 122, 167, 64, 40},
        {1, -1, -1, -1, -1, 0, 0},
    };
    for (int stage : {kArea2Stage, kArea1Stage}) {
        const int offset = stage == kArea2Stage ? 0 : 25;
        for (const Case& c : cases) {
            SCOPED_TRACE("step " + std::to_string(c.step) + " offset " + std::to_string(offset));
            ResetWorld();
            Player().kind = kInertKind;
            GameObject* h = MakeHead(stage);
            Frame();
            // State 9 keeps the head from moving, so only the step decides the neck's picture.
            h->params[kBoss2State] = 9;  // holds still
            h->params[kBoss2Step] = c.step;
            Frame();
            const GameObject* n = Find(kKindBoss2Neck);
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(n->width, c.w);
            EXPECT_EQ(n->height, c.h);
            EXPECT_EQ(n->hitWidth, c.w);
            // hitHeight stays 6 on every step, even when the neck has no width.
            EXPECT_EQ(n->hitHeight, 6);
            if (c.w == 0) continue;
            EXPECT_EQ(n->cellX, c.cellX);
            EXPECT_EQ(n->cellY, c.cellY);
            // Elsewhere the neck x is shifted right by the 25 offset.
            EXPECT_EQ(n->x, c.x + offset);
            EXPECT_EQ(n->y, c.y);
        }
    }
}

TEST_F(Boss2Test, HitCostsAndTheBarOneUpdateLate) {
    struct Case {
        int attackKind, playerHp, cost;
    };
    // Kind 1 costs 2, and kinds 2 and 7 cost 1. With the player at 0 hp a hit costs nothing.
    const Case cases[] = {{1, 15, 2}, {2, 15, 1}, {7, 15, 1}, {1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("attack kind " + std::to_string(c.attackKind));
        ResetWorld();
        Player().kind = kInertKind;
        Player().hp = static_cast<int16_t>(c.playerHp);
        GameObject* h = MakeHead(kArea2Stage);
        // The first frame brings in the parts and sets the bar before the hit is recorded.
        Frame();
        h->params[kSlotContact] = c.attackKind;
        Frame();
        EXPECT_EQ(h->params[kBoss2Life], 30 - c.cost);
        EXPECT_EQ(bossHp, 30);
        Frame();
        EXPECT_EQ(bossHp, 30 - c.cost);
    }
}

TEST_F(Boss2Test, DefeatAtHomeRunsThroughTheBody) {
    GameObject* h = MakeHead(kArea2Stage);
    Frame();
    CreateObject(kKindBoss2Fireball, 100, 150, 12, 13);
    h->params[kBoss2Life] = 1;
    // Kind 2 costs 1, which takes life 1 to 0.
    h->params[kSlotContact] = 2;
    Frame();
    EXPECT_EQ(h->params[kBoss2State], kBoss2Defeated);
    // The defeated head is hidden in the zone group, sets bossPhase to 1 and makes one explosion
    // at once.
    EXPECT_EQ(h->group, kGroupZone);
    EXPECT_EQ(bossPhase, 1);
    EXPECT_EQ(CountListed(kKindExplosion), 1);
    EXPECT_EQ(Count(kKindBoss2Fireball), 1);  // the bar still shows 1
    GameObject* body = Find(kKindBoss2Body);
    ASSERT_NE(body, nullptr);

    Frame();  // the bar reaches 0: fireballs, strip and neck go, the body bursts
    EXPECT_LE(bossHp, 0);
    EXPECT_EQ(Count(kKindBoss2Fireball), 0);
    EXPECT_EQ(Count(kKindBoss2Hazard), 0);
    EXPECT_EQ(Find(kKindBoss2Neck)->group, kGroupZone);
    EXPECT_EQ(body->params[kBoss2BodyDying], 1);
    Frames(120);
    // After 120 more frames the body is still alive. It scores 15 and leaves the goal only on the
    // next update.
    EXPECT_EQ(body->hp, 1);
    EXPECT_EQ(CountListed(kKindItem), 0);
    EXPECT_EQ(score[1], 0);
    Frame();
    EXPECT_EQ(body->hp, 0);
    EXPECT_EQ(score[1], 15);
    const GameObject* goal = Find(kKindItem);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->params[kItemCode], kItemStageGoal);
    Frame();
    EXPECT_EQ(CountListed(kKindBoss2Body), 0);
    // The hidden head is not removed with the body.
    EXPECT_EQ(CountListed(kKindBoss2), 1);  // the hidden head stays until the stage changes
}

TEST_F(Boss2Test, DefeatElsewhereLeavesNoGoalAndScoresOnlyInAreaSix) {
    for (int stage : {kArea1Stage, kArea6Stage}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        ResetWorld();
        Player().kind = kInertKind;
        GameObject* h = MakeHead(stage);
        Frame();
        h->params[kBoss2Life] = 0;
        Frames(130);
        EXPECT_EQ(h->params[kBoss2State], kBoss2Defeated);
        // Outside home only stage 40 pays the 12 points, and no goal appears in either case.
        EXPECT_EQ(score[1], stage == kArea6Stage ? 12 : 0);
        EXPECT_EQ(CountListed(kKindItem), 0);
        const GameObject* neck = Find(kKindBoss2Neck);
        ASSERT_NE(neck, nullptr);
        EXPECT_EQ(neck->group, kGroupZone);

        // A stage change discards the parts from inside the update pass:
        // the hidden neck must not take a group again.
        DiscardObjectsFrom(2);
        UpdateObjects();
        EXPECT_EQ(neck->group, kDeadGroup);
        RemoveDeadObjects();
        EXPECT_EQ(objectCount, 2);
    }
}

}  // namespace

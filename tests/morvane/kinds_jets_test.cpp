// Flame jets, jumpers with the objects that place them, bouncing balls with
// their source, and the pop-up thrower that clears the floor under it.
#include <set>

#include "kinds/Balls.h"
#include "kinds/FlameJets.h"
#include "kinds/Jumpers.h"
#include "kinds_items_fixture.h"
#include "objects/Kinds.h"

using namespace morvane;
using morvane_test::KindsTest;

namespace {

class JetsTest : public KindsTest {
protected:
    // Jumpers ever seen in the list (by serial), counted over `frames` frames.
    static int JumpersMade(int frames) {
        // Jumpers are counted by serial across every frame, so one that appears and is later
        // removed still counts once.
        std::set<int32_t> seen;
        for (int f = 0; f < frames; ++f) {
            Frame();
            for (int i = 2; i < objectCount; ++i) {
                if (objectList[i]->kind == kKindJumper) seen.insert(objectList[i]->serial);
            }
        }
        return static_cast<int>(seen.size());
    }
    // Objects of a kind in the list, discarded ones too.
    static int Listed(int kind) {
        int n = 0;
        // Unlike Count, dead-group objects still in the list are included.
        for (int i = 2; i < objectCount; ++i) n += objectList[i]->kind == kind;
        return n;
    }
    static bool IsListed(int32_t serial) {
        // This scan starts at index 0, while the other helpers start at 2.
        for (int i = 0; i < objectCount; ++i) {
            if (objectList[i]->serial == serial) return true;
        }
        return false;
    }
};

TEST_F(JetsTest, SetUpTable) {
    // The player is parked at y 300, far below every object made here, so no contact reaches it.
    HoldPlayer(0, 300);
    struct Case {
        int kind, kindAfter, group, hp, power, cellX, cellY, hitX, hitY, hitW, hitH, facing, x, y;
    };
    // Each made 24 x 24 at (100, 40).
    const Case cases[] = {
        {kKindFlameJet, 84, kGroupEnemyShot, 1, 3, 200, 0, 0, 0, 24, 5, 0, 99, 45},
        {kKindFlameJetRight, 84, kGroupEnemyShot, 1, 3, 311, 0, 0, 0, 24, 5, 0, 109, 45},
        {kKindJumper, 86, kGroupEnemy, 3, 3, 64, 0, 4, 2, 16, 22, 0, 100, 40},
        {kKindJumperTrigger, 87, kGroupZone, 1, 0, 0, 0, 0, 0, 24, 24, 0, 100, 40},
        {kKindJumperTriggerHigh, 87, kGroupZone, 1, 0, 0, 0, 0, 0, 24, 24, 0, 100, 40},
        {kKindJumperDropper, 89, kGroupZone, 1, 0, 0, 0, 0, 0, 24, 24, 0, 100, 40},
        {kKindJumperTriggerLeft, 87, kGroupZone, 1, 0, 0, 0, 0, 0, 24, 24, 0, 100, 40},
        {kKindBouncingBall, 91, kGroupEnemy, 1, 3, 0, 424, 0, 0, 24, 24, 1, 100, 40},
        {kKindBallSpawner, 92, kGroupZone, 1, 0, 0, 0, 0, 0, 24, 24, 0, 100, 40},
        {kKindGroundPopUpThrower, 50, kGroupOverlay, 2, 3, 64, 224, 0, 0, 24, 24, 0, 100, 40},
        {kKindJumperTrio, 114, kGroupZone, 1, 0, 0, 0, 0, 0, 24, 24, 0, 100, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const GameObject* o = Create(c.kind, 100, 40, 24, 24);
        EXPECT_EQ(o->kind, c.kindAfter);
        EXPECT_EQ(o->group, c.group);
        EXPECT_EQ(o->hp, c.hp);
        EXPECT_EQ(o->power, c.power);
        // Score is checked against the hp column, so each kind's score equals its starting hp.
        EXPECT_EQ(o->score, c.hp);
        EXPECT_EQ(o->cellX, c.cellX);
        EXPECT_EQ(o->cellY, c.cellY);
        EXPECT_EQ(o->hitX, c.hitX);
        EXPECT_EQ(o->hitY, c.hitY);
        EXPECT_EQ(o->hitWidth, c.hitW);
        EXPECT_EQ(o->hitHeight, c.hitH);
        EXPECT_EQ(o->facing, c.facing);
        EXPECT_EQ(o->x, c.x);
        EXPECT_EQ(o->y, c.y);
    }
    // The harder settings add 1 to the power of the hurting kinds only.
    GameSettings.difficulty = 1;
    EXPECT_EQ(Create(kKindFlameJet, 0, 0, 8, 8)->power, 4);
    EXPECT_EQ(Create(kKindJumperTrigger, 0, 0, 8, 8)->power, 0);
}

TEST_F(JetsTest, FlameJetStaysHarmlessUntilItsBeatThenExtendsAndDrawsBack) {
    HoldPlayer(0, 300);
    // The beat is taken from the jet's y, so y 35 gives beat 35.
    GameObject* j = Create(kKindFlameJet, 200, 35, 8, 8);  // beat 35
    ASSERT_EQ(j->params[kJetBeat], 35);
    Frames(35);  // frames 0-34
    EXPECT_EQ(j->group, kGroupOverlay);
    EXPECT_EQ(j->width, 8);
    // Until its beat the jet stays 8 wide in the overlay group. From here it grows 8 a frame for 8
    // frames to 72, with its right end fixed at 207 (x 199 + 8), and it is harmful while out.
    Frame();  // frame 35: its beat
    EXPECT_EQ(j->params[kJetState], kJetExtending);
    for (int k = 1; k <= 8; ++k) {
        Frame();
        EXPECT_EQ(j->width, 8 + 8 * k);
        EXPECT_EQ(j->x + j->width, 207) << "the right end stays";
        EXPECT_EQ(j->hitWidth, j->width);
        EXPECT_EQ(j->group, kGroupEnemyShot);
        // Two flame frames of 4 frames each.
        EXPECT_EQ(j->cellY, 440 + 8 * (((frameCounter - 1) / 4) % 2));
    }
    EXPECT_EQ(j->width, 72);
    EXPECT_EQ(j->params[kJetState], kJetWaiting);
    // The jet stays out through frame 134 and starts drawing back at frame 135, 100 frames after
    // its beat. It then shrinks over 8 frames to its overlay state at x 199, 8 wide.
    Frames(91);  // up to frame 134: full length, waiting
    EXPECT_EQ(j->width, 72);
    Frame();  // frame 135: draws back
    EXPECT_EQ(j->params[kJetState], kJetRetracting);
    Frames(8);
    EXPECT_EQ(j->width, 8);
    EXPECT_EQ(j->x, 199);
    EXPECT_EQ(j->group, kGroupOverlay);
}

TEST_F(JetsTest, RightwardJetKeepsItsLeftEndAndSlidesItsPictureOut) {
    HoldPlayer(0, 300);
    GameObject* j = Create(kKindFlameJetRight, 0, 0, 8, 8);  // beat 0
    Frame();
    // The rightward jet keeps its left end at x 9 as it grows. Its picture cellX slides from 311
    // down by 64 to 247, and the extra width shows more of the picture.
    Frames(8);
    EXPECT_EQ(j->width, 72);
    EXPECT_EQ(j->x, 9);
    EXPECT_EQ(j->cellX, 311 - 64);
    EXPECT_EQ(j->params[kJetRightward], 1);
}

TEST_F(JetsTest, JetBeatsFollowTheMapHeight) {
    HoldPlayer(0, 300);
    // With both scroll values at 20, the screen y values 10, 60 and 110 are map y 30, 80 and 130.
    scrollY = frameScrollY = 20;  // the beat comes from the map y, not the screen y
    GameObject* jets[] = {Create(kKindFlameJet, 100, 10, 8, 8),
                          Create(kKindFlameJet, 150, 60, 8, 8),
                          Create(kKindFlameJet, 200, 110, 8, 8)};
    int firstOut[3] = {-1, -1, -1};
    for (int f = 0; f < 200; ++f) {
        Frame();
        for (int k = 0; k < 3; ++k) {
            if (firstOut[k] < 0 && jets[k]->width > 8) firstOut[k] = frameCounter;
        }
    }
    // Map y 80 comes out 50 frames after map y 30. Map y 130 comes out on the same frame as map y
    // 30.
    EXPECT_EQ(firstOut[0], 32);  // beat 30, out one frame later
    EXPECT_EQ(firstOut[1] - firstOut[0], 50);
    EXPECT_EQ(firstOut[2], firstOut[0]);
}

TEST_F(JetsTest, TriggersPlaceTheirJumperOnceThePlayerPasses) {
    struct Case {
        int kind, height, jumperX, jumperY, speed;
    };
    // Triggers at (100, 100); the player passes at x 110.
    const Case cases[] = {
        {kKindJumperTrigger, 24, 180, 230, -2},   {kKindJumperTrigger, 32, 180, 230, -3},
        {kKindJumperTriggerLeft, 24, 28, 230, 2}, {kKindJumperTriggerLeft, 32, 28, 230, 3},
        {kKindJumperTriggerHigh, 32, 60, -20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 100 + c.height);
        // Clearing the list each time makes Newest find this case's jumper and not one left from
        // the case before.
        ClearAllObjects();
        ResetWorld();
        HoldPlayer(50, 100);
        GameObject* t = Create(c.kind, 100, 100, 16, c.height);
        // The player at x 50 is short of the trigger for three frames, and moving it to 110 makes
        // the trigger place its jumper and go within one frame.
        Frames(3);
        EXPECT_EQ(Count(kKindJumper), 0);
        Player().x = 110;
        Frame();
        EXPECT_EQ(t->group, kDeadGroup);
        GameObject* j = Newest(kKindJumper);
        ASSERT_NE(j, nullptr);
        EXPECT_EQ(j->x, c.jumperX);
        // A y above 32 marks the high-trigger case, where the jumper is placed off the top and
        // falls. The others start at 230 and rise.
        if (c.jumperY < 32) {
            EXPECT_EQ(j->params[kJumperState], kJumperFalling) << "falls at once";
            EXPECT_EQ(j->y, c.jumperY);
        } else {
            EXPECT_EQ(j->y, c.jumperY);
            int frames = 0;
            while (j->params[kJumperState] == kJumperRising && frames++ < 40) Frame();
            EXPECT_LE(j->y, 100);
            EXPECT_EQ(j->y, 230 - 8 * frames) << "rises 8 a frame";
        }
        EXPECT_EQ(j->params[kJumperMoveX], c.speed);
    }
}

TEST_F(JetsTest, JumperLandsGrowsAndFiresTwiceEveryHundredFrames) {
    HoldPlayer(20, 300);
    Ground();  // row 13: y 208
    // Made at y -20, the jumper falls onto the row-13 ground, whose top is y 208.
    GameObject* j = Create(kKindJumper, 100, -20, 24, 24);
    int frames = 0;
    while (j->params[kJumperState] != kJumperStanding && frames++ < 60) Frame();
    ASSERT_EQ(j->params[kJumperState], kJumperStanding);
    EXPECT_EQ(j->y + j->height, 208) << "stands on the tile";
    EXPECT_EQ(j->params[kJumperMoveX], 0);
    // Once standing it grows one pixel a frame for 8 frames, from 24 to 32 high, with its hitbox
    // growing too. Its bottom stays on 208, so its y moves up as it grows.
    for (int k = 1; k <= 8; ++k) {
        Frame();
        EXPECT_EQ(j->height, 24 + k);
        EXPECT_EQ(j->hitHeight, 22 + k);
        EXPECT_EQ(j->y + j->height, 208);
    }
    Frame();
    EXPECT_EQ(j->height, 32);
    std::vector<int> shots;  // standing frame of each shot
    for (int f = 0; f < 200; ++f) {
        // The timer is read before each frame to name the frame that fired. Shots at 70 and 90 and
        // again at 170 and 190 mean two shots 20 apart in each 100 frames.
        const int timer = j->params[kJumperTimer];
        const int before = Count(kKindAimedShot);
        Frame();
        if (Count(kKindAimedShot) > before) shots.push_back(timer);
    }
    EXPECT_EQ(shots, (std::vector<int>{70, 90, 170, 190}));
    // Standing cells: 88, 112, 136, 112, four frames each.
    std::vector<int> cells;
    // Sampling every 4 frames over one 16-frame cycle catches each standing cell once whatever the
    // phase, so the samples are compared as a multiset.
    for (int f = 0; f < 16; f += 4) {
        Frames(4);
        cells.push_back(j->cellX);
    }
    EXPECT_EQ(j->cellY, 400);
    std::multiset<int> got(cells.begin(), cells.end());
    EXPECT_EQ(got, (std::multiset<int>{88, 112, 112, 136}));
}

TEST_F(JetsTest, JumperDamageByAttackKind) {
    StartWithSounds();
    HoldPlayer(20, 300);
    struct Case {
        int attack, hpAfter;
    };
    const Case cases[] = {
        {kKindFireBurst, 3}, {kKindFireBottle, 3}, {kKindSlash, 1}, {kKindKnife, 2}};
    std::vector<GameObject*> jumpers;
    // Each attack kind is written straight into the contact slot, which skips the real contact
    // pass. Both fire kinds leave hp 3 and play the reflect sound, a knife takes 1 and a slash
    // takes 2.
    for (const Case& c : cases) {
        GameObject* j = Create(kKindJumper, 100, 60, 24, 24);
        j->params[kSlotContact] = c.attack;
        jumpers.push_back(j);
    }
    Frame();
    for (size_t k = 0; k < jumpers.size(); ++k) {
        EXPECT_EQ(jumpers[k]->hp, cases[k].hpAfter) << cases[k].attack;
        EXPECT_EQ(jumpers[k]->params[kSlotContact], kContactRecord);
    }
    // A second slash destroys it; the removal pass adds its score.
    jumpers[2]->params[kSlotContact] = kKindSlash;
    // A second slash brings hp 1 to 0, and the removal pass on the next frame adds its score of 3.
    // That matches the hp-3 score from the set-up table.
    Frame();
    EXPECT_EQ(jumpers[2]->hp, 0);
    Frame();
    EXPECT_EQ(Count(kKindJumper), 3);
    EXPECT_EQ(score[1], 3);
    Finish();
    const std::vector<std::string> played = Played();
    ASSERT_GE(played.size(), 4u);
    // The first four sounds come in creation order: two reflects for the fire kinds and two hits.
    EXPECT_EQ(std::vector<std::string>(played.begin(), played.begin() + 4),
              (std::vector<std::string>{"sounds\\reflect.ogg", "sounds\\reflect.ogg",
                                        "sounds\\hit.ogg", "sounds\\hit.ogg"}));
}

TEST_F(JetsTest, DropperReleasesEverySecondUnlessPlacedLowAndTheTrioPlacesThree) {
    HoldPlayer(20, 300);
    GameObject* high = Create(kKindJumperDropper, 100, 50, 16, 16);
    // This dropper sits at y 50. It is then marked dead and given 60 frames to be cleared before
    // the low one is made.
    EXPECT_EQ(JumpersMade(150), 2);  // at its frames 30 and 90
    high->group = kDeadGroup;
    Frames(60);
    // Only the serial is kept, because the low dropper is expected to leave the list within 150
    // frames while only one jumper is seen.
    const int32_t low = Create(kKindJumperDropper, 100, 150, 16, 16)->serial;
    EXPECT_EQ(JumpersMade(150), 1);
    EXPECT_FALSE(IsListed(low));

    ClearAllObjects();
    ResetWorld();
    HoldPlayer(20, 300);
    // After one frame the trio is gone. It places three jumpers 96 apart at x 10, 106 and 202, all
    // at its own y and about to rise.
    GameObject* trio = Create(kKindJumperTrio, 10, 120, 16, 16);
    Frame();
    EXPECT_EQ(trio->group, kDeadGroup);
    std::set<int> xs;
    for (int i = 2; i < objectCount; ++i) {
        if (objectList[i]->kind == kKindJumper) {
            xs.insert(objectList[i]->x);
            EXPECT_EQ(objectList[i]->y, 120);
            EXPECT_EQ(objectList[i]->params[kJumperMoveY], -8);  // about to rise
        }
    }
    EXPECT_EQ(xs, (std::set<int>{10, 106, 202}));
}

TEST_F(JetsTest, BallBouncesOffTheFloorAndAWall) {
    HoldPlayer(20, 300);
    Ground();
    Wall(10, 0, 12);  // x 160
    // A 14 x 14 ball moving (+1, +1) reaches y 194, which is 208 - 14. The wall at column 10
    // starts at x 160, and the ball's furthest x is 145, which is 160 - 14 - 1. Sixty frames
    // covers both the 14 frames down and the 45 frames right, so both directions have turned by
    // the end.
    GameObject* b = Create(kKindBouncingBall, 100, 180, 14, 14);
    ASSERT_EQ(b->params[kBallMoveX], 1);
    ASSERT_EQ(b->params[kBallMoveY], 1);
    int maxX = 0, maxY = 0;
    for (int f = 0; f < 60; ++f) {
        Frame();
        maxX = std::max<int>(maxX, b->x);
        maxY = std::max<int>(maxY, b->y);
    }
    EXPECT_EQ(maxY, 194) << "turns with its bottom edge on the floor";
    EXPECT_EQ(maxX, 145) << "turns a pixel short of the wall";
    EXPECT_EQ(b->params[kBallMoveX], -1);
    EXPECT_EQ(b->params[kBallMoveY], -1);
    EXPECT_EQ(b->group, kGroupEnemy);
}

TEST_F(JetsTest, BallStruckScoresWithoutADropAndReflectsFire) {
    HoldPlayer(20, 300);
    GameObject* fired = Create(kKindBouncingBall, 100, 60, 14, 14);
    GameObject* struck = Create(kKindBouncingBall, 200, 60, 14, 14);
    fired->params[kSlotContact] = kKindFireBottle;
    struck->params[kSlotContact] = kKindKnife;
    // Fire leaves the fired ball's hp at 1. A knife moves the struck ball into the zone group and
    // adds 1 to the score at once.
    Frame();
    EXPECT_EQ(fired->hp, 1);
    EXPECT_EQ(struck->group, kGroupZone);
    EXPECT_EQ(score[1], 1);
    Frame();
    // Next frame the struck ball is removed. Counting listed items, dead ones too, shows it
    // dropped nothing, and the score stays 1 because the removal pass adds nothing for it. A
    // jumper's removal does add its score.
    EXPECT_EQ(Count(kKindBouncingBall), 1);
    EXPECT_EQ(Listed(kKindItem), 0) << "no drop";
    EXPECT_EQ(score[1], 1) << "scored once";
}

TEST_F(JetsTest, BallSpawnerStopsInTheLastStretchOfTheMap) {
    struct Case {
        int playerX, scroll, balls;
    };
    // The map is 20 tiles (320 pixels) wide: the last stretch starts at 160.
    const Case cases[] = {{100, 0, 2}, {159, 0, 2}, {160, 0, 0}, {100, 60, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerX + c.scroll);
        ClearAllObjects();
        ResetWorld();
        HoldPlayer(c.playerX, 100);
        frameCounter = 0;
        scrollX = frameScrollX = static_cast<int16_t>(c.scroll);
        GameObject* s = Create(kKindBallSpawner, 200, 90, 16, 16);
        std::set<int32_t> seen;
        for (int f = 0; f < 120; ++f) {
            Frame();
            for (int i = 2; i < objectCount; ++i) {
                GameObject* o = objectList[i];
                if (o->kind != kKindBouncingBall || seen.count(o->serial)) continue;
                seen.insert(o->serial);
                // frameCounter - 1 is the frame that made the ball, and balls come at frames 10
                // and 70, 60 apart. Each starts at x 320 and has already moved one step, so x is
                // 319 and y is the spawner's y plus its ±1.
                EXPECT_EQ(frameCounter - 1, f < 60 ? 10 : 70);
                EXPECT_EQ(o->x, 319);  // made at 320, moved once to the left
                EXPECT_EQ(o->params[kBallMoveX], -1);
                EXPECT_TRUE(o->params[kBallMoveY] == 1 || o->params[kBallMoveY] == -1);
                EXPECT_EQ(o->y, s->y + o->params[kBallMoveY]);
            }
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.balls);
    }
}

TEST_F(JetsTest, GroundThrowerClearsTheTwoTilesUnderItsFeet) {
    HoldPlayer(20, 300);
    Ground(12);
    Ground(13);
    // At (100, 176), 24 x 32: row (176 + 32 - 8) / 16 = 12, columns 6 and 7.
    const GameObject* t = Create(kKindGroundPopUpThrower, 100, 176, 24, 32);
    EXPECT_EQ(t->kind, 50);
    for (int col = 0; col < 20; ++col) {
        EXPECT_EQ(mapTiles[12 * 20 + col], col == 6 || col == 7 ? 0 : kSolidTile) << col;
        EXPECT_EQ(mapTiles[13 * 20 + col], kSolidTile);
    }
}

TEST_F(JetsTest, GroundThrowerOutsideTheMapWritesNothing) {
    HoldPlayer(20, 300);
    Ground(0);
    Ground(1);
    // The whole 20 x 15 map is snapshotted so that any stray write shows up in the comparison.
    const std::vector<uint8_t> before(mapTiles, mapTiles + 20 * 15);
    // Feet above the map (row -1), and a right column past the edge (20),
    // which must not wrap into the next row.
    Create(kKindGroundPopUpThrower, 100, -30, 24, 24);
    // At x 306 the feet span columns 19 and 20 in row 0, and column 20 is past the edge. Only tile
    // (0,19) may clear, and row 1's column 0 must stay solid.
    Create(kKindGroundPopUpThrower, 306, 0, 24, 16);
    std::vector<uint8_t> after(mapTiles, mapTiles + 20 * 15);
    EXPECT_EQ(after[1 * 20 + 0], kSolidTile) << "no wrap into row 1";
    after[0 * 20 + 19] = kSolidTile;  // the one cell inside the map it clears
    EXPECT_EQ(after, before);
    EXPECT_EQ(mapTiles[0 * 20 + 19], 0);
}

}  // namespace

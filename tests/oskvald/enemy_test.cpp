// Goblins, skeletons, owls and their small tasks on a hand-made area:
// walking and turning at steps, the spawner, the leaping wood goblin, the
// skeleton's bone struck back by the sword, the owl ambushes and the
// moving floor.
#include "enemy_fixture.h"

#include <cmath>
#include <set>

#include "actors/BoneBulletTask.h"
#include "actors/DestroyFireTask.h"
#include "actors/FeatherTask.h"
#include "actors/GoblinMakerTask.h"
#include "actors/GoblinTask.h"
#include "actors/OwlEventTask.h"
#include "actors/OwlTask.h"
#include "actors/SkeletonTask.h"
#include "actors/SmallRedBulletTask.h"
#include "actors/WoodGoblinTask.h"
#include "actors/testLineTask.h"
#include "engine/GameState.h"
#include "scenes/PlayerTask.h"

using namespace oskvald;
using oskvald_test::Box;
using oskvald_test::CountOccurrences;
using oskvald_test::TasksOf;

class EnemyTest : public oskvald_test::EnemyFixture {};

TEST_F(EnemyTest, GoblinTurnsAtStepsOfMoreThanThreePixels) {
    struct Case {
        int rise;  // positive: the ground steps up
        bool turns;
    };
    for (Case c : {Case{3, false}, Case{4, true}, Case{-3, false}, Case{-4, true}}) {
        SCOPED_TRACE(c.rise);
        Character::DeleteAllTasks();
        Ground({{-64, 192}, {200, 192}, {200, 192 - c.rise}, {4000, 192 - c.rise}});
        auto* g = dynamic_cast<GoblinTask*>(Spawn(15, 7, 150, 144, 32, 48));
        ASSERT_NE(g, nullptr);
        EXPECT_DOUBLE_EQ(g->param, 0.8);  // left half of the screen: walks right
        Frames(80);
        if (c.turns) {
            EXPECT_DOUBLE_EQ(g->param, -0.8);
            EXPECT_EQ(g->turn, 1);
            EXPECT_LT(g->x + 16, 200);
            EXPECT_DOUBLE_EQ(g->y, 144);
        } else {
            EXPECT_DOUBLE_EQ(g->param, 0.8);
            EXPECT_NEAR(g->x, 150 + 80 * 0.8, 1e-9);
            EXPECT_DOUBLE_EQ(g->y, 144 - c.rise);
        }
    }
    // Right half of the screen: it walks left, facing left.
    auto* g = dynamic_cast<GoblinTask*>(Spawn(15, 0, 200, 144, 32, 48));
    EXPECT_DOUBLE_EQ(g->param, -0.8);
}

TEST_F(EnemyTest, StruckGoblinTumblesAwayFromThePlayerAndLeaves) {
    auto* g = dynamic_cast<GoblinTask*>(Spawn(15, 0, 100, 144, 32, 48));
    PlayerPosition[0] = 200;  // to its right
    Frames(3);
    Box* foot = new Box(kGroupPlayerAttack, g->x + 10, g->y + 20, 8, 8, 1);
    Frame();
    EXPECT_EQ(g->cellX, 96);
    EXPECT_EQ(g->hitShape, kShapeNone);
    EXPECT_DOUBLE_EQ(g->param, -2.0);
    foot->dead = 1;
    double top = g->y;
    int frames = 1;
    while (TasksOf<GoblinTask>(kGroupEnemy).size() == 1 && frames < 200) {
        top = std::min(top, g->y);
        Frame();
        ++frames;
    }
    EXPECT_LT(top, 144 - 10);  // up first, then down out of the screen
    EXPECT_LT(frames, 200);
    EXPECT_EQ(CountOccurrences(Log(), "PlaySoundMem ./data/se/beat.ogg"), 1);
}

TEST_F(EnemyTest, GoblinMakerSendsThreesUntilItsLimitAndEndsWithTheArea) {
    auto* maker = dynamic_cast<GoblinMakerTask*>(Spawn(17, 700, 0, 0, 16, 16));
    ASSERT_NE(maker, nullptr);
    Frame();
    auto goblins = TasksOf<GoblinTask>(kGroupEnemy);
    ASSERT_EQ(goblins.size(), 1u);  // the first in its first update
    EXPECT_DOUBLE_EQ(goblins[0]->x, 320);
    EXPECT_DOUBLE_EQ(goblins[0]->y, 144);
    EXPECT_EQ(goblins[0]->width, 32);
    Frames(80);
    EXPECT_EQ(TasksOf<GoblinTask>(kGroupEnemy).size(), 3u);
    Frames(159);
    EXPECT_EQ(TasksOf<GoblinTask>(kGroupEnemy).size(), 3u);
    Frame();  // frame 240
    EXPECT_EQ(TasksOf<GoblinTask>(kGroupEnemy).size(), 4u);
    // The camera's right edge at the limit: no more goblins.
    Character::DeleteAllTasks();
    maker = dynamic_cast<GoblinMakerTask*>(Spawn(17, 700, 0, 0, 16, 16));
    CameraX = 380;
    Frames(300);
    EXPECT_EQ(TasksOf<GoblinTask>(kGroupEnemy).size(), 0u);
    map.areaNumber = 2;
    Frame();
    EXPECT_EQ(maker->dead, 1);
}

TEST_F(EnemyTest, WoodGoblinLeapsOutLandsAndWalksToThePlayer) {
    auto* w = dynamic_cast<WoodGoblinTask*>(Spawn(20, 100, 300, 144, 1, 48));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->width, 48);
    PlayerPosition[0] = 100;
    Frames(30);
    EXPECT_EQ(w->state, 0);
    EXPECT_DOUBLE_EQ(w->x, 300);
    EXPECT_EQ(w->turn, 1);
    PlayerPosition[0] = 250;  // 58 from its middle: inside the trigger
    Frame();
    EXPECT_EQ(w->state, 1);
    EXPECT_EQ(w->cellX, 48);
    double top = w->y;
    int frames = 0;
    while (w->state == 1 && frames++ < 100) {
        Frame();
        top = std::min(top, w->y);
    }
    ASSERT_EQ(w->state, 2);
    EXPECT_LT(top, 144 - 20);
    EXPECT_EQ(w->width, 32);
    EXPECT_EQ(w->cellY, 48);
    EXPECT_DOUBLE_EQ(w->y + w->height, 192);
    EXPECT_DOUBLE_EQ(w->speedX, -2.0);  // towards the player on its left
    EXPECT_EQ(w->hitX, 8);
    double x = w->x;
    Frames(10);
    EXPECT_NEAR(w->x, x - 20, 1e-9);
    w->hitReceived = 2;
    Frame();
    EXPECT_EQ(w->state, 5);
    EXPECT_EQ(w->hitShape, kShapeNone);
    frames = 0;
    while (!w->dead && frames++ < 200) Frame();
    EXPECT_EQ(w->dead, 1);
}

TEST_F(EnemyTest, SkeletonRisesThrowsAndItsBoneStruckBackKillsIt) {
    map.playerStartX = 100;
    map.playerStartY = 144;
    auto* p = new PlayerTask(&map);
    Frames(5);
    auto* s = dynamic_cast<SkeletonTask*>(Spawn(16, 200, 220, 136, 32, 56));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->turn, 1);
    EXPECT_EQ(s->hitShape, kShapeNone);
    Frame();  // the player is within its trigger
    EXPECT_EQ(s->state, 1);
    Frames(11);
    EXPECT_EQ(s->state, 1);
    Frame();
    EXPECT_EQ(s->state, 2);  // risen after four rising cells
    EXPECT_EQ(s->hitShape, kShapeRect);
    EXPECT_DOUBLE_EQ(s->x, 216);
    EXPECT_DOUBLE_EQ(s->y, 192 - 56);
    Frame();
    EXPECT_DOUBLE_EQ(s->value, 2.0);  // the player is near on its left: it backs off
    BoneBulletTask* bone = nullptr;
    int frames = 0;
    while (!bone && frames++ < 200) {
        Frame();
        auto bones = TasksOf<BoneBulletTask>(kGroupEnemyShot);
        if (!bones.empty()) bone = bones[0];
    }
    ASSERT_NE(bone, nullptr);
    EXPECT_DOUBLE_EQ(bone->speedX, -2.0);
    EXPECT_EQ(bone->turn, 1);
    EXPECT_EQ(s->cellX, 128);
    // Strike as the bone comes into the blade's reach.
    frames = 0;
    while (bone->power == 1 && frames++ < 200) {
        bool strike = p->state == 0 && bone->x + 8 - (p->x + 58) < 24;
        Frame(false, strike);
    }
    ASSERT_EQ(bone->power, 2);
    EXPECT_DOUBLE_EQ(bone->speedX, 4.0);
    EXPECT_EQ(bone->turn, 0);
    EXPECT_EQ(p->life, 3);
    frames = 0;
    while (s->state != 5 && frames++ < 200) Frame();
    ASSERT_EQ(s->state, 5);
    EXPECT_FALSE(bone->dead);  // it flies on through
    EXPECT_EQ(s->hitShape, kShapeNone);
    frames = 0;
    while (!s->dead && frames++ < 50) Frame();
    EXPECT_EQ(frames, 9);  // sinking through four cells
    EXPECT_EQ(TasksOf<DestroyFireTask>(kGroupEffect).size(), 2u);
    std::string log = Log();
    EXPECT_EQ(CountOccurrences(log, "PlaySoundMem ./data/se/reflect.ogg"), 1);
    EXPECT_EQ(CountOccurrences(log, "PlaySoundMem ./data/se/beat.ogg"), 1);
}

TEST_F(EnemyTest, SkeletonKeepsItsDistance) {
    struct Case {
        double playerX;
        double speed;
        int turn;
    };
    // Skeleton at 300: right of it beyond 112 it walks over, nearer it
    // backs off; left of it within 128 it backs off, beyond it walks over.
    for (Case c : {Case{420, 2, 0}, Case{412, -2, 0}, Case{172, 2, 1}, Case{171, -2, 1}}) {
        SCOPED_TRACE(c.playerX);
        Character::DeleteAllTasks();
        auto* s = dynamic_cast<SkeletonTask*>(Spawn(16, -1000, 300, 136, 32, 56));
        s->state = 2;  // risen
        s->cellY = 0;
        PlayerPosition[0] = c.playerX;
        Frame();
        EXPECT_DOUBLE_EQ(s->value, c.speed);
        EXPECT_EQ(s->turn, c.turn);
        EXPECT_EQ(s->hitX, c.turn ? 12 : 4);
    }
}

TEST_F(EnemyTest, OwlWakesSwoopsShootsAndBurstsIntoFeathers) {
    int count = 0;
    PlayerPosition[0] = 100;
    auto* owl = new OwlTask(&map, 200, 50, &count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(owl->hitShape, kShapeNone);
    EXPECT_NEAR(owl->distance, std::hypot(232 - 116.0, 66 - 160.0), 1e-9);
    Frames(48);
    EXPECT_EQ(owl->state, 0);
    Frame();
    EXPECT_EQ(owl->state, 1);
    EXPECT_EQ(owl->hitShape, kShapeRect);
    Frames(2);
    // Far from the player: it swoops towards the player's centre at speed 2.
    EXPECT_NEAR(std::hypot(owl->speedX, owl->speedY), 2.0, 1e-9);
    EXPECT_LT(owl->speedX, 0);
    EXPECT_GT(owl->speedY, 0);
    Frames(20);
    EXPECT_EQ(owl->state, 2);
    Frames(40);
    auto shots = TasksOf<SmallRedBulletTask>(kGroupEnemyShot);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_NEAR(std::hypot(shots[0]->speedX, shots[0]->speedY), 2.0, 1e-9);
    // Close to the player now: the next swoop turns back upwards.
    PlayerPosition[0] = owl->x + 16;
    PlayerPosition[1] = owl->y + 40;
    Frames(23);
    EXPECT_EQ(owl->state, 1);
    EXPECT_LT(owl->speedY, 0);
    owl->hitReceived = 2;
    Frame();
    EXPECT_EQ(owl->state, 5);
    EXPECT_EQ(TasksOf<FeatherTask>(kGroupEffect).size(), 6u);
    Frames(15);
    EXPECT_EQ(count, 1);
    Frame();
    EXPECT_EQ(owl->dead, 1);
    EXPECT_EQ(count, 0);
    std::string log = Log();
    EXPECT_EQ(CountOccurrences(log, "PlaySoundMem ./data/se/wing.ogg"), 1);
    EXPECT_EQ(CountOccurrences(log, "PlaySoundMem ./data/se/beat.ogg"), 1);
}

// Runs an ambush, striking every owl as soon as it is awake; returns the
// frames from the last owl's fall to the area request (-1: none).
struct AmbushResult {
    int maxAlive = 0;
    int owls = 0;
    int requestDelay = -1;
    bool eventDead = false;
};

class OwlAmbushTest : public oskvald_test::EnemyFixture {
protected:
    AmbushResult Run(int area, int cameraX) {
        map.areaNumber = area;
        auto* event = dynamic_cast<OwlEventTask*>(Spawn(18, 0, cameraX + 200, 0, 16, 16));
        EXPECT_NE(event, nullptr);
        AmbushResult r;
        CameraX = cameraX - 1;
        Frames(5);
        EXPECT_EQ(event->frame, 0);  // waits for the camera
        EXPECT_EQ(map.scrollLocks & 8, 0);
        CameraX = cameraX;
        PlayerPosition[0] = cameraX + 100;
        Frame();
        EXPECT_EQ(map.scrollLocks & 8, 8);
        std::set<OwlTask*> seen;
        int fallFrame = -1;
        for (int f = 0; f < 3000 && !event->dead; ++f) {
            for (OwlTask* owl : TasksOf<OwlTask>(kGroupEnemy)) {
                if (owl->state >= 1 && owl->state < 5) owl->hitReceived = 2;
                if (seen.insert(owl).second) ++r.owls;
            }
            Frame();
            r.maxAlive = std::max(r.maxAlive, event->owlCount);
            if (fallFrame < 0 && event->endFrame >= 0) fallFrame = f;
            if (AreaChangeRequest) {
                r.requestDelay = f - fallFrame;
                AreaChangeRequest = 0;
            }
            if (event->dead) r.eventDead = true;
        }
        return r;
    }
};

TEST_F(OwlAmbushTest, FirstAreaNeverHasMoreThanTwoOwlsAndMovesOnTenFramesAfterTheLast) {
    AmbushResult r = Run(1, 1536);
    EXPECT_EQ(r.owls, 4);
    EXPECT_EQ(r.maxAlive, 2);
    EXPECT_EQ(r.requestDelay, 10);
    EXPECT_TRUE(r.eventDead);
    EXPECT_EQ(CountOccurrences(Log(), "pxtone_Tune_Fadeout"), 0);
}

TEST_F(OwlAmbushTest, SecondAreaFadesTheTuneAndWaits240Frames) {
    std::snprintf(CurrentTune, sizeof CurrentTune, "%s", "./bgm/stage1.pttune");
    AmbushResult r = Run(2, 1920);
    EXPECT_EQ(r.owls, 2);
    EXPECT_EQ(r.requestDelay, 240);
    EXPECT_STREQ(CurrentTune, "");
    EXPECT_EQ(CountOccurrences(Log(), "pxtone_Tune_Fadeout 3200"), 1);
}

TEST_F(OwlAmbushTest, SecondAreaWithThePlayerDownAsksForNoArea) {
    CurrentLife = 0;
    AmbushResult r = Run(2, 1920);
    EXPECT_EQ(r.requestDelay, -1);
    EXPECT_TRUE(r.eventDead);
}

TEST_F(EnemyTest, MovingFloorCarriesItsSegmentAndDrawsARedLine) {
    auto* line = dynamic_cast<testLineTask*>(Spawn(12, 0, 100, 100, 64, 0));
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(map.floorLineCount, 1);
    EXPECT_EQ(line->lineIndex, 0);
    EXPECT_DOUBLE_EQ(line->value, 1.0);  // above 128: it starts downwards
    double lowest = 0, highest = 1000;
    for (int i = 0; i < 300; ++i) {
        Frame();
        lowest = std::max(lowest, line->y);
        highest = std::min(highest, line->y);
        const FloorLine& f = map.floorLines[0];
        ASSERT_DOUBLE_EQ(f.y1, std::trunc(line->y));
        ASSERT_DOUBLE_EQ(f.x2, 164);
    }
    EXPECT_DOUBLE_EQ(lowest, 177);
    EXPECT_DOUBLE_EQ(highest, 79);
    EXPECT_EQ(Pixel(120, static_cast<int>(line->y)), 0xFF0000u);
    EXPECT_NE(Pixel(120, static_cast<int>(line->y) + 3), 0xFF0000u);

    // No free segment: it moves and draws but changes no segment.
    Character::DeleteAllTasks();
    map.floorLineCount = kMaxFloorLines;
    for (auto& f : map.floorLines) f = {0, 50, 10, 50};
    auto* full = dynamic_cast<testLineTask*>(Spawn(12, 0, 100, 150, 64, 0));
    EXPECT_EQ(full->lineIndex, -1);
    EXPECT_DOUBLE_EQ(full->value, -1.0);
    Frames(10);
    EXPECT_DOUBLE_EQ(full->y, 140);
    for (const auto& f : map.floorLines) EXPECT_DOUBLE_EQ(f.y1, 50);
    EXPECT_EQ(Pixel(130, 140), 0xFF0000u);
}

TEST_F(EnemyTest, EffectsLiveTheirSpans) {
    auto* fire = new DestroyFireTask(50, 50);
    int frames = 0;
    while (!fire->dead && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 19);  // six cells of three frames shown, gone in the next
    SRand(7);
    auto* feather = new FeatherTask(100, 100, 60, 100, false);
    EXPECT_EQ(feather->cellX, 0);  // flying left
    EXPECT_GE(feather->flightTime, 5);
    EXPECT_LE(feather->flightTime, 20);
    auto* big = new FeatherTask(100, 100, 140, 100, true);
    EXPECT_EQ(big->cellX, 48);
    EXPECT_GE(big->flightTime, 10);
    EXPECT_LE(big->flightTime, 30);
    frames = 0;
    while (!feather->dead && frames < 400) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, feather->flightTime + 1 + 161);
    EXPECT_DOUBLE_EQ(feather->speedY, 0.5);  // drifting down at the end
}

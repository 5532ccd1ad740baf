// The scorpion boss in its city arena: a 164 x 40 tile area with a flat
// street at y 576 and the view at its bottom (camera y 400). The event's
// lock, boss arrival and tune, the endless-street camera loop and
// auto-scroll, the ground and tile rewrites; the body's entrance, core
// fight, unfolding, attack choice and the whole death that ends the stage.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "actor_fixture.h"
#include "actors/bosses/heterometrus/HeterometrusBodyTask.h"
#include "actors/bosses/heterometrus/HeterometrusHandTask.h"
#include "actors/bosses/heterometrus/HeterometrusHeadTask.h"
#include "actors/bosses/heterometrus/HeterometrusNeckTask.h"
#include "actors/events/CityBossAreaEventTask.h"
#include "engine/Setting.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {
namespace {

using brennic_test::ActorWorld;
using brennic_test::Filter;

constexpr int kWidth = 164;      // tiles
constexpr int kRightEnd = 2304;  // (width - 20) x 16: camera x at the area's right end
constexpr int kStreet = 576;

class HeterometrusTest : public ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        AreaData& a = map_.Current();
        a.width = kWidth;
        a.height = 40;
        a.ground.clear();
        for (int i = 0; i < 18; ++i) a.ground.push_back(GroundPoint{-64 + 176 * i, kStreet});
        CameraX = map_.cameraX = kRightEnd;
        CameraY = map_.cameraY = 400;
        CurrentLife = 10;
        PlayerPosition = DoublePair{kRightEnd + 150.0, 556.0};
    }

    CityBossAreaEventTask* SpawnEvent() {
        return static_cast<CityBossAreaEventTask*>(
            Spawn(kTypeCityBossAreaEvent, 0, kRightEnd + 100, 400, 32, 32));
    }
    // An event that has locked the arena: its first update in state 1 done.
    CityBossAreaEventTask* LockedEvent() {
        CityBossAreaEventTask* ev = SpawnEvent();
        PlayerPosition = DoublePair{(kWidth - 9) * 16 + 1.0, 556.0};
        Step();
        return ev;
    }

    // A body of its own, driven with the task table as the event drives it.
    std::unique_ptr<HeterometrusBodyTask> NewBody() {
        return std::make_unique<HeterometrusBodyTask>(
            Record(kTypeHeterometrusBody, 0, -112, 529, 112, 32), &map_);
    }
    void Frame(HeterometrusBodyTask& body, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Step();
            body.Update();
        }
    }
    // Frames until the body reaches the state, at most max (-1 if never).
    int FramesUntil(HeterometrusBodyTask& body, int state, int max) {
        for (int f = 1; f <= max; ++f) {
            Frame(body);
            if (body.state == state) return f;
        }
        return -1;
    }
    // A body past its unfolding, in its first frame of choosing.
    std::unique_ptr<HeterometrusBodyTask> UnfoldedBody() {
        auto body = NewBody();
        EXPECT_GT(FramesUntil(*body, 1, 60), 0);
        body->life = 0;
        EXPECT_EQ(FramesUntil(*body, 3, 300), 246);
        return body;
    }
    int LogCount(const std::string& prefix) {
        return static_cast<int>(Filter(kit_->LogOps(), {prefix}).size());
    }
};

// ---------------------------------------------------------------- event

TEST_F(HeterometrusTest, EventWaitsForThePlayerAtTheRightEndDownOnTheStreet) {
    CityBossAreaEventTask* ev = SpawnEvent();
    ASSERT_NE(ev, nullptr);
    EXPECT_EQ(ev->drawLayer, 15);
    PlayerPosition = DoublePair{(kWidth - 9) * 16.0, 556.0};  // not yet right of the line
    Step(3);
    EXPECT_EQ(ev->state, 0);
    PlayerPosition = DoublePair{(kWidth - 9) * 16 + 1.0, 112.0};  // right, but up high
    Step(3);
    EXPECT_EQ(ev->state, 0);
    EXPECT_EQ(AutoScroll, 0);

    PlayerPosition.y = 113.0;
    Step();
    EXPECT_EQ(ev->state, 1);
    EXPECT_EQ(map_.Current().scrollLocks, kLockLeft | kLockRight);
    EXPECT_EQ(AutoScroll, 1);
    EXPECT_EQ(ev->frame, 1);
    EXPECT_FALSE(InDrawList(ev));
    EXPECT_FALSE(InHitList(ev));
}

TEST_F(HeterometrusTest, BossArrivesOnTheLocksFrame140WithItsTune) {
    for (int quality : {3, 0}) {
        SCOPED_TRACE(quality);
        brennic_test::ResetGameGlobals();
        SettingData::BgmQuality = quality;
        CameraX = map_.cameraX = kRightEnd;
        CityBossAreaEventTask* ev = LockedEvent();
        Step(139);
        EXPECT_EQ(ev->body, nullptr);
        Step();
        ASSERT_NE(ev->body, nullptr);
        EXPECT_EQ(ev->body->type, 87);
        EXPECT_DOUBLE_EQ(ev->body->y, 529.0);
        // Built and updated in the same frame: it has rolled in 5.88 pixels.
        EXPECT_DOUBLE_EQ(ev->body->screenX, -112 + 5.88);
        EXPECT_EQ(ev->body->frame, 1);
        EXPECT_TRUE(InDrawList(ev->body.get()));
        EXPECT_TRUE(InHitList(ev->body.get()));
        EXPECT_EQ(Count(kTypeHeterometrusBody), 0);  // the body is not in the task table
    }
    const std::vector<std::string> ops = kit_->LogOps();
    EXPECT_EQ(Filter(ops, {"pxtone_Tune_Fadeout 1500"}).size(), 2u);
    EXPECT_EQ(Filter(ops, {"pxtone_Tune_Stop"}).size(), 2u);
    EXPECT_EQ(Filter(ops, {"pxtone_Tune_Release"}).size(), 2u);
    // Only with BGM on is the boss tune loaded and started.
    EXPECT_EQ(Filter(ops, {"pxtone_Tune_Load bgm/boss.pttune"}).size(), 1u);
    EXPECT_EQ(Filter(ops, {"pxtone_Tune_Start"}).size(), 1u);
}

TEST_F(HeterometrusTest, CameraLoopsBackAtTheRightEndAndScrollsEverySecondFrame) {
    CityBossAreaEventTask* ev = LockedEvent();
    Step(140);
    ASSERT_NE(ev->body, nullptr);
    EXPECT_EQ(CameraX, kRightEnd);
    const double screenX = ev->body->screenX;

    Step();  // F 141: at the right end with the player on the street: the loop
    EXPECT_EQ(CameraX, 288);
    EXPECT_EQ(map_.cameraX, 288);
    EXPECT_DOUBLE_EQ(PlayerDrift.x, -2016.0);
    EXPECT_EQ(map_.Current().scrollLocks, kLockLeft | kLockRight);
    // The body is held relative to the camera: it keeps its screen place.
    EXPECT_DOUBLE_EQ(ev->body->x, ev->body->screenX + 288);
    EXPECT_NEAR(ev->body->screenX - screenX, 6.0 - 2 * 0.12, 1e-9);

    Step(10);  // F 142..151: five even frames
    EXPECT_EQ(CameraX, 293);
    EXPECT_EQ(map_.cameraX, 293);

    CurrentLife = 0;  // the player is dying: the scroll waits
    Step(10);
    EXPECT_EQ(CameraX, 293);
    CurrentLife = 3;
    PlayerPosition.y = 500;  // up off the street: no loop even at the end
    CameraX = map_.cameraX = kRightEnd;
    Step(2);
    EXPECT_EQ(map_.cameraX, kRightEnd);  // the area's bound holds the map camera
    EXPECT_DOUBLE_EQ(PlayerDrift.x, -2016.0);
}

TEST_F(HeterometrusTest, EventStopsScrollingWhenTheCoreIsDown) {
    CityBossAreaEventTask* ev = LockedEvent();
    Step(140);
    ASSERT_NE(ev->body, nullptr);
    ev->body->firstForm = 0;
    Step();
    EXPECT_EQ(ev->state, 2);
    const int cam = CameraX;
    Step(6);
    EXPECT_EQ(CameraX, cam);
    EXPECT_EQ(AutoScroll, 1);
}

TEST_F(HeterometrusTest, GroundFollowsTheCameraWithFourDipsWhileThePlayerIsOnTheStreet) {
    struct Case {
        int cameraX;
        int base;
    };
    const Case cases[] = {{0, 96}, {96, 96}, {300, 320}, {2304, 2336}};
    CityBossAreaEventTask* ev = SpawnEvent();
    PlayerPosition = DoublePair{100.0, 433.0};  // low, but far from the arena's end
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cameraX);
        CameraX = c.cameraX;
        map_.groundStart = 5;
        Step();
        EXPECT_EQ(ev->groundBase, c.base);
        const std::vector<GroundPoint>& g = map_.Current().ground;
        EXPECT_EQ(map_.groundStart, 0);
        EXPECT_EQ(g[0].x, 0);
        EXPECT_EQ(g[0].y, kStreet);
        for (int k = 0; k < 4; ++k) {
            const int b = c.base + 112 * k;
            EXPECT_EQ(g[1 + 4 * k].x, b - 112);
            EXPECT_EQ(g[2 + 4 * k].x, b - 96);
            EXPECT_EQ(g[2 + 4 * k].y, kStreet + 16);
            EXPECT_EQ(g[3 + 4 * k].x, b - 80);
            EXPECT_EQ(g[4 + 4 * k].x, b - 64);
            EXPECT_EQ(g[4 + 4 * k].y, kStreet);
        }
        EXPECT_EQ(g[17].x, (kWidth + 20) * 16);
        EXPECT_EQ(g[17].y, kStreet);
        // A dip in the street under the camera.
        EXPECT_DOUBLE_EQ(map_.GetGroundHeight(c.base - 88), kStreet + 16);
    }

    // Up above y 432 the line is left alone.
    map_.Current().ground[2].y = 1;
    PlayerPosition.y = 432.0;
    Step();
    EXPECT_EQ(map_.Current().ground[2].y, 1);
}

TEST_F(HeterometrusTest, GroundRuleLeavesAnAreaWithTooFewPointsAlone) {
    map_.Current().ground = {{0, 300}, {500, 300}, {900, 320}};
    SpawnEvent();
    PlayerPosition = DoublePair{100.0, 500.0};
    Step(2);
    ASSERT_EQ(map_.Current().ground.size(), 3u);
    EXPECT_EQ(map_.Current().ground[2].y, 320);
}

TEST_F(HeterometrusTest, StreetTilesAreRewrittenOnceWhenTheCameraIsAt576) {
    AreaData& a = map_.Current();
    a.layers = std::make_unique<LayerData[]>(3);
    a.layerCount = 3;
    a.layers[2].width = kWidth;
    a.layers[2].height = 30;
    CityBossAreaEventTask* ev = LockedEvent();
    uint8_t* tiles = a.layers[2].tiles;
    CameraX = 575;
    ev->frame = 10;  // no scroll before the boss
    Step();
    EXPECT_EQ(tiles[3965], 0);
    CameraX = 576;
    Step();
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(tiles[3965 + k], 16);
        EXPECT_EQ(tiles[4129 + k], 32);
        EXPECT_EQ(tiles[4091 + k], 16);
        EXPECT_EQ(tiles[4255 + k], 32);
    }
    EXPECT_EQ(tiles[3971], 0);
    EXPECT_EQ(tiles[4261], 0);
    tiles[4129] = 7;  // already written: tile 3965 is 16, nothing more happens
    Step();
    EXPECT_EQ(tiles[4129], 7);

    // A third layer too small for the street blocks is never written.
    a.layers[2].height = 25;  // 4100 tiles
    tiles[3965] = 0;
    Step();
    EXPECT_EQ(tiles[3965], 0);
    a.layerCount = 2;
    Step();
    EXPECT_EQ(tiles[3965], 0);
}

// ----------------------------------------------------------------- body

TEST_F(HeterometrusTest, BodyRollsInBuildsItsPartsAndStops) {
    auto body = NewBody();
    EXPECT_EQ(body->life, 1300);
    EXPECT_DOUBLE_EQ(body->x, kRightEnd - 112.0);
    Frame(*body);
    ASSERT_NE(body->neck, nullptr);
    ASSERT_NE(body->head, nullptr);
    ASSERT_NE(body->frontClaw.hand, nullptr);
    ASSERT_NE(body->backClaw.hand, nullptr);
    int links = 0;
    for (HeterometrusNeckTask* n = body->neck.get(); n != nullptr; n = n->next.get()) {
        EXPECT_EQ(n->index, links);
        ++links;
    }
    EXPECT_EQ(links, 4);
    // The claws sit in the chassis while the core stands.
    EXPECT_DOUBLE_EQ(body->frontClaw.hand->x, body->x + 28);
    EXPECT_DOUBLE_EQ(body->backClaw.hand->y, 529.0 + 16);
    EXPECT_EQ(body->frontClaw.hand->firstForm, 1);
    // Only the body and the claws' ten shot-proof parts can be touched.
    EXPECT_EQ(HitList.count, 11);
    EXPECT_TRUE(InHitList(body.get()));
    EXPECT_EQ(body->cellY, 112);  // fast treads

    const int more = FramesUntil(*body, 1, 60);
    EXPECT_GE(more, 49);
    EXPECT_LE(more, 51);
    EXPECT_EQ(body->value, 0.0);
    EXPECT_EQ(body->frame, 1);
    const double stop = body->screenX;
    EXPECT_NEAR(stop, -112 + 147.0, 1.0);  // 5.88 + 5.76 + ... + 0.12
    Frame(*body, 5);
    EXPECT_DOUBLE_EQ(body->screenX, stop);
}

TEST_F(HeterometrusTest, CoreFiresALaserEvery100FramesAndTheFrontClawAimsAndFires) {
    auto body = NewBody();
    ASSERT_GT(FramesUntil(*body, 1, 60), 0);
    Frame(*body, 19);  // t 1..19
    EXPECT_EQ(body->frontClaw.hand->mode, HeterometrusHandTask::kIdle);
    Frame(*body);  // t 20: the claw picks an angle and charges
    EXPECT_EQ(body->frontClaw.hand->mode, HeterometrusHandTask::kCharge);
    EXPECT_LE(body->aimTarget, -20 * M_PI / 180 + 1e-9);
    EXPECT_GE(body->aimTarget, -65 * M_PI / 180 - 1e-9);
    Frame(*body, 14);  // t 21..34: turns there
    EXPECT_NEAR(body->frontClaw.angle, body->aimStep * 14, 1e-9);
    EXPECT_EQ(Count(kTypeHeterometrusSpreader), 0);
    Frame(*body);  // t 35: fires
    ASSERT_EQ(Count(kTypeHeterometrusSpreader), 1);
    EXPECT_EQ(OfType(kTypeHeterometrusSpreader)[0]->height,
              -1);  // first form: bullets drift with the scroll
    EXPECT_EQ(body->frontClaw.hand->mode, HeterometrusHandTask::kIdle);

    Frame(*body, 64);  // t 99
    EXPECT_EQ(Count(kTypeHeterometrusLaser), 0);
    Frame(*body);  // t 100
    ASSERT_EQ(Count(kTypeHeterometrusLaser), 1);
    Character* laser = OfType(kTypeHeterometrusLaser)[0];
    EXPECT_DOUBLE_EQ(laser->y, 529.0 + 27);
    EXPECT_DOUBLE_EQ(laser->x, std::trunc(body->x) + 110);
    Frame(*body, 100);  // t 200
    EXPECT_EQ(Count(kTypeHeterometrusLaser), 2);
    EXPECT_PLAYED(Played("missile"), 5);
}

TEST_F(HeterometrusTest, BrokenCoreUnfoldsNeckAndClawsIntoTheSecondForm) {
    auto body = NewBody();
    ASSERT_GT(FramesUntil(*body, 1, 60), 0);
    Frame(*body, 3);
    body->life = -2;
    Frame(*body);
    EXPECT_EQ(body->state, 2);
    EXPECT_EQ(body->life, 1);
    EXPECT_EQ(body->shotProof, 1);
    EXPECT_EQ(body->hitX, 80);
    EXPECT_EQ(body->hitWidth, 16);
    EXPECT_EQ(body->hitHeight, 34);
    EXPECT_EQ(body->frontClawAiming, 0);

    Frame(*body, 99);  // t 99
    EXPECT_EQ(body->firstForm, 1);
    EXPECT_GT(Count(kTypeExplode), 0);  // the core burns
    Frame(*body);                       // t 100
    EXPECT_EQ(body->firstForm, 0);
    EXPECT_EQ(body->frontClaw.hand->firstForm, 0);
    EXPECT_EQ(body->head->vulnerable, 0);

    Frame(*body, 101);  // t 201: the neck starts to rise
    EXPECT_EQ(body->frontArmLinks, 6);
    EXPECT_EQ(body->neckLinkLength, 1.0);
    Frame(*body, 44);  // t 245
    EXPECT_EQ(body->state, 3);
    EXPECT_EQ(body->neckLinkLength, 19.0);
    EXPECT_NEAR(body->neckBaseAngle, -45 * M_PI / 180, 1e-9);
    EXPECT_NEAR(body->neckStepAngle, 20 * M_PI / 180, 1e-9);
    EXPECT_NEAR(body->headAngle, 180.0 / 7 * M_PI / 180, 1e-9);
    EXPECT_NEAR(body->frontHome[0], body->frontClaw.x, 3.0);
    EXPECT_NEAR(body->backHome[1], body->backClaw.y, 3.0);
    // The raised head is the weak point now: its five parts join the hit list.
    EXPECT_EQ(body->head->vulnerable, 1);
    int parts = 0;
    for (OnlyCollisionTask* p : brennic_test::RawSlots(body->head->hitParts))
        parts += InHitList(p) ? 1 : 0;
    EXPECT_EQ(parts, 5);
    // The front claw is folded out left of the neck tip, the back one right.
    EXPECT_LT(body->frontClaw.x, body->neckTip[0]);
    EXPECT_GT(body->backClaw.x, body->neckTip[0]);
}

TEST_F(HeterometrusTest, AttackChoiceFollowsTheBalance) {
    struct Case {
        int balance;
        int roll;  // GetRandom(5) of the choice
        int state;
        int after;
    };
    const Case cases[] = {
        {0, -1, 4, 3},  // never below 0: grab, and the balance jumps to 3
        {6, -1, 5, 3},  // always below 6: slam, and back to 3
        {3, 2, 5, 2},  {3, 3, 4, 4}, {5, 5, 4, 6}, {1, 0, 5, 0},
    };
    auto body = NewBody();
    Frame(*body);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance * 10 + c.roll);
        // Find a seed whose first draw is the roll wanted.
        int seed = 1;
        if (c.roll >= 0) {
            for (; seed < 1000; ++seed) {
                SRand(seed);
                if (GetRandom(5) == c.roll) break;
            }
        }
        SRand(seed);
        body->state = 3;
        body->frame = 1;
        body->attackBalance = c.balance;
        body->Update();
        EXPECT_EQ(body->state, c.state);
        EXPECT_EQ(body->attackBalance, c.after);
        EXPECT_EQ(body->frame, 1);  // the attack's first frame is t 1
    }
}

TEST_F(HeterometrusTest, GrabAttackFiresThreeHeadLasersAndTwoFansOfSpreaders) {
    auto body = UnfoldedBody();
    body->attackBalance = 0;  // grab
    Frame(*body);
    ASSERT_EQ(body->state, 4);
    // Tasks made in a frame are the ones not yet updated (frame 0).
    auto fresh = [](int type) {
        int n = 0;
        for (Character* c : OfType(type)) n += c->frame == 0 ? 1 : 0;
        return n;
    };
    std::vector<int> laserTimes, spreaderTimes;
    int closedAt = -1;
    for (int t = 1; t <= 600 && body->state == 4; ++t) {
        Frame(*body);
        if (fresh(22) > 0) laserTimes.push_back(t);
        for (int k = fresh(89); k > 0; --k) spreaderTimes.push_back(t);
        if (t >= 21 && t <= 79) {
            EXPECT_EQ(body->head->mode, HeterometrusHeadTask::kCharge) << t;
        }
        if (closedAt < 0 && body->frontClaw.cellY == 166) closedAt = t;
    }
    EXPECT_EQ(body->state, 12);
    EXPECT_EQ(laserTimes, (std::vector<int>{80, 120, 160}));
    EXPECT_EQ(spreaderTimes, (std::vector<int>{40, 48, 56, 150, 158, 166}));
    EXPECT_EQ(closedAt, 208);  // 6 -> 48 -> 96 -> 166 at t 200, 204, 208
    for (Character* s : OfType(kTypeHeterometrusSpreader)) {
        EXPECT_EQ(s->height, 1);
    }  // second form: no drift

    // Home again over 20 frames, then the next choice.
    Frame(*body, 20);
    EXPECT_EQ(body->state, 12);
    Frame(*body);
    EXPECT_EQ(body->state, 3);
    EXPECT_EQ(body->frontClaw.cellY, 6);
    EXPECT_DOUBLE_EQ(body->frontClaw.x, body->frontHome[0]);
    EXPECT_DOUBLE_EQ(body->backClaw.y, body->backHome[1]);
    EXPECT_PLAYED(Played("laser"), 3);
}

TEST_F(HeterometrusTest, SlamAttackWindsUpDropsTheClawAndDragsIt) {
    auto body = UnfoldedBody();
    body->attackBalance = 6;  // slam
    Frame(*body);
    ASSERT_EQ(body->state, 5);
    const double before = body->screenX;
    const int toWindUp = FramesUntil(*body, 6, 100);
    EXPECT_GE(toWindUp, 29);
    EXPECT_LE(toWindUp, 31);
    EXPECT_LT(body->screenX, before - 40);  // it backed off
    ASSERT_GT(FramesUntil(*body, 7, 600), 0);
    EXPECT_DOUBLE_EQ(body->frontClaw.angle, M_PI / 2);
    EXPECT_DOUBLE_EQ(body->speedY, -1.0);
    EXPECT_EQ(body->value, 0.0);
    // The claw falls to 48 above the street and lands with one thud.
    int landed = -1, dust = 0;
    for (int t = 1; t <= 300 && body->state == 7; ++t) {
        Frame(*body);
        if (landed < 0 && body->speedY == 1.0) landed = t;
        dust = std::max(dust, Count(kTypeSmallSmoke));
    }
    EXPECT_GT(landed, 0);
    EXPECT_EQ(body->state, 8);
    EXPECT_DOUBLE_EQ(body->frontClaw.y, kStreet - 48.0);
    EXPECT_GT(dust, 0);  // dust while dragged
    ASSERT_GT(FramesUntil(*body, 12, 600), 0);
    ASSERT_GT(FramesUntil(*body, 3, 30), 0);
    EXPECT_PLAYED(Played("bound"), 1);
}

TEST_F(HeterometrusTest, HeadDeathInterruptsTheAttackAndTheDeathEndsTheStage) {
    auto body = UnfoldedBody();
    SRand(1);
    body->attackBalance = 6;  // slam
    Frame(*body, 20);
    ASSERT_EQ(body->state, 5);
    TimeBonus = 4321;
    DefeatPoints = 5;
    // Five hits on the head's parts in one frame come off its life at once.
    body->head->life = 4;
    body->head->previousLife = 4;
    for (OnlyCollisionTask* p : brennic_test::RawSlots(body->head->hitParts)) p->life -= 1;
    Frame(*body);
    EXPECT_EQ(body->head->life, -1);
    EXPECT_EQ(body->head->damageFlash, 5);
    EXPECT_EQ(body->state, 5);  // the body sees it in its next update
    Frame(*body);
    EXPECT_EQ(body->state, 13);
    EXPECT_EQ(BossDefeated, 1);
    EXPECT_EQ(DefeatPoints, 10005);
    EXPECT_EQ(AreaTimePoints[2], 4321);
    EXPECT_EQ(TimeBonus, 0);
    EXPECT_EQ(body->value, 0.0);
    EXPECT_EQ(body->frontClaw.vx, 0.0);
    EXPECT_EQ(body->backClaw.vy, 0.0);
    EXPECT_EQ(body->backClaw.hand->mode, HeterometrusHandTask::kIdle);
    EXPECT_EQ(body->head->mode, HeterometrusHeadTask::kBlast);
    EXPECT_EQ(Count(kTypeCircleEffect), 1);
    // Once defeated neither the body nor the claws can be touched.
    EXPECT_FALSE(InHitList(body.get()));
    for (OnlyCollisionTask* p : brennic_test::RawSlots(body->frontClaw.hand->hitParts)) {
        EXPECT_FALSE(InHitList(p));
    }

    // The kit counts a frame at each message check: the log's frames then
    // tell when each sound was played.
    std::vector<int> states = {13};
    int frames = 1;
    long long chainsBurstFrom = -1;  // the kit's frame of t 0 in state 16
    while (Count(kTypeStageResult) == 0 && frames < 2000) {
        ProcessMessage();
        Frame(*body);
        ++frames;
        if (body->state != states.back()) states.push_back(body->state);
        if (body->state == 16 && chainsBurstFrom < 0) chainsBurstFrom = KitCurrentFrame();
    }
    EXPECT_EQ(states, (std::vector<int>{13, 14, 15, 16, 17, 18}));
    ASSERT_EQ(Count(kTypeStageResult), 1);
    EXPECT_EQ(body->frame, 111);  // made at t 110 of the last state
    EXPECT_EQ(body->frontArmLinks, 1);
    EXPECT_EQ(body->backArmLinks, 1);
    EXPECT_EQ(body->head->cellX, 80);  // the wrecked head
    // The claws lie on the street after their chains burst.
    EXPECT_DOUBLE_EQ(body->frontClaw.y, CameraY + 180.0);
    EXPECT_DOUBLE_EQ(body->backClaw.y, CameraY + 176.0);
    EXPECT_EQ(LogCount("pxtone_Tune_Stop"), 1);
    // Each chain bursts with the destroy sound: the front one at t 50, the
    // back one at t 90.
    if (!sounds_) GTEST_SKIP() << "built without the sample-data generator";
    std::vector<long long> chainSounds;
    for (long long f : kit_->LogFrames("PlaySoundMem ./data/se/destroy.ogg"))
        if (f >= chainsBurstFrom && f < chainsBurstFrom + 120)
            chainSounds.push_back(f - chainsBurstFrom);
    EXPECT_EQ(chainSounds, (std::vector<long long>{50, 90}));
}

}  // namespace
}  // namespace brennic

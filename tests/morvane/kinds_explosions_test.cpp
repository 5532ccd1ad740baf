// The death burst with its debris and puff (with the sounds on a headless
// kit), the lift that carries the player, and the crushers on their chains.
#include <set>

#include "kinds/Crushers.h"
#include "kinds/Effects.h"
#include "kinds/Player.h"
#include "music_scene_fixture.h"
#include "objects/Collision.h"
#include "objects/Kinds.h"

using namespace morvane;
using morvane_test::SceneTest;
using morvane_test::SessionOptions;
using morvane_test::WorldTest;

namespace {

// The order the tests rely on: contacts first, then dead objects leave the list, then each listed
// object updates. frameCounter is raised last, so updates in a pass read the count from before it.
void Frame() {
    CollideObjects();
    RemoveDeadObjects();
    UpdateObjects();
    ++frameCounter;
}

void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
}

// Starts at entry 2, skipping the first two entries, and keeps list order, so debris can be
// checked by index in the order they were made.
std::vector<GameObject*> Listed(int kind) {
    std::vector<GameObject*> out;
    for (int i = 2; i < objectCount; ++i) {
        if (objectList[i]->kind == kind) out.push_back(objectList[i]);
    }
    return out;
}

// The player stands still (no behaviour); the sample sounds are loaded.
class ExplosionTest : public SceneTest {
protected:
    // Player and held weapon are inert, so neither moves nor acts. Sound handles are loaded after
    // Start, so each played effect appears among the logged PlaySoundMem calls.
    void SetUp() override {
        SceneTest::SetUp();
        Player().kind = kInertKind;
        Player().x = 280;
        HeldWeapon().kind = kInertKind;
        ASSERT_TRUE(MakeSampleData());
        Start(SessionOptions{});
        for (int i = 0; i < kSoundEffectCount; ++i)
            soundEffects[i] = LoadSoundMem(kSoundEffectFiles[i]);
    }
    // Only exact matches on the destroy sound count; other effects played in the same run are
    // ignored.
    int DestroySounds() const {
        int n = 0;
        for (const std::string& c : Calls("PlaySoundMem"))
            n += c == "PlaySoundMem sounds\\destroy.ogg";
        return n;
    }
};

// The enemy made here is taken away by RemoveDeadObjects, which lists a single burst in its place.
TEST_F(ExplosionTest, DestroyedEnemyBurstsWithSoundIntoFourDebrisForSevenFrames) {
    Make(kGroupEnemy, 100, 100, 20, 11, 0);
    RemoveDeadObjects();
    std::vector<GameObject*> bursts = Listed(kKindExplosion);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->x, 107);  // centre (110, 105.5) less (3, 2), truncated
    EXPECT_EQ(bursts[0]->y, 103);
    EXPECT_EQ(bursts[0]->group, kGroupZone);
    EXPECT_EQ(bursts[0]->params[kExplosionGroup], kGroupEnemy);

    UpdateObjects();  // the burst makes its debris, which move in the same pass
    EXPECT_EQ(bursts[0]->group, kDeadGroup);
    std::vector<GameObject*> debris = Listed(kKindDebris);
    ASSERT_EQ(debris.size(), 4u);
    // One row per debris: cell row, facing, then its x and y step per frame. The x step is -1 for
    // facing 0 and +1 for facing 1; the two rows with cell row 85 step down.
    const int expect[4][4] = {{80, 0, -1, -1}, {80, 1, 1, -1}, {85, 0, -1, 1}, {85, 1, 1, 1}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(debris[k]->group, kGroupEffect);
        EXPECT_EQ(debris[k]->cellX, 144);
        EXPECT_EQ(debris[k]->cellY, expect[k][0]);
        EXPECT_EQ(debris[k]->facing, expect[k][1]);
        EXPECT_EQ(debris[k]->x, 107 + expect[k][2]);
        EXPECT_EQ(debris[k]->y, 103 + expect[k][3]);
    }
    // Counting the move in the pass that made them, that is six moves, and all four are still
    // listed.
    Frames(5);
    EXPECT_EQ(Listed(kKindDebris).size(), 4u);
    EXPECT_NE(debris[0]->group, kDeadGroup);
    Frame();  // seventh move: done
    EXPECT_EQ(debris[3]->x, 107 + 7);
    EXPECT_EQ(debris[3]->y, 103 + 7);
    EXPECT_EQ(debris[3]->group, kDeadGroup);
    // The debris marked dead in the last frame leave the list in this frame's RemoveDeadObjects.
    Frame();
    EXPECT_TRUE(Listed(kKindDebris).empty());
    Finish();
    EXPECT_EQ(DestroySounds(), 1);
}

TEST_F(ExplosionTest, AnEndedAttackLeavesAPuffAndNoSound) {
    Make(kGroupAttack, 50, 60, 10, 10, 0);
    RemoveDeadObjects();
    UpdateObjects();
    std::vector<GameObject*> puffs = Listed(kKindPuff);
    ASSERT_EQ(puffs.size(), 1u);
    EXPECT_TRUE(Listed(kKindDebris).empty());
    GameObject* puff = puffs[0];
    EXPECT_EQ(puff->x, 52);  // burst at (55 - 3, 65 - 2), the puff one higher
    EXPECT_EQ(puff->y, 62);
    EXPECT_EQ(puff->width, 6);
    EXPECT_EQ(puff->cellX, 149);
    EXPECT_EQ(puff->cellY, 80);
    // The puff was updated once in the pass that made it, so two more frames give three updates
    // and it still shows.
    Frames(2);
    EXPECT_EQ(puff->group, kGroupEffect);
    Frame();  // its fourth update
    EXPECT_EQ(puff->group, kDeadGroup);
    Finish();
    EXPECT_EQ(DestroySounds(), 0);
}

// Each round clears the list back to two entries, then fills it so the burst's update runs with
// exactly 47 or 48 entries. Debris appear only below kDebrisObjectLimit, but the sound plays in
// both rounds, hence 2.
TEST_F(ExplosionTest, NoDebrisFromFortyEightListedObjectsButStillTheSound) {
    for (int listed : {47, 48}) {
        SCOPED_TRACE(listed);
        DiscardObjectsFrom(2);
        RemoveDeadObjects();
        while (objectCount < listed - 1) Make(kGroupEffect, 0, 0, 8, 8);
        CreateObject(kKindExplosion, 100, 100, 1, 1, 0, kGroupEnemy);
        ASSERT_EQ(objectCount, listed);
        UpdateObjects();
        EXPECT_EQ(Listed(kKindDebris).size(), listed < kDebrisObjectLimit ? 4u : 0u);
    }
    Finish();
    EXPECT_EQ(DestroySounds(), 2);
}

// A room 20 x 15 with no floor: tiles only where a lift turns.
class LiftTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        HeldWeapon().kind = kInertKind;
        // Non-solid tiles at x 64..79 and 240..255 on the lift's row.
        SetMapTile(9, 4, 5);
        SetMapTile(9, 15, 5);
    }
};

// Made at y 150, the lift is listed at 149 and moves one pixel left on its first update. It
// reverses once it overlaps a non-empty tile: its left edge stops at 79, inside the tile ending at
// 79, and its right edge reaches 240.
TEST_F(LiftTest, SlidesLeftFirstAndTurnsAtAnyTileThatIsNotEmpty) {
    Player().kind = kInertKind;
    Player().y = 0;
    GameObject* lift = CreateObject(kKindLift, 150, 150, 64, 8);
    EXPECT_EQ(lift->group, kGroupBackground);
    EXPECT_EQ(lift->y, 149);
    EXPECT_EQ(lift->cellX, 80);
    EXPECT_EQ(lift->cellY, 240);
    int lo = lift->x, hi = lift->x;
    Frame();
    EXPECT_EQ(lift->x, 149);
    for (int i = 0; i < 600; ++i) {
        Frame();
        lo = std::min<int>(lo, lift->x);
        hi = std::max<int>(hi, lift->x);
    }
    EXPECT_EQ(lo, 79);        // its left end reached the tile at x 64..79
    EXPECT_EQ(hi + 64, 240);  // its right end the tile from x 240
}

// This player is not inert, so it falls from y 60 and lands. After that it moves one pixel left in
// the same frame as the lift and keeps its height of 47 above it.
TEST_F(LiftTest, CarriesThePlayerThatLandsOnIt) {
    GameObject& p = Player();
    p.x = 170;
    p.y = 60;
    GameObject* lift = CreateObject(kKindLift, 150, 150, 64, 8);
    Frames(40);  // falls onto it
    EXPECT_EQ(p.y, lift->y - 47);
    EXPECT_EQ(p.params[kPlayerPosture], kPlayerStanding);  // standing
    for (int i = 0; i < 20; ++i) {
        const int px = p.x, lx = lift->x;
        Frame();
        EXPECT_EQ(lift->x - lx, -1);
        EXPECT_EQ(p.x - px, -1) << i;
        EXPECT_EQ(p.y, lift->y - 47);
    }
}

// Crushers over a floor of tiles at y 160.
class CrusherTest : public WorldTest {
protected:
    // Tiles on row 10 form a floor whose top is at y 160. The player is inert and placed at x 280.
    void SetUp() override {
        WorldTest::SetUp();
        Player().kind = kInertKind;
        Player().x = 280;
        HeldWeapon().kind = kInertKind;
        for (int col = 0; col < 20; ++col) SetMapTile(10, col, 1);  // any tile stops it
    }
};

// Both kinds are listed as kKindCrusher, so only their speeds tell them apart. ResetWorld and
// SetUp run again for each case, so the second case starts with a fresh list and map.
TEST_F(CrusherTest, FallsToTheFloorAndClimbsBackAtItsSpeeds) {
    struct Case {
        int kind, down, up;
    };
    for (const Case& c : {Case{kKindCrusher, 2, 1}, Case{kKindFastCrusher, 3, 2}}) {
        SCOPED_TRACE(c.kind);
        ResetWorld();
        SetUp();
        GameObject* cr = CreateObject(static_cast<int8_t>(c.kind), 100, 40, 64, 16);
        EXPECT_EQ(cr->kind, kKindCrusher);
        EXPECT_EQ(cr->group, kGroupEnemyShot);
        EXPECT_EQ(cr->power, 6);
        EXPECT_EQ(cr->params[kCrusherTop], 40);
        Frame();  // the first update turns it downwards
        EXPECT_EQ(cr->y, 40);
        int lowest = 40, frames = 0, downSteps = 0, upSteps = 0;
        bool backUp = false;
        while (frames < 400 && !backUp) {
            const int y = cr->y;
            Frame();
            ++frames;
            const int dy = cr->y - y;
            if (dy > 0) {
                EXPECT_EQ(dy, c.down);
                ++downSteps;
            } else if (dy < 0) {
                EXPECT_EQ(dy, -c.up);
                ++upSteps;
            }
            lowest = std::max(lowest, static_cast<int>(cr->y));
            backUp = upSteps > 0 && cr->y <= 40;
        }
        ASSERT_TRUE(backUp);
        // With its height of 16, the bottom passes y 160 by less than one downward step before it
        // turns.
        EXPECT_GE(lowest + 16, 160);  // its bottom met the floor
        EXPECT_LT(lowest + 16, 160 + c.down);
        EXPECT_GT(downSteps, 0);
        Frame();
        EXPECT_GT(cr->y, 40 - c.up);  // and turned down again at the top
    }
}

// The power rises from 6 to 7.
TEST_F(CrusherTest, HardDifficultyAddsOnePower) {
    GameSettings.difficulty = 1;
    EXPECT_EQ(CreateObject(kKindCrusher, 100, 40, 64, 16)->power, 7);
}

// The chain keeps its top at y 24 while its bottom follows the crusher at y + 4, so only its
// height changes. Its cell row cycles through four values as it crawls.
TEST_F(CrusherTest, ItsChainReachesIntoItAndCrawls) {
    GameObject* cr = CreateObject(kKindCrusher, 100, 40, 64, 16);
    Frame();
    std::vector<GameObject*> chains = Listed(kKindCrusherChain);
    ASSERT_EQ(chains.size(), 1u);
    GameObject* chain = chains[0];
    EXPECT_EQ(chain->x, 124);
    EXPECT_EQ(chain->y, 24);
    EXPECT_EQ(chain->group, kGroupOverlay);
    EXPECT_EQ(chain->cellX, 144);
    std::set<int> cells;
    for (int i = 0; i < 30; ++i) {
        Frame();
        EXPECT_EQ(chain->y, 24);
        EXPECT_EQ(chain->y + chain->height, cr->y + 4);
        cells.insert(chain->cellY);
    }
    EXPECT_EQ(cells, (std::set<int>{240, 241, 242, 243}));
    EXPECT_EQ(Listed(kKindCrusherChain).size(), 1u);  // made once only

    // A chain whose crusher has gone goes with it rather than read a stale one.
    cr->group = kDeadGroup;
    // After two frames the chain must no longer be listed, whichever pass marks it dead.
    Frame();
    Frame();
    EXPECT_TRUE(Listed(kKindCrusherChain).empty());
}

// Regroup puts the newly made objects into their groups, so one CollideObjects pass sees both
// contacts. The player drops from 15 to 9, the crusher's power of 6. The crusher records the touch
// but keeps hp 1, and the attack keeps its 5.
TEST_F(CrusherTest, HurtsThePlayerAndShrugsOffAttacks) {
    GameObject& p = Player();
    p.x = 100;
    p.y = 100;
    p.hp = 15;
    p.hitX = 8;
    p.hitY = 8;
    p.hitWidth = 16;
    p.hitHeight = 40;
    GameObject* cr = CreateObject(kKindCrusher, 100, 130, 64, 16);
    GameObject* attack = Make(kGroupAttack, 100, 130, 64, 16, 5, 9);
    Regroup();
    CollideObjects();
    EXPECT_EQ(p.hp, 9);
    EXPECT_EQ(cr->params[kSlotContact], kContactTouched);
    EXPECT_EQ(cr->hp, 1);
    EXPECT_EQ(attack->hp, 5);
}

}  // namespace

// The third boss fought in a water room, played headless and drawn: it
// surfaces to spit on its timings, the player's knives and fire bottles
// cost it what their kinds cost while it is up and nothing while it swims,
// the HUD bar follows its hits, and its defeat clears the room, flickers
// for 122 frames and leaves the stage goal and its score.
#include <algorithm>
#include <map>

#include "kinds/Boss3.h"
#include "kinds/HeldWeapon.h"
#include "kinds/Items.h"
#include "kinds/Water.h"
#include "kinds/Weapons.h"
#include "kinds_boss3_fight_fixture.h"
#include "objects/Kinds.h"

using namespace morvane;

namespace {

class Boss3FightTest : public morvane_test::DrawnBossTest {
protected:
    static int SpitsMade() {  // made in this frame's pass (updated once)
        int n = 0;
        for (int i = 2; i < objectCount; ++i)
            n += objectList[i]->kind == kKindBoss3Spit && objectList[i]->params[kSpitAge] == 1;
        return n;
    }
};

TEST_F(Boss3FightTest, SurfacesToSpitTakesHitsByKindOnlyWhileUpAndItsDefeatLeavesTheGoal) {
    // Ground on the right, water under y 192 everywhere else.
    for (int col = 14; col < 20; ++col) {
        for (int row = 11; row < 15; ++row) SetMapTile(row, col, kSolidTile);
    }
    constexpr int kShot = 75;
    ASSERT_TRUE(Open(kShot, 250, 128)) << "sample data generator missing";
    score[1] = 0;
    GameObject* bystander = CreateObject(kInertKind, 200, 40, 8, 8);
    bystander->group = kGroupEffect;
    GameObject* b = CreateObject(kKindBoss3, 0, kWaterLine, 104, 0);
    // Straight into the dive: far from the player it comes up to spit.
    b->params[kBoss3State] = kBoss3Dive;

    std::map<int, int> thrown;  // frame -> kind of the attack thrown after it
    std::vector<int> state, bar, spits;
    int goalKind = 0, goalX = 0;
    int32_t newestSerial = b->serial;
    int frame = -1, hits = 30, swimThrows = 0, deathFrame = -1, goalFrame = -1, goneFrame = -1;
    auto cost = [](int kind) { return kind == DrawnBossTest::kFireBottle ? 2 : 1; };
    auto next = [&](int f) { return (f / 2) % 2 == 0 ? kFireBottle : kKnife; };
    Play(1400, [&] {
        ++frame;
        if (!Listed(kKindBoss3)) {
            if (goneFrame < 0) goneFrame = frame;
            return;
        }
        const int32_t lastSerial = newestSerial;
        for (int i = 0; i < objectCount; ++i)
            newestSerial = std::max(newestSerial, objectList[i]->serial);
        state.push_back(b->params[kBoss3State]);
        bar.push_back(bossHp);
        spits.push_back(SpitsMade());
        // What this frame's strike cost: the attack thrown two frames ago.
        const auto t = thrown.find(frame - 2);
        const int expected = t == thrown.end()                                    ? 0
                             : b->params[kBoss3State] == kBoss3Dying && hits <= 0 ? 0
                                                                                  : cost(t->second);
        EXPECT_EQ(hits - b->params[kBoss3HitsLeft], expected) << "frame " << frame;
        hits = b->params[kBoss3HitsLeft];
        if (b->params[kBoss3State] == kBoss3Dying) {
            if (deathFrame < 0) {
                deathFrame = frame;
                EXPECT_EQ(bystander->group, kDeadGroup);
                // Everything that was there before its death update is
                // discarded (what its dying makes afterwards is new).
                for (int i = 2; i < objectCount; ++i) {
                    if (objectList[i] != b && objectList[i]->serial <= lastSerial) {
                        EXPECT_EQ(objectList[i]->group, kDeadGroup)
                            << static_cast<int>(objectList[i]->kind);
                    }
                }
            }
            if (goalFrame < 0) {
                for (int i = 2; i < objectCount; ++i) {
                    if (objectList[i]->kind != kKindItem) continue;
                    goalFrame = frame;
                    goalKind = objectList[i]->params[kItemCode];
                    goalX = objectList[i]->x;
                }
            }
            return;
        }
        // Up and still (spitting or blowing bubbles, between its rise and
        // its sinking): a strike every frame, fire bottles and knives two by
        // two. Ten in the first stop, after its second volley; then on until
        // it dies, at the next stops.
        const bool up =
            b->group == kGroupEnemy && b->params[kBoss3Timer] >= 32 &&
            b->params[kBoss3Timer] <= 85 &&
            (b->params[kBoss3State] == kBoss3Spit || b->params[kBoss3State] == kBoss3Bubble);
        const bool firstStop = frame < 100;
        if (up && (!firstStop || (b->params[kBoss3Timer] >= 62 && thrown.size() < 10))) {
            thrown[frame] = next(frame);
            ThrowAt(next(frame), *b);
        } else if (!firstStop && b->group == kGroupOverlay &&
                   b->params[kBoss3State] == kBoss3Swim && swimThrows < 5) {
            // Swimming, its fin out of contact: knives pass through.
            ThrowAt(kKnife, *b);
            ++swimThrows;
        }
    });
    const morvane_test::Picture pic = Shot(kShot, "boss3-fight");
    ASSERT_FALSE(pic.Empty());
    EXPECT_GE(FrameOf("LoadGraph graphics\\boss3.png"), 0) << log_;

    // The dive ends in the first update; far from the player it spits: up
    // by 4 pixels a frame to 76 high, four spits at its frames 30 and 60,
    // and back under at frame 109.
    ASSERT_GE(state.size(), 110u);
    EXPECT_EQ(state[0], kBoss3Spit);
    for (int f = 0; f < 109; ++f) {
        ASSERT_EQ(state[f], kBoss3Spit) << f;
        EXPECT_EQ(spits[f], f == 30 || f == 60 ? 4 : 0) << f;
    }
    EXPECT_EQ(state[109], kBoss3Swim);
    // The bar shows the hits left: 15 after ten strikes of cost 2 and 1.
    EXPECT_EQ(bar[kShot], 15);
    EXPECT_EQ(BossBars(pic), 15);
    EXPECT_EQ(swimThrows, 5);

    ASSERT_GT(deathFrame, 0) << "the boss never died";
    EXPECT_LE(hits, 0);
    EXPECT_EQ(goalFrame - deathFrame, 122);
    EXPECT_EQ(goneFrame, goalFrame + 1);
    // The goal, made in the boss's last update (its first move done).
    EXPECT_EQ(goalKind, kItemStageGoal);
    EXPECT_EQ(goalX, 152);
    int items = 0;
    for (int i = 2; i < objectCount; ++i) items += objectList[i]->kind == kKindItem;
    EXPECT_EQ(items, 1);  // no drop of the boss's own
    EXPECT_EQ(score[1], 15);
}

}  // namespace

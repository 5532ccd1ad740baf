// The fourth boss fought in its room, played headless and drawn: it fades in
// over 180 frames without contact, picks an attack at 230, keeps each state
// for its span, every strike of the player's knives and fire bottles costs
// it one hit while it can be struck, the HUD bar follows, and its defeat
// clears the room, flickers for 122 frames and leaves the stage goal.
#include <algorithm>
#include <map>

#include "kinds/Boss4.h"
#include "kinds/HeldWeapon.h"
#include "kinds/Items.h"
#include "kinds/Water.h"
#include "kinds/Weapons.h"
#include "kinds_boss3_fight_fixture.h"
#include "objects/Kinds.h"

using namespace morvane;

namespace {

class Boss4FightTest : public morvane_test::DrawnBossTest {
protected:
    static int Live(int kind) {
        int n = 0;
        for (int i = 2; i < objectCount; ++i)
            n += objectList[i]->kind == kind && objectList[i]->group != kDeadGroup;
        return n;
    }
};

TEST_F(Boss4FightTest, FadesInAttacksInTurnTakesOneHitPerStrikeAndItsDefeatLeavesTheGoal) {
    for (int col = 0; col < 20; ++col) SetMapTile(13, col, kSolidTile);
    constexpr int kShot = 200;
    ASSERT_TRUE(Open(kShot, 290, 160)) << "sample data generator missing";
    score[1] = 0;
    GameObject* bystander = CreateObject(kInertKind, 20, 40, 8, 8);
    bystander->group = kGroupEffect;
    GameObject* b = CreateObject(kKindBoss4, 100, 40, 88, 72);

    struct Step {
        int state, count, group;
    };
    std::vector<Step> steps;  // per frame, after the update
    std::vector<int> bar;
    std::map<int, int> thrown;  // frame -> kind thrown after it
    int32_t newestSerial = b->serial;
    int frame = -1, hits = 30, windows = 0, deathFrame = -1, goalFrame = -1, goneFrame = -1;
    int goalKind = 0, goalX = 0, earlyThrows = 0, firstHit = -1;
    bool inWindow = false;
    Play(2400, [&] {
        ++frame;
        if (!Listed(kKindBoss4)) {
            if (goneFrame < 0) goneFrame = frame;
            return;
        }
        const int32_t lastSerial = newestSerial;
        for (int i = 0; i < objectCount; ++i)
            newestSerial = std::max(newestSerial, objectList[i]->serial);
        const int state = b->params[kBoss4State];
        steps.push_back({state, b->params[kBoss4Timer] - 1, b->group});
        bar.push_back(bossHp);
        const int expected =
            thrown.count(frame - 2) != 0 && !(state == kBoss4Dying && hits <= 0) ? 1 : 0;
        EXPECT_EQ(hits - b->params[kBoss4HitsLeft], expected) << "frame " << frame;
        if (hits != b->params[kBoss4HitsLeft] && firstHit < 0) firstHit = frame;
        hits = b->params[kBoss4HitsLeft];
        if (state == kBoss4Dying) {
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
            for (int i = 2; i < objectCount && goalFrame < 0; ++i) {
                if (objectList[i]->kind != kKindItem) continue;
                goalFrame = frame;
                goalKind = objectList[i]->params[kItemCode];
                goalX = objectList[i]->x;
            }
            return;
        }
        // Strikes while it can be struck and keeps its hit box for the next
        // two frames, and no flame is about to take the strike: ten in each
        // such stretch. Before frame 180 they pass through it.
        const int t = b->params[kBoss4Timer] - 1;
        const bool open = b->group == kGroupEnemy && Live(kKindBoss4Flame) == 0 &&
                          ((state == kBoss4Appear && t >= 180 && t <= 227) ||
                           (state == kBoss4Orb && t >= 1 && t <= 87) ||
                           (state == kBoss4Flames && t >= 2 && t <= 87));
        if (open && !inWindow) ++windows;
        inWindow = open;
        if (open && thrown.size() < static_cast<size_t>(10 * windows)) {
            const int kind = thrown.size() % 2 == 0 ? kFireBottle : kKnife;
            thrown[frame] = kind;
            ThrowAt(kind, *b);
        } else if (frame < 160 && state == kBoss4Appear) {
            ThrowAt(kKnife, *b);
            ++earlyThrows;
        }
    });
    const morvane_test::Picture pic = Shot(kShot, "boss4-fight");
    ASSERT_FALSE(pic.Empty());
    EXPECT_GE(FrameOf("LoadGraph graphics\\boss4.png"), 0) << log_;

    // Fading in: invisible for 100 frames, flickering out of contact to
    // 179, then open to strikes; the knives thrown before pass through it,
    // and the first strike lands two frames after it is listed in group 2.
    ASSERT_GT(steps.size(), 400u);
    for (int f = 0; f < 230; ++f) {
        ASSERT_EQ(steps[f].state, kBoss4Appear) << f;
        ASSERT_EQ(steps[f].count, f);
        const int group = f < 100   ? kGroupZone
                          : f < 180 ? (f % 3 == 0 ? kGroupZone : kGroupOverlay)
                                    : kGroupEnemy;
        EXPECT_EQ(steps[f].group, group) << f;
    }
    EXPECT_EQ(earlyThrows, 160);
    EXPECT_EQ(firstHit, 182);
    // Every run of a state lasts its span: 230 appearing, 90 for an orb or
    // the flames, 58 vanishing; the choice at 230 falls on 1, 2 or 3.
    std::map<int, int> runs;
    int runStart = 0;
    for (size_t f = 1; f < steps.size(); ++f) {
        if (steps[f].state == steps[f - 1].state) continue;
        const int s = steps[f - 1].state, length = static_cast<int>(f) - runStart;
        const int next = steps[f].state;
        if (next != 6) {  // the last run is cut short by the defeat
            const int span = s == kBoss4Appear ? 230 : s == kBoss4Vanish ? 58 : 90;
            EXPECT_EQ(length, span) << "state " << s << " ending at frame " << f;
            const bool follows = s == kBoss4Appear   ? next >= kBoss4Vanish && next <= kBoss4Flames
                                 : s == kBoss4Vanish ? next == kBoss4Appear
                                                     : next == kBoss4Vanish;
            EXPECT_TRUE(follows) << s << " -> " << next << " at frame " << f;
        }
        ++runs[s];
        runStart = static_cast<int>(f);
    }
    EXPECT_GE(runs[0], 2);
    EXPECT_GE(runs[2] + runs[3], 1);
    // The bar shows the hits left at the shot.
    EXPECT_EQ(BossBars(pic), bar[kShot]);
    EXPECT_LT(bar[kShot], 30);

    ASSERT_GT(deathFrame, 0) << "the boss never died";
    EXPECT_EQ(hits, 0);  // one hit per strike: exactly 30 strikes
    EXPECT_EQ(thrown.size(), 30u);
    EXPECT_EQ(goalFrame - deathFrame, 122);
    EXPECT_EQ(goneFrame, goalFrame + 1);
    EXPECT_EQ(goalKind, kItemStageGoal);
    EXPECT_EQ(goalX, 152);
    int items = 0;
    for (int i = 2; i < objectCount; ++i) items += objectList[i]->kind == kKindItem;
    EXPECT_EQ(items, 1);  // no drop of the boss's own
    EXPECT_EQ(score[1], 15);
}

}  // namespace

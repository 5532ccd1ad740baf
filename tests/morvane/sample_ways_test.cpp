// Every way from one sample stage file to the next, taken headless on the
// generated sample data as a player takes it: each room door and stage exit
// that the files place, walked into from the left, and each boss room's
// stage goal, fallen onto where the boss leaves it. Wherever the hero
// arrives, it must still be standing inside the view 120 frames later.
#include <algorithm>
#include <sstream>
#include <vector>

#include "hud/Hud.h"
#include "kinds/Items.h"
#include "kinds/Player.h"
#include "kinds/StageExits.h"
#include "kit/DxLib.h"
#include "music_scene_fixture.h"
#include "objects/Collision.h"
#include "play/PlayLoop.h"

using namespace morvane;

namespace {

constexpr int kArrivalFrames = 120;
constexpr int kApproachFrames = 900;

// Where the boss of each room leaves its stage goal (x 152).
int GoalY(int stage) { return stage == 7 || stage == 15 ? 112 : 64; }

struct Way {
    int from = 0;
    int kind = 0;  // kKindRoomDoor, kKindStageExit, or kKindItem for a boss's goal
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

std::string Describe(const Way& w) {
    std::ostringstream s;
    s << "stage " << w.from
      << (w.kind == kKindRoomDoor    ? " door"
          : w.kind == kKindStageExit ? " exit"
                                     : " boss goal")
      << " at (" << w.x1 << ", " << w.y1 << ")";
    return s.str();
}

class SampleWaysTest : public morvane_test::SceneTest {
protected:
    // One play frame as the play loop runs it, with `held` as the input.
    static void PlayFrame(uint32_t held) {
        ReadInput();
        inputState = held;
        CollideObjects();
        RemoveDeadObjects();
        UpdateObjects();
        DrawPlayFrame();
        frameCounter += 1;
    }

    // The ways out of every stage file: its door and exit entries; a boss
    // room with a stage-exit route and no exit entry of its own leaves one
    // through its goal.
    static std::vector<Way> Ways() {
        std::vector<Way> ways;
        for (int stage = 0; stage <= kLastStage; ++stage) {
            LoadStage(static_cast<uint8_t>(stage));
            bool exitEntry = false;
            for (int i = 0; i <= spawnCount; ++i) {
                const SpawnEntry& e = spawnList[i];
                if (e.kind != kKindRoomDoor && e.kind != kKindStageExit) continue;
                exitEntry |= e.kind == kKindStageExit;
                ways.push_back({stage, e.kind, e.x1, e.y1, e.x2, e.y2});
            }
            if (!exitEntry && FindStageExitRoute(static_cast<uint8_t>(stage)) != nullptr)
                ways.push_back({stage, kKindItem, 152, GoalY(stage), 168, GoalY(stage) + 16});
        }
        return ways;
    }

    // Takes the way from a fresh start in its room; false with a message
    // when the hero never leaves the room.
    static ::testing::AssertionResult Take(const Way& w) {
        ResetWorld();
        Player().graph = HeldWeapon().graph = spriteSheet;
        LoadStage(static_cast<uint8_t>(w.from));
        // Only the way itself is spawned in the room left: its residents
        // (and its boss) are not what is tested here.
        for (int i = 0; i <= spawnCount; ++i) {
            if (spawnList[i].kind != w.kind) spawnList[i].kind = 0;
        }
        const int maxX = mapWidth * 16 - 320, maxY = mapHeight * 16 - 240;
        scrollX = frameScrollX = static_cast<int16_t>(std::clamp(w.x2 - 320, 0, maxX));
        scrollY = frameScrollY = static_cast<int16_t>(
            w.kind == kKindItem ? 0 : std::clamp(w.y2 + 32 - 240, 0, std::max(maxY, 0)));
        GameObject& p = Player();
        uint32_t held = 0;
        if (w.kind == kKindItem) {
            // The goal falls to the floor; the hero drops onto it from above.
            CreateObject(kKindItem, static_cast<int16_t>(w.x1), static_cast<int16_t>(w.y1), 16, 16,
                         kItemStageGoal);
            p.x = static_cast<int16_t>(w.x1 - 8);
            p.y = static_cast<int16_t>(w.y1 - 48);
        } else {
            // From the left of the zone, above it: the hero falls to the
            // floor and walks right into it.
            held = kInputRight;
            p.x = static_cast<int16_t>(w.x1 - 64 - scrollX);
            p.y = static_cast<int16_t>(std::max(w.y1 - 48 - scrollY, 16));
        }
        const int from = currentStage;
        for (int f = 0; f < kApproachFrames && currentStage == from; ++f) PlayFrame(held);
        if (currentStage == from) {
            return ::testing::AssertionFailure() << "the hero never left stage " << from << " (at "
                                                 << p.x << ", " << p.y << ", hp " << p.hp << ")";
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(SampleWaysTest, EveryDoorAndExitLeavesTheHeroStandingInTheView) {
    ASSERT_TRUE(MakeSampleData()) << "sample data generator missing";
    Start(morvane_test::SessionOptions{});
    spriteSheet = LoadGraph(kSpriteSheetPath, 0);
    const std::vector<Way> ways = Ways();
    // Stage 0 leads on by its exit entry, the five boss rooms before the
    // final one by their goals, and 42 rooms by their doors.
    ASSERT_EQ(ways.size(), 48u);
    std::vector<int> reached;
    for (const Way& w : ways) {
        SCOPED_TRACE(Describe(w));
        ASSERT_TRUE(Take(w));
        reached.push_back(currentStage);
        for (int f = 0; f < kArrivalFrames; ++f) PlayFrame(0);
        const GameObject& p = Player();
        EXPECT_EQ(p.group, kGroupPlayer) << "the hero died in stage " << int{currentStage};
        EXPECT_GT(p.hp, 0);
        EXPECT_EQ(p.params[kPlayerPosture], kPlayerStanding)
            << "not standing in stage " << int{currentStage} << " at (" << p.x << ", " << p.y
            << ")";
        // Its body (the hit box) inside the screen.
        EXPECT_TRUE(p.x + 8 >= 0 && p.x + 24 <= 320 && p.y + 8 >= 0 && p.y + 48 <= 240)
            << "out of the view in stage " << int{currentStage} << " at (" << p.x << ", " << p.y
            << ")";
    }
    Finish();
    // Each way leads to the next stage file, so every file from 1 to 48 is
    // reached.
    ASSERT_EQ(reached.size(), ways.size());
    for (size_t i = 0; i < ways.size(); ++i) EXPECT_EQ(reached[i], ways[i].from + 1);
}

}  // namespace

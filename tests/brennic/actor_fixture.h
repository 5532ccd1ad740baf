// In-process actor tests: a headless kit in a scratch folder whose call log
// shows the sound effects played, the game's globals reset, a map with flat
// ground at y 200, a player stand-in position, the factories, and stepping
// of one task or of the whole task table as the main loop does it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Character.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/TaskLists.h"
#include "mainloop_fixture.h"
#include "setting_test_kit.h"

namespace brennic_test {

constexpr int kGroundY = 200;

class ActorWorld : public ::testing::Test {
protected:
    // Where the world differs between suites.
    struct Layout {
        double playerY = 150;
        int groundLeft = -4000, groundRight = 8000;
        bool soundsAtStart = true;  // else LoadSounds() loads them
    };
    ActorWorld() = default;
    explicit ActorWorld(const Layout& layout) : layout_(layout) {}

    void SetUp() override {
        ResetGameGlobals();
        kit_ = std::make_unique<KitSession>();
        ASSERT_TRUE(kit_->started());
        if (layout_.soundsAtStart) {
            LoadSounds();
#ifdef BRENNIC_DATA_GENERATOR
            // Every build of these tests builds the generator: sound counts
            // are always checked there.
            ASSERT_TRUE(sounds_) << "the sample-data generator made no sounds";
#endif
        }
        SetGround({{layout_.groundLeft, kGroundY}, {layout_.groundRight, kGroundY}});
        brennic::PlayerPosition = brennic::DoublePair{150, layout_.playerY};
    }
    void TearDown() override {
        ResetGameGlobals();
        kit_.reset();
    }

    void SetGround(std::vector<brennic::GroundPoint> points) {
        map_.Current().ground = std::move(points);
    }

    // Loads the sample sound effects; false when they cannot be made. Use
    // REQUIRE_SAMPLE_SOUNDS in tests.
    bool LoadSounds() {
        sounds_ = kit_->LinkSampleData();
        if (sounds_) brennic::LoadSoundEffects();
        return sounds_;
    }

    brennic::Character* Spawn(int type, int parameter, int x, int y, int w, int h) {
        return brennic::CreateMapObjectTask(&map_, brennic::Record(type, parameter, x, y, w, h));
    }
    brennic::Character* SpawnAt(int type, int parameter, int x, int y) {
        return brennic::CreateTask(parameter, &map_, type, x, y);
    }

    // One update of one task with fresh draw and hit lists.
    static void Step(brennic::Character& task) {
        brennic::ClearDrawLists();
        brennic::HitList.Clear();
        task.Update();
    }
    // Play frames: fresh lists, removal of dead tasks, every update.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            brennic::HitList.Clear();
            brennic::ClearDrawLists();
            brennic::TaskList.RemoveDead();
            brennic::TaskList.UpdateAll();
            if (brennic::DestroySoundCooldown > 0) --brennic::DestroySoundCooldown;
        }
    }

    // Live tasks of a type, in table order.
    static std::vector<brennic::Character*> OfType(int type) {
        std::vector<brennic::Character*> out;
        for (int i = 0; i < brennic::TaskList.count; ++i) {
            brennic::Character* t = brennic::TaskList[i];
            if (t != nullptr && t->type == type && !t->dead) out.push_back(t);
        }
        return out;
    }
    static int Count(int type) { return static_cast<int>(OfType(type).size()); }

    static bool InHitList(const brennic::Character* t) {
        for (int i = 0; i < brennic::HitList.count; ++i) {
            if (brennic::HitList[i] == t) return true;
        }
        return false;
    }
    static bool Hittable(const brennic::Character& task) { return InHitList(&task); }
    // In any draw list.
    static bool InDrawList(const brennic::Character* t) {
        for (const brennic::DrawTable& list : brennic::DrawList) {
            for (int i = 0; i < list.count; ++i) {
                if (list[i] == t) return true;
            }
        }
        return false;
    }
    // In the draw list of its own layer.
    static bool Drawn(const brennic::Character& task) {
        if (task.drawLayer < 0 || task.drawLayer >= brennic::kDrawLayerCount) return false;
        const auto& list = brennic::DrawList[task.drawLayer];
        for (int i = 0; i < list.count; ++i) {
            if (list[i] == &task) return true;
        }
        return false;
    }

    // The sound files played so far, in order ("destroy", "hit", ...); ends
    // the kit session, so call it last.
    std::vector<std::string> Played() {
        std::vector<std::string> out;
        for (const std::string& op : Filter(kit_->LogOps(), {"PlaySoundMem"})) {
            const size_t slash = op.rfind('/');
            const size_t dot = op.rfind('.');
            out.push_back(op.substr(slash + 1, dot - slash - 1));
        }
        return out;
    }
    // How often a sound effect file was played, -1 when there is no sample
    // data to play; ends the kit session, so call it last.
    int Played(const std::string& name) {
        if (!sounds_) return -1;
        return static_cast<int>(
            Filter(kit_->LogOps(), {"PlaySoundMem ./data/se/" + name + ".ogg"}).size());
    }

    brennic::MapData map_;
    std::unique_ptr<KitSession> kit_;
    bool sounds_ = false;

private:
    Layout layout_;
};

// The troop, cannon, effect, elevator, lift and watcher suites' world: the
// player stand-in lower, a shorter ground, the sounds loaded on demand, and
// counts by type that include tasks marked dead but not yet removed.
class ActorTest : public ActorWorld {
protected:
    ActorTest() : ActorWorld(Layout{180, -1000, 2000, false}) {}

    static std::vector<brennic::Character*> OfType(int type) {
        std::vector<brennic::Character*> out;
        for (int i = 0; i < brennic::TaskList.count; ++i) {
            if (brennic::TaskList[i]->type == type) out.push_back(brennic::TaskList[i]);
        }
        return out;
    }
};

// Charge colours (lasers, the boar's turrets): every 4th frame two
// neighbouring components swap, the third and first counting as neighbours.
// Steps up to 600 frames and counts, for each component, the swaps that
// kept it in place, which tells the pair that swapped; each pair turning up
// leaves all three counts above zero.
template <class Charger, class Hold>
std::vector<int> SwappedPairs(Charger* charger, Hold hold, const std::function<void()>& step) {
    std::vector<int> kept(3, 0);
    for (int i = 0; i < 600 && !charger->dead; ++i) {
        hold(charger);
        int before[3];
        std::copy(charger->chargeColor, charger->chargeColor + 3, before);
        step();
        int same = 0, keptIndex = -1;
        for (int c = 0; c < 3; ++c) {
            if (charger->chargeColor[c] == before[c]) {
                ++same;
                keptIndex = c;
            }
        }
        if (same == 3) continue;  // no swap this frame
        EXPECT_EQ(same, 1) << "frame " << i;
        if (same == 1) kept[keptIndex] += 1;
    }
    EXPECT_FALSE(charger->dead);
    return kept;
}

// Sound checks need the sample sounds. Every build of these tests builds the
// sample-data generator too, so sounds that cannot be made fail the test; a
// build without the generator skips it, saying why.
#ifdef BRENNIC_DATA_GENERATOR
#define REQUIRE_SAMPLE_SOUNDS() \
    ASSERT_TRUE(LoadSounds()) << "the sample-data generator made no sounds"
#else
#define REQUIRE_SAMPLE_SOUNDS() GTEST_SKIP() << "built without the sample-data generator"
#endif
// Sound counts; a build without the sample-data generator has no sounds to
// count and skips the test, saying why.
#define EXPECT_PLAYED(world_count, expected)                                        \
    do {                                                                            \
        const int played_ = (world_count);                                          \
        if (played_ < 0) GTEST_SKIP() << "built without the sample-data generator"; \
        EXPECT_EQ(played_, (expected));                                             \
    } while (0)
#define EXPECT_PLAYED_MORE_THAN(world_count, least)                                 \
    do {                                                                            \
        const int played_ = (world_count);                                          \
        if (played_ < 0) GTEST_SKIP() << "built without the sample-data generator"; \
        EXPECT_GT(played_, (least));                                                \
    } while (0)

}  // namespace brennic_test

// A small world for actor tests: a headless kit whose call log shows the
// sound effects played, a map with flat ground at y 200, the task table, a
// player stand-in position, and frame stepping as the main loop does it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/ActorHelpers.h"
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
    void SetUp() override {
        kit_ = std::make_unique<KitSession>();
        ASSERT_TRUE(kit_->started());
        sounds_ = kit_->LinkSampleData();
#ifdef BRENNIC_DATA_GENERATOR
        // Every build of these tests builds the generator: sound counts are
        // always checked there.
        ASSERT_TRUE(sounds_) << "the sample-data generator made no sounds";
#endif
        if (sounds_) brennic::LoadSoundEffects();
        ResetGameGlobals();
        map_.Current().ground = {{-4000, kGroundY}, {8000, kGroundY}};
        map_.stageNumber = 1;
        brennic::CameraX = 0;
        brennic::CameraY = 0;
        brennic::PlayerPosition = brennic::DoublePair{150, 150};
        brennic::BossDefeated = 0;
        for (double& s : brennic::StageSignals) s = 0.0;
    }
    void TearDown() override {
        ResetGameGlobals();
        for (int32_t& h : brennic::SoundEffectTable) h = 0;
        kit_.reset();
    }

    brennic::Character* Spawn(int type, int parameter, int x, int y, int w, int h) {
        return brennic::CreateMapObjectTask(&map_, brennic::Record(type, parameter, x, y, w, h));
    }
    brennic::Character* SpawnAt(int type, int parameter, int x, int y) {
        return brennic::CreateTask(parameter, &map_, type, x, y);
    }

    // One play frame: fresh lists, removal of dead tasks, every update.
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
    std::vector<brennic::Character*> OfType(int type) const {
        std::vector<brennic::Character*> out;
        for (int i = 0; i < brennic::TaskList.count; ++i) {
            brennic::Character* t = brennic::TaskList[i];
            if (t != nullptr && t->type == type && !t->dead) out.push_back(t);
        }
        return out;
    }
    int Count(int type) const { return static_cast<int>(OfType(type).size()); }

    static bool InHitList(const brennic::Character* t) {
        for (int i = 0; i < brennic::HitList.count; ++i) {
            if (brennic::HitList[i] == t) return true;
        }
        return false;
    }
    static bool InDrawList(const brennic::Character* t) {
        for (const brennic::DrawTable& list : brennic::DrawList) {
            for (int i = 0; i < list.count; ++i) {
                if (list[i] == t) return true;
            }
        }
        return false;
    }

    // How often a sound effect file was played, -1 in a build without the
    // sample-data generator; ends the kit session, so call it last.
    int Played(const std::string& name) {
        if (!sounds_) return -1;
        return static_cast<int>(Filter(kit_->LogOps(), {"PlaySoundMem ./data/se/" + name + ".ogg"}).size());
    }

    brennic::MapData map_;
    std::unique_ptr<KitSession> kit_;
    bool sounds_ = false;
};

// Sound counts; a build without the sample-data generator has no sounds to
// count and skips the test, saying why.
#define EXPECT_PLAYED(world_count, expected)                                    \
    do {                                                                        \
        const int played_ = (world_count);                                      \
        if (played_ < 0) GTEST_SKIP() << "built without the sample-data generator"; \
        EXPECT_EQ(played_, (expected));                                         \
    } while (0)
#define EXPECT_PLAYED_MORE_THAN(world_count, least)                             \
    do {                                                                        \
        const int played_ = (world_count);                                      \
        if (played_ < 0) GTEST_SKIP() << "built without the sample-data generator"; \
        EXPECT_GT(played_, (least));                                            \
    } while (0)

}  // namespace brennic_test

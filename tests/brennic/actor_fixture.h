// In-process actor tests: a headless kit in a scratch folder (with the
// sample sounds when asked), the game globals reset, a map whose ground is
// set per test, and helpers that step a task and look at the tables.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Character.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Setting.h"
#include "engine/Sound.h"
#include "engine/TaskLists.h"
#include "mainloop_fixture.h"
#include "setting_test_kit.h"

namespace brennic_test {

class ActorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameGlobals();
        brennic::ResetSettingDefaults();
        brennic::CameraX = brennic::CameraY = 0;
        brennic::PlayerPosition = brennic::DoublePair{150.0, 180.0};
        kit_ = std::make_unique<KitSession>();
        ASSERT_TRUE(kit_->started());
        SetGround({{-1000, 200}, {2000, 200}});
    }
    void TearDown() override {
        ResetGameGlobals();
        for (int32_t& h : brennic::SoundEffectTable) h = 0;
        kit_.reset();
    }

    void SetGround(std::vector<brennic::GroundPoint> points) { map_.Current().ground = std::move(points); }

    // Loads the sample sound effects; false when they cannot be made. Use
    // REQUIRE_SAMPLE_SOUNDS in tests.
    bool LoadSounds() {
        if (!kit_->LinkSampleData()) return false;
        brennic::LoadSoundEffects();
        return true;
    }
    // The files played so far, in order ("destroy", "hit", ...).
    std::vector<std::string> Played() {
        std::vector<std::string> out;
        for (const std::string& op : Filter(kit_->LogOps(), {"PlaySoundMem"})) {
            const size_t slash = op.rfind('/');
            const size_t dot = op.rfind('.');
            out.push_back(op.substr(slash + 1, dot - slash - 1));
        }
        return out;
    }

    // One update with fresh draw and hit lists.
    static void Step(brennic::Character& task) {
        brennic::ClearDrawLists();
        brennic::HitList.Clear();
        task.Update();
    }
    static bool Drawn(const brennic::Character& task) {
        if (task.drawLayer < 0 || task.drawLayer >= brennic::kDrawLayerCount) return false;
        const auto& list = brennic::DrawList[task.drawLayer];
        for (int i = 0; i < list.count; ++i) {
            if (list[i] == &task) return true;
        }
        return false;
    }
    static bool Hittable(const brennic::Character& task) {
        for (int i = 0; i < brennic::HitList.count; ++i) {
            if (brennic::HitList[i] == &task) return true;
        }
        return false;
    }
    // Tasks of that type in the task table.
    static std::vector<brennic::Character*> OfType(int type) {
        std::vector<brennic::Character*> out;
        for (int i = 0; i < brennic::TaskList.count; ++i) {
            if (brennic::TaskList[i]->type == type) out.push_back(brennic::TaskList[i]);
        }
        return out;
    }

    std::unique_ptr<KitSession> kit_;
    brennic::MapData map_;
};

// Sound checks need the sample sounds. Every build of these tests builds the
// sample-data generator too, so sounds that cannot be made fail the test; a
// build without the generator skips it, saying why.
#ifdef BRENNIC_DATA_GENERATOR
#define REQUIRE_SAMPLE_SOUNDS() ASSERT_TRUE(LoadSounds()) << "the sample-data generator made no sounds"
#else
#define REQUIRE_SAMPLE_SOUNDS() GTEST_SKIP() << "built without the sample-data generator"
#endif

}  // namespace brennic_test

// The boss rooms of the sample data played headless for a few seconds with
// the player standing still: the boss picture and tune are loaded, the
// fight is drawn with the boss bar, and a frame is kept as a PNG.
#include "hud/Hud.h"
#include "kit/DxLib.h"
#include "music_scene_fixture.h"
#include "objects/Chance.h"
#include "objects/Collision.h"
#include "objects/Kinds.h"
#include "palette.h"
#include "play/PlayLoop.h"
#include "stage/StageFile.h"

using namespace morvane;
using morvane_test::Picture;
using morvane_test::ReadPicture;
using morvane_test::SceneTest;
using morvane_test::SessionOptions;

namespace {

class BossFightTest : public SceneTest {
protected:
    // Plays `frames` frames of `stage` and keeps frame `shot`.
    Picture Play(int stage, int frames, long long shot) {
        if (!MakeSampleData()) {
            ADD_FAILURE() << "sample data generator missing";
            return {};
        }
        SessionOptions s;
        s.shotAt = {shot};
        Start(s);
        spriteSheet = LoadGraph(kSpriteSheetPath, 0);
        Player().graph = HeldWeapon().graph = spriteSheet;
        LoadStage(static_cast<uint8_t>(stage));
        Player().x = restartX;
        Player().y = restartY;
        SeedRandom(3);
        frameCounter = 1;
        for (int f = 0; f < frames; ++f) {
            ProcessMessage();
            CollideObjects();
            RemoveDeadObjects();
            UpdateObjects();
            DrawPlayFrame();
            ++frameCounter;
        }
        Finish();
        Picture pic = ReadPicture(ShotPath(shot));
        // MORVANE_KEEP_SHOTS=<folder> keeps the frame for a look.
        if (const char* keep = std::getenv("MORVANE_KEEP_SHOTS")) {
            morvane_test::WritePicture(
                std::string(keep) + "/boss-stage" + std::to_string(stage) + ".png", pic);
        }
        return pic;
    }
    // Pixels of the frame in one of `colours` (0xRRGGBB).
    static int Pixels(const Picture& p, std::initializer_list<uint32_t> colours) {
        int n = 0;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                for (uint32_t c : colours) n += p.At(x, y) == c;
        return n;
    }
    bool Logged(const std::string& call) const { return FrameOf(call) >= 0; }
};

TEST_F(BossFightTest, FirstBossRoom) {
    const Picture frame = Play(7, 150, 140);
    ASSERT_FALSE(frame.Empty());
    EXPECT_TRUE(Logged("LoadGraph graphics\\boss1.png")) << log_;
    EXPECT_TRUE(Logged("pxtone_Tune_Load sounds\\boss.ptcop")) << log_;
    // Any of the boss's frames: walking, spitting, hanging, climbing.
    EXPECT_GT(Pixels(frame, {morvane_palette::kBoss1Walk, morvane_palette::kBoss1Step,
                             morvane_palette::kBoss1Spit, morvane_palette::kBoss1Down,
                             morvane_palette::kBoss1Up}),
              800);
    EXPECT_EQ(frame.At(229, 6), 0xFFFF00u);  // the boss bar
    int droppers = 0;
    for (int i = 2; i < objectCount; ++i) droppers += objectList[i]->kind == kKindThreadDropper;
    EXPECT_GT(droppers, 0);
}

TEST_F(BossFightTest, SecondBossRoom) {
    const Picture frame = Play(15, 200, 190);
    ASSERT_FALSE(frame.Empty());
    EXPECT_TRUE(Logged("LoadGraph graphics\\boss2.png")) << log_;
    EXPECT_TRUE(Logged("pxtone_Tune_Load sounds\\boss.ptcop")) << log_;
    EXPECT_GT(Pixels(frame, {morvane_palette::kBoss2Body}), 2000);
    EXPECT_EQ(frame.At(229, 6), 0xFFFF00u);
}

}  // namespace

// A boss room built in the test, played headless with the sample pictures
// and drawn every frame like the play loop does; one frame is kept as a PNG.
#pragma once

#include <cstdlib>

#include "hud/Hud.h"
#include "kit/DxLib.h"
#include "objects/Collision.h"
#include "music_scene_fixture.h"
#include "objects/Chance.h"

namespace morvane_test {

class DrawnBossTest : public SceneTest {
protected:
    // Starts the kit on the sample data with the sheet loaded; the player
    // stands still at (x, y).
    bool Open(long long shot, int playerX, int playerY) {
        using namespace morvane;
        if (!MakeSampleData()) return false;
        SessionOptions s;
        s.shotAt = {shot};
        Start(s);
        spriteSheet = LoadGraph(kSpriteSheetPath, 0);
        GameObject& p = Player();
        p.graph = HeldWeapon().graph = spriteSheet;
        p.kind = 8;
        p.x = static_cast<int16_t>(playerX);
        p.y = static_cast<int16_t>(playerY);
        p.hitX = 8;
        p.hitY = 8;
        p.hitWidth = 16;
        p.hitHeight = 40;
        scrollMode = 3;
        SeedRandom(3);
        frameCounter = 1;
        return true;
    }
    // Plays and draws `frames` frames; `each` runs after every update pass.
    template <typename Each>
    void Play(int frames, Each each) {
        using namespace morvane;
        for (int f = 0; f < frames; ++f) {
            ProcessMessage();
            CollideObjects();
            RemoveDeadObjects();
            UpdateObjects();
            each();
            ClsDrawScreen();
            DrawMap();
            DrawObjects();
            DrawHud();
            ScreenFlip();
            ++frameCounter;
        }
    }
    Picture Shot(long long frame, const std::string& name) {
        Finish();
        Picture pic = ReadPicture(ShotPath(frame));
        // MORVANE_KEEP_SHOTS=<folder> keeps the frame for a look.
        if (const char* keep = std::getenv("MORVANE_KEEP_SHOTS")) {
            WritePicture(std::string(keep) + "/" + name + ".png", pic);
        }
        return pic;
    }
    static int Pixels(const Picture& p, uint32_t colour, int x0 = 0, int y0 = 0, int x1 = 320, int y1 = 240) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += p.At(x, y) == colour;
        return n;
    }
};

}  // namespace morvane_test

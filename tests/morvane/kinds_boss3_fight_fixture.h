// A boss room built in the test, played headless with the sample pictures
// and drawn every frame like the play loop does; one frame is kept as a PNG.
#pragma once

#include <cstdlib>

#include "hud/Hud.h"
#include "kit/DxLib.h"
#include "music_scene_fixture.h"
#include "objects/Chance.h"
#include "objects/Collision.h"
#include "objects/ObjectLists.h"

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
        p.kind = kInertKind;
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
    // The player's attacks by kind: a knife flies 6 pixels a frame, a fire
    // bottle 3 across and 6 up in its first move.
    static constexpr int kKnife = 2, kFireBottle = 5;

    // Throws an attack so that after its first move it lies on the middle of
    // `target`'s hit box. Thrown after a frame's update pass, it joins the
    // group lists in the next pass and strikes in the collision pass of the
    // frame after that.
    static morvane::GameObject* ThrowAt(int kind, const morvane::GameObject& target) {
        using namespace morvane;
        const int cx = target.x + target.hitX + target.hitWidth / 2;
        const int cy = target.y + target.hitY + target.hitHeight / 2;
        // Attacks made right of the player's x + 16 fly right, the others left.
        const int reach = kind == kKnife ? 13 : 11;
        const bool right = cx - reach > Player().x + 16;
        const int x = right ? cx - reach : cx + reach;
        const int y = kind == kKnife ? cy - 2 : cy + 4;
        return CreateObject(static_cast<int8_t>(kind), static_cast<int16_t>(x),
                            static_cast<int16_t>(y), kind == kKnife ? 15 : 16,
                            kind == kKnife ? 4 : 16);
    }
    // Whether an object of the kind is still in the list (a boss's record may
    // be reused once it is gone, so it is looked up by kind).
    static bool Listed(int kind) {
        for (int i = 2; i < morvane::objectCount; ++i) {
            if (morvane::objectList[i]->kind == kind) return true;
        }
        return false;
    }
    // The boss bars of the HUD: 3 pixels apart from x 228 at y 6.
    static int BossBars(const Picture& p) {
        int n = 0;
        while (n < 40 && p.At(228 + 3 * n, 6) == 0xFFFF00u) ++n;
        return n;
    }

    static int Pixels(const Picture& p, uint32_t colour, int x0 = 0, int y0 = 0, int x1 = 320,
                      int y1 = 240) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += p.At(x, y) == colour;
        return n;
    }
};

}  // namespace morvane_test

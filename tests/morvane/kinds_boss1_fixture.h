// A small world for the boss tests: an inert player with its in-play hit
// box, one play frame at a time, and look-ups of objects by kind.
#pragma once

#include "morvane_fixture.h"
#include "objects/Chance.h"
#include "objects/Collision.h"

namespace morvane_test {

class BossTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        using namespace morvane;
        GameObject& p = Player();
        p.kind = kInertKind;  // stands still
        p.x = 20;
        p.y = 160;
        p.hitX = 8;
        p.hitY = 8;
        p.hitWidth = 16;
        p.hitHeight = 40;
        HeldWeapon().kind = kInertKind;
        frameCounter = 1;
        SeedRandom(1);
    }

    // One play frame: contacts, removal, then the update pass.
    static void Frame() {
        using namespace morvane;
        CollideObjects();
        RemoveDeadObjects();
        UpdateObjects();
        ++frameCounter;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Live objects of a kind (not discarded).
    static int Count(int kind) {
        using namespace morvane;
        int n = 0;
        for (int i = 2; i < objectCount; ++i) {
            n += objectList[i]->kind == kind && objectList[i]->group != kDeadGroup ? 1 : 0;
        }
        return n;
    }
    // Also those discarded in this frame, listed until the next removal.
    static int CountListed(int kind) {
        using namespace morvane;
        int n = 0;
        for (int i = 2; i < objectCount; ++i) n += objectList[i]->kind == kind ? 1 : 0;
        return n;
    }
    static morvane::GameObject* Find(int kind, int nth = 0) {
        using namespace morvane;
        for (int i = 2; i < objectCount; ++i) {
            if (objectList[i]->kind == kind && objectList[i]->group != kDeadGroup && nth-- == 0) {
                return objectList[i];
            }
        }
        return nullptr;
    }
    static void SolidRow(int row, int from = 0, int to = 19) {
        for (int col = from; col <= to; ++col) morvane::SetMapTile(row, col, morvane::kSolidTile);
    }
};

}  // namespace morvane_test

// A small hand-made area for the enemy and boss tests: a ground line given
// point by point, the character sheets, no map objects; frames run through
// the game's own play step.
#pragma once

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "bmp_reader.h"
#include "engine/Character.h"
#include "engine/MapData.h"
#include "game/Factory.h"
#include "kit/DxLib.h"
#include "play_fixture.h"

namespace oskvald_test {

// A plain box in a group: a stand-in sword (group 3) or body.
struct Box : oskvald::Character {
    Box(int group, double bx, double by, int w, int h, int pow) : Character(-1, 0, 0) {
        x = bx;
        y = by;
        hitWidth = w;
        hitHeight = h;
        power = pow;
        AppendToGroup(group);
    }
};

template <class T>
std::vector<T*> TasksOf(int group) {
    std::vector<T*> out;
    for (int i = 0; i < oskvald::TaskGroups[group].count; ++i)
        if (auto* t = dynamic_cast<T*>(oskvald::TaskGroups[group].tasks[i])) out.push_back(t);
    return out;
}

class EnemyFixture : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        using namespace oskvald;
        Character::DeleteAllTasks();
        charGHandle::Clear();
        for (const char* sheet : {"goblin", "skeleton", "owl", "goblin2", "bigbird"})
            charGHandle::AddCharGraph(sheet);
        map.Reset();
        map.width = 200;
        map.height = 15;
        Ground({{-64, 192}, {4000, 192}});
        CameraX = CameraY = 0;
        PlayerPosition[0] = 100;
        PlayerPosition[1] = 144;
        CurrentLife = 3;
        AreaChangeRequest = 0;
    }
    void Ground(std::initializer_list<oskvald::GroundPoint> points) {
        map.groundPoints.reset(new oskvald::GroundPoint[points.size()]);
        int i = 0;
        for (const auto& p : points) map.groundPoints[i++] = p;
        map.groundPointCount = static_cast<uint8_t>(points.size());
    }
    oskvald::Character* Spawn(int type, int param, int x, int y, int w, int h) {
        oskvald::MapObject record{type, param, x, y, w, h};
        return oskvald::CreateMapObjectTask(&map, record);
    }
    // The colour (0xRRGGBB) of the last drawn frame at a screen pixel.
    unsigned Pixel(int px, int py) {
        SaveDrawScreen(px, py, px + 1, py + 1, "pixel.bmp");
        const test_common::BmpImage shot = test_common::ReadBmp("pixel.bmp");
        std::remove("pixel.bmp");
        if (!shot.ok()) return 0xFFFFFFFFu;
        return shot.at(0, 0);
    }
};

}  // namespace oskvald_test

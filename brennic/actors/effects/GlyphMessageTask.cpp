#include "actors/effects/GlyphMessageTask.h"

#include "engine/Font.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

GlyphMessageTask::GlyphMessageTask(MapData* map, int x, int y, const char* text)
    : Character(Record(kTypeGlyphMessage, 0, x, y, 0, 0)), text(text) {
    drawLayer = 2;
    this->map = map;
    graph = map != nullptr ? map->GetCharGraph("font_2bite") : 0;
    shown = -3;
    fading = 0;
    life = 4;
}

void GlyphMessageTask::Update() {
    if (frame % 6 == 0) {
        ++shown;
        if (fading && life > 0) --life;
    }
    ++frame;
    DrawList[2].Add(this);
}

void GlyphMessageTask::Draw() {
    const int sx = static_cast<int>(x) - CameraX;
    const int sy = static_cast<int>(y) - CameraY;
    // Four copies at alpha 64, each revealing one character fewer, so a new
    // character grows more opaque over four steps; fading drops one copy at
    // a time.
    SetDrawBlendMode(KIT_BLEND_ALPHA, 64);
    for (int copy = 0; copy < 4; ++copy) {
        if (life > copy) DrawSjisString(text, sx, sy, graph, shown + 3 - copy);
    }
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}

}  // namespace brennic

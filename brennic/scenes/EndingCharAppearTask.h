// One figure of the ending's cast roll: a character of the game shown
// assembled from its sheet's cells, fading in with its name typed out below
// it, then fading away after about two seconds. The last figure (the player
// character) rises instead and stays, darkening when the ending closes.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class EndingCharAppearTask : public Character {
public:
    static constexpr int kKindCount = 29;
    static constexpr int kLastKind = 28;  // stays until the stage play ends

    // parameter: the kind 0..28; (x, y): the figure's bottom centre.
    EndingCharAppearTask(int32_t parameter, MapData* map, int32_t x, int32_t y);
    ~EndingCharAppearTask() override;
    void Update() override;
    void Draw() override;

    // The name a kind shows (null for an unknown kind).
    static const char* NameOf(int kind);

    int32_t kind = 0;
    int32_t secondGraph = -1;  // the second sheet of the two kinds that have one
    int32_t alpha = 0;
    int32_t brightness = 255;
    char name[20] = {};
    char shownName[20] = {};  // the part of the name typed out so far
    int32_t nameLength = 0;

private:
    void DrawParts(int left, int top, int bright) const;
};

}  // namespace brennic

/*
 * Wraps the kit's GetColor so that an out-of-range component is clamped first; 300 becomes 255 and
 * -5 becomes 0.
 */
#include "app/Colour.h"

#include <algorithm>

#include "kit/DxLib.h"

namespace morvane {

unsigned int MakeColor(int r, int g, int b) {
    return GetColor(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

}  // namespace morvane

#include "hud/Hud.h"

namespace morvane {

// Stand-in until the head-up display is built: the play picture is drawn
// without it.
void DrawHud() {}

}  // namespace morvane

// Colours for the kit's drawing calls.
#pragma once

namespace morvane {

// GetColor with each component clamped to 0..255 (fades can compute values
// just outside that range).
unsigned int MakeColor(int r, int g, int b);

}  // namespace morvane

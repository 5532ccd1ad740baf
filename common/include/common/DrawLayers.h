// Draw layers: an array of draw lists that the tasks join each frame and
// that are drawn back to front.
#pragma once

#include <cstddef>

#include "common/FixedList.h"

inline namespace common {

// Adds `item` to layer `layer`; false when the layer is out of range or full.
template <typename T, int N, size_t Layers>
bool AddToLayer(FixedList<T, N> (&layers)[Layers], int layer, T* item) {
    if (layer < 0 || layer >= static_cast<int>(Layers)) return false;
    return layers[layer].Add(item);
}

// Empties every layer (counts to 0).
template <typename T, int N, size_t Layers>
void ClearLayers(FixedList<T, N> (&layers)[Layers]) {
    for (FixedList<T, N>& list : layers) list.Clear();
}

// Draws the last layer first, down to layer 1, each in the order of joining.
// Layer 0 is never drawn.
template <typename T, int N, size_t Layers>
void DrawLayersBackToFront(FixedList<T, N> (&layers)[Layers]) {
    for (int layer = static_cast<int>(Layers) - 1; layer >= 1; --layer) {
        FixedList<T, N>& list = layers[layer];
        for (int i = 0; i < list.count; ++i) list.items[i]->Draw();
    }
}

}  // namespace common

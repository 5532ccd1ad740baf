// A fixed array of pointers with its count: the games' task tables, hit
// lists and draw lists.
#pragma once

#include <cstdint>

inline namespace common {

// Appending stores at index count and adds 1; a full list refuses the entry
// (Add returns false) instead of writing past its end.
template <typename T, int N>
struct FixedList {
    T* items[N] = {};
    int32_t count = 0;

    bool Add(T* item) {
        if (item == nullptr || count >= N) return false;
        items[count++] = item;
        return true;
    }
    T* operator[](int i) const { return items[i]; }
    void Clear() { count = 0; }
    static constexpr int Capacity() { return N; }
};

}  // namespace common

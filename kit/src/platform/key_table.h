// The kit's key table (see key_table.cpp).
#pragma once

#include "platform.h"

namespace kit::platform {

struct KeyEntry {
    const char* name;  // KIT_KEY_ name without the prefix
    int code;          // scan code
    int sdlScancode;
};
extern const KeyEntry kKeyTable[];
extern const int kKeyTableSize;

}  // namespace kit::platform

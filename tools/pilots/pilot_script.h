// What the pilots share: keys held from frame to frame turned into script
// events, and the script written out in the runner's text form.
#pragma once

#include <string>
#include <vector>

#include "kit/Headless.h"

namespace pilot {

// The keys a pilot holds. Each frame it says which keys it wants down;
// Emit adds an event for each key whose state changes.
class Keys {
public:
    void Want(int scanCode, bool down);
    bool Held(int scanCode) const;
    void Emit(std::vector<KitScriptEvent>* events);

private:
    bool wanted_[256] = {};
    bool held_[256] = {};
};

// Writes the events in the kit's script form (KitFormatScriptEvent) after a
// comment header. False when the file cannot be written or an event has no
// script form.
bool WriteScript(const std::string& path, const std::string& header,
                 const std::vector<KitScriptEvent>& events);

}  // namespace pilot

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

// Writes the events as "FRAME key NAME down|up" and "FRAME close" lines
// after a comment header. False when the file cannot be written or an
// event is of a kind the pilots do not use.
bool WriteScript(const std::string& path, const std::string& header,
                 const std::vector<KitScriptEvent>& events);

}  // namespace pilot

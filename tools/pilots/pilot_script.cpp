/*
 * Turns the keys a pilot wants down each frame into key-change script events, and writes those
 * events after a header as a text script.
 */
#include "pilot_script.h"

#include <fstream>

namespace pilot {

void Keys::Want(int scanCode, bool down) {
    if (scanCode >= 0 && scanCode < 256) wanted_[scanCode] = down;
}

bool Keys::Held(int scanCode) const { return scanCode >= 0 && scanCode < 256 && held_[scanCode]; }

void Keys::Emit(std::vector<KitScriptEvent>* events) {
    for (int code = 0; code < 256; ++code) {
        // Only keys whose wanted state differs from the held one emit, so a key held across many
        // frames yields one press event.
        if (wanted_[code] == held_[code]) continue;
        KitScriptEvent e;
        e.kind = KitScriptEvent::Key;
        e.code = code;
        e.value = wanted_[code] ? 1 : 0;
        events->push_back(e);
        // Updating held here keeps the next Emit quiet until Want changes this key again.
        held_[code] = wanted_[code];
    }
}

bool WriteScript(const std::string& path, const std::string& header,
                 const std::vector<KitScriptEvent>& events) {
    std::ofstream out(path);
    if (!out) return false;
    out << header;
    for (const KitScriptEvent& e : events) {
        const std::string line = KitFormatScriptEvent(e);
        // An event with no script form stops the write early, leaving the file partly written.
        if (line.empty()) return false;
        out << line << "\n";
    }
    // Reports any stream error left by the earlier writes.
    return static_cast<bool>(out);
}

}  // namespace pilot

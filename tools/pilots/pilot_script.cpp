#include "pilot_script.h"

#include <fstream>

#include "kit/DxLib.h"

namespace pilot {
namespace {

struct KeyName {
    int code;
    const char* name;
};
// The keys the games' pilots press, by their script names.
constexpr KeyName kKeyNames[] = {
    {KIT_KEY_LEFT, "LEFT"},     {KIT_KEY_RIGHT, "RIGHT"},   {KIT_KEY_UP, "UP"},
    {KIT_KEY_DOWN, "DOWN"},     {KIT_KEY_SPACE, "SPACE"},   {KIT_KEY_Z, "Z"},
    {KIT_KEY_X, "X"},           {KIT_KEY_A, "A"},           {KIT_KEY_S, "S"},
    {KIT_KEY_RETURN, "RETURN"}, {KIT_KEY_ESCAPE, "ESCAPE"},
};

const char* NameOf(int code) {
    for (const KeyName& k : kKeyNames)
        if (k.code == code) return k.name;
    return nullptr;
}

}  // namespace

void Keys::Want(int scanCode, bool down) {
    if (scanCode >= 0 && scanCode < 256) wanted_[scanCode] = down;
}

bool Keys::Held(int scanCode) const { return scanCode >= 0 && scanCode < 256 && held_[scanCode]; }

void Keys::Emit(std::vector<KitScriptEvent>* events) {
    for (int code = 0; code < 256; ++code) {
        if (wanted_[code] == held_[code]) continue;
        KitScriptEvent e;
        e.kind = KitScriptEvent::Key;
        e.code = code;
        e.value = wanted_[code] ? 1 : 0;
        events->push_back(e);
        held_[code] = wanted_[code];
    }
}

bool WriteScript(const std::string& path, const std::string& header,
                 const std::vector<KitScriptEvent>& events) {
    std::ofstream out(path);
    if (!out) return false;
    out << header;
    for (const KitScriptEvent& e : events) {
        if (e.kind == KitScriptEvent::Close) {
            out << e.frame << " close\n";
            continue;
        }
        const char* name = e.kind == KitScriptEvent::Key ? NameOf(e.code) : nullptr;
        if (name == nullptr) return false;
        out << e.frame << " key " << name << (e.value ? " down\n" : " up\n");
    }
    return static_cast<bool>(out);
}

}  // namespace pilot

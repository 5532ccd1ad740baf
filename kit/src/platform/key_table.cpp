// Every key the kit knows: its script name, its scan code (the numbering
// the games use) and the SDL scancode of the same physical key.
#include <SDL.h>

#include <cctype>

#include "key_table.h"

namespace kit::platform {

// Each entry ties a script name, a game scan code and an SDL scancode for one physical key; both
// lookups below scan this array from the top, so when two entries share a code the earlier one
// wins. KeyCodeByName only upper-cases the query, so every name here has to be written in upper
// case to be findable.
const KeyEntry kKeyTable[] = {
    {"ESCAPE", KIT_KEY_ESCAPE, SDL_SCANCODE_ESCAPE},
    {"1", KIT_KEY_1, SDL_SCANCODE_1},
    {"2", KIT_KEY_2, SDL_SCANCODE_2},
    {"3", KIT_KEY_3, SDL_SCANCODE_3},
    {"4", KIT_KEY_4, SDL_SCANCODE_4},
    {"5", KIT_KEY_5, SDL_SCANCODE_5},
    {"6", KIT_KEY_6, SDL_SCANCODE_6},
    {"7", KIT_KEY_7, SDL_SCANCODE_7},
    {"8", KIT_KEY_8, SDL_SCANCODE_8},
    {"9", KIT_KEY_9, SDL_SCANCODE_9},
    {"0", KIT_KEY_0, SDL_SCANCODE_0},
    {"BACK", KIT_KEY_BACK, SDL_SCANCODE_BACKSPACE},
    {"TAB", KIT_KEY_TAB, SDL_SCANCODE_TAB},
    {"Q", KIT_KEY_Q, SDL_SCANCODE_Q},
    {"W", KIT_KEY_W, SDL_SCANCODE_W},
    {"E", KIT_KEY_E, SDL_SCANCODE_E},
    {"R", KIT_KEY_R, SDL_SCANCODE_R},
    {"T", KIT_KEY_T, SDL_SCANCODE_T},
    {"Y", KIT_KEY_Y, SDL_SCANCODE_Y},
    {"U", KIT_KEY_U, SDL_SCANCODE_U},
    {"I", KIT_KEY_I, SDL_SCANCODE_I},
    {"O", KIT_KEY_O, SDL_SCANCODE_O},
    {"P", KIT_KEY_P, SDL_SCANCODE_P},
    {"RETURN", KIT_KEY_RETURN, SDL_SCANCODE_RETURN},
    {"LCONTROL", KIT_KEY_LCONTROL, SDL_SCANCODE_LCTRL},
    {"A", KIT_KEY_A, SDL_SCANCODE_A},
    {"S", KIT_KEY_S, SDL_SCANCODE_S},
    {"D", KIT_KEY_D, SDL_SCANCODE_D},
    {"F", KIT_KEY_F, SDL_SCANCODE_F},
    {"G", KIT_KEY_G, SDL_SCANCODE_G},
    {"H", KIT_KEY_H, SDL_SCANCODE_H},
    {"J", KIT_KEY_J, SDL_SCANCODE_J},
    {"K", KIT_KEY_K, SDL_SCANCODE_K},
    {"L", KIT_KEY_L, SDL_SCANCODE_L},
    {"LSHIFT", KIT_KEY_LSHIFT, SDL_SCANCODE_LSHIFT},
    {"Z", KIT_KEY_Z, SDL_SCANCODE_Z},
    {"X", KIT_KEY_X, SDL_SCANCODE_X},
    {"C", KIT_KEY_C, SDL_SCANCODE_C},
    {"V", KIT_KEY_V, SDL_SCANCODE_V},
    {"B", KIT_KEY_B, SDL_SCANCODE_B},
    {"N", KIT_KEY_N, SDL_SCANCODE_N},
    {"M", KIT_KEY_M, SDL_SCANCODE_M},
    {"RSHIFT", KIT_KEY_RSHIFT, SDL_SCANCODE_RSHIFT},
    {"LALT", KIT_KEY_LALT, SDL_SCANCODE_LALT},
    {"SPACE", KIT_KEY_SPACE, SDL_SCANCODE_SPACE},
    {"F1", KIT_KEY_F1, SDL_SCANCODE_F1},
    {"F2", KIT_KEY_F2, SDL_SCANCODE_F2},
    {"F3", KIT_KEY_F3, SDL_SCANCODE_F3},
    {"F4", KIT_KEY_F4, SDL_SCANCODE_F4},
    {"F5", KIT_KEY_F5, SDL_SCANCODE_F5},
    {"F6", KIT_KEY_F6, SDL_SCANCODE_F6},
    {"F7", KIT_KEY_F7, SDL_SCANCODE_F7},
    {"F8", KIT_KEY_F8, SDL_SCANCODE_F8},
    {"F9", KIT_KEY_F9, SDL_SCANCODE_F9},
    {"F10", KIT_KEY_F10, SDL_SCANCODE_F10},
    {"F11", KIT_KEY_F11, SDL_SCANCODE_F11},
    {"F12", KIT_KEY_F12, SDL_SCANCODE_F12},
    {"RCONTROL", KIT_KEY_RCONTROL, SDL_SCANCODE_RCTRL},
    {"RALT", KIT_KEY_RALT, SDL_SCANCODE_RALT},
    {"HOME", KIT_KEY_HOME, SDL_SCANCODE_HOME},
    {"UP", KIT_KEY_UP, SDL_SCANCODE_UP},
    {"PGUP", KIT_KEY_PGUP, SDL_SCANCODE_PAGEUP},
    {"LEFT", KIT_KEY_LEFT, SDL_SCANCODE_LEFT},
    {"RIGHT", KIT_KEY_RIGHT, SDL_SCANCODE_RIGHT},
    {"END", KIT_KEY_END, SDL_SCANCODE_END},
    {"DOWN", KIT_KEY_DOWN, SDL_SCANCODE_DOWN},
    {"PGDN", KIT_KEY_PGDN, SDL_SCANCODE_PAGEDOWN},
    {"INSERT", KIT_KEY_INSERT, SDL_SCANCODE_INSERT},
    {"DELETE", KIT_KEY_DELETE, SDL_SCANCODE_DELETE},
};
// Counted from the array itself, so adding an entry needs no other edit; the header declares the
// array without a size and needs this count.
const int kKeyTableSize = static_cast<int>(sizeof kKeyTable / sizeof kKeyTable[0]);

// Linear search, returning the first entry's name for the code, or null when no entry has it.
const char* KeyNameByCode(int code) {
    for (const KeyEntry& k : kKeyTable)
        if (k.code == code) return k.name;
    return nullptr;
}

// Case-insensitive match against the upper-case table names. For example, "pgdn" becomes "PGDN"
// and gives KIT_KEY_PGDN, while "F2 " fails on length against "F2". Returns -1 when nothing
// matches.
int KeyCodeByName(const std::string& name) {
    for (const KeyEntry& k : kKeyTable) {
        std::string n = k.name;
        // Skipping entries of a different length keeps the comparison loop from reading past the
        // shorter string.
        if (n.size() != name.size()) continue;
        bool same = true;
        for (size_t i = 0; i < n.size() && same; ++i)
            same = std::toupper(static_cast<unsigned char>(name[i])) == n[i];
        if (same) return k.code;
    }
    return -1;
}

}  // namespace kit::platform

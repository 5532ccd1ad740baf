// The input script of headless runs: one event per line.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "platform.h"

namespace kit::platform {

// A button's script code is kScriptPhysBase plus its index here, so the order is shared by parsing
// and formatting; names are upper case because tokens are upper-cased before lookup.
const char* const kPhysButtonNames[kPhysCount] = {"START", "A",  "B",  "X",  "Y",  "BACK", "LB",
                                                  "RB",    "L3", "R3", "LT", "RT", "GUIDE"};

}  // namespace kit::platform

namespace {

std::string Upper(std::string s) {
    // The cast to unsigned char keeps std::toupper defined for bytes above 127; upper-casing makes
    // keywords, key-state words and names case-insensitive.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A whole-token decimal integer within [lo, hi].
bool ParseInt(const std::string& s, long long lo, long long hi, long long* out) {
    // Rejected here because strtoll on an empty string returns 0 with end already at the
    // terminator, which the later checks would accept.
    if (s.empty()) return false;
    // Cleared so an out-of-range value (ERANGE) is told apart from a real result; the *end test
    // then rejects trailing text such as "12x".
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    *out = v;
    return true;
}

bool ParseUpDown(const std::string& s, int* value) {
    std::string u = Upper(s);
    // DOWN gives 1 and UP gives 0; on any other word *value is left unchanged.
    if (u == "DOWN")
        *value = 1;
    else if (u == "UP")
        *value = 0;
    else
        return false;
    return true;
}

// Parses one line's tokens; returns an empty string or what is wrong.
std::string ParseEvent(const std::vector<std::string>& t, KitScriptEvent* ev) {
    using namespace kit::platform;
    long long v = 0;
    // The frame is parsed before the kind, so a line holding only a number fails with "missing
    // event kind"; callers never pass an empty token list.
    if (!ParseInt(t[0], 0, (1LL << 53), &v)) return "bad frame number '" + t[0] + "'";
    ev->frame = v;
    if (t.size() < 2) return "missing event kind";
    std::string kind = Upper(t[1]);
    size_t want = 0;
    if (kind == "KEY") {
        want = 4;
        if (t.size() != want) return "expected: FRAME key NAME down|up";
        ev->kind = KitScriptEvent::Key;
        ev->code = KeyCodeByName(t[2]);
        if (ev->code < 0) return "unknown key '" + t[2] + "'";
        if (!ParseUpDown(t[3], &ev->value)) return "expected down or up, got '" + t[3] + "'";
        return "";
    }
    if (kind == "CLOSE") {
        if (t.size() != 2) return "expected: FRAME close";
        ev->kind = KitScriptEvent::Close;
        return "";
    }
    if (kind != "BUTTON" && kind != "HAT" && kind != "AXIS")
        return "unknown event kind '" + t[1] + "'";
    // Pads are numbered from 1. This check runs before each kind's token count, so "5 button"
    // reports a bad pad number rather than the expected form.
    if (t.size() < 3 || !ParseInt(t[2], 1, kMaxPads, &v))
        return "bad pad number (1.." + std::to_string(kMaxPads) + ")";
    ev->pad = static_cast<int>(v);
    if (kind == "BUTTON") {
        if (t.size() != 5) return "expected: FRAME button PAD K|NAME down|up";
        ev->kind = KitScriptEvent::Button;
        // A number is tried first, so "3" is raw code 3; otherwise a name maps past
        // kScriptPhysBase, e.g. "lb" becomes LB, index 6, giving kScriptPhysBase + 6.
        if (ParseInt(t[3], 0, 31, &v)) {
            ev->code = static_cast<int>(v);
        } else {
            std::string name = Upper(t[3]);
            auto it = std::find(kPhysButtonNames, kPhysButtonNames + kPhysCount, name);
            if (it == kPhysButtonNames + kPhysCount)
                return "bad button '" + t[3] + "' (0..31 or a name)";
            ev->code = kScriptPhysBase + static_cast<int>(it - kPhysButtonNames);
        }
        if (!ParseUpDown(t[4], &ev->value)) return "expected down or up, got '" + t[4] + "'";
        return "";
    }
    if (kind == "HAT") {
        if (t.size() != 4) return "expected: FRAME hat PAD VALUE";
        ev->kind = KitScriptEvent::Hat;
        if (!ParseInt(t[3], -1, 35999, &v)) return "bad hat value '" + t[3] + "' (-1 or 0..35999)";
        ev->value = static_cast<int>(v);
        return "";
    }
    if (t.size() != 5) return "expected: FRAME axis PAD x|y|z|rx|ry|rz VALUE";
    ev->kind = KitScriptEvent::Axis;
    static const char* const axes[] = {"X", "Y", "Z", "RX", "RY", "RZ"};
    std::string a = Upper(t[3]);
    // The axis code is its index, 0..5, in the same order as kAxisNames in the formatter.
    auto it = std::find(axes, axes + 6, a);
    if (it == axes + 6) return "unknown axis '" + t[3] + "'";
    ev->code = static_cast<int>(it - axes);
    if (!ParseInt(t[4], -1000, 1000, &v)) return "bad axis value '" + t[4] + "' (-1000..1000)";
    ev->value = static_cast<int>(v);
    return "";
}

}  // namespace

// Produces a line the parser reads back into the same event. An empty string means the event
// cannot be written: a key code with no name or an axis code outside 0..5.
std::string KitFormatScriptEvent(const KitScriptEvent& e) {
    using namespace kit::platform;
    static const char* const kAxisNames[6] = {"x", "y", "z", "rx", "ry", "rz"};
    const std::string frame = std::to_string(e.frame);
    const std::string pad = " " + std::to_string(e.pad) + " ";
    const char* upDown = e.value != 0 ? " down" : " up";
    switch (e.kind) {
        case KitScriptEvent::Key: {
            const char* name = KeyNameByCode(e.code);
            return name != nullptr ? frame + " key " + name + upDown : "";
        }
        case KitScriptEvent::Button: {
            // Codes in the named range print as names, e.g. kScriptPhysBase + 1 with value 1 on
            // pad 2 at frame 12 gives "12 button 2 A down"; any other code prints as its number.
            const int phys = e.code - kScriptPhysBase;
            const std::string button =
                phys >= 0 && phys < kPhysCount ? kPhysButtonNames[phys] : std::to_string(e.code);
            return frame + " button" + pad + button + upDown;
        }
        case KitScriptEvent::Hat: return frame + " hat" + pad + std::to_string(e.value);
        case KitScriptEvent::Axis:
            if (e.code < 0 || e.code >= 6) return "";
            return frame + " axis" + pad + kAxisNames[e.code] + " " + std::to_string(e.value);
        case KitScriptEvent::Close: return frame + " close";
    }
    return "";
}

bool KitParseScript(const std::string& text, std::vector<KitScriptEvent>* out, std::string* error) {
    std::vector<KitScriptEvent> events;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        size_t hash = line.find('#');
        // A '#' starts a comment anywhere on the line, even after tokens; lines left blank are
        // skipped.
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string w; words >> w;) tokens.push_back(w);
        if (tokens.empty()) continue;
        KitScriptEvent ev;
        std::string why = ParseEvent(tokens, &ev);
        if (!why.empty()) {
            // The first bad line stops the parse; *out is untouched on failure, and the line
            // number counts from 1, blank and comment lines included.
            if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        }
        events.push_back(ev);
    }
    // A stable sort keeps file order among events of one frame, so a key pressed and released in
    // the same frame stays down-then-up.
    std::stable_sort(
        events.begin(), events.end(),
        [](const KitScriptEvent& a, const KitScriptEvent& b) { return a.frame < b.frame; });
    if (out) *out = std::move(events);
    if (error) error->clear();
    return true;
}

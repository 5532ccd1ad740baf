// Layout checks over where a run's texts land: the "FRAME Text X0 Y0 X1 Y1
// TEXT" lines of a headless run with --log-text (the box of the pixels each
// text sets, before clipping). A text must keep inside the screen and its
// box, and two texts must not overlap.
//
// A cover ("FRAME Cover X0 Y0 X1 Y1 WHAT", WHAT a graph's file or "box") is
// an opaque draw made after a text in the same frame that lands on it: the
// covers of a frame hide a text they cover whole, and cut one they cover in
// part.
//
// What counts as one text: draws in one frame of the same text (or one
// a prefix of the other) starting at most kCopyReach pixels apart: a shadow,
// copies drawn over each other for a fade or a shaking trail, a message
// typed out over its longer copies. Texts in motion are left out: a draw
// that the frame before or after makes elsewhere (a scroll step, a letter
// flying in) is not compared; a text is held to the screen's height once it
// has not moved for 30 frames (a story scrolls through the screen's edge; a
// line that stays must be whole). A text wholly outside the screen is not
// shown, and held to nothing.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "headless_run.h"
#include "test_files.h"

namespace test_common {

struct TextBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open
    bool Meets(const TextBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Holds(const TextBox& o) const {
        return o.x0 >= x0 && o.x1 <= x1 && o.y0 >= y0 && o.y1 <= y1;
    }
};

struct TextDraw {
    long long frame = 0;
    TextBox box;
    std::string text;  // for a cover: what covers (the graph's file, or "box")
    bool cover = false;
};

// A frame that shows the text `when` (at any place) keeps every other text
// that meets `area` inside `inside`, e.g. the lines of a help window.
struct TextFrame {
    std::string name;
    std::string when;
    TextBox area;
    TextBox inside;
};

inline std::vector<TextDraw> ReadTextDraws(const std::string& log) {
    std::vector<TextDraw> draws;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find(" Text ") == std::string::npos && line.find(" Cover ") == std::string::npos)
            continue;
        TextDraw d;
        std::istringstream fields(line);
        std::string op;
        fields >> d.frame >> op >> d.box.x0 >> d.box.y0 >> d.box.x1 >> d.box.y1;
        if (!fields || (op != "Text" && op != "Cover")) continue;
        d.cover = op == "Cover";
        const std::streamoff end = fields.tellg();
        d.text = end >= 0 && size_t(end) + 1 <= line.size() ? line.substr(size_t(end) + 1) : "";
        draws.push_back(d);
    }
    return draws;
}

inline std::string Describe(const TextDraw& d) {
    std::ostringstream s;
    s << '"' << d.text << "\" (" << d.box.x0 << ',' << d.box.y0 << ")-(" << d.box.x1 << ','
      << d.box.y1 << ')';
    return s.str();
}

// Faults seen in fewer frames than this are left out.
constexpr int kFleetingFrames = 6;
// How far apart copies of one text may start.
constexpr int kCopyReach = 4;

// One line per distinct fault, with the first frame it shows in and how
// many frames show it; empty when the layout holds.
inline std::vector<std::string> TextLayoutFaults(const std::vector<TextDraw>& draws,
                                                 const std::vector<TextFrame>& frames = {},
                                                 int width = 320, int height = 240) {
    struct Fault {
        long long first;
        int count;
    };
    std::map<std::string, Fault> faults;
    auto note = [&](long long frame, const std::string& what) {
        auto it = faults.find(what);
        if (it == faults.end()) {
            faults[what] = {frame, 1};
        } else {
            ++it->second.count;
        }
    };
    auto name = [](const TextDraw& d) { return (d.cover ? "cover " : "text ") + d.text; };
    auto place = [](const TextBox& b) {
        return std::to_string(b.x0) + ' ' + std::to_string(b.y0) + ' ' + std::to_string(b.x1) +
               ' ' + std::to_string(b.y1);
    };
    auto related = [](const std::string& a, const std::string& b) {
        return a.compare(0, b.size(), b) == 0 || b.compare(0, a.size(), a) == 0;
    };
    const TextBox screen{0, 0, width, height};
    // Each frame's texts (and covers) by where they are drawn.
    using Places = std::map<std::string, std::set<std::string>>;
    std::map<long long, Places> places;
    for (const TextDraw& d : draws) places[d.frame][name(d)].insert(place(d.box));
    const Places none;
    auto at = [&](long long frame) -> const Places& {
        const auto it = places.find(frame);
        return it == places.end() ? none : it->second;
    };
    std::map<std::string, long long> moved;  // the last frame each moved in
    for (size_t begin = 0; begin < draws.size();) {
        const long long frame = draws[begin].frame;
        size_t end = begin;
        while (end < draws.size() && draws[end].frame == frame) ++end;
        // A draw moves when the frame before or after draws it elsewhere.
        const Places& before = at(frame - 1);
        const Places& after = at(frame + 1);
        auto elsewhere = [&](const Places& p, const TextDraw& d) {
            const auto it = p.find(name(d));
            return it != p.end() && it->second.count(place(d.box)) == 0;
        };
        auto moving = [&](const TextDraw& d) {
            return elsewhere(before, d) || elsewhere(after, d);
        };
        // The frame's texts as shown: what opaque draws made later in the
        // frame cover of a text hides it when they cover all of it, and cuts
        // it when they cover part (a fault while the text and a cover stand).
        struct Shown {
            const TextDraw* d;
            bool still;
            size_t group;
            TextBox seen;            // the part on the screen
            std::vector<char> mask;  // its pixels covered later
            const TextDraw* cutBy = nullptr;
            bool hidden = false;
        };
        std::vector<Shown> shown;
        for (size_t i = begin; i < end; ++i) {
            const TextDraw& d = draws[i];
            const bool still = !moving(d);
            if (!still) moved[name(d)] = frame;
            if (d.cover) {
                for (Shown& t : shown) {
                    if (!d.box.Meets(t.seen)) continue;
                    const int w = t.seen.x1 - t.seen.x0;
                    for (int y = std::max(d.box.y0, t.seen.y0); y < std::min(d.box.y1, t.seen.y1);
                         ++y) {
                        for (int x = std::max(d.box.x0, t.seen.x0);
                             x < std::min(d.box.x1, t.seen.x1); ++x)
                            t.mask[size_t((y - t.seen.y0) * w + (x - t.seen.x0))] = 1;
                    }
                    if (still && t.cutBy == nullptr) t.cutBy = &d;
                }
                continue;
            }
            // One text: copies a few pixels apart (a shadow, a shaking
            // trail, a message typed out over its longer copies).
            size_t group = shown.size();
            for (const Shown& t : shown) {
                if (related(t.d->text, d.text) && std::abs(t.d->box.x0 - d.box.x0) <= kCopyReach &&
                    std::abs(t.d->box.y0 - d.box.y0) <= kCopyReach) {
                    group = t.group;
                    break;
                }
            }
            Shown t{&d, still, group, {}, {}};
            t.seen = {std::max(d.box.x0, 0), std::max(d.box.y0, 0), std::min(d.box.x1, width),
                      std::min(d.box.y1, height)};
            if (t.seen.x0 >= t.seen.x1 || t.seen.y0 >= t.seen.y1) t.seen = {};
            t.mask.assign(size_t(t.seen.x1 - t.seen.x0) * size_t(t.seen.y1 - t.seen.y0), 0);
            shown.push_back(std::move(t));
        }
        for (Shown& t : shown) {
            const size_t covered = size_t(std::count(t.mask.begin(), t.mask.end(), 1));
            t.hidden = !t.mask.empty() && covered == t.mask.size();
            if (t.hidden || covered == 0 || !t.still || t.cutBy == nullptr) continue;
            const TextBox& c = t.cutBy->box;
            note(frame, Describe(*t.d) + " is covered by " + t.cutBy->text + " (" +
                            std::to_string(c.x0) + ',' + std::to_string(c.y0) + ")-(" +
                            std::to_string(c.x1) + ',' + std::to_string(c.y1) + ')');
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            if (shown[i].hidden || !shown[i].still) continue;
            const TextDraw& d = *shown[i].d;
            // A text wholly outside is not shown; one across an edge is cut.
            if (screen.Meets(d.box) && !screen.Holds(d.box)) {
                const auto m = moved.find(name(d));
                if (d.box.x0 < 0 || d.box.x1 > width) {
                    note(frame, Describe(d) + " leaves the screen at the side");
                } else if (m == moved.end() || frame - m->second >= 30) {
                    note(frame, Describe(d) + " leaves the screen");
                }
            }
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const Shown& e = shown[j];
                if (!e.hidden && e.still && e.group != shown[i].group && d.box.Meets(e.d->box))
                    note(frame, Describe(d) + " overlaps " + Describe(*e.d));
            }
            for (const TextFrame& f : frames) {
                if (d.text == f.when || !f.area.Meets(d.box) || f.inside.Holds(d.box)) continue;
                bool when = false;
                for (const Shown& t : shown) when = when || (!t.hidden && t.d->text == f.when);
                if (when) note(frame, Describe(d) + " leaves " + f.name);
            }
        }
        begin = end;
    }
    // A crossing for a few frames, as one message fades out where the next
    // types itself in, is a hand-over, not a layout fault.
    std::vector<std::string> out;
    for (const auto& [what, fault] : faults) {
        if (fault.count < kFleetingFrames) continue;
        out.push_back("frame " + std::to_string(fault.first) + " (" + std::to_string(fault.count) +
                      " frames): " + what);
    }
    return out;
}

// The faults, one a line, for a failure message.
inline std::string FaultLines(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    return all;
}

// Runs `program` for `frames` frames with the input `script` (its text)
// and --log-text in `dir`, on sample data fresh from `generator` (with the
// file `setting` as setting.dat unless empty); the call log. A run that
// does not end well fails the test.
inline std::string RunWithTextLog(const std::string& program, const std::string& generator,
                                  const std::string& dir, const std::string& script,
                                  long long frames, const std::string& options = "",
                                  const std::string& setting = "") {
    const std::string data = dir + "/data";
    EXPECT_TRUE(MakeSampleData(generator, data));
    if (!setting.empty()) WriteBytes(data + "/setting.dat", ReadBytes(setting));
    WriteText(dir + "/script.txt", script);
    EXPECT_EQ(RunHeadless(program, data,
                          options + " --frames " + std::to_string(frames) + " --input '" + dir +
                              "/script.txt' --log '" + dir + "/log.txt' --log-text"),
              0);
    return ReadText(dir + "/log.txt");
}

// Each of `texts` is drawn somewhere in the log: the run reached what it
// is meant to check.
inline void ExpectTextsShown(const std::string& log, const std::vector<const char*>& texts) {
    for (const char* text : texts)
        EXPECT_NE(log.find(std::string(" ") + text + "\n"), std::string::npos) << text;
}

}  // namespace test_common

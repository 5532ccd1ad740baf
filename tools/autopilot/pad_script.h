// The pad as the autopilot holds it, and the input script it writes: each
// change of the pad is an event sent to the run and a line of the script.
#pragma once

#include <string>
#include <vector>

#include "kit/Headless.h"

namespace brennic_autopilot {

constexpr int kPad = 1;
constexpr int kStartButton = 0;  // START/PAUSE
constexpr int kLeftButton = 6;   // left shoulder: walk left
constexpr int kRightButton = 7;  // right shoulder: walk right
constexpr int kAxes = 6;         // x y z rx ry rz

struct Pad {
    bool start = false, left = false, right = false;
    int axes[kAxes] = {0, 0, 0, 0, 0, 0};
};

class PadScript {
public:
    // Holds `want` from `frame` on: sends and writes what changed.
    void Emit(long long frame, Pad want, std::vector<KitScriptEvent>* add);
    // Sends and writes the pad events of `events` at `frame` (an earlier
    // run's script played as it was), holding what they press.
    void Replay(const std::vector<KitScriptEvent>& events, long long frame,
                std::vector<KitScriptEvent>* add);
    // Ends the run and the script at `frame`.
    void Close(long long frame, std::vector<KitScriptEvent>* add);

    bool Closed() const { return closed_; }
    const std::vector<std::string>& Lines() const { return lines_; }
    long long LastFrame() const { return lastFrame_; }

private:
    void Add(const KitScriptEvent& e, std::vector<KitScriptEvent>* add);
    void Button(long long frame, int button, bool now, bool before,
                std::vector<KitScriptEvent>* add);

    // Turns of a stick smaller than this are left out.
    static constexpr int kAxisStep = 40;

    Pad held_;
    bool closed_ = false;
    long long lastFrame_ = 0;
    std::vector<std::string> lines_;
};

}  // namespace brennic_autopilot

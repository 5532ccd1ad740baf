/*
 * Turns pad states into input events and script lines. Emit diffs the wanted pad against the held
 * one, while Replay copies an earlier script's pad events through. Both update held_ and go
 * through Add, which records the formatted line and the last frame.
 */
#include "pad_script.h"

#include <cstdlib>

namespace brennic_autopilot {

namespace {

KitScriptEvent PadEvent(long long frame, KitScriptEvent::Kind kind, int code, int value) {
    KitScriptEvent e;
    e.frame = frame;
    e.kind = kind;
    e.pad = kPad;
    e.code = code;
    e.value = value;
    return e;
}

}  // namespace

void PadScript::Emit(long long frame, Pad want, std::vector<KitScriptEvent>* add) {
    Button(frame, kStartButton, want.start, held_.start, add);
    Button(frame, kLeftButton, want.left, held_.left, add);
    Button(frame, kRightButton, want.right, held_.right, add);
    // An axis is sent only when it moved by kAxisStep (40) or more, or when it crossed to or from
    // zero. For example, held 100 and wanted 130 is skipped; a later 145 is sent; 20 to 0 is sent.
    for (int a = 0; a < kAxes; ++a) {
        // Small turns of a stick are left out: they barely move the aim
        // and would make the script change nearly every frame.
        if (std::abs(want.axes[a] - held_.axes[a]) < kAxisStep &&
            (want.axes[a] == 0) == (held_.axes[a] == 0)) {
            // Keeping the old value in want makes held_ stay at the last sent value, so small
            // turns add up until they reach the step.
            want.axes[a] = held_.axes[a];
            continue;
        }
        Add(PadEvent(frame, KitScriptEvent::Axis, a, want.axes[a]), add);
    }
    held_ = want;
}

void PadScript::Replay(const std::vector<KitScriptEvent>& events, long long frame,
                       std::vector<KitScriptEvent>* add) {
    for (const KitScriptEvent& e : events) {
        // The whole list is scanned on each call, and only events stamped with this frame are
        // used.
        if (e.frame != frame) continue;
        if (e.kind == KitScriptEvent::Button) {
            if (e.code == kStartButton) held_.start = e.value != 0;
            if (e.code == kLeftButton) held_.left = e.value != 0;
            if (e.code == kRightButton) held_.right = e.value != 0;
        } else if (e.kind == KitScriptEvent::Axis && e.code >= 0 && e.code < kAxes) {
            held_.axes[e.code] = e.value;
        } else {
            // Other kinds, and axes outside 0..kAxes−1, are neither held nor passed on.
            continue;
        }
        Add(e, add);
    }
}

void PadScript::Close(long long frame, std::vector<KitScriptEvent>* add) {
    KitScriptEvent e;
    e.frame = frame;
    e.kind = KitScriptEvent::Close;
    Add(e, add);
    closed_ = true;
}

void PadScript::Add(const KitScriptEvent& e, std::vector<KitScriptEvent>* add) {
    add->push_back(e);
    lines_.push_back(KitFormatScriptEvent(e));
    // Every event added, buttons, axes and the close alike, moves LastFrame.
    lastFrame_ = e.frame;
}

void PadScript::Button(long long frame, int button, bool now, bool before,
                       std::vector<KitScriptEvent>* add) {
    if (now != before) Add(PadEvent(frame, KitScriptEvent::Button, button, now ? 1 : 0), add);
}

}  // namespace brennic_autopilot

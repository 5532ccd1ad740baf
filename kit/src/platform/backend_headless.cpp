// The headless backend: no window or devices. Input comes from the script,
// the picture goes to PNG shots, and the mixer runs on virtual time.
#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform.h"

namespace kit::platform {
namespace {

// Plays the platform's part with no devices: each Pump applies the script's events up to the
// current frame, then the frame hook's events, then mixes audio for the virtual time that has
// passed. Present writes the wanted frames as PNG shots.
class HeadlessBackend : public Backend {
public:
    bool Start(int, int) override {
        const KitRunOptions& opt = Run().opt;
        int pads = opt.headlessPads;
        // A negative pad count means the count comes from the script, as its highest pad number
        // among Button, Hat and Axis events; events on pads 3 and 1 give 3 pads.
        if (pads < 0) {
            pads = 0;
            for (const KitScriptEvent& e : opt.script)
                if (e.kind == KitScriptEvent::Button || e.kind == KitScriptEvent::Hat ||
                    e.kind == KitScriptEvent::Axis)
                    pads = std::max(pads, e.pad);
        }
        Input().padCount = std::min(pads, kMaxPads);
        mixedFrames_ = 0;
        // The mix clock starts now, and the frame-0 events are applied so the input is set before
        // the first Pump.
        mixStart_ = ClockPeek();
        next_ = 0;
        ApplyScript(0);
        return true;
    }

    void Stop() override {}

    void Pump() override {
        const long long frame = KitCurrentFrame();
        ApplyScript(frame);
        if (Run().opt.frameHook) {
            std::vector<KitScriptEvent> added;
            Run().opt.frameHook(frame, &added);
            // The hook's events come after the script's for the same frame, so they win on the
            // same key or button.
            for (const KitScriptEvent& e : added) ApplyEvent(e);
        }
        MixElapsed();
    }

    void Present(const Image& image) override {
        RunState& run = Run();
        const KitRunOptions& opt = run.opt;
        long long frame = KitCurrentFrame();
        // shotFrame keeps a second Present in the same frame from writing its shot again; with
        // shotEvery 60, frames 0, 60, 120 are shot.
        if (!opt.shotDir.empty() && run.shotFrame != frame) {
            bool wanted =
                (opt.shotEvery > 0 && frame % opt.shotEvery == 0) ||
                std::find(opt.shotAt.begin(), opt.shotAt.end(), frame) != opt.shotAt.end();
            if (wanted) {
                run.shotFrame = frame;
                char name[32];
                std::snprintf(name, sizeof name, "/frame-%06lld.png", frame);
                // Cleared so that a failure which sets no errno is reported as EIO.
                errno = 0;
                if (!WritePng(opt.shotDir + name, image)) {
                    // The run's output is incomplete: end it as a failed run.
                    kit::ReportWriteFailure(opt.shotDir + name, errno ? errno : EIO);
                    KitExitProcess(2);
                }
            }
        }
        if (opt.flipWaits) WaitNextFlipDeadline();
    }

    bool Rumble(int, int, int) override { return true; }
    void* WindowHandle() override { return &handle_; }

private:
    void ApplyScript(long long frame) {
        const std::vector<KitScriptEvent>& script = Run().opt.script;
        while (next_ < script.size() && script[next_].frame <= frame) ApplyEvent(script[next_++]);
    }

    static void ApplyEvent(const KitScriptEvent& e) {
        InputState& in = Input();
        if (e.kind == KitScriptEvent::Close) {
            Run().closed = true;
            return;
        }
        if (e.kind == KitScriptEvent::Key) {
            if (e.code >= 0 && e.code < 256) in.keys[e.code] = e.value != 0;
            return;
        }
        // Pads are numbered from 1; other numbers are dropped.
        if (e.pad < 1 || e.pad > kMaxPads) return;
        PadState& p = in.pads[e.pad - 1];
        switch (e.kind) {
            case KitScriptEvent::Button:
                if (e.code >= 0 && e.code < 32)
                    p.numbered[e.code] = e.value != 0;
                else if (e.code >= kScriptPhysBase && e.code < kScriptPhysBase + kPhysCount)
                    p.phys[e.code - kScriptPhysBase] = e.value != 0;
                break;
            case KitScriptEvent::Hat: p.hat = e.value; break;
            case KitScriptEvent::Axis:
                if (e.code >= 0 && e.code < 6) p.axes[e.code] = std::clamp(e.value, -1000, 1000);
                break;
            default: break;
        }
    }

    // Runs the mixer for the virtual time since the last call, so that
    // sounds and tunes start, advance and end with the virtual clock.
    void MixElapsed() {
        long long elapsed = ClockPeek() - mixStart_;
        // The target is worked out again from mixStart_ each time, so rounding down never adds up;
        // an elapsed value of 500000 gives 22050 frames.
        long long target = elapsed * kMixRate / 1000000;
        int16_t buf[2 * 1024];
        while (mixedFrames_ < target) {
            // At most 1024 frames per call, the size of buf in stereo frames.
            int n = static_cast<int>(std::min<long long>(1024, target - mixedFrames_));
            AudioMix(buf, n);
            mixedFrames_ += n;
        }
    }

    size_t next_ = 0;
    long long mixStart_ = 0;
    long long mixedFrames_ = 0;
    int handle_ = 0;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace kit::platform

// Plays Brennic by itself on the sample data, from program start to the
// ending, and writes what it pressed as an input script for
// brennic-headless (with the setting file the play needs beside it). Its
// choices of where to stand go by the sample areas' names (map1_1 ...).
// It reads the hit list as the previous frame's updates left it, before the
// frame's removal pass deletes anything.
//
// It runs the game headless in this process and, as each frame starts,
// reads the game's state and decides the pad: the shoulders walk, each
// stick aims its gun at a target from the hit list. The first play of
// stage 1 is lost on purpose (two restarts and a game over answered with
// CONTINUE) so that the recording holds them too.
//
//   brennic-autopilot DATA_DIR SCRIPT_OUT SETTING_OUT [MAX_FRAMES]
//
// DATA_DIR is a freshly generated sample-data folder; the run writes its
// "setting.dat" and a log there.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Setting.h"
#include "engine/TaskLists.h"
#include "game/WinMain.h"
#include "kit/Headless.h"

namespace {

using namespace brennic;

constexpr int kPad = 1;
constexpr int kStartButton = 0;  // START/PAUSE
constexpr int kLeftButton = 6;   // left shoulder: walk left
constexpr int kRightButton = 7;  // right shoulder: walk right

constexpr int kGameOverState = 2;  // DeathState while the game-over screen runs
constexpr int kStageResultType = 34;
constexpr int kBrokenLiftType = 66;
constexpr int kEndingType = 106;

// The pad as the autopilot holds it.
struct Pad {
    bool start = false, left = false, right = false;
    int axes[6] = {0, 0, 0, 0, 0, 0};  // x y z rx ry rz
};

class Autopilot {
public:
    explicit Autopilot(long long maxFrames) : maxFrames_(maxFrames) {}

    void Frame(long long frame, std::vector<KitScriptEvent>* add) {
        if (frame == 0) return;  // the recording starts with the first frame's events
        Pad want = Decide(frame);
        if (closed_) return;
        Emit(frame, want, add);
        if (endingFrame_ >= 0 && frame >= endingFrame_ + kAfterEnding) Close(frame, add);
        if (frame >= maxFrames_) {
            std::fprintf(stderr, "autopilot: gave up at frame %lld (stage %d)\n", frame,
                         StageNumber);
            Close(frame, add);
        }
    }

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Finished() const { return endingFrame_ >= 0; }
    long long LastFrame() const { return lastFrame_; }

private:
    static constexpr long long kAfterEnding = 1000;  // past the ending's tune at its frame 936

    static bool HasTask(int type) {
        for (int i = 0; i < TaskList.count; ++i)
            if (TaskList[i] != nullptr && TaskList[i]->type == type) return true;
        return false;
    }

    // Presses START for one frame every `period` frames.
    static bool Tap(long long frame, int period) { return frame % period == 0; }

    Pad Decide(long long frame) {
        Pad p;
        if (HasTask(kEndingType) && endingFrame_ < 0) endingFrame_ = frame;
        if (endingFrame_ >= 0) return p;
        // Opening, title and GAME START.
        if (frame < 20) {
            p.start = frame == 5 || frame == 10 || frame == 13;
            return p;
        }
        if (DeathState == kGameOverState) {
            sawGameOver_ = true;
            p.start = Tap(frame, 24);  // CONTINUE is the first choice
            return p;
        }
        if (HasTask(kStageResultType)) return p;
        Character* player = CurrentPlayer;
        if (player == nullptr || CurrentLife <= 0 || player->map == nullptr) return p;
        const MapData& map = *player->map;
        const AreaData& area = map.Current();
        const bool losing = StageNumber == 1 && !sawGameOver_;
        if (area.datPath != areaPath_) {
            areaPath_ = area.datPath;
            areaFrame_ = frame;
        }
        sinceAreaStart_ = frame - areaFrame_;

        Walk(p, area, losing, frame);
        // In the lift shaft the flyers and their shots are let through until
        // their split shots have broken a lift, and the bouncer that ends the
        // area is spared until the lifts have carried the player up.
        const bool shaft = area.datPath.find("map3b_1") != std::string::npos;
        if (shaft && HasTask(kBrokenLiftType) && !sawBrokenLift_) {
            sawBrokenLift_ = true;
            brokenFrame_ = frame;
        }
        spareShots_ = shaft && !sawBrokenLift_;
        spareType_ = shaft && PlayerPosition.y > 300 ? 69 : -100;
        if (!losing) Aim(p);
        return p;
    }

    // Walks right until the camera stops at the area's right end, then keeps
    // the player at a spot of the screen that suits the area's fight.
    void Walk(Pad& p, const AreaData& area, bool losing, long long frame) {
        const double sx = PlayerPosition.x + 10 - CameraX;
        const std::string& name = area.datPath;
        const int endX = (area.width - 20) * 16;
        double hold = 150;
        if (name.find("map3_1") != std::string::npos) hold = 290;  // over the cliff's edge
        // In the lift shaft: beside the pit until the first lift has gone
        // up, then onto the next one (so that a lift rises above the player).
        // After a lift has broken (the player falls back down), again beside
        // the pit until a lift has gone by, so that the lift the player
        // rides has another above it that leaves over the top of the shaft.
        if (name.find("map3b_1") != std::string::npos) {
            const bool letOnePass =
                sinceAreaStart_ < 150 || (brokenFrame_ >= 0 && frame - brokenFrame_ < 300);
            hold = letOnePass ? 114 : 195;
        }
        if (name.find("map3b_3") != std::string::npos) hold = 230;  // ahead of the boss's push
        if (losing) hold = 250;
        const bool atEnd = area.width <= 20 || CameraX >= endX;
        if (!atEnd) {
            p.right = true;
            return;
        }
        // Holding the fight's spot: step away from a shot or an enemy closing
        // in; with nothing close, crouch (a smaller target) or walk back.
        const bool mayDodge = !losing && name.find("map3b_1") == std::string::npos &&
                              name.find("map2_3") == std::string::npos;
        if (mayDodge) {
            const int away = Threat(sx + CameraX);
            if (away != 0) {
                const bool goRight = (away > 0 && sx < 290) || (away < 0 && sx < 30);
                (goRight ? p.right : p.left) = true;
                return;
            }
        }
        if (sx < hold - 12)
            p.right = true;
        else if (sx > hold + 12)
            p.left = true;
        else if (mayDodge)
            p.left = p.right = true;  // crouch
    }

    static bool IsEnemyShot(int type) {
        switch (type) {
            case 19:
            case 22:
            case 26:
            case 28:
            case 41:
            case 42:
            case 50:
            case 51:
            case 52:
            case 64:
            case 65:
            case 70:
            case 74:
            case 90:
            case 95:
            case 97:
            case 98:
            case 101:
            case 102: return true;
            default: return false;
        }
    }

    // +1 to step right, -1 left, 0 when nothing is about to hit the player
    // standing at map x `px` (its centre).
    static int Threat(double px) {
        const double top = PlayerPosition.y;
        double nearest = 1e9;
        int away = 0;
        auto consider = [&](const Character* c) {
            const double cx = c->x + c->width / 2.0, cy = c->y + c->height / 2.0;
            const double dx = cx - px;
            if (std::abs(dx) > 30 || cy < top - 70 || cy > top + 30) return;
            if (std::abs(dx) < nearest) {
                nearest = std::abs(dx);
                away = dx > 0 ? -1 : 1;
            }
        };
        for (int i = 0; i < TaskList.count; ++i) {
            const Character* c = TaskList[i];
            if (c != nullptr && !c->dead && IsEnemyShot(c->type)) consider(c);
        }
        return away;
    }

    static void AimAxes(Pad& p, int first, double dx, double dy) {
        const double len = std::sqrt(dx * dx + dy * dy);
        if (len < 1e-6) {
            dx = 0;
            dy = -1;
        } else {
            dx /= len;
            dy /= len;
        }
        p.axes[first] = static_cast<int>(std::lround(dx * 1000));
        p.axes[first == 0 ? 1 : 5] = static_cast<int>(std::lround(dy * 1000));
    }

    // Each gun aims at a target of the hit list: the left at the nearest,
    // the right at the one with the most life (a boss before its escort).
    // With nothing to shoot at, the left gun points up and the right one
    // ahead.
    void Aim(Pad& p) {
        const double gx = PlayerPosition.x + 10, gy = PlayerPosition.y - 8;
        Character* nearest = nullptr;
        Character* strongest = nullptr;
        double nearestD = 1e18;
        int bestLife = 0;
        double nx = 0, ny = 0, stx = 0, sty = 0;
        for (int i = 0; i < HitList.count; ++i) {
            Character* c = HitList[i];
            if (c == nullptr || c->life <= 0 || c->shotProof || c->dead || c->type == spareType_)
                continue;
            if (spareShots_ && (c->type == 63 || c->type == 64 || c->type == 65)) continue;
            double cx, cy;
            if (c->hitShape == 8) {
                cx = c->x + c->hitX;
                cy = c->y + c->hitY;
            } else if (c->hitShape == 2) {
                cx = c->x + c->hitWidth / 2.0;
                cy = c->y + c->hitHeight / 2.0;
            } else {
                cx = c->x + c->hitX + c->hitWidth / 2.0;
                cy = c->y + c->hitY + c->hitHeight / 2.0;
            }
            // Only what is on the screen (with a margin).
            if (cx < CameraX - 16 || cx > CameraX + 336 || cy < CameraY - 16 || cy > CameraY + 256)
                continue;
            const double d = (cx - gx) * (cx - gx) + (cy - gy) * (cy - gy);
            if (d < nearestD) {
                nearestD = d;
                nearest = c;
                nx = cx;
                ny = cy;
            }
            if (c->life > bestLife) {
                bestLife = c->life;
                strongest = c;
                stx = cx;
                sty = cy;
            }
        }
        if (nearest == nullptr) {
            AimAxes(p, 0, 0.3, -1);
            AimAxes(p, 2, 1, -0.2);
            return;
        }
        // A boss takes both guns.
        if (bestLife >= 200)
            AimAxes(p, 0, stx - gx, sty - gy);
        else
            AimAxes(p, 0, nx - gx, ny - gy);
        if (strongest != nullptr)
            AimAxes(p, 2, stx - gx, sty - gy);
        else
            AimAxes(p, 2, nx - gx, ny - gy);
    }

    void Button(long long frame, int button, bool now, bool before,
                std::vector<KitScriptEvent>* add) {
        if (now == before) return;
        KitScriptEvent e;
        e.frame = frame;
        e.kind = KitScriptEvent::Button;
        e.pad = kPad;
        e.code = button;
        e.value = now ? 1 : 0;
        add->push_back(e);
        lines_.push_back(std::to_string(frame) + " button 1 " + std::to_string(button) +
                         (now ? " down" : " up"));
        lastFrame_ = frame;
    }

    static constexpr int kAxisStep = 40;

    void Emit(long long frame, Pad want, std::vector<KitScriptEvent>* add) {
        Button(frame, kStartButton, want.start, held_.start, add);
        Button(frame, kLeftButton, want.left, held_.left, add);
        Button(frame, kRightButton, want.right, held_.right, add);
        static const char* const kAxisNames[6] = {"x", "y", "z", "rx", "ry", "rz"};
        for (int a = 0; a < 6; ++a) {
            // Small turns of a stick are left out: they barely move the aim
            // and would make the script change nearly every frame.
            if (std::abs(want.axes[a] - held_.axes[a]) < kAxisStep &&
                (want.axes[a] == 0) == (held_.axes[a] == 0)) {
                want.axes[a] = held_.axes[a];
                continue;
            }
            KitScriptEvent e;
            e.frame = frame;
            e.kind = KitScriptEvent::Axis;
            e.pad = kPad;
            e.code = a;
            e.value = want.axes[a];
            add->push_back(e);
            lines_.push_back(std::to_string(frame) + " axis 1 " + kAxisNames[a] + " " +
                             std::to_string(want.axes[a]));
            lastFrame_ = frame;
        }
        held_ = want;
    }

    void Close(long long frame, std::vector<KitScriptEvent>* add) {
        KitScriptEvent e;
        e.frame = frame;
        e.kind = KitScriptEvent::Close;
        add->push_back(e);
        lines_.push_back(std::to_string(frame) + " close");
        lastFrame_ = frame;
        closed_ = true;
    }

    long long maxFrames_;
    int spareType_ = -100;
    bool spareShots_ = false;
    bool sawBrokenLift_ = false;
    long long brokenFrame_ = -1;
    std::string areaPath_;
    long long areaFrame_ = 0, sinceAreaStart_ = 0;
    Pad held_;
    bool sawGameOver_ = false;
    bool closed_ = false;
    long long endingFrame_ = -1;
    long long lastFrame_ = 0;
    std::vector<std::string> lines_;
};

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s DATA_DIR SCRIPT_OUT SETTING_OUT [MAX_FRAMES]\n", argv[0]);
        return 2;
    }
    const std::string dataDir = argv[1], scriptOut = argv[2], settingOut = argv[3];
    const long long maxFrames = argc > 4 ? std::atoll(argv[4]) : 150000;

    // VITALITY 17, the most the option screen offers; nothing else changed.
    brennic::ResetSettingDefaults();
    brennic::SettingData::Vitality = 17;
    const std::vector<uint8_t> setting = brennic::SettingBytes();
    brennic::ResetSettingDefaults();
    if (!WriteBytes(dataDir + "/setting.dat", setting) || !WriteBytes(settingOut, setting)) {
        std::fprintf(stderr, "autopilot: cannot write the setting file\n");
        return 1;
    }
    if (::chdir(dataDir.c_str()) != 0) {
        std::fprintf(stderr, "autopilot: cannot enter %s\n", dataDir.c_str());
        return 1;
    }

    Autopilot pilot(maxFrames);
    KitRunOptions opt;
    opt.headless = true;
    opt.padLayout = KitPadLayout::StartFirst;
    opt.headlessPads = 1;
    opt.logFile = "autopilot.log";
    opt.logTasks = true;
    // AUTOPILOT_SHOTS=DIR keeps a frame every second for looking at the run.
    if (const char* shots = std::getenv("AUTOPILOT_SHOTS")) {
        opt.shotDir = shots;
        opt.shotEvery = 60;
    }
    opt.frameHook = [&pilot](long long frame, std::vector<KitScriptEvent>* add) {
        pilot.Frame(frame, add);
    };
    KitConfigure(opt);
    brennic::WinMain();

    std::ofstream out(scriptOut);
    out << "# Brennic played from program start to the ending on the sample data, made by\n"
           "# brennic-autopilot (tools/autopilot/); regenerate with "
           "tools/autopilot/record-brennic.sh.\n"
           "# Replay: brennic-headless --input brennic.txt with brennic.setting.dat as "
           "setting.dat.\n";
    out << "# frames " << pilot.LastFrame() + 1 << "\n";
    for (const std::string& line : pilot.Lines()) out << line << "\n";
    if (!out) {
        std::fprintf(stderr, "autopilot: cannot write %s\n", scriptOut.c_str());
        return 1;
    }
    if (!pilot.Finished()) {
        std::fprintf(stderr, "autopilot: the ending was not reached\n");
        return 1;
    }
    return 0;
}

// Plays Oskvald's sample stage from program start to the stage clear and
// writes the run down as an input script (tests/playthroughs/oskvald.txt).
//
// Each frame it reads the game's state as the previous frame left it (the
// hero, the enemies and shots, the camera) and chooses the arrow keys: walk
// right, strike at whatever comes near, wait on the moving floor until it
// has carried the hero up to the plateau, and in the boss arena keep under
// the bird and strike at it and at its shots. The run is the one
// oskvald-headless plays from the written script with the same defaults.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/Character.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "game/WinMain.h"
#include "kit/DxLib.h"
#include "kit_runner.h"
#include "pilot_script.h"
#include "scenes/PlayerTask.h"

namespace {

using namespace oskvald;

constexpr long long kGiveUp = 40000;                  // frames: the run failed
constexpr int kAfterClear = 150;                      // frames kept after the stage clear
constexpr int kFloorLeft = 1776, kFloorRight = 1840;  // the moving floor in area 2

struct Pilot {
    pilot::Keys keys;
    long long clearFrame = -1;
    bool rode = false;  // stood on the moving floor as it rose
    bool done = false;
    int attackWait = 0;      // frames before the next strike may start
    long long spaceAt = -1;  // last SPACE press at the title
    bool trace = std::getenv("PILOT_TRACE") != nullptr;
    std::map<const Character*, std::pair<double, double>> lastSeen;  // positions a frame ago

    void Frame(long long frame, std::vector<KitScriptEvent>* events);
    void Title(long long frame);
    void Play(PlayerTask& p);
    void Strike(bool right);
};

PlayerTask* Hero() {
    if (TaskGroups[kGroupPlayer].count == 0) return nullptr;
    return dynamic_cast<PlayerTask*>(TaskGroups[kGroupPlayer].tasks[0]);
}

void Pilot::Frame(long long frame, std::vector<KitScriptEvent>* events) {
    if (done) return;
    PlayerTask* p = Hero();
    if (trace && frame % 60 == 0 && p != nullptr)
        std::fprintf(stderr,
                     "%lld area %d x %.0f y %.0f life %d stock %d state %d floor %d boss %d\n",
                     frame, p->map ? p->map->areaNumber : 0, p->x, p->y, p->life, PlayerStock,
                     p->state, p->floorIndex,
                     TaskGroups[kGroupEnemy].count ? TaskGroups[kGroupEnemy].tasks[0]->life : -1);
    if (ExitReason != 0 || p == nullptr) {
        Title(frame);
    } else {
        if (InputEnabled == 0 && clearFrame < 0) clearFrame = frame;
        if (clearFrame >= 0) {
            keys.Want(KIT_KEY_LEFT, false);
            keys.Want(KIT_KEY_RIGHT, false);
        } else {
            Play(*p);
        }
    }
    keys.Emit(events);
    if ((clearFrame >= 0 && frame >= clearFrame + kAfterClear) || frame >= kGiveUp) {
        KitScriptEvent close;
        close.kind = KitScriptEvent::Close;
        events->push_back(close);
        done = true;
    }
}

// At the title: tap SPACE (down two frames, then up) and give the fade time.
void Pilot::Title(long long frame) {
    keys.Want(KIT_KEY_LEFT, false);
    keys.Want(KIT_KEY_RIGHT, false);
    if (keys.Held(KIT_KEY_SPACE)) {
        if (frame - spaceAt >= 2) keys.Want(KIT_KEY_SPACE, false);
    } else if (spaceAt < 0 || frame - spaceAt >= 120) {
        keys.Want(KIT_KEY_SPACE, true);
        spaceAt = frame;
    }
}

// A strike towards one side: that arrow key pressed (a forward strike when
// the hero faces that way, else a turning strike that ends facing it). A
// key already held is released this frame and pressed in the next.
void Pilot::Strike(bool right) {
    const int key = right ? KIT_KEY_RIGHT : KIT_KEY_LEFT;
    keys.Want(right ? KIT_KEY_LEFT : KIT_KEY_RIGHT, false);
    if (keys.Held(key)) {
        keys.Want(key, false);
        return;  // pressed again next frame
    }
    keys.Want(key, true);
    attackWait = 14;
}

// A box in map pixels.
struct Box {
    double x0, y0, x1, y1;
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// The sword's boxes k frames after a strike starts, relative to the hero,
// for a hero facing right (mirrored for left): a forward strike's two
// cutting cells, then a turning strike's overhead cell and the two cells
// after it has turned round.
bool SwordBox(bool turning, int k, bool right, double px, double py, Box* out) {
    double ox, w, oy, h;
    if (!turning) {
        if (k == 4 || k == 5) {
            ox = 32;
            w = 26;
            oy = 1;
            h = 42;
        } else if (k == 6 || k == 7) {
            ox = 32;
            w = 26;
            oy = 22;
            h = 21;
        } else
            return false;
        if (!right) ox = -26;
    } else {
        if (k == 4 || k == 5) {
            ox = -14;
            w = 60;
            oy = -21;
            h = 27;
        } else if (k == 6 || k == 7) {
            ox = 34;
            w = 26;
            oy = -14;
            h = 57;
        } else if (k == 8 || k == 9) {
            ox = 34;
            w = 26;
            oy = 14;
            h = 29;
        } else
            return false;
        // The turning strike cuts on the side it turns to.
        if (!right) ox = ox == -14 ? -14 : -28;
    }
    *out = {px + ox, py + oy, px + ox + w, py + oy + h};
    return true;
}

// A task's hit box, k frames on at its last speed.
Box HitBoxAt(const Character& t, double vx, double vy, int k) {
    double x = t.x + vx * k, y = t.y + vy * k;
    if (t.hitShape == kShapeCircle)
        return {x + t.hitX - t.hitWidth, y + t.hitY - t.hitWidth, x + t.hitX + t.hitWidth,
                y + t.hitY + t.hitWidth};
    return {x + t.hitX, y + t.hitY, x + t.hitX + t.hitWidth, y + t.hitY + t.hitHeight};
}

void Pilot::Play(PlayerTask& p) {
    if (attackWait > 0) --attackWait;
    const MapData* map = p.map;
    const int area = map != nullptr ? map->areaNumber : 1;
    const double cx = p.x + 16;  // the hero's middle
    const double feet = p.y + 48;
    const bool facingRight = p.turn == 0;

    // Which strike (forward or turning) would meet a threat: an enemy or an
    // unreflected shot, moving on at the speed it had since the last frame.
    std::map<const Character*, std::pair<double, double>> seen;
    bool forwardHits = false, turningHits = false;
    const Character* boss = nullptr;
    for (int g : {kGroupEnemy, kGroupEnemyShot}) {
        for (int i = 0; i < TaskGroups[g].count; ++i) {
            const Character* t = TaskGroups[g].tasks[i];
            seen[t] = {t->x, t->y};
            if (t->type == 21) boss = t;
            if (t->hitShape == kShapeNone || t->dead) continue;
            if (g == kGroupEnemyShot && (t->power >= 2 || (t->power == 1 && t->width == 54)))
                continue;
            double vx = 0, vy = 0;
            auto last = lastSeen.find(t);
            if (last != lastSeen.end()) {
                vx = t->x - last->second.first;
                vy = t->y - last->second.second;
                if (std::fabs(vx) > 8 || std::fabs(vy) > 8)
                    vx = vy = 0;  // a new task in an old slot
            }
            for (int k = 3; k <= 9; ++k) {
                const Box b = HitBoxAt(*t, vx, vy, k);
                Box sword;
                if (SwordBox(false, k, facingRight, p.x, p.y, &sword) && sword.Overlaps(b))
                    forwardHits = true;
                if (SwordBox(true, k, !facingRight, p.x, p.y, &sword) && sword.Overlaps(b))
                    turningHits = true;
            }
        }
    }
    lastSeen.swap(seen);

    bool walkRight = true, walkLeft = false;
    if (area == 2 && cx > kFloorLeft + 8 && cx <= kFloorRight && feet > 99) {
        // On or under the moving floor: stand still until it has lifted the
        // hero level with the plateau.
        walkRight = false;
        if (p.floorIndex >= 0 && p.floorY <= feet + 3 && feet < 170) rode = true;
    }
    if (boss != nullptr && boss->hitShape != kShapeNone) {
        // Stand beside the bird, clear of its body box, with its head in the
        // sword's reach when it comes down to breathe fire.
        const double head = boss->x + 32;
        double side = cx > head ? 1.0 : -1.0;
        if (head + 46 * side < 12 || head + 46 * side > 300) side = -side;
        const double want = head + 46 * side;
        walkRight = cx + 2 < want;
        walkLeft = cx - 2 > want;
    }

    if (p.state == 0 && attackWait == 0 && p.airborne == 0 && (forwardHits || turningHits)) {
        Strike(forwardHits ? facingRight : !facingRight);
        return;
    }
    if (p.state == 1 || p.state == 2) return;  // keep the keys through a strike
    keys.Want(KIT_KEY_RIGHT, walkRight && !walkLeft);
    keys.Want(KIT_KEY_LEFT, walkLeft && !walkRight);
}

Pilot gPilot;
std::vector<KitScriptEvent> gEvents;  // what the pilot pressed, as a script

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_SCRIPT (run from the game's data folder)\n", argv[0]);
        return 2;
    }
    KitRunOptions defaults;
    // Nothing at frame 0: a script's frame-0 events are in force from the
    // kit's start, before the game's first look at the keys.
    defaults.frameHook = [](long long frame, std::vector<KitScriptEvent>* events) {
        if (frame < 1) return;
        gPilot.Frame(frame, events);
        for (KitScriptEvent e : *events) {
            e.frame = frame;
            gEvents.push_back(e);
        }
    };
    char* runnerArgv[] = {argv[0], nullptr};
    int rc = KitRunnerMain(1, runnerArgv, &oskvald::WinMain, defaults);
    if (rc != 0) return rc;
    const std::string header =
        "# Oskvald: from program start to the stage clear, riding the moving floor.\n"
        "# Written by oskvald-pilot (scripts/playthroughs.sh); do not edit by hand.\n";
    // Written even when the run failed, so that it can be replayed and looked at.
    if (!pilot::WriteScript(argv[1], header, gEvents)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    if (gPilot.clearFrame < 0 || !gPilot.rode) {
        std::fprintf(stderr, "%s: no stage clear riding the moving floor within %lld frames\n",
                     argv[0], kGiveUp);
        return 1;
    }
    std::printf("stage clear at frame %lld\n", gPilot.clearFrame);
    return 0;
}

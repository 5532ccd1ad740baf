// Plays Morvane's sample stages from program start to the start of the
// second round and writes the run down as an input script
// (tests/playthroughs/morvane.txt), with the settings file it plays with
// (morvane.setting.dat beside it: 57 hit points, the most the life bar
// shows, and the axe, the small window).
//
// Each frame it reads the game's state as the previous frame left it and
// chooses the keys: at the title and in the ending it taps ATTACK; in play
// it walks right through the rooms, jumps where a wall stops it, strikes at
// enemies ahead, and in a boss room keeps its distance from the boss,
// throws axes at it and gets out of the way of what comes at it (in the
// final arena it jumps all the time and throws only where the axe's arc
// meets an enemy).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/GameSettings.h"
#include "app/GameState.h"
#include "game/GameMain.h"
#include "kinds/Player.h"
#include "kit/DxLib.h"
#include "kit_runner.h"
#include "main/RunDefaults.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"
#include "pilot_script.h"
#include "play/PlayLoop.h"
#include "stage/StageFile.h"
#include "stage/TileMap.h"

namespace {

using namespace morvane;

constexpr long long kGiveUp = 120000;  // frames: the run failed
constexpr int kAfterRound2 = 120;      // frames kept once round 2 plays
constexpr int kClimbJumpY = 104;       // the lowest screen y it jumps up from in the climb
// Frames each of the other weapons is held in turn. The run depends on it
// through the game's random draws: with 300 it picks up every weapon and
// meets every kind.
constexpr int kWeaponTurn = 300;
// Frames it looks ahead at what moves towards it in a boss fight, and in
// the final arena at what falls from above.
constexpr int kLookAhead = 12;
constexpr int kLookAheadFinal = 30;
// Frames between two attacks, and in the final fight.
constexpr int kAttackWait = 14;
constexpr int kAttackWaitFinal = 6;

// setting.dat: music, sound effects, NORMAL, no frame skip, the 320 x 240
// window, the most start hit points, the axe, and the built-in button masks.
const uint8_t kSetting[kSettingsFileSize] = {
    1,    1, 0, 60, 0, kMaxStartHp, 3,  // MUSIC to the start weapon
    0x20, 0, 0, 0,                      // JUMP
    0x10, 0, 0, 0,                      // ATTACK
    0,    8, 0, 0,                      // WEAPON R: 0x800
    0,    4, 0, 0,                      // WEAPON L: 0x400
    0x40, 0, 0, 0,                      // PAUSE
};

// Whether an axe thrown now would pass through an enemy's hit box on its
// arc (3 pixels a frame across, rising by 4 less 1 every 4 frames), taken
// from where the player stands or jumps now.
bool AxeArcHits(const GameObject& p, bool onGround) {
    const int dir = p.facing == 0 ? 1 : -1;
    int ax = p.facing == 0 ? p.x + 28 : p.x + 4 - 18;
    int ay = p.y + (onGround ? 22 : 18) - 6;
    int rise = 4;
    for (int f = 0; f < 60; ++f) {
        ax += 3 * dir;
        ay -= rise;
        if (f % 4 == 0) rise -= 1;
        for (int i = 2; i < objectCount; ++i) {
            const GameObject* o = objectList[i];
            if (o->group != kGroupEnemy) continue;
            const int ox = o->x + o->hitX, oy = o->y + o->hitY;
            if (ax < ox + o->hitWidth && ax + 16 > ox && ay < oy + o->hitHeight && ay + 16 > oy)
                return true;
        }
    }
    return false;
}

struct Pilot {
    pilot::Keys keys;
    int32_t lastPlayFrame = -1;
    long long idle = 0;  // frames since the play loop last ran
    long long round2At = -1;
    bool done = false;
    int jumpHold = 0;  // frames left to hold JUMP
    int attackWait = 0;
    int stuck = 0;  // frames the player has not got further right
    int lastMapX = -100000;
    int lastStage = -1;
    int climbRow = -1;  // the floor the player is climbing to
    bool trace = std::getenv("PILOT_TRACE") != nullptr;
    // Where each enemy and enemy shot was in the frame before (by serial),
    // for their speed.
    std::map<int32_t, std::pair<int, int>> seenAt;
    int lastHp = 0;

    void Frame(long long frame, std::vector<KitScriptEvent>* events);
    void Play(long long frame);
};

void Pilot::Frame(long long frame, std::vector<KitScriptEvent>* events) {
    if (done) return;
    const bool playing = objectCount > 0 && frameCounter != lastPlayFrame;
    lastPlayFrame = frameCounter;
    if (!playing) {
        ++idle;
        for (int k : {KIT_KEY_LEFT, KIT_KEY_RIGHT, KIT_KEY_DOWN, KIT_KEY_X}) keys.Want(k, false);
        // The title's GAME START and the end of the ending: ATTACK.
        keys.Want(KIT_KEY_Z, idle > 20 && idle % 40 < 2);
    } else {
        idle = 0;
        // Round 2 has started once its first stage change has brought a
        // stage tune back (the ending's restart plays none).
        if (roundNumber == 2 && currentStage == 1 && round2At < 0) round2At = frame;
        Play(frame);
    }
    keys.Emit(events);
    if ((round2At >= 0 && frame >= round2At + kAfterRound2) || frame >= kGiveUp) {
        KitScriptEvent close;
        close.kind = KitScriptEvent::Close;
        events->push_back(close);
        done = true;
    }
}

void Pilot::Play(long long frame) {
    GameObject& p = *objectList[0];
    const int mapX = scrollX + p.x;
    if (currentStage != lastStage) {
        lastStage = currentStage;
        stuck = 0;
        lastMapX = mapX;
        if (trace)
            std::fprintf(stderr, "%lld stage %d round %d hp %d lives %d\n", frame, currentStage,
                         roundNumber, p.hp, lives);
    }
    if (trace && frame % 300 == 0)
        std::fprintf(stderr, "%lld stage %d x %d y %d (screen %d) hp %d boss %d\n", frame,
                     currentStage, mapX, scrollY + p.y, p.y, p.hp, bossHp);
    // With the trace on, each loss of hit points with what was near.
    if (trace && p.hp < lastHp) {
        std::fprintf(stderr, "%lld HURT stage %d hp %d->%d by", frame, currentStage, lastHp, p.hp);
        for (int i = 2; i < objectCount; ++i) {
            const GameObject* o = objectList[i];
            if (o->group != kGroupEnemy && o->group != kGroupEnemyShot) continue;
            const int ox = o->x + o->hitX, oy = o->y + o->hitY;
            if (ox < p.x + p.hitX + p.hitWidth + 8 && ox + o->hitWidth > p.x + p.hitX - 8 &&
                oy < p.y + p.hitY + p.hitHeight + 8 && oy + o->hitHeight > p.y + p.hitY - 8)
                std::fprintf(stderr, " %d(p%d)", o->kind, o->power);
        }
        std::fprintf(stderr, "\n");
    }
    lastHp = p.hp;
    if (attackWait > 0) --attackWait;
    const bool onGround = p.params[kPlayerPosture] == kPlayerStanding;
    const int cx = p.x + 16, cy = p.y + 24;

    // The boss: the enemy with the most hit points while the boss bar shows.
    const GameObject* boss = nullptr;
    bool ahead = false, behind = false;
    for (int i = 2; i < objectCount; ++i) {
        const GameObject* o = objectList[i];
        // Enemies, and the boxes that hold items.
        const bool box = o != nullptr && o->kind == kKindTreasureBox && o->group == kGroupItem;
        if (o == nullptr || (o->group != kGroupEnemy && !box)) continue;
        if (!box && bossHp > 0 && (boss == nullptr || o->hp > boss->hp)) boss = o;
        const int ox = o->x + o->hitX + o->hitWidth / 2, oy = o->y + o->hitY + o->hitHeight / 2;
        const int dx = ox - cx, dy = oy - cy;
        if (dy > -72 && dy < 56) {
            // A box only when it is just ahead: the player never turns back
            // for one.
            if (dx >= 0 && dx < (box ? 48 : 120)) ahead = true;
            if (!box && dx < 0 && dx > -64) behind = true;
        }
    }

    // The nearest item on the screen (the stage-clear item first).
    const GameObject* item = nullptr;
    for (int i = 2; i < objectCount; ++i) {
        const GameObject* o = objectList[i];
        if (o == nullptr || o->group != kGroupItem || o->kind != kKindItem) continue;
        if (o->x < -8 || o->x > 312 || o->y < -8 || o->y > 232) continue;
        if (item == nullptr || std::abs(o->x - p.x) < std::abs(item->x - p.x)) item = o;
    }

    bool right = true, left = false, jump = false, attack = false;
    const int feet = scrollY + p.y + 48, mx = scrollX + cx;
    if (currentStage == 37 && feet > 196) {
        // The fifth boss's tall room: climb the ledges ahead of the fire,
        // then up through the gap in the arena's floor.
        // The floors above: the first rows above the feet with solid tiles,
        // and the gap in each.
        auto floorAbove = [&](int fromRow, int* gapCentre) {
            for (int r = fromRow; r >= 0; --r) {
                int solid = 0, gap0 = -1, gap1 = -1;
                for (int c = 1; c < mapWidth - 1; ++c) {
                    if (mapTiles[r * mapWidth + c] >= 20) {
                        ++solid;
                    } else if (gap0 < 0 || gap1 == c - 1) {
                        if (gap0 < 0) gap0 = c;
                        gap1 = c;
                    }
                }
                if (solid >= 8) {
                    *gapCentre = gap0 < 0 ? -1 : (gap0 * 16 + gap1 * 16 + 16) / 2;
                    return r;
                }
            }
            return -1;
        };
        int gapX = -1, nextGapX = -1;
        // In the air the floor being jumped to stays the target.
        if (onGround || climbRow < 0) climbRow = floorAbove((feet - 2) / 16, &gapX);
        const int row = floorAbove(climbRow, &gapX);
        if (row >= 0 && gapX >= 0) {
            const int top = row * 16;
            const int nextRow = floorAbove(row - 1, &nextGapX);
            // Under the gap, jump; once above the floor, step aside onto it,
            // under the next gap (or into the arena).
            const int onto =
                nextRow >= 0 && nextGapX >= 0 && nextGapX != gapX ? nextGapX : gapX + 48;
            // Jump from the side of the gap nearer to where it steps off.
            const int from = gapX + (onto < gapX ? -14 : 14);
            const bool above = feet <= top;
            const int want = above ? onto : from;
            right = mx + 1 < want;
            left = mx - 1 > want;
            // It waits under the gap while it stands high in the view, as a
            // player who cannot see above it does: the top of the jump stays
            // below the HUD.
            jump = !above && std::abs(mx - from) <= 1 && p.y >= kClimbJumpY;
            if (!onGround && !above) right = left = false;  // straight up through the gap
        }
        attack = ahead;
    } else if (item != nullptr && (bossHp == 0 || boss == nullptr)) {
        const int ix = item->x + item->width / 2;
        right = cx + 2 < ix;
        left = cx - 2 > ix;
        // Up to an item above, from beside what it rests on.
        jump = item->y + item->height < p.y + 8 && std::abs(ix - cx) < 40;
        attack = ahead;
    } else if (boss != nullptr && bossHp > 0) {
        const int bx = boss->x + boss->hitX + boss->hitWidth / 2;
        const int side = cx < bx ? -1 : 1;
        const bool finalBoss = currentStage == kLastStage;  // the last stage is the final arena
        int want = bx + side * 90;
        if (want < 24 || want > 296) want = bx - side * 90;
        // What will reach the player soon at the speed it moves now (the
        // boss itself aside): it jumps over what comes along and walks out
        // of the way of what comes another way. In the final arena it looks
        // further ahead at what falls from above and walks back under where
        // that has been.
        bool comesAlong = false;
        const int px0 = p.x + p.hitX - 4, px1 = p.x + p.hitX + p.hitWidth + 4;
        const int py0 = p.y + p.hitY - 4, py1 = p.y + p.hitY + p.hitHeight + 4;
        for (int i = 2; i < objectCount; ++i) {
            const GameObject* o = objectList[i];
            if (o == boss || (o->group != kGroupEnemyShot && o->group != kGroupEnemy)) continue;
            const auto at = seenAt.find(o->serial);
            if (at == seenAt.end()) continue;
            const int vx = o->x - at->second.first, vy = o->y - at->second.second;
            const bool fromAbove = finalBoss && vy > 0 && o->y + o->hitY + o->hitHeight <= py0 + 4;
            const bool level = !fromAbove && std::abs(vx) >= std::abs(vy);
            const int look = level || !finalBoss ? kLookAhead : kLookAheadFinal;
            for (int t = 1; t <= look; ++t) {
                const int ox = o->x + o->hitX + vx * t, oy = o->y + o->hitY + vy * t;
                if (ox < px1 && ox + o->hitWidth > px0 && oy < py1 && oy + o->hitHeight > py0) {
                    if (level) {
                        comesAlong = true;
                    } else {
                        const int away = fromAbove && vx != 0         ? (vx > 0 ? -1 : 1)
                                         : ox + o->hitWidth / 2 <= cx ? 1
                                                                      : -1;
                        want = cx + 40 * away;
                    }
                    break;
                }
            }
        }
        // The fifth boss's arena has its way up at columns 4-6 and, once the
        // crumbling block has gone, a hole at columns 14-15: keep between.
        if (currentStage == 37) want = std::min(std::max(want, 136 - scrollX), 200 - scrollX);
        if (currentStage == kLastStage) {
            // The final arena's floor breaks: stand where it is whole, and
            // never step towards a hole.
            auto whole = [](int sx) {
                const int c0 = (scrollX + sx - 8) / 16, c1 = (scrollX + sx + 8) / 16;
                for (int c = c0; c <= c1; ++c)
                    if (c < 0 || c >= mapWidth || mapTiles[13 * mapWidth + c] < 20) return false;
                return true;
            };
            for (int d = 0; d < 320; d += 8) {
                if (want + d <= 304 && whole(want + d)) {
                    want += d;
                    break;
                }
                if (want - d >= 16 && whole(want - d)) {
                    want -= d;
                    break;
                }
            }
            if (onGround && want > cx && !whole(cx + 4)) want = cx;
            if (onGround && want < cx && !whole(cx - 4)) want = cx;
        }
        right = cx + 4 < want;
        left = cx - 4 > want;
        const bool faceBoss = (bx > cx) == (p.facing == 0);
        if (!right && !left && !faceBoss) (bx > cx ? right : left) = true;
        // The final boss: it jumps all the time, and throws only when the
        // axe's arc, from where the player is now, passes through an enemy's
        // hit box (a hand or the body, whichever it faces). The other
        // bosses: it stays on the ground unless something comes along, and
        // throws whenever it faces the boss.
        jump = finalBoss || comesAlong;
        attack = finalBoss ? AxeArcHits(p, onGround) : faceBoss;
    } else {
        if (mapX > lastMapX) {
            lastMapX = mapX;
            stuck = 0;
        } else if (onGround) {
            ++stuck;
        }
        jump = stuck > 8;
        if (behind && !ahead && p.facing == 0) {
            right = false;
            left = true;
        }
        attack = ahead || behind;
    }

    // Weapons: the axe against the bosses; elsewhere, in turn, the others
    // the player has picked up, so that each gets used.
    int wantSlot = selectedSlot;
    std::vector<int> others;
    int axeSlot = -1;
    for (int i = 0; i < 3; ++i) {
        if (weaponSlots[i] == 3)
            axeSlot = i;
        else if (weaponSlots[i] != 0)
            others.push_back(i);
    }
    if (bossHp > 0 || others.empty()) {
        if (axeSlot >= 0) wantSlot = axeSlot;
    } else {
        wantSlot = others[(frame / kWeaponTurn) % others.size()];
    }
    keys.Want(KIT_KEY_S, wantSlot != selectedSlot && !keys.Held(KIT_KEY_S));

    if (jump && onGround && jumpHold == 0 && p.params[kPlayerAttack] == 0) jumpHold = 24;
    if (jumpHold > 0) --jumpHold;
    keys.Want(KIT_KEY_X, jumpHold > 0 && !(onGround && jumpHold < 22));
    if (attack && attackWait == 0 && p.params[kPlayerAttack] == 0) {
        keys.Want(KIT_KEY_Z, true);
        attackWait = currentStage == kLastStage ? kAttackWaitFinal : kAttackWait;
    } else {
        keys.Want(KIT_KEY_Z, false);
    }
    keys.Want(KIT_KEY_RIGHT, right && !left);
    keys.Want(KIT_KEY_LEFT, left && !right);
    seenAt.clear();
    for (int i = 2; i < objectCount; ++i) {
        const GameObject* o = objectList[i];
        if (o->group == kGroupEnemyShot || o->group == kGroupEnemy)
            seenAt[o->serial] = {o->x, o->y};
    }
}

Pilot gPilot;
std::string gOut;
// The events as written: the kit's own copy is gone by the time the exit
// handler runs.
std::vector<KitScriptEvent> gEvents;

// GameMain ends the process, so the script is written at exit.
void WriteAtExit() {
    const std::string header =
        "# Morvane: from program start to the start of the second round, with\n"
        "# morvane.setting.dat as the data folder's setting.dat.\n"
        "# Written by morvane-pilot (scripts/playthroughs.sh); do not edit by hand.\n";
    if (!pilot::WriteScript(gOut, header, gEvents)) {
        std::fprintf(stderr, "morvane-pilot: cannot write %s\n", gOut.c_str());
        std::_Exit(1);
    }
    if (gPilot.round2At < 0) {
        std::fprintf(stderr, "morvane-pilot: round 2 not reached within %lld frames\n", kGiveUp);
        std::_Exit(1);
    }
    std::printf("round 2 from frame %lld\n", gPilot.round2At);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_SCRIPT (run from the game's data folder)\n", argv[0]);
        return 2;
    }
    gOut = argv[1];
    // The settings it plays with: in the data folder, and beside the script.
    std::string setting = gOut.substr(0, gOut.rfind('.')) + ".setting.dat";
    for (const std::string& path : {std::string("setting.dat"), setting}) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(kSetting), sizeof kSetting);
        if (!out) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
            return 1;
        }
    }
    KitRunOptions defaults = MorvaneDefaults();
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
    std::atexit(WriteAtExit);
    char* runnerArgv[] = {argv[0], nullptr};
    return KitRunnerMain(1, runnerArgv, &morvane::GameMain, defaults);
}

// The sample lift shaft (map3b_1) played in-process on freshly generated
// sample data: stage 3 from its start, the player rides the lifts to the
// top, where the view stays up; then tries to fall back in three ways a
// player could (walking off the lift's right end, stepping off the top
// ledge into the shaft, riding a lift that a flyer's split shot breaks) and
// plays on as a player would: onto the lifts, then onto the top ledge.
// Each time the player ends at the top, and is never out of the view for
// long. Hits are ignored (the player is kept invulnerable) and the flyers
// are taken away on the way up: the shaft's layout is under test, not the
// dodging.
// A further play stays at the bottom: the player walks to the end of the
// ledge beside the lifts and waits there, and must never be carried off
// below the ledge or out of the view (where he could neither see nor answer
// what shoots at him); then steps onto the lifts, which carry him to the
// top. Hits are ignored here too: the swirlers' bullets reach every part of
// the shaft, and a player who never shoots loses his lives wherever he
// stands.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "actors/lifts/UpLiftTask.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "game/WinMain.h"
#include "headless_run.h"
#include "kit/Headless.h"
#include "test_files.h"

namespace {

#if defined(BRENNIC_DATA_GENERATOR)

using namespace brennic;

enum class Fall { OffTheRightEnd, OffTheLedge, BrokenLift, WaitAtTheFoot };

constexpr int kStartButton = 0;
constexpr int kLeftButton = 6;      // left shoulder: walk left
constexpr int kRightButton = 7;     // right shoulder: walk right
constexpr long long kSettle = 180;  // frames at the top before the fall
constexpr long long kAfter = 1800;  // frames played after the fall starts
constexpr double kOnLifts = 211;    // map x of the player's centre over the lifts
constexpr double kOnLedge = 80;     // the top ledge, left of the shaft
constexpr double kLedgeTop = 192;   // its height
constexpr double kAtTheFoot = 150;  // the bottom ledge's end, beside the lifts' path
constexpr long long kStand = 2000;  // frames stood there
constexpr long long kRide = 1200;   // frames then given to ride to the top

// One frame of the child's play after the fall began.
struct Look {
    long long frame;  // from the fall's start
    double feet;
    int cameraY;
    int height;
};

struct Play {
    Fall fall = Fall::OffTheRightEnd;
    FILE* out = nullptr;
    bool left = false, right = false;
    long long shaftFrame = -1, topFrame = -1, fallFrame = -1;
    bool broke = false;
    long long footFrame = -1;
};
Play gPlay;

void Press(long long frame, int button, bool down, bool* held, std::vector<KitScriptEvent>* add) {
    if (down == *held) return;
    KitScriptEvent e;
    e.frame = frame;
    e.kind = KitScriptEvent::Button;
    e.pad = 1;
    e.code = button;
    e.value = down ? 1 : 0;
    add->push_back(e);
    *held = down;
}

void Walk(long long frame, bool left, bool right, std::vector<KitScriptEvent>* add) {
    Press(frame, kLeftButton, left, &gPlay.left, add);
    Press(frame, kRightButton, right, &gPlay.right, add);
}

// Walks the player's centre to map x `target`; there, stands.
void GoTo(long long frame, double target, std::vector<KitScriptEvent>* add) {
    const double centre = PlayerPosition.x + 10;
    Walk(frame, centre > target + 4, centre < target - 4, add);
}

void Close(std::vector<KitScriptEvent>* add) {
    KitScriptEvent e;
    e.kind = KitScriptEvent::Close;
    add->push_back(e);
}

// The lift whose floor the player stands on, if any.
UpLiftTask* LiftUnderThePlayer() {
    for (int i = 0; i < TaskList.count; ++i) {
        Character* c = TaskList[i];
        if (c == nullptr || c->dead || c->type != kTypeUpLift) continue;
        auto* lift = static_cast<UpLiftTask*>(c);
        if (lift->line >= 0 && lift->line == PlayerFloorLine) return lift;
    }
    return nullptr;
}

// The flyers and their shots, which could break the lifts on a climb that
// is not under test.
void TakeAwayTheFlyers() {
    for (int i = 0; i < TaskList.count; ++i) {
        Character* c = TaskList[i];
        if (c->type == kTypeFlyer || c->type == kTypeFlyerBullet ||
            c->type == kTypeFlyerBulletDivided)
            c->dead = 1;
    }
}

void Hook(long long frame, std::vector<KitScriptEvent>* add) {
    if (frame < 20) {
        // START through the opening, the title and GAME START; the game
        // begins at stage 3.
        static bool start = false;
        Press(frame, kStartButton, frame == 5 || frame == 10 || frame == 13, &start, add);
        StageNumber = 3;
        return;
    }
    if (frame > 20000) return Close(add);  // never got to the top
    Character* player = CurrentPlayer;
    if (player == nullptr || player->map == nullptr) return;
    if (player->map->Current().datPath.find("map3b_1") == std::string::npos) {
        if (gPlay.topFrame >= 0) Close(add);  // left the shaft
        return;
    }
    const double feet = PlayerPosition.y + player->height;
    InvulnerableTime = 60;
    if (gPlay.fall == Fall::WaitAtTheFoot) {
        // To the ledge's end, then stand; then onto the lifts and up, as on
        // the climb.
        if (gPlay.footFrame < 0) gPlay.footFrame = frame;
        const long long t = frame - gPlay.footFrame;
        std::fprintf(gPlay.out, "%lld %.1f %d %d\n", t, feet, CameraY, player->height);
        if (t >= kStand + kRide) return Close(add);
        if (t < kStand) return GoTo(frame, kAtTheFoot, add);
        TakeAwayTheFlyers();
        return GoTo(frame, feet <= kLedgeTop + 3 ? kOnLedge : kOnLifts, add);
    }
    if (gPlay.topFrame < 0) {
        // Beside the pit until the first lift has risen, then onto the lifts.
        // (The flyers are taken away on the way up: the climb is not under
        // test.)
        if (gPlay.shaftFrame < 0) gPlay.shaftFrame = frame;
        TakeAwayTheFlyers();
        GoTo(frame, frame - gPlay.shaftFrame < 150 ? 130 : kOnLifts, add);
        if (PlayerPosition.y < 256) gPlay.topFrame = frame;
        return;
    }
    if (gPlay.fallFrame < 0) {
        // At the top: onto the ledge, where the player waits for the view.
        GoTo(frame, feet <= kLedgeTop + 3 ? kOnLedge : kOnLifts, add);
        if (frame < gPlay.topFrame + kSettle || feet > kLedgeTop) return;
        gPlay.fallFrame = frame;
    }
    const long long t = frame - gPlay.fallFrame;
    std::fprintf(gPlay.out, "%lld %.1f %d %d\n", t, feet, CameraY, player->height);
    if (t >= kAfter) return Close(add);
    // The fall.
    switch (gPlay.fall) {
        case Fall::OffTheRightEnd:
            if (t < 240) return Walk(frame, false, true, add);
            break;
        case Fall::OffTheLedge:
            if (t < 240) return GoTo(frame, 230, add);
            break;
        case Fall::BrokenLift:
            if (!gPlay.broke) {
                // Back onto the lifts; the first one that carries the player
                // breaks (a divided flyer bullet marks its signal).
                GoTo(frame, kOnLifts, add);
                if (UpLiftTask* lift = LiftUnderThePlayer()) {
                    StageSignals[lift->signal] = -1.0;
                    gPlay.broke = true;
                }
                return;
            }
            break;
        case Fall::WaitAtTheFoot: break;
    }
    // Then as a player would: onto the lifts, and onto the ledge once a
    // lift has carried the player level with it.
    GoTo(frame, feet <= kLedgeTop + 3 ? kOnLedge : kOnLifts, add);
}

// Plays the shaft with `fall` in a child process (the game ends its
// process) and returns the looks it wrote.
std::vector<Look> PlayShaft(const std::string& dir, Fall fall) {
    const std::string data = dir + "/data", looks = dir + "/looks.txt";
    if (!test_common::MakeSampleData(BRENNIC_DATA_GENERATOR, data)) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(data.c_str()) != 0) ::_exit(3);
        gPlay.fall = fall;
        gPlay.out = std::fopen(looks.c_str(), "w");
        if (gPlay.out == nullptr) ::_exit(3);
        KitRunOptions opt;
        opt.headless = true;
        opt.padLayout = KitPadLayout::StartFirst;
        opt.headlessPads = 1;
        opt.frameHook = Hook;
        KitConfigure(opt);
        brennic::WinMain();
        std::fclose(gPlay.out);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    std::vector<Look> out;
    std::istringstream in(test_common::ReadText(looks));
    for (Look l; in >> l.frame >> l.feet >> l.cameraY >> l.height;) out.push_back(l);
    return out;
}

TEST(ShaftProgram, APlayerWhoFallsBackFromTheTopComesBackUpInView) {
    const struct {
        Fall fall;
        const char* name;
    } kFalls[] = {
        {Fall::OffTheRightEnd, "walking off the lift's right end"},
        {Fall::OffTheLedge, "stepping off the top ledge into the shaft"},
        {Fall::BrokenLift, "riding a lift that breaks"},
    };
    for (const auto& f : kFalls) {
        SCOPED_TRACE(f.name);
        const test_common::TempDir dir("brennic_shaft");
        const std::vector<Look> looks = PlayShaft(dir.path(), f.fall);
        ASSERT_EQ(looks.size(), static_cast<size_t>(kAfter + 1))
            << "the play did not get to the top and stay in the shaft";
        // Out of view: the whole figure below the view's bottom.
        long long outOfView = 0, longest = 0, backAt = -1;
        bool fell = false;
        for (const Look& l : looks) {
            EXPECT_LE(l.cameraY, 16) << "the view left the top at " << l.frame;
            const bool out = l.feet - l.height > l.cameraY + 240;
            outOfView = out ? outOfView + 1 : 0;
            longest = std::max(longest, outOfView);
            if (l.feet > kLedgeTop + 8) fell = true;
            if (fell && backAt < 0 && l.feet <= kLedgeTop + 3) backAt = l.frame;
        }
        // At the top the highest lift stops level with the ledges, and right
        // of the lifts a floor segment is a ledge too: walking either way
        // keeps the player up there. Only a broken lift lets the player fall.
        if (f.fall == Fall::BrokenLift) {
            EXPECT_TRUE(fell) << "the player never fell from the top";
        }
        EXPECT_LE(looks.back().feet, kLedgeTop + 3) << "the player ends below the top";
        EXPECT_LT(longest, 240) << "out of the view for " << longest << " frames";
        std::printf("%s: %s, out of view %lld frames at most\n", f.name,
                    fell ? ("back at the top " + std::to_string(backAt) + " frames later").c_str()
                         : "stayed at the top",
                    longest);
    }
}

TEST(ShaftProgram, APlayerWhoWaitsAtTheFootOfTheShaftStaysOnItsLedgeInViewAndThenRidesUp) {
    const test_common::TempDir dir("brennic_shaft_foot");
    const std::vector<Look> looks = PlayShaft(dir.path(), Fall::WaitAtTheFoot);
    ASSERT_EQ(looks.size(), static_cast<size_t>(kStand + kRide + 1)) << "the play left the shaft";
    const double ledge = looks.front().feet;  // the play starts on that ledge
    double lowest = 0, highest = 1e9;
    long long lowestAt = 0, outOfView = 0, topAt = -1;
    for (const Look& l : looks) {
        if (l.frame >= kStand) {
            if (topAt < 0 && l.feet <= kLedgeTop + 3) topAt = l.frame - kStand;
            continue;
        }
        if (l.feet > lowest) lowest = l.feet, lowestAt = l.frame;
        highest = std::min(highest, l.feet);
        if (l.feet - l.height > l.cameraY + 240) ++outOfView;
    }
    EXPECT_LE(lowest, ledge + 3) << "below the ledge at " << lowestAt;
    EXPECT_GE(highest, ledge - 3) << "carried off the ledge";
    EXPECT_EQ(outOfView, 0) << "frames out of the view";
    EXPECT_GE(topAt, 0) << "the lifts never took the player to the top";
    std::printf(
        "at the foot: feet %.1f to %.1f, out of view %lld frames; at the top %lld frames "
        "after stepping onto the lifts\n",
        highest, lowest, outOfView, topAt);
}

#endif

}  // namespace

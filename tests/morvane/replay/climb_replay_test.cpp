// The recorded playthrough (tests/playthroughs/morvane.txt) replayed on
// fresh sample data up to the fifth boss, read from the game's state as it
// plays: through the climb ahead of the rising fire, from the tall room's
// first frame to the boss's arrival, the hero stays in view.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "game/GameMain.h"
#include "kit_runner.h"
#include "main/RunDefaults.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"
#include "stage/TileMap.h"
#include "test_files.h"

namespace {

using namespace morvane;

constexpr int kClimbStage = 37;
constexpr int kShotEvery = 30;  // one look every half second
constexpr int kHudBottom = 32;  // the HUD's weapon boxes end at y 31

struct Look {
    long long frame;
    int x, y, hp;
};

FILE* gOut = nullptr;
bool gInClimb = false;

// Each play frame of the climb: where the hero is on the screen, every
// kShotEvery frames; the run ends as the boss arrives.
void Record(long long frame, std::vector<KitScriptEvent>* add) {
    if (objectCount == 0) return;
    bool bossHere = false;
    for (int i = 2; i < objectCount; ++i) bossHere |= objectList[i]->kind == kKindBoss5;
    if (currentStage == kClimbStage && !bossHere) {
        gInClimb = true;
        const GameObject& p = *objectList[0];
        if (frame % kShotEvery == 0) {
            std::fprintf(gOut, "%lld %d %d %d\n", frame, p.x, p.y, p.hp);
            std::fflush(gOut);
        }
    } else if (gInClimb) {
        KitScriptEvent close;
        close.kind = KitScriptEvent::Close;
        add->push_back(close);
    }
}

// Replays the recording in a child process (the game ends its process) and
// returns the looks it wrote.
std::vector<Look> ReplayClimb(const std::string& dir) {
    const std::string data = dir + "/data", looks = dir + "/looks.txt";
    const std::string make = std::string(MORVANE_DATA_GENERATOR) + " '" + data +
                             "' > /dev/null && cp '" + TEST_SOURCE_DIR +
                             "/../playthroughs/morvane.setting.dat' '" + data + "/setting.dat'";
    if (std::system(make.c_str()) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(data.c_str()) != 0) ::_exit(3);
        gOut = std::fopen(looks.c_str(), "w");
        if (gOut == nullptr) ::_exit(3);
        KitRunOptions defaults = MorvaneDefaults();
        defaults.frameHook = Record;
        std::string script = std::string(TEST_SOURCE_DIR) + "/../playthroughs/morvane.txt";
        char arg0[] = "morvane", arg1[] = "--input";
        char* argv[] = {arg0, arg1, &script[0], nullptr};
        KitRunnerMain(3, argv, &GameMain, defaults);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    std::vector<Look> out;
    std::istringstream in(test_common::ReadText(looks));
    for (Look l; in >> l.frame >> l.x >> l.y >> l.hp;) out.push_back(l);
    return out;
}

TEST(MorvaneClimbReplay, TheHeroStaysInViewAheadOfTheRisingFire) {
    test_common::TempDir dir("morvane_climb");
    const std::vector<Look> looks = ReplayClimb(dir.path());
    // The climb of 2,160 pixels at the fire's pace takes more than 72 s.
    ASSERT_GE(looks.size(), 144u) << "the replay did not reach the fifth boss";
    int inView = 0;
    std::string out;
    for (const Look& l : looks) {
        EXPECT_GT(l.hp, 0) << "the hero died in the climb at frame " << l.frame;
        // The whole figure below the HUD and above the bottom edge.
        const bool seen = l.y >= kHudBottom && l.y + 48 <= 240 && l.x >= -8 && l.x + 24 <= 320;
        inView += seen;
        if (!seen) out += " " + std::to_string(l.frame) + " (y " + std::to_string(l.y) + ")";
    }
    // A player climbing at a normal pace is seen in at least 80 % of the
    // looks.
    EXPECT_GE(inView * 100, 80 * static_cast<int>(looks.size()))
        << inView << " of " << looks.size() << " in view; out of view at" << out;
    std::printf("climb: hero in view in %d of %zu looks\n", inView, looks.size());
}

}  // namespace

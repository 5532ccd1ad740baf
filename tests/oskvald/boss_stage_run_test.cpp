// The whole sample stage, title to stage clear: a small autopilot plays it
// in-process (walking, striking what comes into the blade's reach and
// sending shots back), its keys become a script, and oskvald-headless
// replays that script twice; both runs must match each other and the
// in-process play.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "actors/BigBirdTask.h"
#include "actors/OwlTask.h"
#include "enemy_fixture.h"
#include "engine/GameState.h"
#include "scenes/PlayerTask.h"
#include "scenes/ScreenTasks.h"

using namespace oskvald;
namespace fs = std::filesystem;

namespace {

struct Rect {
    double x, y, w, h;
};

bool CircleMeetsRect(double cx, double cy, double r, const Rect& b) {
    double nx = std::max(b.x, std::min(cx, b.x + b.w));
    double ny = std::max(b.y, std::min(cy, b.y + b.h));
    return (cx - nx) * (cx - nx) + (cy - ny) * (cy - ny) <= r * r;
}

bool RectsMeet(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The forward strike's two blade boxes for a player standing at (px, py).
std::vector<Rect> Blades(double px, double py, bool right) {
    double bx = right ? px + 32 : px - 26;
    return {{bx, py + 1, 26, 42}, {bx, py + 22, 26, 21}};
}

// Plays from the player's point of view: decides the arrow keys of a frame.
class Autopilot {
public:
    struct Keys {
        bool left = false, right = false;
    };

    Keys Decide(const MapData& map) {
        Keys k;
        PlayerTask* p = Player();
        if (!p || p->life <= 0) return Remember(k, false);
        // Mid-strike or in the air: keep walking if it was walking (a fresh
        // press would start a strike), else keep the keys up.
        if (p->state != 0 || p->airborne) {
            if (moving_) {
                k.left = lastLeft_;
                k.right = lastRight_;
            }
            return Remember(k, moving_);
        }
        const bool right = p->turn == 0;
        Threats t = Look(p, right);
        if (t.strike) return Press(k, right);
        // A shot from behind: turn round with the turning strike, in time.
        if (t.behind) return Press(k, !right);
        if (t.front) return Remember(k, false);  // stand ready for it
        double centre = p->x + 16;
        Focus focus = Choose(map, p);
        if (std::fabs(focus.target - centre) > 6) {
            (focus.target > centre ? k.right : k.left) = true;
            return Remember(k, true);
        }
        if (focus.face && focus.faceRight != right) return Press(k, focus.faceRight);
        return Remember(k, false);
    }

private:
    struct Threats {
        bool strike = false, front = false, behind = false;
    };
    struct Focus {
        double target = 1e9;
        bool face = false, faceRight = true;
    };

    static PlayerTask* Player() {
        return TaskGroups[kGroupPlayer].count
                   ? dynamic_cast<PlayerTask*>(TaskGroups[kGroupPlayer].tasks[0])
                   : nullptr;
    }
    Keys Remember(Keys k, bool moving) {
        lastLeft_ = k.left;
        lastRight_ = k.right;
        moving_ = moving;
        return k;
    }
    // A fresh press of a key (released first when it is held).
    Keys Press(Keys k, bool rightKey) {
        bool held = rightKey ? lastRight_ : lastLeft_;
        if (!held) (rightKey ? k.right : k.left) = true;
        return Remember(k, false);
    }

    // What a strike started now would meet in the frames when its blade is
    // out, and which shots are on their way in.
    Threats Look(PlayerTask* p, bool right) {
        Threats t;
        const auto blades = Blades(p->x, p->y, right);
        const Rect body{p->x + 8, p->y + 8, 16, 36};
        for (int i = 0; i < TaskGroups[kGroupEnemyShot].count; ++i) {
            Character* s = TaskGroups[kGroupEnemyShot].tasks[i];
            if (s->power != 1 || s->hitShape != kShapeCircle) continue;
            double cx = s->x + s->hitX, cy = s->y + s->hitY;
            for (int f = 0; f < 45; ++f) {
                double fx = cx + f * s->speedX, fy = cy + f * s->speedY;
                bool inBlade = false;
                for (const Rect& b : blades)
                    inBlade = inBlade || CircleMeetsRect(fx, fy, s->hitWidth, b);
                if (inBlade && f >= 5 && f <= 8) t.strike = true;
                if (inBlade) t.front = true;
                if (!inBlade && CircleMeetsRect(fx, fy, s->hitWidth, body)) {
                    if ((cx < p->x + 16) == right && f >= 9) t.behind = true;
                    break;
                }
            }
        }
        for (int i = 0; i < TaskGroups[kGroupEnemy].count; ++i) {
            Character* e = TaskGroups[kGroupEnemy].tasks[i];
            if (e->hitShape != kShapeRect || e->life <= 0) continue;
            Rect box{e->x + e->hitX, e->y + e->hitY, double(e->hitWidth), double(e->hitHeight)};
            for (const Rect& b : blades)
                if (RectsMeet(box, b)) t.strike = true;
        }
        return t;
    }

    // Where the player's centre should go, and which way it should face.
    Focus Choose(const MapData& map, PlayerTask* p) {
        Focus f;
        double centre = p->x + 16;
        BigBirdTask* bird = nullptr;
        OwlTask* owl = nullptr;
        for (int i = 0; i < TaskGroups[kGroupEnemy].count; ++i) {
            Character* e = TaskGroups[kGroupEnemy].tasks[i];
            if (auto* b = dynamic_cast<BigBirdTask*>(e)) bird = b;
            if (auto* o = dynamic_cast<OwlTask*>(e))
                if (o->state < 5 &&
                    (!owl || std::fabs(o->x + 32 - centre) < std::fabs(owl->x + 32 - centre)))
                    owl = o;
        }
        double lo = map.cameraX + 24, hi = map.cameraX + 296;
        auto besides = [&](double c, double gap) {
            bool leftSide = centre < c;
            double t = leftSide ? c - gap : c + gap;
            if (t < lo || t > hi) t = leftSide ? c + gap : c - gap;
            f.target = std::max(lo, std::min(hi, t));
            f.face = true;
            f.faceRight = f.target < c;
        };
        if (bird && bird->life > 0) {
            double bc = bird->x + 32;
            // Low enough to strike from the dive to the climb: beside the
            // body box with the head in the blade's reach.
            // Otherwise out of reach of the feather fans.
            besides(bc, (bird->state >= 3 && bird->state <= 6) ? 46 : 135);
        } else if (owl) {
            besides(owl->x + 32, 110);
        } else if (bird) {
            f.target = centre;
        }
        return f;
    }

    bool lastLeft_ = false, lastRight_ = false, moving_ = false;
};

#if defined(OSKVALD_HEADLESS)

class BossStageRun : public oskvald_test::PlayFixture {};

TEST_F(BossStageRun, TitleThroughTheStageToTheStageClear) {
    // In-process play, recording the keys of every play frame.
    BeginNewGame(map);
    Autopilot pilot;
    std::vector<Autopilot::Keys> keys;
    int clearFrame = -1, bossArea = -1;
    const int kMaxFrames = 12000;
    for (int f = 0; f < kMaxFrames && ExitReason == 0; ++f) {
        Autopilot::Keys k = pilot.Decide(map);
        keys.push_back(k);
        for (int key : {kKeyLeft, kKeyRight, kKeySpace}) PreviousKeyState[key] = KeyState[key];
        KeyState[kKeyLeft] = InputEnabled && k.left;
        KeyState[kKeyRight] = InputEnabled && k.right;
        KeyState[kKeySpace] = 0;
        StepPlay(map);
        if (bossArea < 0 && map.areaNumber == 3) bossArea = f;
        if (clearFrame < 0 && !oskvald_test::TasksOf<StageClearTask>(kGroupEffect).empty())
            clearFrame = f;
        if (clearFrame >= 0 && f > clearFrame + 60) break;
    }
    ASSERT_GT(bossArea, 0) << "never reached the boss arena";
    ASSERT_GT(clearFrame, 0) << "the boss was not beaten; stock " << int(PlayerStock);
    EndPlay(map);

    // The same keys as a script: SPACE at the title, play from frame 97.
    // Shift at start picks the 320 x 240 screen, which also keeps the run
    // quick (no doubling of every frame).
    const int kFirstPlayFrame = 97;
    std::ostringstream script;
    script << "0 key LSHIFT down\n1 key LSHIFT up\n10 key SPACE down\n11 key SPACE up\n";
    Autopilot::Keys last;
    for (size_t f = 0; f < keys.size(); ++f) {
        const Autopilot::Keys& k = keys[f];
        if (k.left != last.left)
            script << kFirstPlayFrame + f << " key LEFT " << (k.left ? "down" : "up") << "\n";
        if (k.right != last.right)
            script << kFirstPlayFrame + f << " key RIGHT " << (k.right ? "down" : "up") << "\n";
        last = k;
    }
    const int clearAt = kFirstPlayFrame + clearFrame;
    const int frames = clearAt + 660;  // the stage clear runs 640 frames, then the title
    fs::path root = fs::temp_directory_path() / ("oskvald_stage_" + std::to_string(::getpid()));
    fs::remove_all(root);
    std::string shotAt = std::to_string(kFirstPlayFrame + bossArea + 200) + "," +
                         std::to_string(clearAt - 200) + "," +
                         std::to_string(clearAt + 24);  // "STAGE CLEAR!" shows
    std::string cmd;
    for (const char* run : {"a", "b"}) {
        fs::create_directories(root / run / "shots");
        std::ofstream(root / run / "script.txt") << script.str();
        cmd += "'" + std::string(OSKVALD_HEADLESS) + "' --frames " + std::to_string(frames) +
               " --seed 1" + " --input '" + (root / run / "script.txt").string() + "' --log '" +
               (root / run / "log.txt").string() + "' --shots '" + (root / run / "shots").string() +
               "' --shot-at " + shotAt + " > /dev/null & ";
    }
    cmd += "wait";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string logA = oskvald_test::ReadText((root / "a" / "log.txt").string());
    std::string logB = oskvald_test::ReadText((root / "b" / "log.txt").string());
    EXPECT_EQ(logA, logB);
    int shots = 0;
    for (const auto& e : fs::directory_iterator(root / "a" / "shots")) {
        ++shots;
        EXPECT_EQ(oskvald_test::ReadText(e.path().string()),
                  oskvald_test::ReadText((root / "b" / "shots" / e.path().filename()).string()));
    }
    EXPECT_EQ(shots, 3);
    // The replay took the same course as the in-process play.
    EXPECT_NE(
        logA.find(std::to_string(kFirstPlayFrame + bossArea) + " LoadGraph ./data/map/tiles.png"),
        std::string::npos);
    EXPECT_NE(logA.find(std::to_string(clearAt) + " pxtone_Tune_Load ./bgm/clear.pttune"),
              std::string::npos)
        << "clear expected at " << clearAt;
    // The boss's tune, again at each restart in its arena.
    EXPECT_GE(oskvald_test::CountOccurrences(logA, "pxtone_Tune_Load ./bgm/boss.pttune"), 1);
    EXPECT_EQ(oskvald_test::CountOccurrences(logA, "pxtone_Tune_Fadeout 3200"), 1);
    EXPECT_EQ(oskvald_test::CountOccurrences(logA, "pxtone_Tune_Fadeout 3000"), 1);
    // After the stage clear the title comes back.
    EXPECT_EQ(oskvald_test::CountOccurrences(logA, "LoadGraph ./data/graphics/title.png"), 2);
    if (!HasFailure() && !std::getenv("OSKVALD_KEEP_RUN")) fs::remove_all(root);
}

#endif

}  // namespace

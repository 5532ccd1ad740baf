// Plays Brennic by itself on the sample data, from program start to the
// ending, and writes what it pressed as an input script for
// brennic-headless (with the setting file the play needs beside it). Its
// choices of where to stand go by the sample areas' names (map1_1 ...).
// It reads the hit list as the previous frame's updates left it, before the
// frame's removal pass deletes anything.
//
// It runs the game headless in this process and, as each frame starts,
// reads the game's state and decides the pad (the walk-and-aim policy,
// class Autopilot): the shoulders walk, each stick aims its gun at a target
// from the hit list; each area's plan (area_plans.h) says where it holds
// the fight, and a few fights have moves of their own. The first play of stage 1 is lost on purpose
// (two restarts and a game over answered with CONTINUE) so that the recording holds them too; that
// game, continued and played at VITALITY 17, gets the short ending.
//
// With --ending it plays with the default settings (VITALITY 5, two spare
// lives) and never continues, so that the game gets the long ending; it
// stops once the ending's cast has begun.
//
// The game is deterministic, so both runs play by trial
// (checkpoint_search.h): every second a checkpoint is forked, a copy of the run parked at that
// frame; when the player is hit (at VITALITY 17: killed), the playing line ends and a checkpoint
// from before the hit plays on in its place with other, random, walking (a checkpoint that has
// failed often hands over to the one before it). Hits that leave life, and then deaths while a
// spare life is left, are borne only after many tries at the same spot. In the --ending run a
// line that has not got on for 50 s (see progress.h) ends the same way, so the recording never
// stands about for a minute (unless the search has given up on a spot). The first process only
// waits for the line that ends the game and adopts the others (a
// subreaper); the run has no log (replay the script for one).
//
// For working on a later part of the game it has switches (options.h); a
// recording uses none of them.
//
//   brennic-autopilot DATA_DIR SCRIPT_OUT SETTING_OUT [MAX_FRAMES]
//   brennic-autopilot --ending DATA_DIR SCRIPT_OUT [MAX_FRAMES]
//
// DATA_DIR is a freshly generated sample-data folder; the run writes its
// "setting.dat" there.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "actors/bosses/dixonius/DixoniusCoreTask.h"
#include "actors/bosses/heterometrus/HeterometrusBodyTask.h"
#include "actors/bosses/heterometrus/HeterometrusHeadTask.h"
#include "actors/events/CityBossAreaEventTask.h"
#include "area_plans.h"
#include "checkpoint_search.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Setting.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "game/WinMain.h"
#include "kit/Headless.h"
#include "options.h"
#include "progress.h"

namespace {

using namespace brennic;
using brennic_autopilot::AreaPlan;
using brennic_autopilot::CheckpointSearch;
using brennic_autopilot::IsEnemyShot;
using brennic_autopilot::Options;
using brennic_autopilot::PlanFor;
using brennic_autopilot::ProgressWatch;
using brennic_autopilot::Tactic;

constexpr int kPad = 1;
constexpr int kStartButton = 0;  // START/PAUSE
constexpr int kLeftButton = 6;   // left shoulder: walk left
constexpr int kRightButton = 7;  // right shoulder: walk right

// The pad as the autopilot holds it.
struct Pad {
    bool start = false, left = false, right = false;
    int axes[6] = {0, 0, 0, 0, 0, 0};  // x y z rx ry rz
};

// How the player walks for a while instead of by the policy.
enum Move { kPolicy, kStay, kCrouch, kLeft, kRight };

// A small deterministic generator for the retries' walking.
struct Random {
    uint64_t state;
    uint32_t Next(uint32_t n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(state >> 33) % n;
    }
};

class Autopilot {
public:
    Autopilot(long long maxFrames, bool longEnding, const Options& options)
        : options_(options),
          maxFrames_(maxFrames),
          loseFirstTry_(!longEnding),
          longEnding_(longEnding) {}

    // See CheckpointSearch::SetPipes.
    void SetPipes(int aliveRead, int doneWrite) { search_.SetPipes(aliveRead, doneWrite); }

    // AUTOPILOT_PREFIX=SCRIPT:FRAME (for working on a later area's play
    // only): the pad is played from SCRIPT, an earlier run's script, up to
    // FRAME, and the autopilot plays on from there.
    void SetPrefix(std::vector<KitScriptEvent> events, long long end) {
        prefix_ = std::move(events);
        prefixEnd_ = end;
        nextCheckpoint_ = std::max(nextCheckpoint_, end);
    }

    void Frame(long long frame, std::vector<KitScriptEvent>* add) {
        if (frame == 0) return;  // the recording starts with the first frame's events
        if (frame < prefixEnd_) {
            Watch(frame);
            ReplayPrefix(frame, add);
            return;
        }
        Watch(frame);
        Progress(frame);  // notes when the area's fight starts
        if (Stalled(frame)) {
            if (options_.debug)
                std::fprintf(stderr, "autopilot: no progress for long at frame %lld (stage %d)\n",
                             frame, StageNumber);
            search_.Retry(frame, Progress(frame));
        }
        if (frame >= nextCheckpoint_ && endingFrame_ < 0 && !LosingOnPurpose()) {
            nextCheckpoint_ = frame + kCheckpointEvery;
            // In a copy sent on from the checkpoint, a new line starts here.
            if (const int tries = search_.MakeCheckpoint(frame)) StartTry(frame, tries);
        }
        Pad want = Decide(frame);
        if (closed_) return;
        Emit(frame, want, add);
        const long long after = longEnding_ ? kAfterLongEnding : kAfterEnding;
        if (endingFrame_ >= 0 && frame >= endingFrame_ + after) Close(frame, add);
        if (longEnding_ && DeathState == kGameOverRuns && !closed_) {
            std::fprintf(stderr, "autopilot: game over at frame %lld (stage %d)\n", frame,
                         StageNumber);
            Close(frame, add);
        }
        if (frame >= maxFrames_ && !closed_) {
            std::fprintf(stderr, "autopilot: gave up at frame %lld (stage %d)\n", frame,
                         StageNumber);
            Close(frame, add);
        }
    }

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Finished() const {
        return endingFrame_ >= 0 && (!longEnding_ || (sawAdam_ && sawCast_ && !sawGameOver_));
    }
    long long LastFrame() const { return lastFrame_; }
    const std::vector<long long>& ResultFrames() const { return resultFrames_; }
    long long EndingFrame() const { return endingFrame_; }
    int Hits() const { return hits_; }
    long long Retries() const { return search_.Retries(); }
    const ProgressWatch& Watched() const { return progress_; }

    // The line that got to the end reports to the first process.
    void ReportDone(bool ok) { search_.ReportDone(ok); }

private:
    static constexpr long long kAfterEnding = 1000;  // past the ending's tune at its frame 936
    // Past the long ending's tune (its frame 1426) and first cast member (2866).
    static constexpr long long kAfterLongEnding = 3000;
    static constexpr long long kCheckpointEvery = 60;
    // Tries at the furthest hit without a hit; then hits that leave life
    // are borne for a while; after more, a death too while a spare life is
    // left.
    static constexpr int kTriesWithoutHits = 200;
    static constexpr int kTriesWithoutDeath = 1200;
    static constexpr long long kBearHitsFor = 240;
    // Frames without progress after which the player presses on.
    static constexpr long long kStallFrames = 1500;
    // Frames without progress after which a line of the long-ending run is
    // retried (well inside the recordings' limit of a minute).
    static constexpr long long kStallRetryFrames = 3000;

    // What the run has gone through; a hit that can't be borne sends the
    // play back to a checkpoint.
    void Watch(long long frame) {
        progress_.Frame(frame);
        const bool result = HasTask(kTypeStageResult);
        if (result && !inResult_) {
            resultFrames_.push_back(frame);
            std::fprintf(stderr, "autopilot: stage %d result at frame %lld (%lld retries)\n",
                         StageNumber, frame, search_.Retries());
        }
        inResult_ = result;
        if (CurrentLife < lastLife_ && CurrentPlayer != nullptr) {
            // A death costs a spare life; a game over would cost the continue.
            if (options_.debug) {
                std::string near;
                for (int i = 0; i < HitList.count; ++i) {
                    const Character* c = HitList[i];
                    if (std::abs(c->x + c->width / 2.0 - PlayerPosition.x - 10) < 60)
                        near += " " + std::to_string(c->type) + "@" +
                                std::to_string(static_cast<int>(c->x - PlayerPosition.x)) + "," +
                                std::to_string(static_cast<int>(c->y - PlayerPosition.y));
                }
                if (const HeterometrusBodyTask* body = FindHeterometrus())
                    near += " [body " + std::to_string(body->state) + " t " +
                            std::to_string(body->frame) + " py " +
                            std::to_string(static_cast<int>(PlayerPosition.y)) + " cell " +
                            std::to_string(CurrentPlayer->cellX) + "]";
                std::fprintf(stderr, "hit %lld sx %.0f:%s\n", frame, PlayerPosition.x - CameraX,
                             near.c_str());
            }
            // With no spare life left, the run gives up after as many
            // tries again: the death leads to the game over, which ends it.
            // (At VITALITY 17 every hit that leaves life is borne; the
            // first play of stage 1 is lost on purpose.)
            // Stuck for long, a death that leaves a spare life is borne too:
            // the restart is better than standing about.
            const bool bearable =
                LosingOnPurpose() || (!longEnding_ && CurrentLife >= 1) ||
                (pressOnToX_ >= 0 && (CurrentLife >= 1 || PlayerStock > 0)) ||
                (frame < allowHitUntil_ &&
                 (CurrentLife >= 1 || (allowDeath_ && PlayerStock > 0) || giveUp_));
            if (!bearable && frame >= prefixEnd_) search_.Retry(frame, Progress(frame));
            ++hits_;
            std::fprintf(stderr, "autopilot: hit at frame %lld (stage %d, life %d, stock %d)\n",
                         frame, StageNumber, CurrentLife, PlayerStock);
        }
        lastLife_ = CurrentLife;
        if (frame % 300 == 0 && options_.debug) {
            std::string lives;
            for (int i = 0; i < HitList.count; ++i)
                if (HitList[i]->life >= 100)
                    lives += " " + std::to_string(HitList[i]->type) + ":" +
                             std::to_string(HitList[i]->life);
            if (const HeterometrusBodyTask* body = FindHeterometrus())
                lives += " body state " + std::to_string(body->state) + " screenX " +
                         std::to_string(static_cast<int>(body->screenX)) + " head " +
                         std::to_string(body->head ? body->head->life : -1);
            std::fprintf(stderr, "state %lld stage %d player %.0f,%.0f camera %d,%d life %d:%s\n",
                         frame, StageNumber, PlayerPosition.x, PlayerPosition.y, CameraX, CameraY,
                         CurrentLife, lives.c_str());
        }
        if (HasTask(kTypeEndingAdam)) sawAdam_ = true;
        if (HasTask(kTypeEndingCharAppear)) sawCast_ = true;
        if (DeathState == kGameOverRuns) sawGameOver_ = true;
    }

    // A new line from a checkpoint: a few random walking moves first, and
    // from the second try on the fight's spot moved by a random amount.
    void StartTry(long long frame, int tries) {
        search_.CountRetry();
        Random r{static_cast<uint64_t>(frame) * 7919u + static_cast<uint64_t>(tries) * 104729u};
        long long at = frame;
        tryMoves_.clear();
        const long long span = 30 + 20 * std::min(tries, 10);
        // Shorter moves while the area is still to be walked through.
        bool walking = false;
        if (CurrentPlayer != nullptr && CurrentPlayer->map != nullptr) {
            const AreaData& area = CurrentPlayer->map->Current();
            walking = area.width > 20 && CameraX < (area.width - 20) * 16;
        }
        while (at < frame + span) {
            const Move m = static_cast<Move>(r.Next(5));
            const long long hold = 4 + r.Next(walking ? 12 : 24);
            tryMoves_.push_back({m, at + hold});
            at += hold;
        }
        if (tries >= 2) {
            holdShift_ = static_cast<int>(r.Next(121)) - 60;
            aimMode_ = static_cast<int>(r.Next(3));
            dipMargin_ = static_cast<int>(r.Next(60));
        }
        const int pressure = search_.Pressure();
        allowHitUntil_ = pressure > kTriesWithoutHits ? frame + kBearHitsFor : -1;
        allowDeath_ = pressure > kTriesWithoutDeath;
        giveUp_ = pressure > 2 * kTriesWithoutDeath;
        search_.ReportTry();
        if (options_.debug)
            std::fprintf(stderr,
                         "autopilot: try %d (pressure %d) from frame %lld (stage %d, x %.0f, "
                         "camera %d)\n",
                         tries, pressure, frame, StageNumber, PlayerPosition.x, CameraX);
    }

    // How far the game has got: the stage, the area, then how far the
    // camera has scrolled, or in the area's fight how long it has lasted.
    // (Frames alone would count time spent hanging back as getting on.)
    int64_t Progress(long long frame) {
        const MapData* map = CurrentPlayer != nullptr ? CurrentPlayer->map : nullptr;
        if (map == nullptr) return search_.Frontier();
        const AreaData& area = map->Current();
        const int32_t endX = (area.width - 20) * 16;
        if (map->areaNumber != progressArea_ || StageNumber != progressStage_) {
            progressArea_ = map->areaNumber;
            progressStage_ = StageNumber;
            fightStart_ = -1;
        }
        const bool atEnd = area.width <= 20 || CameraX >= endX;
        if (atEnd && fightStart_ < 0) fightStart_ = frame;
        const int64_t within = atEnd ? 100000 + (frame - fightStart_) : std::max(0, CameraX);
        return static_cast<int64_t>(StageNumber) * 100000000 + map->areaNumber * 10000000 + within;
    }

    Move TryMove(long long frame) const {
        for (const auto& m : tryMoves_)
            if (frame < m.second) return m.first;
        return kPolicy;
    }

    bool LosingOnPurpose() const { return loseFirstTry_ && !sawGameOver_; }

    // In the long-ending run a line that has not got on for kStallRetryFrames
    // is sent back like one hit too hard: pressing on there would cost lives
    // the run cannot spare (a game over loses the long ending), so the search
    // looks for a line that gets on in time instead. A run that has given up
    // on the spot plays on as it can.
    bool Stalled(long long frame) const {
        return longEnding_ && endingFrame_ < 0 && !giveUp_ &&
               progress_.Still(frame) > kStallRetryFrames;
    }

    // No progress for a long time (see progress.h): the player presses on
    // instead of dodging about, a screen further or until the area ends
    // (or the player dies).
    bool PressingOn(long long frame) {
        if (pressOnToX_ < 0 && progress_.Still(frame) > kStallFrames) pressOnToX_ = CameraX + 320;
        if (pressOnToX_ >= 0 && (CameraX >= pressOnToX_ || CurrentLife <= 0)) pressOnToX_ = -1;
        return pressOnToX_ >= 0;
    }

    static bool HasTask(int type) {
        for (int i = 0; i < TaskList.count; ++i)
            if (TaskList[i] != nullptr && TaskList[i]->type == type) return true;
        return false;
    }

    // Presses START for one frame every `period` frames.
    static bool Tap(long long frame, int period) { return frame % period == 0; }

    Pad Decide(long long frame) {
        Pad p;
        if (HasTask(kTypeEnding) && endingFrame_ < 0) endingFrame_ = frame;
        if (endingFrame_ >= 0) return p;
        // Opening, title and GAME START.
        if (frame < 20) {
            p.start = frame == 5 || frame == 10 || frame == 13;
            // AUTOPILOT_STAGE=N (for working on a later stage's play only; a
            // recording never uses it): the game starts at stage N.
            if (options_.stage >= 0) StageNumber = static_cast<int8_t>(options_.stage);
            return p;
        }
        if (DeathState == kGameOverRuns) {
            sawGameOver_ = true;
            if (longEnding_) return p;
            p.start = Tap(frame, 24);  // CONTINUE is the first choice
            return p;
        }
        if (HasTask(kTypeStageResult)) return p;
        Character* player = CurrentPlayer;
        if (player == nullptr || CurrentLife <= 0 || player->map == nullptr) return p;
        const MapData& map = *player->map;
        const AreaData& area = map.Current();
        const bool losing = loseFirstTry_ && StageNumber == 1 && !sawGameOver_;
        if (area.datPath != areaPath_) {
            areaPath_ = area.datPath;
            areaFrame_ = frame;
            holdShift_ = 0;  // a retry's changes hold for its area only
            pressOnToX_ = -1;
            scrolledFight_ = false;
            aimMode_ = 0;
        }
        sinceAreaStart_ = frame - areaFrame_;
        Walk(p, area, losing, frame);
        // In the lift shaft the flyers and their shots are let through until
        // their split shots have broken a lift (so that the recording rides a
        // broken one), and the bouncer that ends the area is spared until the
        // lifts have carried the player up. The long-ending run spares no
        // flyer: the shots it lets through cost life it has no spare for.
        const bool shaft = PlanFor(area.datPath).tactic == Tactic::kLiftShaft;
        if (shaft && HasTask(kTypeUpLiftBroken) && !sawBrokenLift_) {
            sawBrokenLift_ = true;
            brokenFrame_ = frame;
        }
        spareShots_ = shaft && !sawBrokenLift_ && !longEnding_;
        spareType_ = shaft && PlayerPosition.y > 300 ? kTypeBouncer : -100;
        if (!losing) Aim(p);
        return p;
    }

    // Walks right until the camera stops at the area's right end, then keeps
    // the player at a spot of the screen that suits the area's fight.
    void Walk(Pad& p, const AreaData& area, bool losing, long long frame) {
        const double sx = PlayerPosition.x + 10 - CameraX;
        const AreaPlan& plan = PlanFor(area.datPath);
        const int endX = (area.width - 20) * 16;
        double hold = plan.hold;
        // In the lift shaft: beside the pit until the first lift has gone
        // up, then onto the next one (so that a lift rises above the player).
        // After a lift has broken (the player falls back down), again beside
        // the pit until a lift has gone by, so that the lift the player
        // rides has another above it that leaves over the top of the shaft.
        if (plan.tactic == Tactic::kLiftShaft) {
            const bool letOnePass =
                sinceAreaStart_ < 150 || (brokenFrame_ >= 0 && frame - brokenFrame_ < 300);
            hold = letOnePass ? 114 : 195;
        }
        if (losing) hold = 250;
        const bool mayDodge = !losing && plan.mayDodge;
        if (mayDodge) hold += holdShift_;
        // The scorpion's street: on to the spot that starts the fight, then
        // its own play (its tries vary where it waits, not random moves).
        if (plan.tactic == Tactic::kScorpionStreet) {
            if (const HeterometrusBodyTask* body = FindHeterometrus()) {
                HeterometrusWalk(p, *body, sx);
                return;
            }
            if (CameraX >= endX && AutoScroll == 0) {
                p.right = true;
                return;
            }
        }
        // At the lift shaft's top, where the bouncer is fought, the tries
        // keep to the lift (map x 160 to 240).
        if (plan.tactic == Tactic::kLiftShaft && PlayerPosition.y < 256) {
            const double centre = PlayerPosition.x + 10;
            if (centre > 226) {
                p.left = true;
                return;
            }
            if (centre < 174) {
                p.right = true;
                return;
            }
        }
        // Stuck (dodging the same shots for long): on to the right, hits
        // or not, until the play gets on. In the long-ending run a retry's
        // own moves come first, or every retry from a checkpoint where the
        // player was pressing on would walk into the same death.
        if (PressingOn(frame) && !(area.width <= 20 || CameraX >= endX) &&
            !(longEnding_ && TryMove(frame) != kPolicy)) {
            p.right = true;
            return;
        }
        switch (TryMove(frame)) {
            case kPolicy: break;
            case kStay: return;
            case kCrouch: p.left = p.right = true; return;
            case kLeft: p.left = true; return;
            case kRight: p.right = true; return;
        }
        // (Once the view has scrolled by itself the area's fight has begun.)
        if (AutoScroll != 0) scrolledFight_ = true;
        const bool atEnd = area.width <= 20 || CameraX >= endX || (mayDodge && scrolledFight_);
        if (!atEnd) {
            p.right = true;
            return;
        }
        // Holding the fight's spot: step away from a shot or an enemy closing
        // in; with nothing close, crouch (a smaller target) or walk back.
        if (mayDodge) {
            // The walking boss's beam follows the player's x a little slower
            // than the player walks and fires where it got to when its charge
            // ends: while it charges, run from it to the roomier side.
            const DixoniusCoreTask* core = FindDixonius();
            if (core != nullptr && core->beamMode == 2) {
                if (beamRun_ == 0) beamRun_ = sx < 160 ? 1 : -1;
                (beamRun_ > 0 ? p.right : p.left) = true;
                return;
            }
            beamRun_ = 0;
            if (LaserOut()) {
                p.left = p.right = true;
                return;
            }
        }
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

    // Walks toward the screen x `target` (the player's centre); there,
    // crouches.
    static void GoTo(Pad& p, double sx, double target, double slack) {
        if (sx < target - slack)
            p.right = true;
        else if (sx > target + slack)
            p.left = true;
        else
            p.left = p.right = true;
    }

    // The scorpion's street. Its core fires lasers along the street at the
    // height of a standing or crouching player, and its chassis hurts on
    // touch; a player crouching in one of the street's dips is below both,
    // and below the claw's grab. The dips are fixed on the map (they drift
    // left on the screen while the view scrolls), so the player waits
    // crouching in the nearest dip ahead of the chassis's push and moves on
    // to the next as the push comes close. It steps away from the head's
    // dropping lasers, and has moves of its own for the slam.
    void HeterometrusWalk(Pad& p, const HeterometrusBodyTask& body, double sx) {
        const double push = body.screenX + 100;  // the push keeps the centre right of this
        // A dropping laser right above: step aside, toward the roomier side.
        for (int i = 0; i < TaskList.count; ++i) {
            const Character* c = TaskList[i];
            if (c == nullptr || c->dead || c->type != kTypeVLLaser || c->height <= c->width)
                continue;
            const double dx = c->x + 3 - CameraX - sx;
            if (std::abs(dx) < 13 && c->y < PlayerPosition.y + 18) {
                const bool goRight = dx < 0 ? sx < 300 : sx < push + 14;
                (goRight ? p.right : p.left) = true;
                return;
            }
        }
        // The slam: while the chassis backs off, its back claw sinks to just
        // above a crouching player; coming on again, the chassis's front
        // (which hurts on touch) outruns the player, so the player gets well
        // ahead of it first; then the claw drags back along the street with
        // the chassis, and the player waits close to the chassis.
        const bool slam = body.state >= 5 && body.state <= 8;
        if (slam && !LaserOut()) {
            if (body.state == 5) {
                p.left = p.right = true;
            } else if (body.state == 6) {
                GoTo(p, sx, 286 + dipMargin_ / 3.0, 3);
            } else {
                GoTo(p, sx, push + 12 + dipMargin_ / 4.0, 3);
            }
            return;
        }
        if (PlayerPosition.y > 432) {
            // Dip bottoms: 16 pixels from map x 112 m, four from the first at
            // or right of CameraX - 96. The player leaves its dip for the
            // next one only with no laser near (walking, it is no lower than
            // a laser).
            const int m = static_cast<int>(std::ceil((CameraX - 96) / 112.0));
            double dips[4];
            for (int k = 0; k < 4; ++k) dips[k] = 112.0 * (m + k) + 8 - CameraX;
            for (int k = 0; k < 4; ++k) {
                if (dips[k] < push + 8 || dips[k] > 310) continue;
                const bool inside = std::abs(sx - dips[k]) <= 4;
                const bool leave = dips[k] < push + 60 + dipMargin_ / 2.0;
                if (inside && leave && k < 3 && dips[k + 1] <= 310 && !LaserNear(sx)) {
                    GoTo(p, sx, dips[k + 1], 3);
                    return;
                }
                GoTo(p, sx, dips[k], inside ? 4 : 3);
                return;
            }
        }
        GoTo(p, sx, push + 22, 6);
    }

    // Whether one of the core's lasers is over the player (screen x `sx`)
    // or just ahead: walking right, the player gains on a laser by 0.4
    // pixels a frame, about 25 on the way to the next dip.
    static bool LaserNear(double sx) {
        for (int i = 0; i < HitList.count; ++i) {
            const Character* c = HitList[i];
            if (c->type != kTypeHeterometrusLaser) continue;
            const double left = c->x + c->hitX - CameraX;
            if (left + c->hitWidth >= sx - 12 && left <= sx + 40) return true;
        }
        return false;
    }

    static const HeterometrusBodyTask* FindHeterometrus() {
        for (int i = 0; i < TaskList.count; ++i) {
            const Character* c = TaskList[i];
            if (c != nullptr && c->type == kTypeCityBossAreaEvent && !c->dead)
                return static_cast<const CityBossAreaEventTask*>(c)->body.get();
        }
        return nullptr;
    }

    static const DixoniusCoreTask* FindDixonius() {
        for (int i = 0; i < TaskList.count; ++i) {
            const Character* c = TaskList[i];
            if (c != nullptr && c->type == kTypeDixoniusCore && !c->dead)
                return static_cast<const DixoniusCoreTask*>(c);
        }
        return nullptr;
    }

    // The scorpion's laser, charging or sliding: it passes over a player
    // who has crouched in time (crouching takes a few frames).
    static bool LaserOut() {
        for (int i = 0; i < HitList.count; ++i)
            if (HitList[i]->type == kTypeHeterometrusLaser) return true;
        return false;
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
            if (spareShots_ && (c->type == kTypeFlyer || c->type == kTypeFlyerBullet ||
                                c->type == kTypeFlyerBulletDivided))
                continue;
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
        // The scorpion: the right gun on its core, then its head; the left
        // one on the nearest of its bullets close by (they can be shot
        // down), else with the right.
        const HeterometrusBodyTask* scorpion = FindHeterometrus();
        if (scorpion != nullptr && scorpion->state < 13) {
            double tx = scorpion->x + 84, ty = scorpion->y + 19;  // the core
            if (scorpion->firstForm == 0 && scorpion->head) {
                tx = scorpion->head->x;
                ty = scorpion->head->y;
            }
            AimAxes(p, 2, tx - gx, ty - gy);
            double best = (kBulletGuard + aimMode_ * 20) * (kBulletGuard + aimMode_ * 20);
            double bx = tx, by = ty;
            for (int i = 0; i < HitList.count; ++i) {
                const Character* c = HitList[i];
                if (c->type != kTypeHMSmallBullet || c->life <= 0) continue;
                const double cx = c->x + 7, cy = c->y + 7;
                const double d = (cx - gx) * (cx - gx) + (cy - gy) * (cy - gy);
                if (d < best) {
                    best = d;
                    bx = cx;
                    by = cy;
                }
            }
            AimAxes(p, 0, bx - gx, by - gy);
            return;
        }
        if (nearest == nullptr) {
            AimAxes(p, 0, 0.3, -1);
            AimAxes(p, 2, 1, -0.2);
            return;
        }
        // A boss takes both guns (a retry may keep the left one on the
        // nearest, or put both there).
        if (bestLife >= 200 && aimMode_ == 0)
            AimAxes(p, 0, stx - gx, sty - gy);
        else
            AimAxes(p, 0, nx - gx, ny - gy);
        if (strongest != nullptr && aimMode_ != 2)
            AimAxes(p, 2, stx - gx, sty - gy);
        else
            AimAxes(p, 2, nx - gx, ny - gy);
    }

    // Sends an event to the run and writes its script line.
    void Add(const KitScriptEvent& e, std::vector<KitScriptEvent>* add) {
        add->push_back(e);
        lines_.push_back(KitFormatScriptEvent(e));
        lastFrame_ = e.frame;
    }

    static KitScriptEvent PadEvent(long long frame, KitScriptEvent::Kind kind, int code,
                                   int value) {
        KitScriptEvent e;
        e.frame = frame;
        e.kind = kind;
        e.pad = kPad;
        e.code = code;
        e.value = value;
        return e;
    }

    void Button(long long frame, int button, bool now, bool before,
                std::vector<KitScriptEvent>* add) {
        if (now != before) Add(PadEvent(frame, KitScriptEvent::Button, button, now ? 1 : 0), add);
    }

    static constexpr int kAxisStep = 40;
    static constexpr double kBulletGuard = 70;  // how near a boss bullet draws the left gun

    void Emit(long long frame, Pad want, std::vector<KitScriptEvent>* add) {
        Button(frame, kStartButton, want.start, held_.start, add);
        Button(frame, kLeftButton, want.left, held_.left, add);
        Button(frame, kRightButton, want.right, held_.right, add);
        for (int a = 0; a < 6; ++a) {
            // Small turns of a stick are left out: they barely move the aim
            // and would make the script change nearly every frame.
            if (std::abs(want.axes[a] - held_.axes[a]) < kAxisStep &&
                (want.axes[a] == 0) == (held_.axes[a] == 0)) {
                want.axes[a] = held_.axes[a];
                continue;
            }
            Add(PadEvent(frame, KitScriptEvent::Axis, a, want.axes[a]), add);
        }
        held_ = want;
    }

    void ReplayPrefix(long long frame, std::vector<KitScriptEvent>* add) {
        for (const KitScriptEvent& e : prefix_) {
            if (e.frame != frame) continue;
            if (e.kind == KitScriptEvent::Button) {
                if (e.code == kStartButton) held_.start = e.value != 0;
                if (e.code == kLeftButton) held_.left = e.value != 0;
                if (e.code == kRightButton) held_.right = e.value != 0;
            } else if (e.kind == KitScriptEvent::Axis && e.code >= 0 && e.code < 6) {
                held_.axes[e.code] = e.value;
            } else {
                continue;
            }
            Add(e, add);
        }
    }

    void Close(long long frame, std::vector<KitScriptEvent>* add) {
        KitScriptEvent e;
        e.frame = frame;
        e.kind = KitScriptEvent::Close;
        Add(e, add);
        closed_ = true;
    }

    const Options options_;
    CheckpointSearch search_;
    long long maxFrames_;
    std::vector<KitScriptEvent> prefix_;
    long long prefixEnd_ = 0;
    bool loseFirstTry_;
    bool longEnding_;
    long long nextCheckpoint_ = 20;
    std::vector<std::pair<Move, long long>> tryMoves_;
    int holdShift_ = 0;
    int aimMode_ = 0;
    int beamRun_ = 0;
    int dipMargin_ = 0;
    bool scrolledFight_ = false;
    long long allowHitUntil_ = -1;
    int progressArea_ = -1, progressStage_ = -1;
    long long fightStart_ = -1;
    bool allowDeath_ = false;
    bool giveUp_ = false;
    int lastLife_ = 0;
    int hits_ = 0;
    bool inResult_ = false, sawAdam_ = false, sawCast_ = false;
    std::vector<long long> resultFrames_;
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
    ProgressWatch progress_;
    int32_t pressOnToX_ = -1;  // pressing on while the view is left of this
};

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Plays one run in this process and writes its script; in the long-ending
// run this is a playing line, forked from the first process.
int Play(long long maxFrames, bool longEnding, const std::string& scriptOut, int aliveFd,
         int doneFd) {
    const Options options = brennic_autopilot::ReadOptions();
    Autopilot pilot(maxFrames, longEnding, options);
    pilot.SetPipes(aliveFd, doneFd);
    if (!options.prefix.empty()) {
        const std::string& spec = options.prefix;
        const size_t colon = spec.rfind(':');
        std::ifstream in(spec.substr(0, colon));
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        std::vector<KitScriptEvent> events;
        std::string error;
        if (colon == std::string::npos || text.empty() || !KitParseScript(text, &events, &error)) {
            std::fprintf(stderr, "autopilot: cannot read the prefix %s %s\n", spec.c_str(),
                         error.c_str());
            return 1;
        }
        pilot.SetPrefix(std::move(events), std::atoll(spec.c_str() + colon + 1));
    }
    KitRunOptions opt;
    opt.headless = true;
    opt.padLayout = KitPadLayout::StartFirst;
    opt.headlessPads = 1;
    // The run's lines and checkpoints would share a log: it has none
    // (replay its script for one). AUTOPILOT_SHOTS=DIR keeps a frame every
    // second for looking at the run; each frame's shot is the last line's to
    // pass it, the one that got furthest.
    if (!options.shots.empty()) {
        opt.shotDir = options.shots;
        opt.shotEvery = 60;
    }
    opt.frameHook = [&pilot](long long frame, std::vector<KitScriptEvent>* add) {
        pilot.Frame(frame, add);
    };
    KitConfigure(opt);
    brennic::WinMain();

    std::ofstream out(scriptOut);
    if (longEnding) {
        out << "# Brennic played from program start to the long ending on the sample data with\n"
               "# the default settings (no setting.dat) and no continue, made by\n"
               "# brennic-autopilot --ending (tools/autopilot/); regenerate with\n"
               "# tools/autopilot/record-brennic-ending.sh.\n"
               "# Replay: brennic-headless --input brennic-ending.txt with no setting.dat.\n";
        out << "# stage results at frames";
        for (long long f : pilot.ResultFrames()) out << " " << f;
        out << "; ending at frame " << pilot.EndingFrame() << "\n";
    } else {
        out << "# Brennic played from program start to the ending on the sample data, made by\n"
               "# brennic-autopilot (tools/autopilot/); regenerate with "
               "tools/autopilot/record-brennic.sh.\n"
               "# Replay: brennic-headless --input brennic.txt with brennic.setting.dat as "
               "setting.dat.\n";
    }
    out << "# longest stretch without progress: " << pilot.Watched().Longest()
        << " frames, from frame " << pilot.Watched().LongestFrom() << " in "
        << pilot.Watched().LongestWhere() << "\n";
    out << "# frames " << pilot.LastFrame() + 1 << "\n";
    for (const std::string& line : pilot.Lines()) out << line << "\n";
    out.close();
    int rc = 0;
    if (!out) {
        std::fprintf(stderr, "autopilot: cannot write %s\n", scriptOut.c_str());
        rc = 1;
    } else if (!pilot.Finished()) {
        std::fprintf(stderr, "autopilot: the %s was not reached\n",
                     longEnding ? "long ending" : "ending");
        rc = 1;
    }
    std::fprintf(stderr, "autopilot: %lld frames, %d hits borne\n", pilot.LastFrame() + 1,
                 pilot.Hits());
    pilot.ReportDone(rc == 0);
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    const bool longEnding = argc > 1 && std::string(argv[1]) == "--ending";
    if (longEnding) {
        --argc;
        ++argv;
    }
    const int needed = longEnding ? 3 : 4;
    if (argc < needed) {
        std::fprintf(stderr,
                     "usage: %s DATA_DIR SCRIPT_OUT SETTING_OUT [MAX_FRAMES]\n"
                     "       %s --ending DATA_DIR SCRIPT_OUT [MAX_FRAMES]\n",
                     argv[0], argv[0]);
        return 2;
    }
    const std::string dataDir = argv[1], scriptOut = argv[2];
    const long long maxFrames = argc > needed ? std::atoll(argv[needed]) : 150000;

    if (longEnding) {
        // The default settings (VITALITY 5, two spare lives): no setting file.
        std::remove((dataDir + "/setting.dat").c_str());
    } else {
        // VITALITY 17, the most the option screen offers; nothing else changed.
        brennic::ResetSettingDefaults();
        brennic::SettingData::Vitality = 17;
        const std::vector<uint8_t> setting = brennic::SettingBytes();
        brennic::ResetSettingDefaults();
        if (!WriteBytes(dataDir + "/setting.dat", setting) || !WriteBytes(argv[3], setting)) {
            std::fprintf(stderr, "autopilot: cannot write the setting file\n");
            return 1;
        }
    }
    if (::chdir(dataDir.c_str()) != 0) {
        std::fprintf(stderr, "autopilot: cannot enter %s\n", dataDir.c_str());
        return 1;
    }
    // This process waits while the playing lines and
    // checkpoints (all adopted by it) run; the line that ends the game
    // reports here. Closing `alive` then ends the parked checkpoints.
    ::signal(SIGPIPE, SIG_IGN);  // a checkpoint told to go may have ended
    ::signal(SIGCHLD, SIG_IGN);  // ended lines and checkpoints need no reaping
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    int alive[2], done[2];
    if (::pipe(alive) != 0 || ::pipe(done) != 0) {
        std::perror("autopilot: pipe");
        return 1;
    }
    const pid_t first = ::fork();
    if (first < 0) {
        std::perror("autopilot: fork");
        return 1;
    }
    if (first == 0) {
        ::close(alive[1]);
        ::close(done[0]);
        const int rc = Play(maxFrames, longEnding, scriptOut, alive[0], done[1]);
        std::fflush(nullptr);
        ::_exit(rc);
    }
    ::close(alive[0]);
    ::close(done[1]);
    long long retries = 0;
    bool ok = false;
    for (;;) {
        char c = 0;
        const ssize_t n = ::read(done[0], &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // every line has ended without reporting
        if (c == 'r') {
            ++retries;
            continue;
        }
        ok = c == 'y';
        break;
    }
    ::close(alive[1]);
    while (::waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {}  // until all have ended
    std::fprintf(stderr, "autopilot: %lld retries from checkpoints\n", retries);
    return ok ? 0 : 1;
}

#include "autopilot.h"

#include <algorithm>
#include <cstdio>

#include "aim.h"
#include "area_plans.h"
#include "debug_report.h"
#include "engine/GameState.h"
#include "engine/TypeIds.h"
#include "game_queries.h"
#include "scorpion_street.h"
#include "screen.h"

namespace brennic_autopilot {

using namespace brennic;

namespace {

// The measure of how far the game has got (Autopilot::Progress): each stage
// and area outweighs all that comes before it in the one before, and a
// fight's frames all the scrolling that led to it.
constexpr int64_t kStageProgress = 100000000;
constexpr int64_t kAreaProgress = 10000000;
constexpr int64_t kFightProgress = 100000;

// Presses START for one frame every `period` frames.
bool Tap(long long frame, int period) { return frame % period == 0; }

}  // namespace

void Autopilot::SetPrefix(std::vector<KitScriptEvent> events, long long end) {
    prefix_ = std::move(events);
    prefixEnd_ = end;
    nextCheckpoint_ = std::max(nextCheckpoint_, end);
}

void Autopilot::Frame(long long frame, std::vector<KitScriptEvent>* add) {
    if (frame == 0) return;  // the recording starts with the first frame's events
    if (frame < prefixEnd_) {
        Watch(frame);
        script_.Replay(prefix_, frame, add);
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
    if (script_.Closed()) return;
    script_.Emit(frame, want, add);
    const long long after = longEnding_ ? kAfterLongEnding : kAfterEnding;
    if (endingFrame_ >= 0 && frame >= endingFrame_ + after) script_.Close(frame, add);
    if (longEnding_ && DeathState == kGameOverRuns && !script_.Closed()) {
        std::fprintf(stderr, "autopilot: game over at frame %lld (stage %d)\n", frame, StageNumber);
        script_.Close(frame, add);
    }
    if (frame >= maxFrames_ && !script_.Closed()) {
        std::fprintf(stderr, "autopilot: gave up at frame %lld (stage %d)\n", frame, StageNumber);
        script_.Close(frame, add);
    }
}

// What the run has gone through; a hit that can't be borne sends the play
// back to a checkpoint.
void Autopilot::Watch(long long frame) {
    progress_.Frame(frame);
    const bool result = HasTask(kTypeStageResult);
    if (result && !inResult_) {
        resultFrames_.push_back(frame);
        std::fprintf(stderr, "autopilot: stage %d result at frame %lld (%lld retries)\n",
                     StageNumber, frame, search_.Retries());
    }
    inResult_ = result;
    if (CurrentLife < lastLife_ && CurrentPlayer != nullptr) {
        if (options_.debug) ReportHit(frame);
        if (!Bearable(frame) && frame >= prefixEnd_) search_.Retry(frame, Progress(frame));
        ++hits_;
        std::fprintf(stderr, "autopilot: hit at frame %lld (stage %d, life %d, stock %d)\n", frame,
                     StageNumber, CurrentLife, PlayerStock);
    }
    lastLife_ = CurrentLife;
    if (frame % kReportStateEvery == 0 && options_.debug) ReportState(frame);
    if (HasTask(kTypeEndingAdam)) sawAdam_ = true;
    if (HasTask(kTypeEndingCharAppear)) sawCast_ = true;
    if (DeathState == kGameOverRuns) sawGameOver_ = true;
}

// Whether the hit just taken is borne. A death costs a spare life; a game
// over would cost the continue. With no spare life left, the run gives up
// after as many tries again: the death leads to the game over, which ends
// it. (At VITALITY 17 every hit that leaves life is borne; the first play
// of stage 1 is lost on purpose.) Stuck for long, a death that leaves a
// spare life is borne too: the restart is better than standing about.
bool Autopilot::Bearable(long long frame) const {
    return LosingOnPurpose() || (!longEnding_ && CurrentLife >= 1) ||
           (pressOnToX_ >= 0 && (CurrentLife >= 1 || PlayerStock > 0)) ||
           (frame < allowHitUntil_ &&
            (CurrentLife >= 1 || (allowDeath_ && PlayerStock > 0) || giveUp_));
}

// A new line from a checkpoint: a few random walking moves first, and from
// the second try on the fight's spot moved by a random amount.
void Autopilot::StartTry(long long frame, int tries) {
    search_.CountRetry();
    Random r{static_cast<uint64_t>(frame) * 7919u + static_cast<uint64_t>(tries) * 104729u};
    // Shorter moves while the area is still to be walked through.
    bool walking = false;
    if (CurrentPlayer != nullptr && CurrentPlayer->map != nullptr)
        walking = !AtAreaEnd(CurrentPlayer->map->Current());
    tryMoves_.Draw(frame, tries, walking, r);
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

// How far the game has got: the stage, the area, then how far the camera
// has scrolled, or in the area's fight how long it has lasted. (Frames
// alone would count time spent hanging back as getting on.)
int64_t Autopilot::Progress(long long frame) {
    const MapData* map = CurrentPlayer != nullptr ? CurrentPlayer->map : nullptr;
    if (map == nullptr) return search_.Frontier();
    const AreaData& area = map->Current();
    if (map->areaNumber != progressArea_ || StageNumber != progressStage_) {
        progressArea_ = map->areaNumber;
        progressStage_ = StageNumber;
        fightStart_ = -1;
    }
    const bool atEnd = AtAreaEnd(area);
    if (atEnd && fightStart_ < 0) fightStart_ = frame;
    const int64_t within = atEnd ? kFightProgress + (frame - fightStart_) : std::max(0, CameraX);
    return StageNumber * kStageProgress + map->areaNumber * kAreaProgress + within;
}

// In the long-ending run a line that has not got on for
// kBackToCheckpointAfter is sent back like one hit too hard: pressing on
// there would cost lives the run cannot spare (a game over loses the long
// ending), so the search looks for a line that gets on in time instead. A
// run that has given up on the spot plays on as it can.
bool Autopilot::Stalled(long long frame) const {
    return longEnding_ && endingFrame_ < 0 && !giveUp_ &&
           progress_.Still(frame) > kBackToCheckpointAfter;
}

// No progress for kPressOnAfter (see progress.h): the player presses on
// instead of dodging about, a screen further or until the area ends (or
// the player dies).
bool Autopilot::PressingOn(long long frame) {
    if (pressOnToX_ < 0 && progress_.Still(frame) > kPressOnAfter)
        pressOnToX_ = CameraX + kScreenWidth;
    if (pressOnToX_ >= 0 && (CameraX >= pressOnToX_ || CurrentLife <= 0)) pressOnToX_ = -1;
    return pressOnToX_ >= 0;
}

Pad Autopilot::Decide(long long frame) {
    Pad p;
    if (HasTask(kTypeEnding) && endingFrame_ < 0) endingFrame_ = frame;
    if (endingFrame_ >= 0) return p;
    // Opening, title and GAME START.
    if (frame < kOpeningEnds) {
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
    const AreaData& area = player->map->Current();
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
    const bool shaft = PlanFor(area.datPath).tactic == Tactic::kLiftShaft;
    if (shaft) liftShaft_.Watch(frame);
    if (losing) return p;
    if (!AimAtScorpion(p, aimMode_)) {
        const AimChoice choice{aimMode_, shaft ? LiftShaft::SpareType() : kSpareNone,
                               shaft && liftShaft_.SpareFlyers(longEnding_)};
        Aim(p, choice);
    }
    return p;
}

// Walks right until the camera stops at the area's right end, then keeps
// the player at a spot of the screen that suits the area's fight; the
// area's tactic comes first.
void Autopilot::Walk(Pad& p, const AreaData& area, bool losing, long long frame) {
    const double sx = PlayerScreenX();
    const AreaPlan& plan = PlanFor(area.datPath);
    double hold = plan.hold;
    if (plan.tactic == Tactic::kLiftShaft) hold = liftShaft_.Hold(frame, sinceAreaStart_);
    if (losing) hold = kLosingHold;
    const bool mayDodge = !losing && plan.mayDodge;
    if (mayDodge) hold += holdShift_;
    switch (plan.tactic) {
        case Tactic::kPlain: break;
        case Tactic::kLiftShaft:
            if (LiftShaft::KeepToLift(p)) return;
            break;
        case Tactic::kScorpionStreet:
            if (ScorpionStreetWalk(p, area, sx, dipMargin_)) return;
            break;
    }
    // Stuck (dodging the same shots for long): on to the right, hits or
    // not, until the play gets on. In the long-ending run a retry's own
    // moves come first, or every retry from a checkpoint where the player
    // was pressing on would walk into the same death.
    if (PressingOn(frame) && !AtAreaEnd(area) && !(longEnding_ && tryMoves_.At(frame) != kPolicy)) {
        p.right = true;
        return;
    }
    switch (tryMoves_.At(frame)) {
        case kPolicy: break;
        case kStay: return;
        case kCrouch: p.left = p.right = true; return;
        case kLeft: p.left = true; return;
        case kRight: p.right = true; return;
    }
    // (Once the view has scrolled by itself the area's fight has begun.)
    if (AutoScroll != 0) scrolledFight_ = true;
    if (!AtAreaEnd(area) && !(mayDodge && scrolledFight_)) {
        p.right = true;
        return;
    }
    fightSpot_.Hold(p, sx, hold, mayDodge);
}

}  // namespace brennic_autopilot

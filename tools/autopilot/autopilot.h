// The walk-and-aim policy that plays Brennic: as each frame starts it reads
// the game's state and decides the pad. The shoulders walk, each stick
// aims its gun at a target from the hit list (aim.h); each area's plan
// (area_plans.h) says where it holds the fight, and a few areas have
// tactics of their own (lift_shaft.h, scorpion_street.h). It plays by trial
// (checkpoint_search.h): a hit it cannot bear, or in the long-ending run a
// line that stands about, sends the play back to a checkpoint, and each new
// line from there starts with random walking of its own (try_moves.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "checkpoint_search.h"
#include "engine/MapData.h"
#include "fight_spot.h"
#include "kit/Headless.h"
#include "lift_shaft.h"
#include "options.h"
#include "pacing.h"
#include "pad_script.h"
#include "progress.h"
#include "try_moves.h"

namespace brennic_autopilot {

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
    void SetPrefix(std::vector<KitScriptEvent> events, long long end);

    // Decides the pad as `frame` starts; what changes goes to `add`.
    void Frame(long long frame, std::vector<KitScriptEvent>* add);

    const std::vector<std::string>& Lines() const { return script_.Lines(); }
    bool Finished() const {
        return endingFrame_ >= 0 && (!longEnding_ || (sawAdam_ && sawCast_ && !sawGameOver_));
    }
    long long LastFrame() const { return script_.LastFrame(); }
    const std::vector<long long>& ResultFrames() const { return resultFrames_; }
    long long EndingFrame() const { return endingFrame_; }
    int Hits() const { return hits_; }
    long long Retries() const { return search_.Retries(); }
    const ProgressWatch& Watched() const { return progress_; }

    // The line that got to the end reports to the first process.
    void ReportDone(bool ok) { search_.ReportDone(ok); }

private:
    // The title's presses are over by this frame, where the first
    // checkpoint is made.
    static constexpr long long kOpeningEnds = 20;
    static constexpr long long kAfterEnding = 1000;  // past the ending's tune at its frame 936
    // Past the long ending's tune (its frame 1426) and first cast member (2866).
    static constexpr long long kAfterLongEnding = 3000;
    static constexpr long long kCheckpointEvery = kFramesPerSecond;
    // Tries at the furthest hit without a hit; then hits that leave life
    // are borne for a while; after more, a death too while a spare life is
    // left.
    static constexpr int kTriesWithoutHits = 200;
    static constexpr int kTriesWithoutDeath = 1200;
    static constexpr long long kBearHitsFor = 4 * kFramesPerSecond;
    // The screen x the player holds in the first play of stage 1, lost on
    // purpose.
    static constexpr double kLosingHold = 250;

    void Watch(long long frame);
    bool Bearable(long long frame) const;
    void StartTry(long long frame, int tries);
    int64_t Progress(long long frame);
    bool LosingOnPurpose() const { return loseFirstTry_ && !sawGameOver_; }
    bool Stalled(long long frame) const;
    bool PressingOn(long long frame);
    Pad Decide(long long frame);
    void Walk(Pad& p, const brennic::AreaData& area, bool losing, long long frame);

    const Options options_;
    CheckpointSearch search_;
    PadScript script_;
    ProgressWatch progress_;
    long long maxFrames_;
    std::vector<KitScriptEvent> prefix_;
    long long prefixEnd_ = 0;
    bool loseFirstTry_;
    bool longEnding_;
    long long nextCheckpoint_ = kOpeningEnds;

    // A try's own play: its walking, and (from the second try on) where it
    // holds the fight, how it shares out the guns and when it leaves a dip.
    TryMoves tryMoves_;
    int holdShift_ = 0;
    int aimMode_ = 0;
    int dipMargin_ = 0;
    // How much a try bears (see kTriesWithoutHits).
    long long allowHitUntil_ = -1;
    bool allowDeath_ = false;
    bool giveUp_ = false;

    // The area being played, and how far into it the play is.
    std::string areaPath_;
    long long areaFrame_ = 0, sinceAreaStart_ = 0;
    int progressArea_ = -1, progressStage_ = -1;
    long long fightStart_ = -1;
    bool scrolledFight_ = false;
    int32_t pressOnToX_ = -1;  // pressing on while the view is left of this
    LiftShaft liftShaft_;
    FightSpot fightSpot_;

    // What the run has gone through.
    int lastLife_ = 0;
    int hits_ = 0;
    bool inResult_ = false, sawAdam_ = false, sawCast_ = false, sawGameOver_ = false;
    std::vector<long long> resultFrames_;
    long long endingFrame_ = -1;
};

}  // namespace brennic_autopilot

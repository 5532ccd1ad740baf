// The autopilot's search by trial: every second of play a checkpoint is
// forked, a copy of the run parked at that frame; when the playing line
// meets a hit it cannot bear, it ends and a checkpoint from before the hit
// plays on in its place (a checkpoint that has failed often hands over to
// the one before it). The first process only waits for the line that ends
// the game (see main in brennic_autopilot.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace brennic_autopilot {

class CheckpointSearch {
public:
    // A pipe whose write end the first process holds (checkpoints end when
    // it closes), and one to report tries and the finish on.
    void SetPipes(int aliveRead, int doneWrite) {
        aliveFd_ = aliveRead;
        doneFd_ = doneWrite;
    }

    // Parks a copy of the run at `frame`. Returns 0 in the playing line; in
    // a copy sent on, which plays on as a new line, the number of tries made
    // from that checkpoint (1, 2, ...).
    int MakeCheckpoint(long long frame);

    // Sends the play back to the newest checkpoint well before the hit at
    // `frame`; the newer ones end. `at` is how far the game had got (a
    // measure that grows with progress). This line ends here.
    [[noreturn]] void Retry(long long frame, int64_t at);

    // The line that got to the end reports to the first process; so does
    // each new line.
    void ReportDone(bool ok);
    void ReportTry();

    // Tries spent on the furthest hit so far.
    int Pressure() const { return pressure_; }
    int64_t Frontier() const { return frontier_; }
    long long Retries() const { return retries_; }
    void CountRetry() { ++retries_; }

private:
    struct Checkpoint {
        long long frame;
        int fd;  // write end of its command pipe
    };
    // A command to a checkpoint: play on ('g') or end ('q'). `pressure`
    // counts the tries spent on the furthest hit so far (at `frontier`).
    struct Command {
        int32_t what;
        int32_t pressure;
        int64_t frontier;
    };

    // A checkpoint waits for commands; returns the tries made from it in a
    // new line forked from here.
    int Park(long long frame, int commandRead, int commandWrite);
    static bool Send(int fd, const Command& c);

    static constexpr size_t kKeptCheckpoints = 10;
    // A retry starts at least this many frames before the hit it avoids.
    static constexpr long long kRetryMargin = 40;
    // A hit at least this much further on (in the measure of progress
    // Retry is given) than the furthest one so far is a new trouble.
    static constexpr int64_t kFurtherBy = 40;
    // Tries from one checkpoint before the one before it is tried.
    static constexpr int kTriesPerCheckpoint = 12;

    int aliveFd_ = -1, doneFd_ = -1;
    std::vector<Checkpoint> checkpoints_;
    int pressure_ = 0;
    int64_t frontier_ = 0;
    long long retries_ = 0;
};

}  // namespace brennic_autopilot

// A retry's own walking: a line sent on from a checkpoint first walks by a
// few random moves, then by the policy again.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace brennic_autopilot {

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

class TryMoves {
public:
    // Draws the moves of the try `tries` from a checkpoint at `frame`: the
    // later the try, the longer it walks at random; shorter moves while
    // the area is still being walked through.
    void Draw(long long frame, int tries, bool walking, Random& r) {
        moves_.clear();
        long long at = frame;
        const long long span = 30 + 20 * std::min(tries, 10);
        while (at < frame + span) {
            const Move m = static_cast<Move>(r.Next(5));
            const long long hold = 4 + r.Next(walking ? 12 : 24);
            moves_.push_back({m, at + hold});
            at += hold;
        }
    }

    // The move for `frame`; kPolicy once the drawn ones are over.
    Move At(long long frame) const {
        for (const auto& m : moves_)
            if (frame < m.second) return m.first;
        return kPolicy;
    }

private:
    std::vector<std::pair<Move, long long>> moves_;  // each until its frame
};

}  // namespace brennic_autopilot

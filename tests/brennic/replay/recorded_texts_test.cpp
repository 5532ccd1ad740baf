// The texts of the two recorded playthroughs where they land, read from the
// logs of their replays (replay_logs.h): their game over, five stage
// results, the final boss's dialogue and both endings. No two texts may
// overlap, none may leave the screen, and no opaque art drawn later may
// cover part of a text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replay_logs.h"
#include "text_layout.h"

namespace {

TEST(RecordedPlaythroughs, TextsLaidOut) {
    // Each recording ends by closing the window as its ending begins; the
    // replay leaves the window open and runs on (AFTER in CMakeLists.txt):
    // the short ending's GAME OVER and score, the long ending's cast, THANK
    // YOU FOR PLAYING! and the credit.
    struct Play {
        const char* name;
        std::vector<const char*> shows;  // texts the play must reach
    };
    const Play plays[] = {
        {"brennic",
         {"PLAYER STOCK BONUS", "STAGE TOTAL", "C", "SO IT ENDS...", "AND TAKE", "AND SO DO I.",
          "The fortress fell silent.", "the falling dust.", "V", "SCORE"}},
        {"brennic-ending",
         {"Something stirs below...", "ADAM,", "over the world again.", "WATCHER LORD", "!",
          "PRESENTED BY KELDORAMI"}},
    };
    for (const Play& play : plays) {
        SCOPED_TRACE(play.name);
        const std::string log = brennic_replay::ReplayLog(play.name);
        ASSERT_FALSE(log.empty()) << play.name << " was not replayed";
        test_common::ExpectTextsShown(log, play.shows);
        const auto faults = test_common::TextLayoutFaults(test_common::ReadTextDraws(log));
        EXPECT_TRUE(faults.empty()) << test_common::FaultLines(faults);
    }
}

}  // namespace

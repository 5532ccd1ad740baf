/*
 * Writes one-line stderr reports of the play for debugging. ReportHit lists what was near the
 * player when it was hit, and ReportState gives positions, life and the toughest enemies.
 */
#include "debug_report.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "actors/bosses/heterometrus/HeterometrusBodyTask.h"
#include "actors/bosses/heterometrus/HeterometrusHeadTask.h"
#include "engine/GameState.h"
#include "engine/TaskLists.h"
#include "game_queries.h"

namespace brennic_autopilot {

using namespace brennic;

void ReportHit(long long frame) {
    std::string near;
    for (int i = 0; i < HitList.count; ++i) {
        const Character* c = HitList[i];
        // Keeps only those whose centre is within 60 pixels of the player's x + 10. For example, a
        // player at x 100 and a 20-wide character at x 150: |160 − 100 − 10| = 50, so it is listed
        // as type@50,y offset.
        if (std::abs(c->x + c->width / 2.0 - PlayerPosition.x - 10) < 60)
            near += " " + std::to_string(c->type) + "@" +
                    std::to_string(static_cast<int>(c->x - PlayerPosition.x)) + "," +
                    std::to_string(static_cast<int>(c->y - PlayerPosition.y));
    }
    // While the scorpion fight runs, its body state and frame, the player's y and the player's
    // cell are appended.
    if (const HeterometrusBodyTask* body = FindHeterometrus())
        near += " [body " + std::to_string(body->state) + " t " + std::to_string(body->frame) +
                " py " + std::to_string(static_cast<int>(PlayerPosition.y)) + " cell " +
                std::to_string(CurrentPlayer->cellX) + "]";
    // sx is the player's screen x, its map x less CameraX.
    std::fprintf(stderr, "hit %lld sx %.0f:%s\n", frame, PlayerPosition.x - CameraX, near.c_str());
}

void ReportState(long long frame) {
    std::string lives;
    // Only characters with at least 100 life are listed, which keeps small enemies out of the
    // line.
    for (int i = 0; i < HitList.count; ++i)
        if (HitList[i]->life >= 100)
            lives +=
                " " + std::to_string(HitList[i]->type) + ":" + std::to_string(HitList[i]->life);
    if (const HeterometrusBodyTask* body = FindHeterometrus())
        lives += " body state " + std::to_string(body->state) + " screenX " +
                 std::to_string(static_cast<int>(body->screenX)) + " head " +
                 std::to_string(body->head ? body->head->life : -1);
    std::fprintf(stderr, "state %lld stage %d player %.0f,%.0f camera %d,%d life %d:%s\n", frame,
                 StageNumber, PlayerPosition.x, PlayerPosition.y, CameraX, CameraY, CurrentLife,
                 lives.c_str());
}

}  // namespace brennic_autopilot

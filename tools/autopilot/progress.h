// How far a Brennic play gets, read from the game's state as each frame
// starts: the stretches without progress that a recorded playthrough must
// not make long (a player standing about for a minute is the pilot's
// fault). Progress is any of
// - a new area or stage entered, or a new player (a restart);
// - the view further into the area than before since the player came, by 16
//   pixels or more (to the right, or up or down in the areas that scroll so);
// - an enemy on the screen hurt or destroyed, or a part of one hit (an
//   enemy shot shot down does not count);
// - the game moving on by itself (a boss beaten, the input off).
// Used by brennic-autopilot, which will not stand about, and by
// brennic-progress, which measures a recording.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/Character.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/MapData.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"

namespace brennic_autopilot {

// The enemies' shots: what the player dodges, and whose loss is no
// progress.
inline bool IsEnemyShot(int type) {
    using namespace brennic;
    switch (type) {
        case kTypeSmallBullet:
        case kTypeVLLaser:
        case kTypeBoundFire:
        case kTypeFallingRotar:
        case kTypeExplosiveBall:
        case kTypeAimLaser:
        case kTypeSmallFireBall:
        case kTypeHermesSpreader:
        case kTypeHermesBigCannon:
        case kTypeFlyerBullet:
        case kTypeFlyerBulletDivided:
        case kTypeRapidBullet:
        case kTypeDixoniusBullet:
        case kTypeHMSmallBullet:
        case kTypeFlashBullet:
        case kTypeSapiensWhiteBullet:
        case kTypeSapiensBigBullet:
        case kTypeBurnBeam:
        case kTypeBurnBeamFlame: return true;
        default: return false;
    }
}

class ProgressWatch {
public:
    // Reads the frame's state; true when the play got on in it.
    bool Frame(long long frame) {
        using namespace brennic;
        const bool on = GotOn();
        if (on || last_ < 0) {
            if (last_ >= 0 && frame - last_ > longest_) {
                longest_ = frame - last_;
                longestFrom_ = last_;
                longestWhere_ = where_;
            }
            last_ = frame;
        }
        const MapData* map = CurrentPlayer != nullptr ? CurrentPlayer->map : nullptr;
        where_ = map != nullptr ? map->Current().datPath : std::string("(no area)");
        end_ = frame;
        return on;
    }

    // The longest stretch so far (counting the one still running).
    long long Longest() const { return std::max(longest_, end_ - last_); }
    long long LongestFrom() const { return end_ - last_ > longest_ ? last_ : longestFrom_; }
    const std::string& LongestWhere() const {
        return end_ - last_ > longest_ ? where_ : longestWhere_;
    }
    // Frames since the play last got on.
    long long Still(long long frame) const { return last_ < 0 ? 0 : frame - last_; }

private:
    bool GotOn() {
        using namespace brennic;
        // The game moving on by itself: a boss beaten (the stage's close), the
        // player's input off (a dialogue, a scene).
        bool on = BossDefeated != 0 || InputEnabled == 0;
        const Character* player = CurrentPlayer;
        const MapData* map = player != nullptr ? player->map : nullptr;
        // A restart's new player may take the old one's place in memory: its
        // full life tells it.
        const bool restarted = lastLife_ <= 0 && CurrentLife > 0;
        lastLife_ = CurrentLife;
        if (player != player_ || map == nullptr || restarted) {
            player_ = player;
            on = player != nullptr;
            area_.clear();
        }
        if (map != nullptr) {
            const std::string& area = map->Current().datPath;
            if (area != area_ || StageNumber != stage_) {
                area_ = area;
                stage_ = StageNumber;
                minX_ = maxX_ = CameraX;
                minY_ = maxY_ = CameraY;
                on = true;
            }
            // By a margin: a player stepping to and fro at the furthest point
            // moves the view by a few pixels.
            if (CameraX >= maxX_ + kStep) {
                on = true;
                maxX_ = CameraX;
            }
            if (CameraY <= minY_ - kStep) {
                on = true;
                minY_ = CameraY;
            }
            if (CameraY >= maxY_ + kStep) {
                on = true;
                maxY_ = CameraY;
            }
        }
        std::unordered_map<const Character*, int32_t> lives;
        for (int i = 0; i < HitList.count; ++i) {
            const Character* c = HitList[i];
            if (c == nullptr || IsEnemyShot(c->type) || !InView(*c)) continue;
            // A part that only collides passes its hits on to its owner.
            if (c->type == kTypeHitBox && static_cast<const OnlyCollisionTask*>(c)->damage > 0)
                on = true;
            if (c->shotProof) continue;
            lives[c] = c->life;
            const auto before = lives_.find(c);
            if (before != lives_.end() && c->life < before->second) on = true;
        }
        // One gone since the last frame after it was hurt: destroyed.
        for (const auto& [c, life] : lives_)
            if (lives.count(c) == 0 && life <= 0) on = true;
        lives_ = std::move(lives);
        return on;
    }

    static constexpr int32_t kStep = 16;

    // Whether any of `c` is on the screen (what is hit off it is not the
    // player's doing).
    static bool InView(const brennic::Character& c) {
        using namespace brennic;
        return c.x + c.width > CameraX && c.x < CameraX + 320 && c.y + c.height > CameraY &&
               c.y < CameraY + 240;
    }

    const brennic::Character* player_ = nullptr;
    int lastLife_ = 0;
    std::string area_;
    int stage_ = -1;
    int32_t minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
    std::unordered_map<const brennic::Character*, int32_t> lives_;
    long long last_ = -1, end_ = 0;
    long long longest_ = 0, longestFrom_ = 0;
    std::string where_, longestWhere_;
};

}  // namespace brennic_autopilot

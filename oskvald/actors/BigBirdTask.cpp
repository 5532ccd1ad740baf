/*
 * Runs the big bird boss as a state machine kept in Character::state. Update counts damage once
 * per contact, moves to the dying states when life runs out, keeps a separate OnlyCollisionTask
 * box following the body, then lets RunState call the handler for the current state. Handlers set
 * param and value, which Update afterwards adds to x and y as horizontal and vertical speed; most
 * transitions also reset frame, so a state times its steps from 0. Draw layers the body, a wing
 * pose drawn twice, the breathing head and the fire glow.
 */
#include "actors/BigBirdTask.h"

#include "actors/DestroyFireTask.h"
#include "actors/FeatherBulletTask.h"
#include "actors/FeatherTask.h"
#include "actors/FireBallTask.h"
#include "actors/OnlyCollisionTask.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/Spawn.h"
#include "kit/DxLib.h"
#include "kit/pxtone.h"
#include "scenes/ScreenTasks.h"

namespace oskvald {

namespace {
// Radians.
constexpr double kTenDegrees = 0.17453292519943295;
constexpr double kTwentyDegrees = 0.3490658503988659;
constexpr double kBreathBase = 2.5307274153917776;  // 145 degrees
// The two downward fans of the feather attack, left wing then right wing.
constexpr double kFan[4] = {3.490658503988659, 3.141592653589793, 2.792526803190927,
                            2.443460952792061};

// GetRandom(1) yields 0 or 1, so the bird starts drifting half a pixel per frame to either side.
double RandomSide() { return GetRandom(1) == 1 ? 0.5 : -0.5; }
}  // namespace

// Starts 80 pixels above the map's top so that the drop brings it in from above.
BigBirdTask::BigBirdTask(MapData* m, const MapObject& record) : Character(record) {
    map = m;
    graph = charGHandle::GetCharGraph("bigbird");
    y = -80.0;
    hitX = 16;
    hitY = 8;
    hitWidth = hitHeight = 32;
    life = 30;
    drawLayer = 13;
    AppendToGroup(kGroupEnemy);
}

void BigBirdTask::Update() {
    // A contact that lasts several frames counts once: only a hit after a
    // frame without one hurts.
    if (lastHit == -1 && hitReceived > 0 && life > 0) {
        life -= hitReceived;
        flash = 8;
        PlaySE(kSeHit);
    }
    lastHit = hitReceived;
    // A frame with no contact leaves -1 here, so the next contact hurts again; hits on frames 1, 2
    // and 3 hurt only on frame 1.
    hitReceived = -1;
    if (flash > 0) --flash;

    // kDying and kGone are both at or past kDying, so this runs once.
    if (life <= 0 && state < static_cast<int>(BigBirdState::kDying)) {
        pxtone_Tune_Fadeout(3000);
        CurrentTune[0] = 0;
        // The box goes with the next removal pass; the bird lets go of it now.
        if (body) body->dead = 1;
        body = nullptr;
        hitShape = kShapeNone;
        // Stopping both speeds lets the death sequence play in place.
        param = value = 0;
        frame = 0;
        Enter(BigBirdState::kDying);
    }
    // Also creates the box on the bird's first update.
    if (life > 0 && !body) body = Spawn<OnlyCollisionTask>(x + 5, y + 50);

    RunState();

    // Applied after the state handler, so a speed it sets moves the bird in the same frame.
    x += param;
    y += value;
    if (life > 0 && body) {
        // Set after the move so the box matches this frame's position.
        body->x = x + 5;
        body->y = y + 50;
    }
    ++frame;
    JoinDrawList();
}

void BigBirdTask::RunState() {
    const BigBirdState s = State();
    const bool flapping = s == BigBirdState::kHover || s == BigBirdState::kBreath ||
                          s == BigBirdState::kClimb || s == BigBirdState::kLevelOff;
    // Wings cycle through the four poses every 4 frames while flapping, except while the feather
    // attack sets the pose itself.
    if (flapping && attackCounter == 0 && frame % 4 == 0) pose = (pose + 1) % 4;
    switch (s) {
        case BigBirdState::kEntrance: Entrance(); break;
        case BigBirdState::kDrop: Drop(); break;
        case BigBirdState::kHover: Hover(); break;
        case BigBirdState::kDive: Dive(); break;
        case BigBirdState::kPullUp: PullUp(); break;
        case BigBirdState::kBreath: Breath(); break;
        case BigBirdState::kClimb: Climb(); break;
        case BigBirdState::kLevelOff: LevelOff(); break;
        case BigBirdState::kDying: Dying(); break;
        case BigBirdState::kGone: Gone(); break;
    }
}

void BigBirdTask::Entrance() {
    if (frame == 20) PlayBGM("./bgm/boss.pttune", 1);
    if (frame == 100) {
        value = 7.0;
        frame = 0;
        Enter(BigBirdState::kDrop);
    }
}

void BigBirdTask::Drop() {
    // The fall slows by 0.2 a frame: starting at 7 it covers about 7 + 6.8 + ... + 0.2, roughly
    // 126 pixels, stopping near y 46.
    if (value > 0) {
        value -= 0.2;
    } else {
        value = 0;
        frame = 0;
        hoverY = y - 4;
        param = RandomSide();
        Enter(BigBirdState::kHover);
    }
}

void BigBirdTask::Hover() {
    // Vertical speed eases toward hoverY by 0.02 a frame, capped at 2 either way, so the bird bobs
    // around it.
    if (y > hoverY && value > -2) value -= 0.02;
    if (y < hoverY && value < 2) value += 0.02;
    // Bounces off the edges of the 320-pixel arena by reversing the horizontal speed.
    if (x < 0) {
        x = 0;
        param = -param;
    }
    if (x + width > 320) {
        x = 320 - width;
        param = -param;
    }
    if (attackCounter > 0) {
        FeatherAttack();
    } else if (frame % 270 == 60 || frame % 170 == 60) {
        if (GetRandom(4) != 0) {
            attackCounter = 1;
            pose = 3;
        } else {
            pose = 0;
            // Dive times its rise from frame 30, so it starts from a standstill at frame 0.
            param = value = 0;
            frame = 0;
            Enter(BigBirdState::kDive);
        }
    }
}

// Wings raised, then the two fans of feathers; the hover goes on meanwhile.
void BigBirdTask::FeatherAttack() {
    // Timeline: wings raised at step 1, lowered at 8, shots and pose 2 at 28, done at 36.
    ++attackCounter;
    if (attackCounter == 8) pose = 0;
    if (attackCounter == 28) {
        // The left fan takes the negated angles and the right fan the angles as they are, so the
        // two fans mirror each other.
        for (double a : kFan) Spawn<FeatherBulletTask>(x, y + 32, -a);
        for (double a : kFan) Spawn<FeatherBulletTask>(x + width, y + 32, a);
        PlaySE(kSeFeather);
        pose = 2;
    }
    if (attackCounter == 36) {
        attackCounter = 0;
        // Rounding frame down to a multiple of 4 keeps the flap on its every-4-frames beat after
        // the attack.
        frame -= frame % 4;
    }
}

void BigBirdTask::Dive() {
    // At frame 30 it rises at 3 pixels a frame, then speeds downward by 0.2 a frame up to 6.
    if (frame == 30) value = -3.0;
    if (frame > 30 && value < 6) value += 0.2;
    if (y + height > 160) Enter(BigBirdState::kPullUp);
    pose = value <= 0 ? 1 : 0;
}

void BigBirdTask::PullUp() {
    // Decelerates until it is rising and its bottom is above y 192.
    if (value <= 0 && y + height < 192) {
        value = 0;
        frame = 0;
        Enter(BigBirdState::kBreath);
    } else {
        value -= 0.2;
    }
    pose = value <= 0 ? 1 : 0;
}

void BigBirdTask::Breath() {
    if (frame == 4) {
        // The facing is chosen once: turn 0 when the player is at or right of x + 16.
        turn = x + 16 <= PlayerPosition[0] ? 0 : 1;
        // speedY holds the extra aim angle: the first breath fires at 145 - 10 = 135 degrees and
        // the second at 125; doubling ten degrees is exact, so the test below then fails and there
        // are exactly two breaths.
        speedY += kTenDegrees;
        cellX = 64;
        // The glow starts at radius 20, shrinks to 11 over frames 5 to 13 and vanishes when the
        // fire comes out.
        glow = 20;
    }
    if (frame >= 5 && frame <= 13) --glow;
    if (frame == 14) {
        glow = 0;
        PlaySE(kSeFire);
        if (turn == 0)
            Spawn<FireBallTask>(x + 40, y + 7, kBreathBase - speedY);
        else
            Spawn<FireBallTask>(x + 8, y + 7, -(kBreathBase - speedY));
        // Rewinding to -30 replays frames 4 to 14 after a 34-frame pause.
        if (speedY < kTwentyDegrees) frame = -30;  // a second breath, ten degrees higher
    }
    // Reached 26 frames after the last breath.
    if (frame == 40) {
        speedY = 0;
        frame = 0;
        cellX = 0;
        Enter(BigBirdState::kClimb);
    }
}

void BigBirdTask::Climb() {
    // Accelerates upward by 0.2 a frame up to 6 while its bottom is below 160; exactly at 160
    // neither branch runs, and the speed it has carries it past.
    if (y + height > 160) {
        if (value > -6) value -= 0.2;
    } else if (y + height < 160) {
        Enter(BigBirdState::kLevelOff);
    }
}

void BigBirdTask::LevelOff() {
    if (value < 0) {
        value += 0.2;
    } else {
        value = 0;
        hoverY = y - 4;
        // A random frame varies when the next attack or dive comes.
        frame = GetRandom(500);
        param = RandomSide();
        Enter(BigBirdState::kHover);
    }
}

void BigBirdTask::Dying() {
    drawLayer = (frame % 4) >= 2 ? 13 : 0;
    if (frame < 160) {
        if (frame % 8 == 0) PlaySE(kSeBeat);
        if (frame % 16 == 0) {
            int r = GetRandom(48);
            int r2 = GetRandom(52);
            double sx = x + r, sy = y + r2;
            // The target is the spawn point reflected through the centre (x + 24, y + 24), so
            // feathers fly outward: a spot at (x + 40, y + 10) aims at (x + 56, y - 4).
            Spawn<FeatherTask>(sx, sy, 2 * sx - (x + 24), 2 * sy - (y + 24), true);
        }
        if (frame % 3 == 0) DeathFlame();
    }
    // From frame 160 to 240 the flames and feathers stop before the final burst.
    if (frame == 240) {
        drawLayer = 0;
        PlaySE(kSeBeat);
        FeatherBurst();
        frame = 0;
        Enter(BigBirdState::kGone);
    }
}

void BigBirdTask::Gone() {
    if (frame <= 11) DeathFlame();
    if (frame == 3) FeatherBurst();
    if (frame == 120) {
        // The stage is cleared only if the player is still alive.
        if (CurrentLife > 0) Spawn<StageClearTask>();
        dead = 1;
    }
}

void BigBirdTask::DeathFlame() {
    int r2 = GetRandom(64);
    int r = GetRandom(48);
    // A random spot 48 wide and 64 tall, starting 8 pixels above the bird.
    Spawn<DestroyFireTask>(x + r, y + r2 - 8);
}

void BigBirdTask::FeatherBurst() {
    const int X = static_cast<int>(x), Y = static_cast<int>(y);
    static const int kBurst[8][4] = {
        {8, 8, -32, -32}, {0, 16, -24, 8}, {0, 32, -24, 40}, {8, 40, -16, 64},
        {40, 8, 48, 0},   {48, 16, 72, 8}, {48, 32, 72, 40}, {40, 40, 64, 64},
    };
    // Each row is a start and a target offset from the bird's corner.
    for (const auto& f : kBurst) Spawn<FeatherTask>(X + f[0], Y + f[1], X + f[2], Y + f[3], true);
}

void BigBirdTask::Draw() {
    const int X = static_cast<int>(x) - CameraX, Y = static_cast<int>(y) - CameraY;
    // The red tint covers the body, wings and head; it is undone after them so the glow and later
    // drawing are not tinted.
    if (flash > 0) SetDrawBrightness(255, 0, 0);
    DrawRectGraph(X, Y, cellX, cellY, width, height, graph, 1, turn);
    struct Wing {
        int cx, cy, w, h, ax, ay, bx, by;
    };
    static const Wing kWings[4] = {
        {0, 80, 32, 80, 48, -32, -16, -32},
        {32, 112, 64, 40, 48, 0, -48, 0},
        {96, 112, 32, 72, 32, 0, 0, 0},
        {128, 112, 32, 48, 48, 0, -16, 0},
    };
    // Masking with 3 keeps the index within the four poses.
    const Wing& w = kWings[pose & 3];
    DrawRectGraph(X + w.ax, Y + w.ay, w.cx, w.cy, w.w, w.h, graph, 1, 0);
    // The same wing picture is drawn again flipped at the second offset, giving the left and right
    // wings.
    DrawRectGraph(X + w.bx, Y + w.by, w.cx, w.cy, w.w, w.h, graph, 1, 1);
    // cellX 64 is set only while breathing; the head picture goes on the side the bird faces.
    if (cellX == 64) {
        if (turn == 0)
            DrawRectGraph(X + 32, Y, 128, 16, 32, 32, graph, 1, 0);
        else
            DrawRectGraph(X, Y, 128, 16, 32, 32, graph, 1, 1);
    }
    SetDrawBrightness(255, 255, 255);
    if (glow > 0) {
        // The bigger the glow the fainter it is: radius 20 blends at 15, radius 11 at 123.
        SetDrawBlendMode(KIT_BLEND_ADD, 255 - 12 * glow);
        DrawCircle(turn == 0 ? X + 48 : X + 16, Y + 15, glow, GetColor(222, 41, 0), 1);
        SetDrawBlendMode(KIT_BLEND_NONE, 0);
    }
}

}  // namespace oskvald

/*
 * Runs the final boss body as a state machine from 0 (waiting) to 15 (collapse), each state timed
 * by frame from its own entry. The body owns both hands and the nine dialogue messages, and
 * updates them after its own state each frame, so a command takes effect in the same frame. Hands
 * are driven only by writing their hand state through Command. Other tasks are reached through
 * StageSignals: 6 wakes and ends the fight, 5 moves the floor, 4 is set to 0 or ±1, and 3 reports
 * the result's end.
 */
#include "actors/bosses/sapiens/SapiensTask.h"

#include <string>

#include "actors/ActorHelpers.h"
#include "actors/bosses/sapiens/SapiensHandTask.h"
#include "actors/effects/GlyphMessageTask.h"
#include "common/Geometry.h"
#include "engine/Factory.h"
#include "engine/Font.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"
#include "kit/pxtone.h"

namespace brennic {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFloorLine = 240.0;  // the elevator's resting height

// The dialogue after the defeat, in the glyph code of the message font.
// Texts 4 to 6 share one line at x 64, 94 and 184 (10-pixel glyphs), room
// for 3, 9 and 13 glyphs; each ends a cell short of the next so that the
// line reads as words.
constexpr const char* kDialogue[9] = {
    "SO IT ENDS...", "HERE.",   "YOU CAME SO FAR", "TO REACH THIS?", "GO",
    "AND TAKE",      "IT ALL.", "THE SHAFT FALLS", "AND SO DO I.",
};

// Converts each text on first request and keeps it in a static array, so the pointer stays usable
// afterwards; i must be 0..8.
const char* DialogueText(int i) {
    static std::string glyphs[9];
    if (glyphs[i].empty()) glyphs[i] = GlyphText(kDialogue[i]);
    return glyphs[i].c_str();
}

}  // namespace

SapiensTask::SapiensTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "sapiens");
    drawLayer = 17;
    life = 800;
    previousLife = 800;
    hitShape = kHitCircle;
    hitX = 128;
    hitY = 55;
    hitWidth = 20;
    hitHeight = 0;
    cellX = 0;
    cellY = 0;
    type = kTypeSapiens;
    // EyeFire fills in y and puts each shot's aim point in w and h before every use.
    eyeRecords[0] = Record(kTypeSmallFireBall, 110, record.x + 85, 0, 0, 0);
    eyeRecords[1] = Record(kTypeSmallFireBall, 110, record.x + 157, 0, 0, 0);
    chosenHand = static_cast<uint8_t>(GetRandom(1));
}

SapiensTask::~SapiensTask() = default;

bool SapiensTask::HandAlive(int i) const { return hands[i] != nullptr && hands[i]->Alive(); }

bool SapiensTask::HandIdle(int i) const { return hands[i] != nullptr && hands[i]->Idle(); }

bool SapiensTask::BothDestroyed() const { return !HandAlive(0) && !HandAlive(1); }

// A destroyed hand runs no hand state, so orders go to living hands only.
void SapiensTask::Command(SapiensHandTask* hand, uint8_t handState) const {
    if (hand != nullptr && hand->Alive()) hand->handState = handState;
}

// Resetting frame makes every state's frame checks count from its entry.
void SapiensTask::SetState(int8_t s) {
    state = s;
    frame = 0;
}

double SapiensTask::GroundAt(double gx) const {
    return map != nullptr ? map->GetGroundHeight(gx) : kFloorLine;
}

// The slams have pushed the elevator below its resting height.
bool SapiensTask::FloorDown() const { return GroundAt(160) > kFloorLine; }

// Pulls the floor up by 1 every second frame; true once it is back.
bool SapiensTask::PullFloor() {
    if (!FloorDown()) return true;
    if (frame % 2 == 0) StageSignals[5] = -1.0;
    return false;
}

// -1 or 1, each from one GetRandom(1) outcome.
int8_t SapiensTask::RandomSide() const { return GetRandom(1) == 0 ? -1 : 1; }

void SapiensTask::MouthEffect(int32_t parameter) {
    CreateTask(parameter, map, kTypeSapiensWhiteBulletEffect, TruncToInt(x) + 128,
               TruncToInt(y) + 66);
}

// Both hands are made once, dimmed; the fight starts when StageSignals[6] exceeds 0.5.
void SapiensTask::Wait() {
    if (hands[0] == nullptr) hands[0].reset(new SapiensHandTask(map, 48, 152));
    if (hands[1] == nullptr) hands[1].reset(new SapiensHandTask(map, 272, 152));
    if (StageSignals[6] > 0.5) SetState(1);
}

// From frame 61, every fifth frame the face advances 48 and body and hands brighten 16. Once faceX
// reaches 272, the face drops back to 176, the body undoes its last step, the hands go to 255, the
// time bonus gains 72000, and state 2 begins.
void SapiensTask::Wake() {
    if (frame < 61 || frame % 5 != 0) return;
    faceX += 48;
    brightness += 16;
    for (const auto& hand : hands) {
        if (hand != nullptr) hand->brightness += 16;
    }
    if (faceX >= 272) {
        brightness -= 16;
        faceX = 176;
        for (const auto& hand : hands) {
            if (hand != nullptr) hand->brightness = 255;
        }
        TimeBonus += 72000;
        SetState(2);
    }
}

void SapiensTask::RiseUp() {
    if (frame == 20) faceMode = 2;
    // Arming at 260 lets the hands' boxes take hits from the first slam on.
    if (frame == 120) {
        Command(hands[0].get(), kHandRise);
        Command(hands[1].get(), kHandRise);
    }
    if (frame == 260) {
        for (const auto& hand : hands) {
            if (hand != nullptr) hand->armed = 1;
            Command(hand.get(), kHandSlam);
        }
        SetState(3);
    }
}

void SapiensTask::CycleA() {
    const int32_t f = frame;
    // Whenever both hands are idle within 60..600, the chosen hand chases and the eyes fire.
    if (f > 60 && f < 600 && HandIdle(0) && HandIdle(1)) {
        Command(Chosen(), kHandChase);
        eyeFire = 2;
        StageSignals[4] = 0.0;
    }
    if (f == 240) {
        faceMode = 0;
        faceX = 224;
        MouthEffect(320);
    }
    if (f == 440) StageSignals[4] = RandomSide();
    if (f == 540) faceMode = 2;
    if (f == 600) {
        const bool leftChasing = hands[0] != nullptr && hands[0]->handState == kHandChase;
        Command(hands[leftChasing ? 0 : 1].get(), kHandReturn);
    }
    if (f == 640) {
        // The left hand returns if it lies idle below the floor line, otherwise the right one.
        const bool leftLow = HandIdle(0) && hands[0]->pivotY > kFloorLine;
        Command(hands[leftLow ? 0 : 1].get(), kHandReturn);
    }
    // From 660 the floor is pulled up every second frame; once it is back both hands idle, the
    // eyes stop and Choose follows.
    if (f >= 660 && PullFloor()) {
        Command(hands[0].get(), kHandIdle);
        Command(hands[1].get(), kHandIdle);
        eyeFire = 0;
        SetState(4);
    }
}

void SapiensTask::Choose() {
    if (frame != 40) return;
    // The chosen hand alternates while both live. Example: chosenHand 0 becomes 1, but if hand 1
    // is cracked and hand 0 is not, the next check swaps back to 0, so hand 0 slams and hand 1
    // runs the finger shots.
    if (HandAlive(1 - chosenHand)) chosenHand = static_cast<uint8_t>(1 - chosenHand);
    const bool chosenCracked = Chosen() != nullptr && Chosen()->cracked;
    const bool otherCracked = Other() != nullptr && Other()->cracked;
    if (!chosenCracked && !otherCracked) {
        Command(hands[0].get(), kHandSlam);
        Command(hands[1].get(), kHandSlam);
        SetState(3);
        return;
    }
    // The uncracked hand slams; the cracked one does the finger shots.
    if (chosenCracked && !otherCracked) chosenHand = static_cast<uint8_t>(1 - chosenHand);
    Command(Chosen(), kHandSlam);
    SetState(5);
}

void SapiensTask::Fingers() {
    if (BothDestroyed()) {
        SetState(7);
        return;
    }
    const int other = 1 - chosenHand;
    if (frame == 40) Command(Other(), kHandFingerStart);
    if (frame == 60) {
        eyeFire = 2;
        if (HandAlive(other)) StageSignals[4] = 0.0;
    }
    // After frame 60 the finger sequence ending in idle leads to CycleB; losing that hand leads to
    // LastHand.
    if (frame > 60) {
        if (HandIdle(other)) {
            SetState(6);
        } else if (!HandAlive(other)) {
            SetState(7);
        }
    }
}

// Same shape as CycleA on a shorter schedule. The other hand slams at 2, the chosen one chases at
// 50, and both return at 500 and 540. Once both hands are gone and the floor is back, it moves on
// to LastHand.
void SapiensTask::CycleB() {
    if (BothDestroyed() && !FloorDown()) {
        SetState(7);
        return;
    }
    const int32_t f = frame;
    if (f == 2) Command(Other(), kHandSlam);
    if (f == 50) Command(Chosen(), kHandChase);
    if (f == 140) {
        faceMode = 0;
        faceX = 224;
        MouthEffect(320);
    }
    if (f == 340) StageSignals[4] = RandomSide();
    if (f == 440) faceMode = 2;
    if (f == 500) Command(Chosen(), kHandReturn);
    if (f == 540) Command(Other(), kHandReturn);
    if (f >= 560 && PullFloor()) {
        Command(hands[0].get(), kHandIdle);
        Command(hands[1].get(), kHandIdle);
        eyeFire = 0;
        SetState(4);
    }
}

void SapiensTask::LastHand() {
    const int32_t f = frame;
    if (f == 1 && StageSignals[4] == 0.0) StageSignals[4] = RandomSide();
    // Repeats every 270 frames: slam at 0, return at 70, and from 90 the floor is pulled up every
    // second frame.
    const int32_t g = f % 270;
    if (g == 70) Command(Chosen(), kHandReturn);
    if (g > 89 && f % 2 == 0 && FloorDown()) StageSignals[5] = -1.0;
    if (g == 0) Command(Chosen(), kHandSlam);
    if (f >= 71 && BothDestroyed() && !FloorDown()) {
        bool settled = true;
        for (const auto& hand : hands) {
            // A hand still falling faster than 2 is the dying slam Update lets finish; the face
            // opens only after it lands.
            if (hand != nullptr && hand->pivotSpeedY > 2) settled = false;
        }
        if (settled) {
            eyeFire = 0;
            StageSignals[4] = 0.0;
            SetState(8);
        }
    }
}

// Every eighth frame the face steps toward 224. From frame 41 each step also brightens 16, capped
// at 255. The row moves from 304 to 352 at x 272, then x goes 320, 368, back to 224 with the body
// made vulnerable. The next step at or after frame 100 starts the face animation and AttackA.
void SapiensTask::Open() {
    faceMode = 0;
    if (frame % 8 != 0) return;
    if (faceX < 224) {
        faceX += 48;
        return;
    }
    if (frame < 41) return;
    brightness = brightness + 16 > 255 ? 255 : brightness + 16;
    if (faceY == 304) {
        faceY = 352;
        faceX = 272;
    } else if (faceX >= 272 && faceX <= 367) {
        faceX += 48;
    } else if (faceX == 368) {
        faceX = 224;
        vulnerable = 1;
    } else if (frame >= 100) {
        faceMode = 1;
        SetState(9);
    }
}

void SapiensTask::AttackA() {
    if (frame == 20) eyeFire = 2;
    if (frame % 140 == 30 || frame % 140 == 100) MouthEffect(40);
    // Without the reset AttackB counts on from AttackA's start: the beam comes 30 frames after the
    // switch and AttackA returns 148 frames after it.
    if (frame == 140) state = 10;  // the counter runs on
}

void SapiensTask::AttackB() {
    if (frame == 170) {
        // The beam starts at the same mouth point as MouthEffect.
        CreateTask(0, map, kTypeBurnBeam, TruncToInt(x) + 128, TruncToInt(y) + 66);
        PlaySE(kSELight2);
    }
    if (frame == 288) SetState(9);
}

void SapiensTask::Death() {
    const int32_t f = frame;
    if (f % 4 < 2) {
        // The face flickers every two frames between two cells chosen by its row.
        faceX = faceY == 352 ? 128 : 272;
    } else {
        faceX = faceY == 352 ? 224 : 368;
    }
    // Four cracks 35 apart each flash white for two frames; the second and fourth move the face
    // down a row.
    if (f == 0 || f == 35 || f == 70 || f == 105) {
        const int32_t ex = TruncToInt(x) + 104 + GetRandom(16);
        const int32_t ey = TruncToInt(y) + 32 + GetRandom(16);
        Explosion(map, 0, ex, ey);
        flash = 255;
        PlaySE(kSECrack);
        if (f == 35 || f == 105) faceY += 48;
    }
    if (f == 2 || f == 37 || f == 72 || f == 107) flash = 0;
    // From 106, six explosions over the body every fourth frame, with sound every eighth.
    if (f >= 106 && f % 4 == 0) {
        if (f % 8 == 0) PlaySE(kSEDestroy);
        for (int i = 0; i < 6; ++i) {
            const int32_t ex = TruncToInt(x) + 32 + GetRandom(160);
            const int32_t ey = TruncToInt(y) + GetRandom(176);
            Explosion(map, drawLayer - 1, ex, ey);
        }
    }
    if (f == 265) CreateTask(0, map, kTypeSapiensWhiteOut, 0, 0);
    if (f == 416) {
        brightness = 176;
        faceX = 224;
        cellX = 256;
        SetState(13);
    }
}

void SapiensTask::Aftermath() {
    const int32_t f = frame;
    if (f < 120 && f % 8 == 0) PlaySE(kSEDestroy);
    const int32_t ix = TruncToInt(x);
    const int32_t iy = TruncToInt(y);
    // Four smoke points are fed in turn, 5 frames apart.
    switch (f % 20) {
        case 0: CreateTask(15, map, kTypeSmallSmoke, ix + 148, iy + 98); break;
        case 5: CreateTask(15, map, kTypeSmallSmoke, ix + 140, iy + 140); break;
        case 10: CreateTask(15, map, kTypeSmallSmoke, ix + 88, iy + 124); break;
        case 15: CreateTask(15, map, kTypeSmallSmoke, ix + 90, iy + 74); break;
        default: break;
    }
    if (f == 350) {
        CreateTask(0, map, kTypeStageResult, 0, 0);
    } else if (f >= 120 && StageSignals[3] > 0.5) {
        // The result has finished: the dialogue holds the player still.
        InputEnabled = 0;
        SetState(14);
    }
}

// The slot picks both the text and the holder, replacing any earlier message there; y follows the
// body at creation.
void SapiensTask::OpenMessage(int slot, int32_t mx, int32_t offsetY) {
    messages[slot].reset(
        new GlyphMessageTask(map, mx, TruncToInt(y) + offsetY, DialogueText(slot)));
}

void SapiensTask::Dialogue() {
    const int32_t f = frame;
    if (f >= 21 && f <= 59 && f % 8 == 0 && faceX < 368) faceX += 48;
    if (f > 60) faceX = f % 4 < 2 ? 272 : 368;
    // Example: bars grow at 160, 164, 168, 172 and 176 to 5, then shrink from 1378 to reach 0 at
    // 1394, so state 15 starts at 1409.
    if (f % 4 == 0 && bars < 5 && f > 159 && f < 748) bars += 1;
    if (f % 4 == 2 && bars > 0 && f > 1377) bars -= 1;
    switch (f) {
        case 160: OpenMessage(0, 64, 104); break;
        case 276: OpenMessage(1, 224, 104); break;
        case 360: OpenMessage(2, 64, 118); break;
        case 506: OpenMessage(3, 64, 132); break;
        case 748: OpenMessage(4, 64, 104); break;
        case 786: OpenMessage(5, 94, 104); break;
        case 860: OpenMessage(6, 184, 104); break;
        case 902: OpenMessage(7, 64, 118); break;
        case 1096: OpenMessage(8, 64, 132); break;
        default: break;
    }
    // Frame 728 fades texts 0..3, and 1378 fades texts 4..8.
    if (f == 728 || f == 1378) {
        const int first = f == 728 ? 0 : 4;
        const int last = f == 728 ? 3 : 8;
        for (int i = first; i <= last; ++i) {
            if (messages[i] != nullptr) messages[i]->fading = 1;
        }
    }
    if (f >= 1409 && bars == 0) {
        InputEnabled = 1;
        faceX = 368;
        SetState(15);
    }
}

// Bursts fall on multiples of 83 or 137. The first one breaks the elevator loose and starts the
// black-out. Each burst fires a random wall's column of explosions at a random height in view.
void SapiensTask::EscapeBursts() {
    const int32_t f = frame;
    if (f % 83 == 0 || f % 137 == 0) {
        if (escapeSpeed < 0.01) {
            // The elevator breaks loose: the view follows it down.
            escapeSpeed = 0.05;
            AutoScroll = 1;
            CameraFollowY = 120.0;
            CreateTask(0, map, kTypeSapiensBlackOut, 0, 0);
        }
        PlaySE(kSEExplode);
        const int32_t h = GetRandom(208) + CameraY;
        const bool left = GetRandom(1) == 0;
        for (int j = 0; j < 4; ++j) {
            for (int k = 0; k < 3; ++k) {
                if (left) {
                    Explosion(map, 435 + 10 * j + 360 * k, 16 * k - 16, h + 16 * j);
                } else {
                    Explosion(map, 1365 - 10 * j - 360 * k, 288 + 16 * k, h + 16 * j);
                }
            }
        }
    }
    // The speed grows 0.05 a frame once started, so the cap of 8 is reached after 159 more frames.
    StageSignals[5] = escapeSpeed < 8.0 ? escapeSpeed : 8.0;
    if (escapeSpeed > 0.01) escapeSpeed += 0.05;
}

void SapiensTask::Collapse() {
    const int32_t f = frame;
    shakeX = 0;
    // The face steps back to 224 every 12 frames and then dims 16 at a time down to 144. From 141
    // the frames those steps skip shake the layer 0, 2, 0, -2, two frames each.
    if (f % 12 == 0 && f >= 61 && brightness > 144) {
        if (faceX > 224) {
            faceX -= 48;
        } else {
            brightness -= 16;
        }
    } else if (f >= 141) {
        if (f % 6 == 0) PlaySE(kSEVibrate2);
        static constexpr int32_t kShake[4] = {0, 2, 0, -2};
        shakeX = kShake[(f % 8) / 2];
        LayerShake.x = shakeX;
    }
    if (f == TruncToInt(explosionTime + explosionInterval)) {
        // Each burst shrinks the gap by a fifth, down to 8, and adds one explosion per limit
        // reached. Example: a gap of 20 becomes 16, which passes 60 and 30, so 3 explosions; at 8,
        // five.
        explosionInterval = explosionInterval * 0.8 > 8.0 ? explosionInterval * 0.8 : 8.0;
        explosionTime = f;
        PlaySE(kSEDestroy);
        int count = 1;
        for (double limit : {60.0, 30.0, 15.0, 8.0}) {
            if (explosionInterval <= limit) count += 1;
        }
        for (int i = 0; i < count; ++i) {
            const int32_t ex = 32 + GetRandom(224);
            const int32_t ey = CameraY + GetRandom(208);
            Explosion(map, 7, ex, ey);
        }
        const int32_t h = GetRandom(208);
        const int32_t sideX = GetRandom(1) == 0 ? 0 : 288;
        for (int i = 0; i < 3; ++i) Explosion(map, 7, sideX, CameraY + h);
    }
    // Once the gap is near its floor and frame 780 has passed, the escape bursts run too.
    if (explosionInterval <= 9.0 && f > 780) EscapeBursts();
    // The black-out's 10 in StageSignals[6] ends the body.
    if (StageSignals[6] > 5.0) dead = 1;
}

// The two eyes alternate, each firing every 24 frames, 12 apart.
void SapiensTask::EyeFire() {
    int eye = -1;
    if (frame % 24 == 0) eye = 0;
    if (frame % 24 == 12) eye = 1;
    if (eye < 0) return;
    MapObject& shot = eyeRecords[eye];
    shot.y = TruncToInt(y) + 77;
    const double ex = shot.x + 7;
    const double ey = y + 84;
    // A fan of five, the middle one aimed at the player.
    for (int j = 0; j < 5; ++j) {
        double p[2];
        // Rotating the aim point about the eye by +40 to -40 degrees in 20-degree steps gives the
        // fan; w and h carry each rotated point less 7.
        RotatePoint(p, PlayerPosition.x + 10, PlayerPosition.y, ex, ey,
                    -(20 * j - 40) * kPi / 180.0);
        shot.w = TruncToInt(p[0] - 7);
        shot.h = TruncToInt(p[1] - 7);
        CreateMapObjectTask(map, shot);
    }
}

// Swings the face between columns 80 and 224 in steps of 48: every 8 frames on row 304, every 4 on
// row 352. Example: from 80 it goes 128, 176, 224, then back down.
void SapiensTask::AnimateFace() {
    if (faceMode != 1 && faceMode != 2) return;
    const bool tick = (faceY == 304 && frame % 8 == 0) || (faceY == 352 && frame % 4 == 0);
    if (!tick) return;
    if (faceMode == 1) {
        if (faceX < 224) {
            faceX += 48;
        } else {
            faceMode = 2;
        }
    } else {
        if (faceX > 80) {
            faceX -= 48;
        } else {
            faceMode = 1;
        }
    }
}

void SapiensTask::Update() {
    // The first frame with life below 1 in any earlier state enters Death, stops the music and
    // scores the defeat.
    if (life < 1 && state < 12) {
        SetState(12);
        faceMode = 0;
        eyeFire = 0;
        pxtone_Tune_Stop();
        pxtone_Tune_Release();
        CountBossDefeat(30000);
    }

    switch (state) {
        case 0: Wait(); break;
        case 1: Wake(); break;
        case 2: RiseUp(); break;
        case 3: CycleA(); break;
        case 4: Choose(); break;
        case 5: Fingers(); break;
        case 6: CycleB(); break;
        case 7: LastHand(); break;
        case 8: Open(); break;
        case 9: AttackA(); break;
        case 10: AttackB(); break;
        case 12: Death(); break;
        case 13: Aftermath(); break;
        case 14: Dialogue(); break;
        case 15: Collapse(); break;
        default: break;  // 11 does nothing
    }

    // The body hangs at a third of the camera's vertical movement.
    y = CameraY * 4 / 12 + 24;
    if (eyeFire == 2) EyeFire();
    AnimateFace();

    for (const auto& hand : hands) {
        if (hand != nullptr) hand->Update();
    }
    for (const auto& message : messages) {
        if (message != nullptr) message->Update();
    }

    damage = HitFlash(previousLife, life);
    PlayHitSound(damage, frame);
    previousLife = life;
    frame += 1;
    // The body can be hit only after Open has set vulnerable.
    if (life > 0 && vulnerable && !dead) AddToHitList(*this);
    AddToDrawList(*this);
}

void SapiensTask::Draw() {
    const int sx = TruncToInt(x) + shakeX - CameraX;
    const int sy = TruncToInt(y) - CameraY;
    SetDrawBrightness(brightness, brightness, brightness);
    DrawRectGraph(sx, sy, cellX, cellY, width, height, graph, 1, turn);
    BeginHitTint(damage);
    DrawRectGraph(sx + 104, sy + 31, faceX, faceY, 48, 48, graph, 1, turn);
    SetDrawBrightness(255, 255, 255);
    if (flash > 0) DrawBox(0, 0, 320, 240, GetColor(flash, flash, flash), 1);
    SetDrawBlendMode(KIT_BLEND_ALPHA, 64);
    for (int i = 0; i < bars; ++i) {
        // Each box is 4 pixels shorter at top and bottom, so the alpha-64 layers stack darkest in
        // the middle of the band.
        DrawBox(0, sy + 88 + 4 * i, 320, sy + 158 - 4 * i, GetColor(0, 0, 0), 1);
    }
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}

}  // namespace brennic

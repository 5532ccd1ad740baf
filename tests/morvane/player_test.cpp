// The player and its weapons, frame by frame in a small walled room.
#include "kinds/Player.h"
#include "kinds/Weapons.h"
#include "morvane_fixture.h"

using namespace morvane;
using morvane_test::WorldTest;

namespace {

// Action bits passed to Frame as the whole input state. The expectations below rely on these being
// the ATTACK, JUMP and weapon-button masks in effect.
constexpr uint32_t kJump = 0x20, kAttack = 0x10, kWeaponR = 0x800, kWeaponL = 0x400;

// Each test starts in a room with a solid floor along row 13, weapon 1 in slot 0, the other slots
// empty, and the player already standing.
class PlayerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Row 13 begins at y 208, so a standing player's feet, at y + 48, rest on it.
        for (int col = 0; col < mapWidth; ++col) SetMapTile(13, col, kSolidTile);
        scrollMode = 3;  // a one-screen map: the player moves, not the view
        weaponSlots[0] = 1;
        weaponSlots[1] = weaponSlots[2] = 0;
        selectedSlot = 0;
        Settle();
    }
    void TearDown() override { WorldTest::TearDown(); }

    // Keeping the last state in previousInput lets the update tell a fresh press from a held
    // button. The removal pass runs after every update, so an object that died this frame is gone
    // from objectList before the next one.
    static void Frame(uint32_t input) {
        previousInput = inputState;
        inputState = input;
        UpdateObjects();
        RemoveDeadObjects();
    }
    static void Frames(int n, uint32_t input) {
        for (int i = 0; i < n; ++i) Frame(input);
    }
    // Lets the player drop onto the ground row.
    static void Settle() { Frames(40, 0); }
    // The scan stops at index 2, so the first two list entries are never returned. It returns
    // nullptr when no live object of that kind exists.
    static GameObject* FindKind(int kind) {
        // The newest first.
        for (int i = objectCount - 1; i >= 2; --i) {
            if (objectList[i]->kind == kind && objectList[i]->group != kDeadGroup) {
                return objectList[i];
            }
        }
        return nullptr;
    }
    // Presses ATTACK and runs until the weapon appears.
    static void Attack(uint32_t held = 0) {
        Frame(held | kAttack);
        Frames(8, held);
    }
};

TEST_F(PlayerTest, StandsOnTheGroundAndWalksTwoPixelsAFrame) {
    GameObject& p = Player();
    EXPECT_EQ(p.y + 48, 13 * 16);
    EXPECT_EQ(p.params[kPlayerPosture], kPlayerStanding);
    const int x0 = p.x;
    Frames(10, kInputRight);
    // Ten frames to the right move the player 20 pixels, two per frame.
    EXPECT_EQ(p.x, x0 + 20);
    EXPECT_EQ(p.cellX, 96 + 32 * 2);
    EXPECT_EQ(p.cellY, 0);
    // A single frame of Left turns the player (facing becomes 1) and steps it back two pixels.
    Frame(kInputLeft);
    EXPECT_EQ(p.facing, 1);
    EXPECT_EQ(p.x, x0 + 18);
}

TEST_F(PlayerTest, AWallStopsTheWalkAndShowsTheStandingCell) {
    // Column 5 covers x 80 to 95, so the hit box's right edge must stop just short of 80.
    for (int row = 10; row <= 12; ++row) SetMapTile(row, 5, kSolidTile);
    GameObject& p = Player();
    Frames(40, kInputRight);
    EXPECT_LT(p.x + p.hitX + p.hitWidth, 80);
    EXPECT_GE(p.x + p.hitX + p.hitWidth, 76);
    EXPECT_EQ(p.params[kPlayerWalk], 0);
    EXPECT_EQ(p.cellX, 0);
}

TEST_F(PlayerTest, HoldingJumpRisesHigherThanTappingAndBothLand) {
    GameObject& p = Player();
    const int ground = p.y;
    // Holds JUMP for the first `held` of 80 frames and returns how far above the ground the player
    // rose. Every call must end back on the ground, so the next call also starts from a standing
    // position.
    auto peak = [&](int held) {
        int top = p.y;
        for (int i = 0; i < 80; ++i) {
            Frame(i < held ? kJump : 0);
            if (p.y < top) top = p.y;
            if (i > 0 && i < 3) {
                EXPECT_EQ(p.cellX, 64) << "air cell";
            }
        }
        EXPECT_EQ(p.y, ground);
        return ground - top;
    };
    const int tapped = peak(1), held = peak(40);
    // A one-frame tap rises a single pixel, while 40 held frames rise more than 40.
    EXPECT_EQ(tapped, 1);
    EXPECT_GT(held, 40);
}

TEST_F(PlayerTest, HeadHittingACeilingEndsTheRise) {
    for (int col = 0; col < mapWidth; ++col) SetMapTile(8, col, kSolidTile);  // y 128..144
    GameObject& p = Player();
    int top = p.y;
    for (int i = 0; i < 30; ++i) {
        Frame(kJump);
        if (p.y < top) top = p.y;
    }
    EXPECT_GE(top + p.hitY + 6, 144 - 8);                  // never passes into the ceiling
    EXPECT_EQ(p.params[kPlayerPosture], kPlayerStanding);  // back on the ground
}

TEST_F(PlayerTest, CrouchingLowersTheHitBoxAndStopsWalking) {
    GameObject& p = Player();
    const int x0 = p.x;
    Frames(3, kInputDown | kInputRight);
    EXPECT_EQ(p.params[kPlayerPosture], kPlayerCrouching);
    // Crouching moves the hit box top down to 18 and shortens it from 40 to 30. The Right that is
    // held along with Down moves nothing.
    EXPECT_EQ(p.hitY, 18);
    EXPECT_EQ(p.hitHeight, 30);
    EXPECT_EQ(p.cellX, 32);
    EXPECT_EQ(p.x, x0);
    Frame(0);
    EXPECT_EQ(p.params[kPlayerPosture], kPlayerStanding);
    EXPECT_EQ(p.hitHeight, 40);
}

TEST_F(PlayerTest, CrouchingAttackKeepsTheCrouchAndStandingAttackPreventsIt) {
    GameObject& p = Player();
    Frame(kInputDown | kAttack);
    // Once the crouching attack has started, releasing Down does not stand the player up until the
    // attack is over.
    Frames(2, 0);  // Down released during the crouching attack
    EXPECT_EQ(p.params[kPlayerPosture], kPlayerCrouching);
    EXPECT_EQ(p.cellY, 48);
    Frames(20, 0);
    EXPECT_EQ(p.params[kPlayerPosture], kPlayerStanding);

    Frame(kAttack);
    // During a standing attack Down does not start a crouch. The standing attack row is cellY 96,
    // and the crouching one is 48.
    Frames(2, kInputDown);  // Down while the standing attack shows
    EXPECT_EQ(p.params[kPlayerPosture], kPlayerStanding);
    EXPECT_EQ(p.cellY, 96);
}

TEST_F(PlayerTest, EachWeaponIsCreatedEightFramesAfterThePress) {
    const int weapons[] = {1, 2, 3, 4, 5, 7};
    for (int w : weapons) {
        SCOPED_TRACE(w);
        // The world is rebuilt for each weapon, so no object from the previous throw is still
        // present.
        ResetWorld();
        for (int col = 0; col < mapWidth; ++col) SetMapTile(13, col, kSolidTile);
        scrollMode = 3;
        weaponSlots[0] = static_cast<uint8_t>(w);
        selectedSlot = 0;
        Settle();
        Frame(kAttack);
        Frames(7, 0);
        // After the press frame and seven more, the weapon must not exist yet. It appears on the
        // frame after that.
        EXPECT_EQ(FindKind(w), nullptr);
        Frame(0);
        GameObject* weapon = FindKind(w);
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(weapon->group, kGroupAttack);
        EXPECT_GT(weapon->x + weapon->width, Player().x + 16);  // in front of the player
        // Standing throws leave from weapon height 22; the axe test shows 32 when crouching.
        EXPECT_EQ(Player().params[kPlayerWeaponY], 22);
        Frames(20, 0);
        EXPECT_EQ(Player().params[kPlayerAttack], 0) << "the attack ends";
    }
}

TEST_F(PlayerTest, FacingLeftTheWeaponsLeaveToTheLeft) {
    const int weapons[] = {1, 2, 3, 4, 5, 7};
    Player().x = 150;
    // One frame of Left turns the player, and the following empty frame leaves it standing to the
    // left.
    Frame(kInputLeft);
    Frame(0);
    for (int w : weapons) {
        SCOPED_TRACE(w);
        weaponSlots[0] = static_cast<uint8_t>(w);
        Attack();
        GameObject* weapon = FindKind(w);
        ASSERT_NE(weapon, nullptr);
        if (w != 4) {
            EXPECT_EQ(weapon->facing, 1);  // the boomerang's facing follows its spin
        }
        EXPECT_LT(weapon->x, Player().x + 16);
        // Forty idle frames let each throw's attack end before the next weapon is tried.
        Frames(40, 0);
    }
}

// A platform's support (kPlayerSupport) holds the player up without the snap to
// the tile grid and carries it; a value above 320 carries nothing.
TEST_F(PlayerTest, PlatformSupportCarriesWithoutSnapping) {
    GameObject& p = Player();
    // Feet at y 198 lie inside a tile row, so only the support keeps the player from falling.
    p.y = 150;  // feet between tile rows, in the air
    p.params[kPlayerSupport] = 3;
    const int x0 = p.x;
    Frame(0);
    EXPECT_EQ(p.params[kPlayerPosture], kPlayerStanding);
    EXPECT_EQ(p.y, 150);
    // A support of 3 moves the player 3 pixels along x and leaves y alone.
    EXPECT_EQ(p.x, x0 + 3);
    EXPECT_EQ(p.params[kPlayerSupport], 0) << "cleared at the end of every update";
    p.params[kPlayerSupport] = 400;
    Frame(0);
    EXPECT_EQ(p.params[kPlayerPosture], kPlayerStanding);
    // With support 400, x does not move.
    EXPECT_EQ(p.x, x0 + 3);
}

// A slot value that no weapon has creates nothing (a hand-edited settings
// file can put any byte in slot 0).
TEST_F(PlayerTest, AnEmptyOrUnknownSlotThrowsNothing) {
    // None of these values is a weapon kind that the test above throws.
    const int values[] = {0, 6, 8, 27, 93, 112, 200};
    for (int v : values) {
        SCOPED_TRACE(v);
        weaponSlots[0] = static_cast<uint8_t>(v);
        const int before = objectCount;
        Attack();
        EXPECT_EQ(objectCount, before);
        Frames(10, 0);
    }
}

TEST_F(PlayerTest, StartHitPointsOfZeroStillGiveALivingPlayer) {
    GameSettings.startHp = 0;
    // Init turns a start of 0 into 1 hit point.
    Player().Init();
    EXPECT_EQ(Player().hp, 1);
    Frames(5, 0);
    EXPECT_EQ(Player().group, kGroupPlayer);
    EXPECT_EQ(Player().hp, 1);
    GameSettings.startHp = 4;
    Player().hp = 9;
    Frame(0);
    EXPECT_EQ(Player().hp, 4) << "hit points are capped by the setting";
}

TEST_F(PlayerTest, SlashFollowsThePlayerAndEndsWithThePose) {
    Attack();
    GameObject* slash = FindKind(kKindSlash);
    ASSERT_NE(slash, nullptr);
    EXPECT_EQ(slash->x, Player().x + 25);
    EXPECT_EQ(slash->power, 2);
    // Keeping a reference rather than the pointer lets the check run after the slash has been
    // removed: ResolveObjectRef gives nullptr once it is gone.
    const int32_t ref = ObjectRef(slash);
    Frames(6, 0);
    EXPECT_EQ(ResolveObjectRef(ref), nullptr);
}

TEST_F(PlayerTest, BoomerangSlowsTurnsAndIsCaught) {
    weaponSlots[0] = 4;
    Attack();
    GameObject* b = FindKind(kKindBoomerang);
    ASSERT_NE(b, nullptr);
    // The first frame's move has been made with speed 8.
    std::vector<int> speeds = {8};
    const int32_t ref = ObjectRef(b);
    int distance = 8;
    for (int i = 1; i < 30; ++i) {
        speeds.push_back(b->params[kBoomerangSpeed]);
        distance += b->params[kBoomerangSpeed];
        Frame(0);
    }
    // The outward speed drops from 8 a step at a time. It reaches 0 on the 30th frame, after 120
    // pixels in all.
    EXPECT_EQ((std::vector<int>(speeds.begin(), speeds.begin() + 6)),
              (std::vector<int>{8, 7, 7, 7, 7, 6}));
    EXPECT_EQ(speeds.back(), 0);
    EXPECT_EQ(distance, 120);
    int maxBack = 0;
    // On the way back the speed is negative, so its size is tracked through -speed until the
    // boomerang is caught.
    for (int i = 0; i < 60 && ResolveObjectRef(ref) != nullptr; ++i) {
        maxBack = std::max(maxBack, -b->params[kBoomerangSpeed]);
        Frame(0);
    }
    EXPECT_EQ(ResolveObjectRef(ref), nullptr) << "caught on the way back";
    EXPECT_GE(maxBack, 7);
    EXPECT_LE(maxBack, 9);
}

TEST_F(PlayerTest, AxeThrownWhileCrouchingRisesSlower) {
    weaponSlots[0] = 3;
    Attack();
    ASSERT_NE(FindKind(kKindAxe), nullptr);
    EXPECT_EQ(FindKind(kKindAxe)->params[kAxeRise], 3);  // already one step into its arc
    Frames(20, 0);
    // Thrown with Down held, the axe starts with a rise of 2 instead of 3, from weapon height 32.
    Attack(kInputDown);
    ASSERT_NE(FindKind(kKindAxe), nullptr);
    EXPECT_EQ(FindKind(kKindAxe)->params[kAxeRise], 2);
    EXPECT_EQ(Player().params[kPlayerWeaponY], 32);
}

TEST_F(PlayerTest, FireBottleBurstsIntoTwoFlamesOnTheGround) {
    weaponSlots[0] = 5;
    Attack();
    GameObject* bottle = FindKind(kKindFireBottle);
    ASSERT_NE(bottle, nullptr);
    const int32_t ref = ObjectRef(bottle);
    int bursts = 0;
    // Stops on the first frame that holds any burst, then expects exactly two.
    for (int i = 0; i < 40 && bursts == 0; ++i) {
        Frame(0);
        for (int k = 2; k < objectCount; ++k)
            bursts += objectList[k]->kind == kKindFireBurst ? 1 : 0;
    }
    EXPECT_EQ(bursts, 2);
    EXPECT_EQ(ResolveObjectRef(ref), nullptr);
    Frames(10, 0);
    EXPECT_EQ(FindKind(kKindFireBurst), nullptr) << "bursts burn out";
}

TEST_F(PlayerTest, BouncerBreaksOnItsFourthWall) {
    for (int row = 0; row < 13; ++row) {
        // Walls at columns 0 and 12, x 0–15 and 192–207, give the bouncer two sides to hit.
        SetMapTile(row, 0, kSolidTile);
        SetMapTile(row, 12, kSolidTile);
    }
    weaponSlots[0] = 7;
    Attack();
    GameObject* b = FindKind(kKindBouncer);
    ASSERT_NE(b, nullptr);
    const int32_t ref = ObjectRef(b);
    int walls = 0;
    for (int i = 0; i < 400 && ResolveObjectRef(ref) != nullptr; ++i) {
        // The wall count is read between the update and the removal pass, so the last value read
        // is the one the bouncer had on the frame it broke.
        previousInput = inputState = 0;
        UpdateObjects();
        walls = b->params[kBouncerWalls];
        RemoveDeadObjects();
    }
    EXPECT_EQ(ResolveObjectRef(ref), nullptr);
    EXPECT_EQ(walls, 4);
}

TEST_F(PlayerTest, FallingBelowTheScreenKillsEvenWhileInvulnerable) {
    for (int col = 0; col < mapWidth; ++col) SetMapTile(13, col, 0);
    // A hurt timer of 30 stands for invulnerability, which the fall ignores.
    Player().params[kPlayerHurt] = 30;
    Frames(60, 0);
    EXPECT_LE(Player().hp, 0);
    EXPECT_EQ(Player().group, kGroupZone);
    EXPECT_NE(FindKind(kKindDyingPlayer), nullptr);
}

TEST_F(PlayerTest, AHitWhileStandingGivesOneHopAndAPush) {
    GameObject& p = Player();
    p.x = 100;
    p.params[kPlayerHurt] = 60;
    Frame(0);
    // A standing player of 2 pixels.
    EXPECT_EQ(p.x, 98);  // pushed away from where it faces
    EXPECT_EQ(p.params[kPlayerRise], 8);
    EXPECT_EQ(p.cellX, 288);
    Frame(kAttack | kInputRight);
    EXPECT_EQ(p.params[kPlayerAttack], 0) << "no attack during knock-back";
    EXPECT_LT(p.y, 160);
    // The rest of the knock-back and well beyond, JUMP held all along by the
    // knock-back's input: the player comes down once and stays down.
    int takeOffs = 0, landings = 0;
    bool grounded = false;
    for (int f = 0; f < 60; ++f) {
        const int y = p.y;
        Frame(kJump);
        if (grounded && p.y < y) ++takeOffs;
        if (!grounded && p.y == 160) ++landings;
        grounded = p.y == 160;
        // A rise of 8 marks the hop, so seeing it again would mean a second hop.
        ASSERT_NE(p.params[kPlayerRise], 8) << "a second hop at frame " << f;
    }
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(takeOffs, 0);
    EXPECT_EQ(p.y, 160);
    EXPECT_EQ(FindKind(kKindSlash), nullptr) << "no slash came out";
}

TEST_F(PlayerTest, WeaponButtonsSkipEmptySlots) {
    weaponSlots[0] = 1;
    weaponSlots[1] = 0;
    weaponSlots[2] = 3;
    Frame(kWeaponR);
    // WEAPON R moves from slot 0 past the empty slot 1 to slot 2. Pressed again, it wraps to slot
    // 0.
    EXPECT_EQ(selectedSlot, 2);
    // Releasing the buttons between presses makes each following press a fresh one.
    Frame(0);
    Frame(kWeaponR);
    EXPECT_EQ(selectedSlot, 0);
    Frame(0);
    Frame(kWeaponL);
    // WEAPON L from slot 0 wraps backwards to slot 2.
    EXPECT_EQ(selectedSlot, 2);
    weaponSlots[0] = weaponSlots[2] = 0;
    Frame(0);
    Frame(kWeaponL);
    // With every slot empty, the selection stays at 2 even though slot 2 is now empty.
    EXPECT_EQ(selectedSlot, 2) << "with every slot empty the selection stays";
}

}  // namespace

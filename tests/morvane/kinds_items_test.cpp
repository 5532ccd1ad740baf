// The held weapon, the boxes and the items: the hand follows the player's
// pictures, boxes open under attacks, items fall, wait and are taken.
#include <set>

#include "kinds/Boxes.h"
#include "kinds/Items.h"
#include "kinds/Player.h"
#include "kinds_items_fixture.h"
#include "objects/Kinds.h"

using namespace morvane;
using morvane_test::KindsTest;

namespace {

class HeldWeaponTest : public KindsTest {};

// Each case puts one weapon in slot 0 and one picture cell, facing and attack value on the player,
// runs a single play frame and checks the hand. No ResetWorld runs between cases, so the test
// relies on the hand's result depending only on the fields each case rewrites. Both weapon 7
// air-attack rows show the hand facing opposite the player: facing 0 gives hand facing 1 at x 97,
// and facing 1 gives hand facing 0 at x 117.
TEST_F(HeldWeaponTest, FollowsTheSlotAndThePlayersCell) {
    struct Case {
        int weapon, cellX, cellY, facing, attack;
        int wantCellX, wantCellY, wantW, wantH, wantX, wantY, wantGroup, wantFacing;
    };
    // The player stands at (100, 50).
    const Case cases[] = {
        {1, 0, 0, 0, 0, 101, 56, 24, 24, 104, 71, kGroupEffect, 0},     // standing
        {2, 32, 0, 1, 0, 125, 56, 13, 13, 118, 83, kGroupEffect, 1},    // crouching, mirrored
        {3, 0, 96, 0, 1, 179, 64, 19, 19, 106, 50, kGroupOverlay, 0},   // standing attack, behind
        {3, 160, 0, 0, 0, 160, 64, 19, 19, 100, 69, kGroupEffect, 0},   // walking
        {7, 32, 144, 0, 6, 262, 64, 18, 18, 97, 48, kGroupEffect, 1},   // air attack, turned back
        {7, 32, 144, 1, 6, 262, 64, 18, 18, 117, 48, kGroupEffect, 0},  // the same facing left
        {4, 0, 48, 1, 1, 198, 64, 10, 17, 119, 62, kGroupOverlay, 1},   // crouching attack, left
        {2, 288, 0, 0, 0, 125, 56, 13, 13, 98, 69, kGroupEffect, 0},    // hurt
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "weapon " << c.weapon << " cell " << c.cellX << "," << c.cellY);
        // HoldPlayer restores x, y and the hitbox for each case and sets the inert kind, so the
        // player's own update cannot move it between the fields set here and the hand's update.
        HoldPlayer(100, 50);
        GameObject& p = Player();
        p.cellX = static_cast<int16_t>(c.cellX);
        p.cellY = static_cast<int16_t>(c.cellY);
        p.facing = static_cast<int16_t>(c.facing);
        // The attack value is what separates the attack rows from the plain ones. Those rows
        // expect kGroupOverlay instead of kGroupEffect.
        p.params[kPlayerAttack] = c.attack;
        weaponSlots[0] = static_cast<uint8_t>(c.weapon);
        // One Frame runs contacts, removal and update, so the hand is read as the update pass left
        // it.
        Frame();
        const GameObject& w = HeldWeapon();
        EXPECT_EQ(w.cellX, c.wantCellX);
        EXPECT_EQ(w.cellY, c.wantCellY);
        EXPECT_EQ(w.width, c.wantW);
        EXPECT_EQ(w.height, c.wantH);
        EXPECT_EQ(w.x, c.wantX);
        EXPECT_EQ(w.y, c.wantY);
        EXPECT_EQ(w.group, c.wantGroup);
        EXPECT_EQ(w.facing, c.wantFacing);
    }
}

// The two hidden states are told apart by where the hand is parked. The thrown-weapon picture
// (cell 64,96) puts it at x 500, and a player with hp 0 puts it at x 400.
TEST_F(HeldWeaponTest, HidesWhileTheWeaponFliesAndWhileThePlayerIsDead) {
    HoldPlayer(100, 50);
    Player().cellX = 64;
    Player().cellY = 96;
    Frame();
    EXPECT_EQ(HeldWeapon().x, 500);
    // The cell goes back to (0,0), a standing picture, so in the second check only hp 0 can hide
    // the hand.
    Player().cellX = 0;
    Player().cellY = 0;
    Player().hp = 0;
    Frame();
    EXPECT_EQ(HeldWeapon().x, 400);
}

TEST_F(HeldWeaponTest, FireBottleFlickersAndAnUnknownWeaponKeepsThePicture) {
    HoldPlayer(100, 50);
    weaponSlots[0] = 5;
    // SetUp zeroes frameCounter, so this Frame is frame 0 and the next is frame 1. Weapon 5's
    // picture alternates between cellX 208 and 226 on those two frames.
    Frame();  // frame 0
    EXPECT_EQ(HeldWeapon().cellX, 208);
    Frame();
    EXPECT_EQ(HeldWeapon().cellX, 226);
    // Weapon 6 has no picture of its own, so the hand keeps the cell 226 and width 18 it already
    // had.
    weaponSlots[0] = 6;
    Frame();
    EXPECT_EQ(HeldWeapon().cellX, 226);
    EXPECT_EQ(HeldWeapon().width, 18);
}

class BoxTest : public KindsTest {};

// With slots holding 1, 2 and 3, a weapon box set-up turns the object into a treasure box in the
// item group. Over 200 seeded tries its content must be exactly {4, 5, 7}, so no code already in a
// slot is ever offered.
TEST_F(BoxTest, WeaponBoxOffersNeitherTheBurstNorAHeldWeapon) {
    weaponSlots[0] = 1;
    weaponSlots[1] = 2;
    weaponSlots[2] = 3;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        GameObject* box = Create(kKindWeaponBox, 50, 50, 16, 16);
        EXPECT_EQ(box->kind, kKindTreasureBox);
        EXPECT_EQ(box->group, kGroupItem);
        EXPECT_EQ(box->cellX, 288);
        EXPECT_EQ(box->cellY, 64);
        seen.insert(box->params[kBoxContent]);
        // Each box is removed before the next one is made, so the object list stays the same size
        // over the loop.
        box->group = kDeadGroup;
        RemoveDeadObjects();
    }
    EXPECT_EQ(seen, (std::set<int>{4, 5, 7}));
}

// This is a frequency test under seed 1. The set of contents seen over 1000 boxes must be exactly
// these eight codes, and the ratio check at the end is loose rather than an exact count.
TEST_F(BoxTest, TreasureBoxHoldsAWeaponRecoveryOrAnExtraLife) {
    std::map<int, int> seen;
    for (int i = 0; i < 1000; ++i) {
        GameObject* box = Create(kKindTreasureBox, 50, 50, 16, 16);
        EXPECT_EQ(box->cellX, 304);
        seen[box->params[kBoxContent]] += 1;
        box->group = kDeadGroup;
        RemoveDeadObjects();
    }
    std::set<int> codes;
    for (const auto& kv : seen) codes.insert(kv.first);
    EXPECT_EQ(codes, (std::set<int>{-1, 1, 2, 3, 4, 5, 7, 10}));
    EXPECT_GT(seen[10], seen[1] * 2);  // three chances in ten
}

TEST_F(BoxTest, EachAttackTouchingTheBoxReleasesAnItem) {
    Ground();
    HoldPlayer(200, 160);
    // The box spans x 50 to 66. Attack a (x 45 to 55) and attack b (x 60 to 70) overlap it, while
    // far (x 120 to 130) does not. Each overlapping attack drops to hp 0 and releases one item
    // with the box's code at x 50, which gives two items.
    GameObject* box = Create(kKindTreasureBox, 50, 192, 16, 16);
    box->params[kBoxContent] = 4;
    GameObject* a = Make(kGroupAttack, 45, 195, 10, 4, 1, 1, kInertKind);
    GameObject* b = Make(kGroupAttack, 60, 195, 10, 4, 1, 1, kInertKind);
    GameObject* far = Make(kGroupAttack, 120, 195, 10, 4, 1, 1, kInertKind);
    Frame();
    EXPECT_EQ(box->hp, 0);
    EXPECT_EQ(a->hp, 0);
    EXPECT_EQ(b->hp, 0);
    EXPECT_EQ(far->hp, 1);
    EXPECT_EQ(Count(kKindItem), 2);
    GameObject* item = Newest(kKindItem);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->params[kItemCode], 4);
    EXPECT_EQ(item->x, 50);
    // This second frame's removal pass takes the box. The item count stays at 2, so a destroyed
    // box adds no drop of its own.
    Frame();  // the box goes with its explosion, but leaves no drop
    EXPECT_EQ(Count(kKindTreasureBox), 0);
    EXPECT_EQ(Count(kKindItem), 2);
}

TEST_F(BoxTest, ThePlayerSlashesABoxAndWalksOverTheWeaponItGives) {
    // The whole road: the player's slash opens the box, the knife inside
    // drops to the ground and the player picks it up into slot 1.
    Ground();
    // StartWithSounds links the sample folder as ./sounds and loads each effect into its slot. The
    // PlaySoundMem calls can then be read after Finish.
    StartWithSounds();
    // The player keeps its own kind here, unlike in HoldPlayer, so it falls onto the row-13
    // ground.
    Frames(30);  // the player lands
    GameObject* box = Create(kKindTreasureBox, 50, 176, 16, 16);
    box->params[kBoxContent] = 2;
    // Frame copies the last input into previousInput first, so this is one frame with the attack
    // bit newly pressed and the next frames release it.
    Frame(GameSettings.attackMask);
    Frames(10);
    EXPECT_EQ(Count(kKindTreasureBox), 0);
    GameObject* item = Newest(kKindItem);
    ASSERT_NE(item, nullptr);
    Frames(10);
    EXPECT_EQ(item->params[kItemFallSpeed], 0);  // resting on the ground
    EXPECT_EQ(item->params[kItemWeapon], 2);
    // SetUp left slot 1 empty, so walking right over the knife (code 2) fills that slot and plays
    // the weapon sound.
    Frames(30, kInputRight);
    // Played reads the kit's log, which is read only after Finish.
    Finish();
    EXPECT_EQ(Count(kKindItem), 0);
    EXPECT_EQ(weaponSlots[1], 2);
    const auto played = Played();
    EXPECT_NE(std::find(played.begin(), played.end(), "sounds\\weapon.ogg"), played.end());
}

class ItemTest : public KindsTest {
protected:
    // An item under the player, with its code put in after its set-up.
    GameObject* TouchedItem(int code) {
        // Parameter 9 goes through the set-up's code handling first, and the wanted code is
        // written over it afterwards. This avoids the set-up rewriting a held weapon code into
        // money, which the last test checks. The item at (x+8, y+20) lies inside the player's 16 x
        // 40 hitbox at offset (8,8).
        GameObject* item = Create(kKindItem, Player().x + 8, Player().y + 20, 16, 16, 9);
        item->params[kItemCode] = code;
        return item;
    }
};

TEST_F(ItemTest, WeaponsFillAnEmptySlotKeepAHeldOneOrReplaceTheSelected) {
    struct Case {
        uint8_t slots[3];
        int selected, code;
        uint8_t want[3];
        bool sound;
    };
    // The rows cover four cases. An empty slot is filled first. A weapon already held changes
    // nothing and plays no sound. With all slots full, the selected slot is replaced. With {0,5,0}
    // and slot 1 selected, code 7 goes into the empty slot 0 rather than the selected one.
    const Case cases[] = {
        {{1, 0, 0}, 0, 2, {1, 2, 0}, true},
        {{1, 2, 3}, 0, 3, {1, 2, 3}, false},
        {{1, 2, 3}, 1, 4, {1, 4, 3}, true},
        {{0, 5, 0}, 1, 7, {7, 5, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Each case starts a fresh world and kit, so the sound log holds only that case's pickup.
        ResetWorld();
        StartWithSounds();
        HoldPlayer(100, 100);
        for (int s = 0; s < 3; ++s) weaponSlots[s] = c.slots[s];
        selectedSlot = static_cast<uint8_t>(c.selected);
        GameObject* item = TouchedItem(c.code);
        Frames(2);  // contacts see the item from its second frame
        EXPECT_EQ(item->group, kDeadGroup);
        Finish();
        for (int s = 0; s < 3; ++s) EXPECT_EQ(weaponSlots[s], c.want[s]) << "slot " << s;
        EXPECT_EQ(Played(), c.sound ? std::vector<std::string>{"sounds\\weapon.ogg"}
                                    : std::vector<std::string>{});
    }
}

TEST_F(ItemTest, MoneyRecoveryAndExtraLife) {
    struct Case {
        int code, difficulty, hp, lives;
        int wantHp, wantLives, wantScore;
        const char* sound;
    };
    // The recovery rows give 10 to 15 at difficulty 0, 10 to 14 at difficulty 1, and 3 to 7 at
    // difficulty 2. An extra life with lives at 9 leaves lives at 9 but still plays its sound.
    // Money adds 5 to score[1].
    const Case cases[] = {
        {kItemRecovery, 0, 10, 2, 15, 2, 0, "sounds\\recovery.ogg"},
        {kItemRecovery, 1, 10, 2, 14, 2, 0, "sounds\\recovery.ogg"},
        {kItemRecovery, 2, 3, 2, 7, 2, 0, "sounds\\recovery.ogg"},
        {kItemExtraLife, 0, 10, 2, 10, 3, 0, "sounds\\1up.ogg"},
        {kItemExtraLife, 0, 10, 9, 10, 9, 0, "sounds\\1up.ogg"},
        {kItemMoney, 0, 10, 2, 10, 2, 5, "sounds\\money.ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " difficulty " << c.difficulty);
        ResetWorld();
        StartWithSounds();
        HoldPlayer(100, 100);
        GameSettings.difficulty = static_cast<uint8_t>(c.difficulty);
        Player().hp = static_cast<int16_t>(c.hp);
        lives = static_cast<int8_t>(c.lives);
        GameObject* item = TouchedItem(c.code);
        Frames(2);  // contacts see the item from its second frame
        Finish();
        EXPECT_EQ(item->group, kDeadGroup);
        EXPECT_EQ(Player().hp, c.wantHp);
        EXPECT_EQ(lives, c.wantLives);
        EXPECT_EQ(score[1], c.wantScore);
        EXPECT_EQ(Played(), std::vector<std::string>{c.sound});
    }
}

TEST_F(ItemTest, TheStageGoalStopsTheTuneWaitsAndEndsTheStage) {
    StartWithSounds();
    HoldPlayer(200, 100);
    Player().hp = 3;
    GameObject* goal = Create(kKindItem, 40, 100, 16, 16, kItemStageGoal);
    // Four hundred frames is past the 300-frame expiry of an ordinary item, which the falling test
    // checks.
    Frames(400);
    EXPECT_NE(goal->group, kDeadGroup);  // the goal does not expire
    const int cell = goal->cellX;
    Frame();
    // The goal's picture switches each frame between cellX 288 and 304, so two frames in a row add
    // up to 592.
    EXPECT_EQ(cell + goal->cellX, 288 + 304);  // two pictures in turn
    // With the player at (goal.x-8, goal.y-20), its hitbox starts at goal.x and 12 above the goal,
    // and at 40 high it covers the goal's 16 rows.
    HoldPlayer(goal->x - 8, goal->y - 20);
    Frame();
    Finish();
    EXPECT_EQ(goal->group, kDeadGroup);
    // Touching the goal brings hp from 3 to 15. It also makes a full-screen 320 x 240 exit object
    // at x 0, stops the tune once and plays only the recovery sound.
    EXPECT_EQ(Player().hp, 15);
    GameObject* exit = Newest(kKindStageExit);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->x, 0);
    EXPECT_EQ(exit->width, 320);
    EXPECT_EQ(exit->height, 240);
    EXPECT_EQ(Calls("pxtone_Tune_Stop").size(), 1u);
    EXPECT_EQ(Played(), std::vector<std::string>{"sounds\\recovery.ogg"});
}

TEST_F(ItemTest, FallsRestsAndExpiresAfterFiveSeconds) {
    Ground();
    HoldPlayer(250, 100);
    GameObject* item = Create(kKindItem, 40, 20, 16, 16, 3);
    // On its first frame the item stays at y 20, and by its third frame it falls 3 a frame.
    Frame();
    EXPECT_EQ(item->y, 20);
    Frames(2);
    EXPECT_EQ(item->params[kItemFallSpeed], 3);
    Frames(60);
    // No snap: it stops where its bottom edge first meets the ground tile.
    const int rest = item->y;
    // The ground row's top is y 208, so the item's bottom must land between 208 and 213.
    EXPECT_GE(rest + 16, 208);
    EXPECT_LT(rest + 16, 208 + 6);
    EXPECT_EQ(item->params[kItemFallSpeed], 0);
    EXPECT_EQ(item->cellX, 144 + 48);
    EXPECT_EQ(item->cellY, 48);
    // Sixty-three frames have run so far (1 + 2 + 60). This brings the item to 299 frames alive,
    // and the next frame, its 300th, removes it.
    Frames(300 - 63 - 1);
    EXPECT_EQ(item->y, rest);
    EXPECT_NE(item->group, kDeadGroup);
    Frame();
    EXPECT_EQ(item->group, kDeadGroup);
}

TEST_F(ItemTest, SetUpTurnsHeldWeaponsIntoMoneyAndUnknownCodesVanish) {
    weaponSlots[0] = 1;
    weaponSlots[1] = 4;
    // With slot 0 holding 1 and slot 1 holding 4, creating code 4 gives money, code 5 stays as it
    // is, and code 6 is kept until the item's first update.
    EXPECT_EQ(Create(kKindItem, 0, 0, 16, 16, 4)->params[kItemCode], kItemMoney);
    EXPECT_EQ(Create(kKindItem, 0, 0, 16, 16, 5)->params[kItemCode], 5);
    GameObject* odd = Create(kKindItem, 0, 0, 16, 16, 6);
    EXPECT_EQ(odd->params[kItemCode], 6);
    // A drop rolls a code of 0-79.
    std::set<int> rolls;
    for (int i = 0; i < 400; ++i) {
        // Without parameters a drop rolls its own code, and these drops are removed at once so the
        // list does not grow over 400 rolls.
        GameObject* drop = Create(kKindItem, 0, 0, 16, 16);
        rolls.insert(drop->params[kItemCode]);
        drop->group = kDeadGroup;
        RemoveDeadObjects();
    }
    EXPECT_GE(*rolls.begin(), 2);  // 0 met an empty slot and 1 a held weapon: both became money
    EXPECT_LE(*rolls.rbegin(), 79);
    EXPECT_EQ(rolls.count(4), 0u);
    // Code 6 is gone after the first play frame, so no item is ever left holding it.
    HoldPlayer(250, 100);
    Frame();
    EXPECT_EQ(odd->group, kDeadGroup);
}

}  // namespace

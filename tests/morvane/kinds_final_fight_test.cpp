// The final arena of the sample data played headless and drawn from the
// flash to the second round: the player stands still while scripted hits
// fall on the hands and then the body; frames of the flash, the hands'
// fight and the body's roam are kept as PNGs.
#include <map>

#include "kinds/Player.h"
#include "kinds_boss3_fight_fixture.h"
#include "objects/Kinds.h"
#include "palette.h"
#include "stage/StageFile.h"

using namespace morvane;
using morvane_palette::kFinalFace;
using morvane_palette::kFinalHand;
using morvane_palette::kFinalWake;
using morvane_test::Picture;

namespace {

constexpr long long kBlackFrame = 60, kWhiteFrame = 75, kHandsFrame = 250, kBodyFrame = 900;
constexpr int kHandHitsFrom = 300, kBodyHitsFrom = 1000;

class FinalFightTest : public morvane_test::DrawnBossTest {
protected:
    bool OpenArena() {
        if (!MakeSampleData()) return false;
        morvane_test::SessionOptions s;
        s.shotAt = {kBlackFrame, kWhiteFrame, kHandsFrame, kBodyFrame};
        Start(s);
        spriteSheet = LoadGraph(kSpriteSheetPath, 0);
        GameObject& p = Player();
        p.graph = HeldWeapon().graph = spriteSheet;
        p.kind = kInertKind;  // stands still, on the ground (standing)
        LoadStage(48);
        p.x = restartX;
        p.y = restartY;
        p.hitX = 8;
        p.hitY = 8;
        p.hitWidth = 16;
        p.hitHeight = 40;
        SeedRandom(3);
        frameCounter = 1;
        return true;
    }
    Picture Kept(long long frame, const std::string& name) const {
        Picture pic = morvane_test::ReadPicture(ShotPath(frame));
        if (const char* keep = std::getenv("MORVANE_KEEP_SHOTS")) {
            morvane_test::WritePicture(std::string(keep) + "/" + name + ".png", pic);
        }
        return pic;
    }
    static GameObject* Find(int kind) {
        for (int i = 2; i < objectCount; ++i) {
            if (objectList[i]->kind == kind && objectList[i]->group != kDeadGroup)
                return objectList[i];
        }
        return nullptr;
    }
};

TEST_F(FinalFightTest, FromTheFlashThroughBothFormsAndTheEndingToRoundTwo) {
    ASSERT_TRUE(OpenArena()) << "sample data generator missing";
    ASSERT_EQ(currentStage, 48);
    std::map<int, long long> phaseFrom;  // bossPhase -> first kit frame seen
    long long faceAt = -1, zoneAt = -1, wokeAt = -1;
    int barAtFace = -1;
    bool tilesMended = false;
    for (int f = 0; f < 2000 && roundNumber == 1; ++f) {
        Play(1, [&] {
            const long long frame = KitCurrentFrame();
            Player().params[kPlayerHurt] = 1;  // kept invulnerable, and still drawn
            if (faceAt < 0 && Find(kKindFinalBossFace)) {
                faceAt = frame;
                barAtFace = bossHp;
            }
            if (faceAt >= 0 && !phaseFrom.count(bossPhase)) phaseFrom[bossPhase] = frame;
            GameObject* body = Find(kKindFinalBoss);
            if (wokeAt < 0 && body && body->group == kGroupEnemy) wokeAt = frame;
            if (zoneAt < 0 && Find(kKindEndingTrigger)) {
                zoneAt = frame;
                tilesMended = mapTiles[260] == 68 && mapTiles[299] == 67;
            }
            // Scripted strikes: one every third frame on what can be hit.
            if (frameCounter % 3 != 0) return;
            for (int i = 2; i < objectCount; ++i) {
                GameObject* o = objectList[i];
                // The right hand a second later, so that the hands fall one by one.
                const int handFrom = kHandHitsFrom + (o->x > 160 ? 60 : 0);
                const bool hand = o->kind == kKindFinalBossHand && frameCounter >= handFrom;
                const bool boss = o->kind == kKindFinalBoss && frameCounter >= kBodyHitsFrom;
                if ((hand || boss) && o->group == kGroupEnemy) o->params[kSlotContact] = kKindKnife;
            }
        });
    }
    const Picture black = Kept(kBlackFrame, "final-flash-black");
    const Picture white = Kept(kWhiteFrame, "final-flash-white");
    const Picture hands = Kept(kHandsFrame, "final-hands");
    const Picture body = Kept(kBodyFrame, "final-body");
    Finish();

    // The flash spawned with the stage: the face came on its 187th update.
    EXPECT_EQ(faceAt, 186);
    EXPECT_EQ(barAtFace, 30);
    // Phase 2 lasts only until the face's next update, so it may pass
    // between two looks.
    for (int phase : {0, 1, 3, 4, 5}) ASSERT_EQ(phaseFrom.count(phase), 1u) << phase;
    EXPECT_LT(phaseFrom[0], phaseFrom[1]);
    EXPECT_LT(phaseFrom[1], phaseFrom[3]);
    EXPECT_LT(phaseFrom[3], phaseFrom[4]);
    EXPECT_LT(phaseFrom[4], phaseFrom[5]);
    EXPECT_LT(phaseFrom[5], wokeAt);
    EXPECT_GT(wokeAt, 0);
    EXPECT_LT(wokeAt, kBodyFrame);
    EXPECT_GT(zoneAt, kBodyHitsFrom);
    EXPECT_TRUE(tilesMended);
    EXPECT_GE(FrameOf("LoadGraph graphics\\boss6.png"), 0) << log_;
    EXPECT_GE(FrameOf("LoadGraph graphics\\boss6_2.png"), 0);
    EXPECT_GE(FrameOf("LoadGraph graphics\\ending.png"), zoneAt + 200);

    // The ending has run and the game starts again from the first stage.
    EXPECT_EQ(roundNumber, 2);
    EXPECT_EQ(currentStage, 0);
    EXPECT_EQ(bossPhase, 0);
    EXPECT_EQ(bossHp, 0);
    EXPECT_EQ(Player().x, 16);
    EXPECT_EQ(Player().y, 128);
    EXPECT_EQ(timeLeft[0], 5);
    EXPECT_EQ(timeLeft[1], 0);

    ASSERT_FALSE(black.Empty());
    ASSERT_FALSE(white.Empty());
    EXPECT_EQ(black.At(160, 120), 0x000000u);
    EXPECT_EQ(white.At(160, 120), 0xFFFFFFu);
    EXPECT_EQ(white.At(160, 215), 0xFFFFFFu);  // the box covers the floor too

    // The face behind, the two hands (one mirrored) in front, the boss bar.
    ASSERT_FALSE(hands.Empty());
    EXPECT_GT(Pixels(hands, kFinalFace, 120, 20, 200, 70), 60 * 40);
    EXPECT_GT(Pixels(hands, kFinalHand, 9, 73, 104, 172), 80 * 60);
    EXPECT_GT(Pixels(hands, kFinalHand, 216, 73, 311, 172), 80 * 60);
    EXPECT_EQ(hands.At(229, 6), 0xFFFF00u);

    // Awake: the body roams in its waking cell over the arena floor.
    ASSERT_FALSE(body.Empty());
    EXPECT_GT(Pixels(body, kFinalWake), 40 * 50);
    EXPECT_EQ(Pixels(body, kFinalFace), 0);  // the face is gone
    EXPECT_EQ(body.At(229, 6), 0xFFFF00u);
}

}  // namespace

// The room change: captures of the old and new maps and the 31-frame slide.
#include <sys/stat.h>

#include "music_scene_fixture.h"
#include "scenes/RoomChange.h"

using namespace morvane;
using morvane_test::Picture;
using morvane_test::ReadPicture;
using morvane_test::SceneTest;
using morvane_test::SessionOptions;

namespace {

constexpr uint32_t kOld = 0xC8C8C8;  // tile 1, the room left behind
constexpr uint32_t kNew = 0x2040C8;  // tile 2, the room entered

class RoomChangeTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ASSERT_TRUE(PaintTiles({{1, kOld}, {2, kNew}}));
        ::mkdir("data", 0755);  // the sample data made it already
        morvane_test::WriteBytes("data/data5.dat", morvane_test::FilledStage(2));
    }

    // Runs a room change from a map of tile 1; returns the first frame of the slide.
    long long Slide(uint8_t direction, int16_t dx, int16_t dy) {
        std::fill(std::begin(mapTiles), std::end(mapTiles), 1);
        HeldWeapon().kind = kInertKind;  // the weapon's own update is not under test
        SessionOptions s;
        s.shotEvery = 1;
        Start(s);
        spriteSheet = LoadGraph(kSpriteSheetPath, 0);
        ProcessMessage();  // from here each message pump starts the next frame
        const long long first = KitCurrentFrame() + 1;
        ChangeRoom(5, direction, 0, 0, dx, dy);
        frames_ = KitCurrentFrame() - first + 1;
        Finish();
        return first;
    }
    long long frames_ = 0;
};

TEST_F(RoomChangeTest, NewRoomComesInFromTheRightOverThirtyOneFrames) {
    morvane::GameObject* door = Make(kGroupZone, 300, 100, 20, 40);
    Player().x = 300;
    Player().y = 100;
    HeldWeapon().x = 310;
    HeldWeapon().y = 120;
    const long long first = Slide(1, -270, 10);
    EXPECT_EQ(frames_, 31);
    EXPECT_EQ(currentStage, 5);
    EXPECT_EQ(door->group, kDeadGroup);
    // -270 / 30 = -9 in each of the 31 frames; +1/3 never moves a positive y.
    EXPECT_EQ(Player().x, 300 - 9 * 31);
    EXPECT_EQ(Player().y, 100);
    EXPECT_EQ(HeldWeapon().x, 310 - 9 * 31);
    EXPECT_EQ(HeldWeapon().y, 120);
    for (int i = 0; i <= 30; ++i) {
        const Picture p = ReadPicture(ShotPath(first + i));
        ASSERT_FALSE(p.Empty()) << i;
        const int edge = static_cast<int>(320.0 - 320.0 * i / 30);  // the new room's left edge
        if (edge > 0) {
            EXPECT_EQ(p.At(edge - 1, 120), kOld) << i;
        }
        if (edge < 320) {
            EXPECT_EQ(p.At(edge, 120), kNew) << i;
        }
    }
}

TEST_F(RoomChangeTest, EveryDirectionSlidesBothPicturesAWholeScreenApart) {
    struct Case {
        uint8_t direction;
        int sx, sy;
    };
    for (const Case& c : {Case{0, 320, 0}, Case{2, 0, -240}, Case{3, 0, 240}}) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        ResetWorld();
        Player().y = 100;
        const long long first = Slide(c.direction, 0, -10);
        EXPECT_EQ(frames_, 31);
        EXPECT_EQ(Player().y, 100 - 31);  // -1/3 truncates to a step of -1
        for (int i : {0, 1, 7, 15, 29, 30}) {
            const Picture p = ReadPicture(ShotPath(first + i));
            ASSERT_FALSE(p.Empty()) << i;
            const int ax = static_cast<int>(i * c.sx / 30.0),
                      ay = static_cast<int>(i * c.sy / 30.0);
            const int bx = static_cast<int>(i * c.sx / 30.0 - c.sx);
            const int by = static_cast<int>(i * c.sy / 30.0 - c.sy);
            // Along the slide, through the middle of the screen (below the HUD).
            for (int k = 0; k < (c.sx != 0 ? 320 : 240); k += 3) {
                const int x = c.sx != 0 ? k : 160, y = c.sx != 0 ? 120 : k;
                if (y < 40) continue;
                const bool inNew = x >= bx && x < bx + 320 && y >= by && y < by + 240;
                const bool inOld = x >= ax && x < ax + 320 && y >= ay && y < ay + 240;
                const uint32_t expected = inNew ? kNew : inOld ? kOld : 0;
                ASSERT_EQ(p.At(x, y), expected) << "frame " << i << " at " << x << "," << y;
            }
        }
    }
}

}  // namespace

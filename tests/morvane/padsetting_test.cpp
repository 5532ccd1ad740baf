// The game pad set-up driven by scripted pad buttons and keys.
#include "menus/PadSetting.h"
#include "menus/Menus.h"
#include "music_scene_fixture.h"

using namespace morvane;
using morvane_test::SceneTest;
using morvane_test::SessionOptions;

namespace {

// "F button 1 K down" and its release two frames later.
std::string Tap(long long frame, int button) {
    // With taps four frames apart, as these tests place them, each button has been up for two
    // frames before the next one goes down.
    return std::to_string(frame) + " button 1 " + std::to_string(button) + " down\n" +
           std::to_string(frame + 2) + " button 1 " + std::to_string(button) + " up\n";
}
// The state word is copied into the script as given, so callers pass "down" or "up".
std::string Key(long long frame, const char* key, const char* state) {
    return std::to_string(frame) + " key " + key + " " + state + "\n";
}

// Runs RunPadSetting inside a scripted session with a single pad.
class PadSettingTest : public SceneTest {
protected:
    // The frame read after RunPadSetting returns shows when the set-up ended. The 300-frame limit
    // ends a session whose script never finishes the set-up.
    void Run(const std::string& script, std::vector<long long> shots = {}) {
        SessionOptions s;
        s.script = script;
        s.pads = 1;
        s.frameLimit = 300;
        s.shotAt = std::move(shots);
        Start(s);
        RunPadSetting();
        frame_ = KitCurrentFrame();
        Finish();
    }
    // Checks the five masks in question order: ATTACK, JUMP, WEAPON L, WEAPON R, PAUSE.
    void ExpectMasks(uint32_t attack, uint32_t jump, uint32_t weaponL, uint32_t weaponR,
                     uint32_t pause) {
        EXPECT_EQ(GameSettings.attackMask, attack);
        EXPECT_EQ(GameSettings.jumpMask, jump);
        EXPECT_EQ(GameSettings.weaponLMask, weaponL);
        EXPECT_EQ(GameSettings.weaponRMask, weaponR);
        EXPECT_EQ(GameSettings.pauseMask, pause);
    }
    // Stays -1 until Run has recorded the end frame.
    long long frame_ = -1;
};

TEST_F(PadSettingTest, FiveFreshPressesSetTheMasksAndANewPauseFinishes) {
    const std::string script = Tap(2, 3) + Tap(6, 0) + Tap(10, 5) + Tap(14, 9) + Tap(18, 11) +
                               Tap(30, 11);  // FINISH with the new PAUSE button
    Run(script);
    // These expectations give pad button K the mask 0x10 << K: button 3 gives 0x80, button 0 gives
    // 0x10, and button 11 gives 0x8000.
    ExpectMasks(0x80, 0x10, 0x200, 0x2000, 0x8000);
    // The set-up must end within two frames of the tap at frame 30.
    EXPECT_GE(frame_, 30);
    EXPECT_LE(frame_, 32);
}

TEST_F(PadSettingTest, RefusesSharedBitsHeldInputsAndDirections) {
    std::string script = Tap(2, 3);  // ATTACK = button 3
    script += Tap(6, 3);             // JUMP: the same, refused
    // Button 3 held (refused itself) keeps button 1 from counting.
    script += "10 button 1 3 down\n" + Tap(12, 1) + "16 button 1 3 up\n";
    script += Key(20, "RIGHT", "down") + Tap(20, 1) + Key(22, "RIGHT", "up");  // with a direction
    script += Key(26, "Z", "down") + Key(28, "Z", "up");  // Z gives ATTACK's bits
    script += Tap(32, 1);                                 // JUMP = button 1
    // Only the previous answer is refused: ATTACK's button may be WEAPON L.
    script += Tap(36, 3);
    script += Key(60, "ESCAPE", "down");
    Run(script);
    // JUMP ends up as button 1 (0x20), and WEAPON L as button 3, the same bits as ATTACK. The two
    // questions reached before ESCAPE keep 0x800 and 0x40, the values the keyboard test expects
    // for them.
    ExpectMasks(0x80, 0x20, 0x80, 0x800, 0x40);
    EXPECT_GE(frame_, 60);
}

TEST_F(PadSettingTest, KeyboardAnswerStoresTheMappedMaskAndEscapeEndsAtOnce) {
    std::string script = Key(2, "Z", "down") + Key(4, "Z", "up");  // ATTACK stays 0x10
    script += Tap(6, 2);                                           // JUMP = button 2 (0x40)
    script += Key(10, "ESCAPE", "down");
    Run(script);
    // Z stores ATTACK's 0x10, and button 2 gives 0x10 << 2 = 0x40. The three questions after JUMP
    // keep their earlier masks.
    ExpectMasks(0x10, 0x40, 0x400, 0x800, 0x40);
    EXPECT_LE(frame_, 11);
}

TEST_F(PadSettingTest, PictureShowsTheButtonNumbersAndFinish) {
    ASSERT_TRUE(MakeSampleData());
    const std::string script =
        Tap(2, 0) + Tap(6, 1) + Tap(10, 6) + Tap(14, 7) + Tap(18, 2) + Key(40, "ESCAPE", "down");
    SessionOptions s;
    s.script = script;
    s.pads = 1;
    s.shotAt = {4, 30};
    Start(s);
    spriteSheet = LoadGraph(kSpriteSheetPath, 0);
    RunPadSetting();
    Finish();
    const morvane_test::Picture early = morvane_test::ReadPicture(ShotPath(4));
    const morvane_test::Picture done = morvane_test::ReadPicture(ShotPath(30));
    ASSERT_FALSE(early.Empty());
    ASSERT_FALSE(done.Empty());
    // Counts the non-zero pixels in the half-open box [x1,x2) × [y1,y2).
    auto inked = [](const morvane_test::Picture& p, int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) n += p.At(x, y) != 0;
        return n;
    };
    EXPECT_GT(inked(early, 200, 112, 230, 120), 0);  // ATTACK's number
    EXPECT_EQ(inked(early, 200, 128, 230, 136), 0);  // JUMP not answered yet
    // The answer rows are 16 pixels apart, so row r spans y 112+16r to 120+16r.
    for (int row = 0; row < 5; ++row)
        EXPECT_GT(inked(done, 200, 112 + 16 * row, 230, 120 + 16 * row), 0) << row;
    EXPECT_GT(inked(done, 60, 88, 120, 96), 0);   // FINISH
    EXPECT_EQ(inked(done, 130, 88, 280, 96), 0);  // the longer prompts are gone
    EXPECT_EQ(done.At(30, 100), 0xC0C0C0u);       // the grey frame
}

TEST(PadButtonNumber, HighestBitMinusThree) {
    const struct {
        uint32_t mask;
        int number;
    } cases[] = {{0x10, 1},    {0x20, 2}, {0x400, 7},       {0x2000, 10},
                 {0x8000, 12}, {0x30, 2}, {0x80000000u, 28}};
    for (const auto& c : cases) EXPECT_EQ(PadButtonNumber(c.mask), c.number) << std::hex << c.mask;
}

}  // namespace

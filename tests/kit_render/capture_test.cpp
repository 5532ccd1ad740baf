// Draw targets, screen capture into graphs, BMP saving, presenting and the
// call log.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "kit/Headless.h"
#include "render_fixture.h"

using namespace rtest;

TEST_F(RenderTest, BmpBytesForASmallFrame) {
    DrawPixel(1, 1, 0x102030);
    DrawPixel(2, 1, 0x405060);
    DrawPixel(1, 2, 0xA0B0C0);
    const std::string dir = TempDir("bmp");
    // The right and bottom edges are exclusive, so (1, 1)-(4, 3) gives 3 x 2. The file is 78
    // bytes: a 54-byte header plus 2 rows of 12 bytes.
    ASSERT_EQ(SaveDrawScreen(1, 1, 4, 3, (dir + "/shot.bmp").c_str()), 0);
    // 3 x 2, 24-bit: rows of 9 bytes padded to 12, bottom row first.
    const std::vector<uint8_t> want = {
        'B',  'M',  78,   0,    0,    0,    0,    0,    0, 0, 54,   0,    0, 0,  // file header
        40,   0,    0,    0,    3,    0,    0,    0,    2, 0, 0,    0,    1, 0, 24, 0, 0, 0,
        0,    0,    24,   0,    0,    0,    0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0, 0,  0, 0, 0,
        0,    0,    0,    0,    0xC0, 0xB0, 0xA0, 0,    0, 0, 0,    0,    0, 0, 0,  0,  // y = 2
        0x30, 0x20, 0x10, 0x60, 0x50, 0x40, 0,    0,    0, 0, 0,    0,                  // y = 1
    };
    // Pixels are written blue, green, red, so 0x102030 is stored as 30 20 10, and pixels that were
    // never drawn stay black.
    EXPECT_EQ(ReadBytes(dir + "/shot.bmp"), want);
}

TEST_F(RenderTest, SaveDrawScreenClipsResolvesTheFolderAndRefusesOtherFormats) {
    const std::string dir = TempDir("save");
    std::filesystem::create_directories(dir + "/Shots");
    // The rectangle is clipped to (0, 0)-(2, 1). The backslash acts as a separator, and "shots"
    // finds the existing "Shots" folder.
    ASSERT_EQ(SaveDrawScreen(-10, -10, 2, 1, (dir + "/shots\\a.bmp").c_str()), 0);
    const std::vector<uint8_t> bytes = ReadBytes(dir + "/Shots/a.bmp");
    // 2 pixels of 3 bytes make 6 bytes, padded to 8.
    ASSERT_EQ(bytes.size(), 54u + 8u);  // clipped to 2 x 1
    // Header offsets 18 and 22 hold the low bytes of the width and the height.
    EXPECT_EQ(bytes[18], 2);
    EXPECT_EQ(bytes[22], 1);
    EXPECT_EQ(SaveDrawScreen(0, 0, 4, 4, (dir + "/b.png").c_str(), KIT_IMAGE_PNG), -1);
    // A rectangle entirely off the 32 x 24 screen leaves nothing to save.
    EXPECT_EQ(SaveDrawScreen(40, 40, 50, 50, (dir + "/c.bmp").c_str()), -1);
    // A missing folder is not created, and the call fails.
    EXPECT_EQ(SaveDrawScreen(0, 0, 4, 4, (dir + "/no/such/dir/d.bmp").c_str()), -1);
}

TEST_F(RenderTest, OffscreenTargetsClipsAndCapture) {
    SetDrawArea(0, 0, 4, 4);
    const int off = MakeDrawableGraph(10, 6);
    ASSERT_EQ(SetDrawScreen(off), 0);  // selecting a target resets the clip
    // The box is clipped to the 10 x 6 graph, not to the old 4 x 4 area.
    DrawBox(-5, -5, 50, 50, 0x00FF00, 1);
    DrawPixel(9, 5, 0xFF0000);
    ClsDrawScreen();  // clears only the target
    DrawPixel(9, 5, 0xFF0000);
    SetDrawScreen(KIT_SCREEN_BACK);
    // Drawing into the graph left the back buffer untouched.
    EXPECT_EQ(Frame(), std::vector<uint32_t>(32 * 24, 0u));
    DrawGraph(0, 0, off, 0);
    EXPECT_EQ(Px(9, 5), 0xFF0000u);
    EXPECT_EQ(Px(8, 5), 0u);
    EXPECT_EQ(Px(31, 23), 0u);

    // GetDrawScreenGraph copies a rectangle of the target to (0, 0).
    DrawPixel(20, 10, 0x0000FF);
    const int cap = MakeGraph(3, 3);
    // The copy is clipped to the 3 x 3 graph, so (20, 10) lands at (1, 1) in it.
    EXPECT_EQ(GetDrawScreenGraph(19, 9, 40, 40, cap), 0);  // clipped to the graph
    DrawGraph(0, 10, cap, 0);
    EXPECT_EQ(Px(1, 11), 0x0000FFu);
    EXPECT_EQ(Px(0, 10), 0u);
}

TEST_F(RenderTest, FlipKeepsTheBackBuffer) {
    DrawBox(0, 0, 5, 5, 0xABCDEF, 1);
    EXPECT_EQ(ScreenFlip(), 0);
    EXPECT_EQ(ScreenCopy(), 0);
    EXPECT_EQ(Px(4, 4), 0xABCDEFu);
}

TEST(RenderLog, LoadsAndShotsAreLogged) {
    const std::string dir = TempDir("log");
    std::filesystem::create_directories(dir);
    KitRunOptions opt;
    opt.headless = true;
    opt.logFile = dir + "/calls.log";
    // The options must be set before DxLib_Init for the log file to be used.
    KitConfigure(opt);
    ASSERT_EQ(DxLib_Init(), 0);
    EXPECT_EQ(LoadGraph("data\\missing.png"), -1);
    SaveDrawScreen(0, 0, 4, 4, (dir + "/s.bmp").c_str());
    DxLib_End();
    std::ifstream in(opt.logFile);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("LoadGraph data\\missing.png\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("SaveDrawScreen " + dir + "/s.bmp\n"), std::string::npos)
        << text.str();
    // Resets the defaults so that later tests do not log.
    KitConfigure(KitRunOptions{});
    std::filesystem::remove_all(dir);
}

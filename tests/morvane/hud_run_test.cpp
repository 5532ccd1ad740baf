// Whole-program runs from start through the title into play on the sample
// data: the title picture and menu, the HUD in the play picture, the player
// moving and attacking, and a settings file with out-of-range start values.
#include <png.h>
#include <sys/wait.h>

#include <filesystem>
#include <memory>

#include "morvane_fixture.h"

namespace fs = std::filesystem;

namespace {

#if defined(MORVANE_HEADLESS) && defined(MORVANE_DATA_GENERATOR)

constexpr uint32_t kYellow = 0xFFFF00, kDarkRed = 0x800000, kInk = 0xF0F0C8;

int Shell(const std::string& cmd) {
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> px;  // 0xRRGGBB
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y * w + x)]; }
    int Count(int x1, int y1, int x2, int y2, uint32_t colour) const {
        int n = 0;
        for (int y = y1; y < y2; ++y) {
            for (int x = x1; x < x2; ++x) n += at(x, y) == colour ? 1 : 0;
        }
        return n;
    }
};

Picture ReadPng(const std::string& path) {
    Picture pic;
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return pic;
    img.format = PNG_FORMAT_RGB;
    std::vector<png_byte> buf(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, buf.data(), 0, nullptr)) return pic;
    pic.w = static_cast<int>(img.width);
    pic.h = static_cast<int>(img.height);
    for (size_t i = 0; i + 2 < buf.size(); i += 3) {
        pic.px.push_back(static_cast<uint32_t>(buf[i] << 16 | buf[i + 1] << 8 | buf[i + 2]));
    }
    return pic;
}

// Compares the text drawn at (x, y) with the font's glyphs in the sheet, cell
// by cell: 10 x 8 cells, codes below 40 raised by 60, 30 to a row from sheet
// y 464; white is transparent and shows the black behind the HUD. Returns
// the first difference, or "" when the picture holds exactly this text.
std::string TextDiff(const Picture& shot, const Picture& sheet, int x, int y,
                     const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        int code = static_cast<unsigned char>(text[i]);
        if (code < 40) code += 60;
        const int sx = ((code - 40) % 30) * 10, sy = 464 + 8 * (code / 70);
        for (int gy = 0; gy < 8; ++gy) {
            for (int gx = 0; gx < 10; ++gx) {
                const int px = x + 10 * static_cast<int>(i) + gx, py = y + gy;
                if (px < 0 || px >= shot.w) continue;
                const uint32_t glyph = sheet.at(sx + gx, sy + gy);
                const uint32_t expected = glyph == 0xFFFFFF ? 0 : glyph;
                if (shot.at(px, py) != expected) {
                    char msg[96];
                    std::snprintf(msg, sizeof msg,
                                  "'%c' at (%d, %d): pixel (%d, %d) is %06X, not %06X", text[i],
                                  x + 10 * static_cast<int>(i), y, px, py, shot.at(px, py),
                                  expected);
                    return msg;
                }
            }
        }
    }
    return "";
}

class HudRun : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = std::make_unique<test_common::TempDir>("morvane_hud",
                                                          test_common::TempDir::kStayOutside);
        root_ = scratch_->path();
        data_ = root_ + "/data";
        ASSERT_EQ(Shell(std::string(MORVANE_DATA_GENERATOR) + " '" + data_ + "'"), 0);
    }

    void WriteSettings(int startHp, int startWeapon) {
        std::vector<uint8_t> b = {1, 1, 0, 0x3C, 1, 15, 1, 0x20, 0, 0,    0, 0x10, 0, 0,
                                  0, 0, 8, 0,    0, 0,  4, 0,    0, 0x40, 0, 0,    0};
        b[5] = static_cast<uint8_t>(startHp);
        b[6] = static_cast<uint8_t>(startWeapon);
        morvane_test::WriteBytes(data_ + "/setting.dat", b);
    }

    int Run(const std::string& script, int frames, const std::string& shots) {
        std::ofstream(root_ + "/script.txt") << script;
        fs::create_directories(root_ + "/shots");
        return Shell("cd '" + data_ + "' && '" + MORVANE_HEADLESS + "' --frames " +
                     std::to_string(frames) + " --input '" + root_ + "/script.txt' --shots '" +
                     root_ + "/shots' --shot-at " + shots + " --log '" + root_ +
                     "/run.log' --seed 5");
    }
    Picture Shot(int frame) {
        char file[32];
        std::snprintf(file, sizeof file, "/frame-%06d.png", frame);
        Picture p = ReadPng(root_ + "/shots" + file);
        EXPECT_EQ(p.w, 320) << "no shot of frame " << frame;
        return p;
    }
    std::string Log() { return morvane_test::ReadText(root_ + "/run.log"); }

    std::unique_ptr<test_common::TempDir> scratch_;  // removed after each test
    std::string root_, data_;
};

// Title at frame 5, GAME START at 10, the fade, then play: standing (200),
// after walking right (250), in a jump (268), crouching (300), attacking
// with the slash out (330).
const char* const kPlayScript =
    "10 key Z down\n"
    "12 key Z up\n"
    "220 key RIGHT down\n"
    "250 key RIGHT up\n"
    "260 key X down\n"
    "275 key X up\n"
    "290 key DOWN down\n"
    "305 key DOWN up\n"
    "320 key Z down\n"
    "322 key Z up\n";

TEST_F(HudRun, TitleThenPlayWithTheHud) {
    ASSERT_EQ(Run(kPlayScript, 360, "5,200,250,268,300,330"), 0);

    const Picture title = Shot(5);
    ASSERT_EQ(title.w, 320);
    EXPECT_EQ(title.at(252, 60), 0xFAF0B4u) << "the title picture at (12, 30)";
    EXPECT_GT(title.Count(98, 157, 106, 168, 0xFFDC00), 10) << "the arrow on GAME START";
    EXPECT_EQ(title.Count(98, 173, 106, 184, 0xFFDC00), 0);
    EXPECT_GT(title.Count(111, 160, 211, 168, kInk), 20) << "GAME START";
    EXPECT_GT(title.Count(111, 176, 171, 184, kInk), 10) << "OPTION";

    const Picture hud = Shot(200);
    ASSERT_EQ(hud.w, 320);
    // Fifteen hit-point bars from x 17 to 61.
    EXPECT_EQ(hud.at(18, 7), kYellow);
    EXPECT_EQ(hud.at(60, 7), kYellow);
    EXPECT_NE(hud.at(64, 7), kYellow);
    // Slot frames; the empty ones show only the frame, slot 0 its icon,
    // the selection outline on slot 0.
    EXPECT_EQ(hud.at(30, 22), kDarkRed);
    EXPECT_EQ(hud.at(50, 22), kDarkRed);
    EXPECT_EQ(hud.Count(4, 14, 20, 30, kDarkRed), 0);
    EXPECT_EQ(hud.at(3, 22), kYellow);
    EXPECT_NE(hud.at(23, 22), kYellow);
    // Lives, SCORE with its digits, TIME with m:ss, glyph for glyph. The
    // score is 0 and 0: " 00" at 238, then " 00" at 258 (its space leaves
    // the 0 at 258 standing), then "00". Play starts after the 121-frame
    // fade behind GAME START at frame 10, so by frame 200 the timer has
    // ticked once: 4:59, the minute at 248 and ":59" at 258.
    const Picture sheet = ReadPng(data_ + "/graphics/graphics.PNG");
    ASSERT_EQ(sheet.w, 320);
    EXPECT_EQ(TextDiff(hud, sheet, 5, 3, "2"), "");
    EXPECT_EQ(hud.Count(0, 3, 4, 11, kInk), 0);
    EXPECT_EQ(TextDiff(hud, sheet, 188, 3, "SCORE 000000"), "");
    EXPECT_EQ(TextDiff(hud, sheet, 188, 13, "TIME  4:59"), "");
    EXPECT_EQ(hud.Count(115, 112, 205, 120, kInk), 0) << "no TIME UP";

    // The player's pictures differ between standing, walking, jumping,
    // crouching and attacking; the HUD stays.
    const int frames[] = {250, 268, 300, 330};
    for (int f : frames) {
        const Picture p = Shot(f);
        ASSERT_EQ(p.w, 320);
        EXPECT_NE(p.px, hud.px) << f;
        EXPECT_EQ(p.at(3, 22), kYellow) << f;
    }
    EXPECT_GT(Shot(330).Count(0, 32, 320, 208, 0xC8E6FF), 100) << "the slash in front";
    EXPECT_EQ(hud.Count(0, 32, 320, 208, 0xC8E6FF), 0);
    const std::string log = Log();
    EXPECT_NE(log.find("PlaySoundMem sounds\\attack.ogg"), std::string::npos) << log;
    EXPECT_EQ(log.find("MessageBox"), std::string::npos) << log;
}

// Start hit points 0 and an unknown start weapon: the player lives with one
// hit point and attacks with the first weapon.
TEST_F(HudRun, OutOfRangeStartValuesStillGiveAPlayableGame) {
    WriteSettings(0, 200);
    ASSERT_EQ(Run(kPlayScript, 420, "200,410"), 0);
    for (int f : {200, 410}) {
        const Picture p = Shot(f);
        ASSERT_EQ(p.w, 320);
        EXPECT_EQ(p.at(18, 7), kYellow) << f;
        EXPECT_NE(p.at(21, 7), kYellow) << f;
        EXPECT_EQ(p.Count(4, 14, 20, 30, kDarkRed), 0) << "weapon 1 in slot 0";
    }
    EXPECT_NE(Log().find("PlaySoundMem sounds\\attack.ogg"), std::string::npos);
}

#endif

}  // namespace

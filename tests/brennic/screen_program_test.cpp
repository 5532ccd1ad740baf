// Whole-program runs through the screens: the opening skipped with START,
// the title menu, the option screen with its saved settings, and GAME START
// opening the first stage. Frame PNGs of each screen are kept under
// screen_pngs/ in the test's working folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Setting.h"
#include "mainloop_fixture.h"

namespace fs = std::filesystem;

namespace {

#if defined(BRENNIC_HEADLESS) && defined(BRENNIC_DATA_GENERATOR)

// START (button 0) pressed at frame 5 skips the opening; pressed at frame 10
// it skips the title's fly-in, so the menu runs from frame 12.
const char* const kToMenu =
    "5 button 1 0 down\n6 button 1 0 up\n10 button 1 0 down\n11 button 1 0 up\n";
// From the menu: down to OPTIONS and open it (the options run from frame 31).
const char* const kOpenOptions =
    "20 hat 1 18000\n21 hat 1 -1\n30 button 1 0 down\n31 button 1 0 up\n";

class ScreenProgramTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dataRoot_ = std::make_unique<test_common::TempDir>("brennic_screens",
                                                           test_common::TempDir::kStayOutside);
        data_ = dataRoot_->path() + "/data";
        ASSERT_EQ(std::system(("'" BRENNIC_DATA_GENERATOR "' '" + data_ + "' > /dev/null").c_str()),
                  0);
    }
    static void TearDownTestSuite() { dataRoot_.reset(); }
    void SetUp() override {
        fs::remove(data_ + "/setting.dat");
        shots_ = fs::current_path().string() + "/screen_pngs/" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(shots_);
        fs::create_directories(shots_);
    }

    // Runs the game on the sample data with the script; the kit log is
    // returned.
    std::string Run(const std::string& script, int frames, const std::string& shotAt) {
        const std::string dir = fs::path(data_).parent_path().string();
        std::ofstream(dir + "/input.txt") << script;
        const std::string cmd = "cd '" + data_ + "' && '" BRENNIC_HEADLESS "' --frames " +
                                std::to_string(frames) + " --input '" + dir +
                                "/input.txt' --shots '" + shots_ + "' --shot-at " + shotAt +
                                " --log '" + dir + "/log.txt' > '" + dir + "/out.txt' 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << brennic_test::ReadFile(dir + "/out.txt");
        return brennic_test::ReadFile(dir + "/log.txt");
    }
    std::string Setting() { return brennic_test::ReadFile(data_ + "/setting.dat"); }
    bool Shot(int frame) {
        char name[32];
        std::snprintf(name, sizeof name, "/frame-%06d.png", frame);
        return fs::exists(shots_ + name);
    }

    static std::unique_ptr<test_common::TempDir> dataRoot_;
    static std::string data_;
    std::string shots_;
};

std::unique_ptr<test_common::TempDir> ScreenProgramTest::dataRoot_;
std::string ScreenProgramTest::data_;

bool Logged(const std::string& log, const std::string& line) {
    return log.find("\n" + line + "\n") != std::string::npos;
}

std::string DefaultSettingBytes() {
    brennic::ResetSettingDefaults();
    const std::vector<uint8_t> bytes = brennic::SettingBytes();
    return std::string(bytes.begin(), bytes.end());
}

TEST_F(ScreenProgramTest, OptionsLeftWithExitWriteTheDefaultSettings) {
    // In the options: up from BGM QUALITY wraps to EXIT (VITALITY hidden),
    // START leaves; the title then runs on.
    const std::string script = std::string(kToMenu) + kOpenOptions +
                               "40 hat 1 0\n41 hat 1 -1\n50 button 1 0 down\n51 button 1 0 up\n";
    const std::string log = Run(script, 80, "3,12,25,35,45,60");
    // The opening stopped at the START edge, the title came up at once.
    EXPECT_TRUE(Logged(log, "5 pxtone_Tune_Stop")) << log.substr(0, 2000);
    EXPECT_TRUE(Logged(log, "5 LoadGraph ./data/graphics/title.png"));
    EXPECT_TRUE(Logged(log, "30 LoadGraph ./data/graphics/gamepad.png"));
    // EXIT: the library restarted at the HIGH quality's rate, the record
    // written once, and no stage was started.
    EXPECT_NE(log.find("50 WriteFile setting.dat"), std::string::npos);
    EXPECT_EQ(log.find("map1_1"), std::string::npos);
    const std::string written = Setting();
    ASSERT_EQ(written.size(), 70u);
    EXPECT_EQ(written, DefaultSettingBytes());
    for (int frame : {3, 12, 35, 45, 60}) EXPECT_TRUE(Shot(frame)) << frame;
}

TEST_F(ScreenProgramTest, StickPlayAndVibrationAreStoredAsChanged) {
    // Cursor down five times to PLAY OF ANALOG-STICKS, right (2 -> 3), down
    // to VIBRATION, left (800 -> 700), down (past the hidden VITALITY) to
    // EXIT, START.
    std::string script = std::string(kToMenu) + kOpenOptions;
    for (int f = 40; f <= 48; f += 2)
        script += std::to_string(f) + " hat 1 18000\n" + std::to_string(f + 1) + " hat 1 -1\n";
    script +=
        "52 hat 1 9000\n53 hat 1 -1\n56 hat 1 18000\n57 hat 1 -1\n60 hat 1 27000\n61 hat 1 -1\n";
    script += "64 hat 1 18000\n65 hat 1 -1\n70 button 1 0 down\n71 button 1 0 up\n";
    const std::string log = Run(script, 90, "55,62,66");
    EXPECT_TRUE(Logged(log, "52 SetJoypadDeadZoneRate 1 0.3"))
        << log.substr(log.find("\n40 "), 1500);
    EXPECT_TRUE(Logged(log, "60 StartJoypadRumble 1 700 200"));
    const std::string written = Setting();
    ASSERT_EQ(written.size(), 70u);
    double stickPlay = 0.0;
    int32_t vibration = 0;
    std::memcpy(&stickPlay, written.data() + 15, 8);
    std::memcpy(&vibration, written.data() + 23, 4);
    EXPECT_EQ(stickPlay, 3 * 0.1);
    EXPECT_EQ(vibration, 700);
    // Everything else keeps its default.
    std::string expected = DefaultSettingBytes();
    expected.replace(15, 8, written.substr(15, 8));
    expected.replace(23, 4, written.substr(23, 4));
    EXPECT_EQ(written, expected);
}

TEST_F(ScreenProgramTest, GameStartOpensTheFirstStage) {
    const std::string script = std::string(kToMenu) + "13 button 1 0 down\n14 button 1 0 up\n";
    const std::string log = Run(script, 120, "20,40,110");
    // GAME START fades for 33 updates (frames 13..45); the play starts in
    // the next frame with stage 1's first area and the stage-start screen.
    EXPECT_TRUE(Logged(log, "13 PlaySoundMem ./data/se/vanish.ogg"));
    EXPECT_NE(log.find("\n46 LoadGraph ./data/map/st1tiles.png\n"), std::string::npos);
    EXPECT_EQ(log.find("\n45 LoadGraph ./data/map/"), std::string::npos);
    EXPECT_TRUE(Shot(110));
}

#endif

}  // namespace

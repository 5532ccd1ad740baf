// Whole-program runs of morvane-headless on the generated sample data.
#include <filesystem>
#include <memory>

#include "morvane_fixture.h"

#include "headless_run.h"

namespace fs = std::filesystem;
using morvane_test::ReadText;
using test_common::Shell;

namespace {

#if defined(MORVANE_HEADLESS) && defined(MORVANE_DATA_GENERATOR)

// A fresh copy of the sample data in a temporary folder.
class HeadlessRun : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = std::make_unique<test_common::TempDir>("morvane_run",
                                                          test_common::TempDir::kStayOutside);
        root_ = scratch_->path();
        data_ = root_ + "/data";
        ASSERT_EQ(Shell(std::string(MORVANE_DATA_GENERATOR) + " '" + data_ + "'"), 0);
    }

    // Runs the game from the data folder; returns the exit code.
    int Run(const std::string& name, const std::string& script, int frames,
            const std::string& shotOptions) {
        const std::string scriptPath = root_ + "/" + name + ".txt";
        std::ofstream(scriptPath) << script;
        fs::create_directories(root_ + "/" + name);
        const std::string cmd = "cd '" + data_ + "' && '" + MORVANE_HEADLESS + "' --frames " +
                                std::to_string(frames) + " --input '" + scriptPath + "' --shots '" +
                                root_ + "/" + name + "' " + shotOptions + " --log '" + root_ + "/" +
                                name + ".log' --seed 7";
        return Shell(cmd);
    }
    std::string Shot(const std::string& name, int frame) {
        char file[32];
        std::snprintf(file, sizeof file, "frame-%06d.png", frame);
        return ReadText(root_ + "/" + name + "/" + file);
    }

    std::unique_ptr<test_common::TempDir> scratch_;  // removed after each test
    std::string root_, data_;
};

// Walk right, pause, hold pause (no second toggle), unpause, walk again.
const char* const kScript =
    "5 key RIGHT down\n"
    "30 key RIGHT up\n"
    "40 key SPACE down\n"
    "50 key SPACE up\n"
    "70 key SPACE down\n"
    "72 key SPACE up\n"
    "80 key LEFT down\n"
    "120 key LEFT up\n";

TEST_F(HeadlessRun, SameInputSamePicturesAndLogs) {
    ASSERT_EQ(Run("a", kScript, 600, "--shot-every 20"), 0);
    ASSERT_EQ(Run("b", kScript, 600, "--shot-every 20"), 0);
    int shots = 0;
    for (const auto& entry : fs::directory_iterator(root_ + "/a")) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(ReadText(entry.path().string()), ReadText(root_ + "/b/" + name)) << name;
        ++shots;
    }
    EXPECT_GE(shots, 29);
    const std::string log = ReadText(root_ + "/a.log");
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(log, ReadText(root_ + "/b.log"));
    EXPECT_NE(log.find("LoadGraph graphics\\graphics.PNG"), std::string::npos);
    EXPECT_EQ(log.find("MessageBox"), std::string::npos) << log;
}

// GAME START on the first title frame: after the 120 frames of the fade,
// play frame k is presented in frame kPlayStart + k.
constexpr int kPlayStart = 120;

// The script with its frames counted from the start of play, behind the
// title choice.
std::string AfterTitle(const std::string& script) {
    std::istringstream in(script);
    std::string out = "0 key Z down\n1 key Z up\n", line;
    while (std::getline(in, line)) {
        const size_t space = line.find(' ');
        out += std::to_string(std::stoi(line.substr(0, space)) + kPlayStart) + line.substr(space) +
               "\n";
    }
    return out;
}

TEST_F(HeadlessRun, PauseFreezesThePictureUntilPressedAgain) {
    const int p = kPlayStart;
    ASSERT_EQ(Run("p", AfterTitle(kScript), p + 140,
                  "--shot-at " + std::to_string(p + 38) + "," + std::to_string(p + 50) + "," +
                      std::to_string(p + 60) + "," + std::to_string(p + 69) + "," +
                      std::to_string(p + 100)),
              0);
    const std::string running = Shot("p", p + 38);
    const std::string paused1 = Shot("p", p + 50);
    ASSERT_FALSE(paused1.empty());
    EXPECT_NE(running, paused1);            // "-PAUSE-" drawn over the last picture
    EXPECT_EQ(paused1, Shot("p", p + 60));  // held SPACE did not unpause
    EXPECT_EQ(paused1, Shot("p", p + 69));
    EXPECT_NE(paused1, Shot("p", p + 100));  // running again (the tiles animate)
}

TEST_F(HeadlessRun, MissingStageFileShowsTheErrorBox) {
    fs::remove(data_ + "/data/data0.dat");
    ASSERT_EQ(Run("m", "", 30, "--shot-at 10"), 0);
    const std::string log = ReadText(root_ + "/m.log");
    EXPECT_NE(log.find("MessageBox エラー データの読み込みに失敗しました。"), std::string::npos)
        << log;
    EXPECT_FALSE(Shot("m", 10).empty());  // the game went on
}

TEST_F(HeadlessRun, EscapeEndsTheGameWithExitCodeZero) {
    ASSERT_EQ(Run("e", "15 key ESCAPE down\n", 600, "--shot-at 5"), 0);
    const std::string log = ReadText(root_ + "/e.log");
    const size_t end = log.find("DxLib_End");
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(log.compare(0, 2, "0 "), 0);
    EXPECT_LT(std::stoi(log.substr(log.rfind('\n', end - 1) + 1)), 20);  // long before 600
}

TEST_F(HeadlessRun, FrameSkipDrawsEverySecondFrameAndBadValuesDrawAll) {
    struct Case {
        int frameSkip;
        int expectedShots;  // of 20 frames
    };
    // 0 and 200 would divide by zero in the draw gate: they draw every frame.
    for (const Case& c : {Case{30, 10}, Case{60, 20}, Case{0, 20}, Case{200, 20}}) {
        const std::vector<uint8_t> settings = {1, 1,  0, static_cast<uint8_t>(c.frameSkip),
                                               1, 15, 1};
        morvane_test::WriteBytes(data_ + "/setting.dat", settings);
        const std::string name = "fs" + std::to_string(c.frameSkip);
        ASSERT_EQ(Run(name, AfterTitle(""), kPlayStart + 20, "--shot-every 1"), 0) << c.frameSkip;
        int shots = 0;  // of the play frames (the first shares its frame with the fade's end)
        for (const auto& entry : fs::directory_iterator(root_ + "/" + name)) {
            const std::string file = entry.path().filename().string();
            if (std::stoi(file.substr(6, 6)) >= kPlayStart) ++shots;
        }
        EXPECT_EQ(shots, c.expectedShots) << c.frameSkip;
    }
}

// A SCREEN SIZE above 2 (from an edited file) is a 320 x 240 window at
// start-up, in the option menu and when OK(SAVE) applies it: the run goes
// exactly as with 0, and the saved file holds 0.
TEST_F(HeadlessRun, ScreenSizeAbove2RunsAsA320x240Window) {
    // OPTION on the title, then up to OK(SAVE) and confirm; Esc on the title.
    const std::string script =
        "2 key DOWN down\n4 key DOWN up\n6 key Z down\n8 key Z up\n"
        "14 key UP down\n16 key UP up\n20 key Z down\n22 key Z up\n40 key ESCAPE down\n";
    auto screenCalls = [](const std::string& log) {
        std::istringstream in(log);
        std::string calls;
        for (std::string line; std::getline(in, line);) {
            for (const char* op : {"SetGraphMode", "ChangeWindowMode", "SetWindowSizeExtendRate"}) {
                if (line.find(std::string(" ") + op + " ") != std::string::npos)
                    calls += line + "\n";
            }
        }
        return calls;
    };
    std::string reference, referenceMenu;
    for (int size : {0, 3, 7, 255}) {
        SCOPED_TRACE(size);
        const std::string name = "size" + std::to_string(size);
        morvane_test::WriteBytes(data_ + "/setting.dat",
                                 {1, 1, 0, 60, static_cast<uint8_t>(size), 15, 1});
        ASSERT_EQ(Run(name, script, 200, "--shot-at 12"), 0);
        const std::string calls = screenCalls(ReadText(root_ + "/" + name + ".log"));
        const std::string menu = Shot(name, 12);
        ASSERT_FALSE(menu.empty());
        const std::vector<uint8_t> saved = morvane_test::ReadBytes(data_ + "/setting.dat");
        ASSERT_EQ(saved.size(), 27u);
        EXPECT_EQ(saved[4], 0);
        if (size == 0) {
            // Start-up and OK(SAVE) both: a window at scale 1.
            EXPECT_NE(calls.find(" SetWindowSizeExtendRate 1 -1\n"), std::string::npos) << calls;
            EXPECT_EQ(calls.find("ChangeWindowMode 0"), std::string::npos) << calls;
            EXPECT_EQ(calls.find("SetWindowSizeExtendRate 2"), std::string::npos) << calls;
            reference = calls;
            referenceMenu = menu;
        } else {
            EXPECT_EQ(calls, reference);
            EXPECT_TRUE(menu == referenceMenu) << "the menu shows a value other than ..320*240";
        }
    }
}

#endif

}  // namespace

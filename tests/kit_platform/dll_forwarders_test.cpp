// The "dx"-prefixed forwarders of the kit's shared form (libdxkit.so): the
// same scenario of calls runs once through the forwarders and once through
// the kit's own functions, each in a fresh headless session, and the two
// runs must leave the same call log, the same pictures and files, and
// return the same values. Argument order, defaults and the choice of the
// target function all show in that comparison. The two tables also check
// at compile time that each forwarder has its kit function's signature.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio_synth.h"
#include "bmp_reader.h"
#include "kit/DxLib.h"
#include "kit/DxLibDll.h"
#include "kit/Headless.h"
#include "test_files.h"

namespace {

// Every forwarder but dxKitExitProcess, which ends the process.
#define KIT_FORWARDED(X)                                                                           \
    X(SetOutApplicationLogValidFlag)                                                               \
    X(SetGraphMode)                                                                                \
    X(ChangeWindowMode)                                                                            \
    X(SetWindowSizeExtendRate) X(SetWindowText) X(SetGraphTextureSplitFlag) X(SetLogTextFontSize)  \
        X(DxLib_Init) X(DxLib_End) X(ProcessMessage) X(ClsDx) X(GetMainWindowHandle) X(            \
            KitMessageBox) X(SetDrawScreen) X(GetDrawScreen) X(SetDrawArea) X(ClsDrawScreen)       \
            X(ScreenFlip) X(ScreenCopy) X(MakeDrawableGraph) X(MakeGraph) X(GetDrawScreenGraph) X( \
                SaveDrawScreen) X(LoadGraph) X(DeleteGraph) X(DeleteAllGraphs) X(GetGraphSize)     \
                X(SetTransColor) X(DrawGraph) X(DrawRectGraph) X(DrawRectGraphRotated)             \
                    X(DrawRotaGraph) X(DrawStretchGraph) X(DrawBox) X(DrawCircle) X(DrawLine) X(   \
                        DrawQuadShape) X(DrawPixel) X(SetDrawBlendMode) X(SetDrawBrightness)       \
                        X(GetColor) X(CheckHitKey) X(GetAllKeyStates) X(KitShiftHeldAtStart) X(    \
                            GetJoypadNum) X(GetJoypadInputState) X(GetJoypadHatState)              \
                            X(GetJoypadAnalog) X(GetJoypadRawState) X(SetJoypadDeadZoneRate) X(    \
                                StartJoypadRumble) X(StopJoypadRumble) X(LoadSoundMem)             \
                                X(DeleteSoundMem) X(PlaySoundMem) X(StopSoundMem) X(CheckSoundMem) \
                                    X(SetSoundVolume) X(GetSoundVolume) X(InitSoundMem) X(         \
                                        GetNowHiPerformanceCount) X(GetNowCount) X(WaitTimer)      \
                                        X(GetLocalDateTime) X(GetRandom) X(SRand) X(FileOpenRead)  \
                                            X(FileClose) X(FileReadByte) X(FileReadBytes)          \
                                                X(FileAtEnd) X(FileSize) X(FileTell) X(FileSeek)   \
                                                    X(KitReadWholeFile) X(KitWriteWholeFile)       \
                                                        X(KitResolvePath) X(KitEscapeBytes)        \
                                                            X(KitReportDamagedFile)

// One function-pointer field per forwarded name, each typed as a pointer to the kit's own function
// of that name, so a scenario calls either set through the same fields.
struct Api {
#define KIT_API_FIELD(name) decltype(&::name) name;
    KIT_FORWARDED(KIT_API_FIELD)
#undef KIT_API_FIELD
};

// A forwarder whose signature differed from its kit function would not fit
// its field here.
#define KIT_API_KIT(name) &::name,
#define KIT_API_DX(name) &::dx##name,
// Both tables fill the fields in the list's order, so each field holds the kit function in kKit
// and its dx-prefixed forwarder in kDx.
const Api kKit = {KIT_FORWARDED(KIT_API_KIT)};
const Api kDx = {KIT_FORWARDED(KIT_API_DX)};
#undef KIT_API_KIT
#undef KIT_API_DX

// Keys, a button, the hat and a stick held from the start.
const char* const kScript =
    "0 key Z down\n0 key LSHIFT down\n0 button 1 1 down\n0 hat 1 9000\n0 axis 1 x 600\n"
    "0 axis 1 y -300\n";

// What a run leaves to compare: the log text, the saved BMP's bytes, the written file's bytes and
// every recorded return value in order.
struct Outcome {
    std::string log;
    std::vector<uint8_t> frame, file;
    std::vector<long long> values;  // what the calls returned
};

// One headless session running every forwarded operation with arguments
// whose order matters (asymmetric shapes, a two-coloured graph, turned and
// rotated copies).
Outcome Scenario(const Api& a) {
    // Each run makes its own temporary directory and writes there the 0.2-second 440 Hz tone that
    // the sound calls load as beep.ogg.
    test_common::TempDir dir("kit_dll");
    const std::vector<uint8_t> ogg =
        audio_synth::EncodeOggVorbis(audio_synth::Tone(440, 0.2, 44100), 44100);
    test_common::WriteBytes("beep.ogg", ogg);
    // Headless, logging to kit.log, with a fixed date and the scripted input, so both runs see the
    // same date and input.
    KitRunOptions options;
    options.headless = true;
    options.logFile = "kit.log";
    options.dateSet = true;
    options.date = KitDateTime{2026, 12, 24, 18, 30, 5};
    std::string error;
    EXPECT_TRUE(KitParseScript(kScript, &options.script, &error)) << error;
    KitConfigure(options);

    Outcome run;
    auto& v = run.values;
    // Calls through a function pointer get no default arguments, so every argument is passed
    // explicitly throughout.
    a.SetOutApplicationLogValidFlag(0);
    a.SetWindowText("forwarders");
    a.SetGraphMode(320, 240, 16, 60);
    a.ChangeWindowMode(1);
    a.SetWindowSizeExtendRate(2.0, -1.0);
    a.SetGraphTextureSplitFlag(0);
    a.SetLogTextFontSize(12);
    v.push_back(a.DxLib_Init());
    v.push_back(a.GetMainWindowHandle() == nullptr);

    // A 16 x 8 graph: red left half, blue right half, a transparent column.
    v.push_back(a.SetTransColor(255, 0, 255));
    const int graph = a.MakeDrawableGraph(16, 8, 0);
    a.SetDrawScreen(graph);
    a.DrawBox(0, 0, 8, 8, a.GetColor(255, 0, 0), 1);
    a.DrawBox(8, 0, 16, 8, a.GetColor(0, 0, 255), 1);
    a.DrawLine(3, 0, 3, 8, a.GetColor(255, 0, 255), 1);
    a.SetDrawScreen(KIT_SCREEN_BACK);
    v.push_back(a.GetDrawScreen());
    int w = 0, h = 0;
    // Size comes back through two out-parameters; both runs should record 16 and 8.
    v.push_back(a.GetGraphSize(graph, &w, &h));
    v.push_back(w);
    v.push_back(h);

    a.ClsDrawScreen();
    // Shapes at unequal x and y coordinates, so a forwarder that swapped or reordered arguments
    // would draw different pixels.
    a.DrawBox(10, 12, 60, 30, a.GetColor(0, 200, 0), 1);
    a.DrawBox(70, 12, 100, 50, a.GetColor(200, 200, 0), 0);
    a.DrawCircle(140, 30, 17, a.GetColor(0, 100, 255), 1);
    a.DrawCircle(190, 30, 12, a.GetColor(255, 100, 0), 0);
    a.DrawLine(210, 5, 250, 60, a.GetColor(255, 255, 255), 3);
    a.DrawPixel(260, 7, a.GetColor(1, 2, 3));
    a.DrawQuadShape(10, 70, 60, 75, 55, 110, 5, 100, a.GetColor(90, 0, 90), 1);
    a.DrawGraph(80, 80, graph, 1);
    // The source rectangle starts at (2, 1) and is 12 by 6, and the rotated and stretched copies
    // use unequal factors, so each argument's position shows in the picture.
    a.DrawRectGraph(110, 80, 2, 1, 12, 6, graph, 1, 1);
    a.DrawRectGraphRotated(150, 90, 0, 0, 16, 8, 2.0, 0.5, graph, 1, 0);
    a.DrawRotaGraph(200, 90, 1.5, -0.8, graph, 0, 1);
    a.DrawStretchGraph(230, 80, 300, 100, graph, 1);
    // Additive blending at 128 applies only to the next box; resetting to none keeps later draws
    // unblended.
    a.SetDrawBlendMode(KIT_BLEND_ADD, 128);
    a.DrawBox(20, 20, 150, 40, a.GetColor(0, 0, 200), 1);
    a.SetDrawBlendMode(KIT_BLEND_NONE, 0);
    // Unequal channel levels, so a swapped red, green or blue argument changes the drawn colours;
    // restored to full afterwards.
    a.SetDrawBrightness(128, 255, 64);
    a.DrawGraph(20, 130, graph, 0);
    a.SetDrawBrightness(255, 255, 255);
    // Grabbing (5, 60) to (45, 90) fills the 40 by 30 graph; drawn at (90, 140) it spans x 90 to
    // 130 and y 140 to 170, so the draw area from (100, 150) cuts a 10-pixel strip off its left
    // and top.
    const int copy = a.MakeGraph(40, 30);
    a.GetDrawScreenGraph(5, 60, 45, 90, copy);
    a.SetDrawArea(100, 150, 180, 200);
    a.DrawGraph(90, 140, copy, 0);
    a.SetDrawArea(0, 0, 320, 240);
    // The saved frame is the picture both runs compare; loading a missing file records its failure
    // value.
    v.push_back(a.SaveDrawScreen(0, 0, 320, 240, "frame.bmp", KIT_IMAGE_BMP, 80, 1, -1));
    v.push_back(a.LoadGraph("missing.png", 0));
    a.DeleteGraph(copy, 0);
    a.ScreenFlip();
    a.ScreenCopy();
    a.ClsDx();
    v.push_back(a.ProcessMessage());

    // The script holds Z and left shift but not X, so the single-key and whole-array reads each
    // show a held and a free key.
    v.push_back(a.CheckHitKey(KIT_KEY_Z));
    v.push_back(a.CheckHitKey(KIT_KEY_X));
    char keys[256] = {};
    a.GetAllKeyStates(keys);
    for (int k : {KIT_KEY_Z, KIT_KEY_LSHIFT, KIT_KEY_X}) v.push_back(keys[k]);
    v.push_back(a.KitShiftHeldAtStart());
    v.push_back(a.GetJoypadNum());
    v.push_back(a.GetJoypadInputState(1));
    v.push_back(a.GetJoypadHatState(1, 0));
    int x = 0, y = 0;
    // Set before the analog read, so the dead zone bears on the stick values recorded from the
    // scripted 600 and -300.
    a.SetJoypadDeadZoneRate(1, 0.1);
    v.push_back(a.GetJoypadAnalog(1, &x, &y));
    v.push_back(x);
    v.push_back(y);
    KitJoypadRaw raw{};
    v.push_back(a.GetJoypadRawState(1, &raw));
    v.push_back(raw.X);
    v.push_back(raw.Y);
    v.push_back(raw.POV[0]);
    for (int b = 0; b < 4; ++b) v.push_back(raw.Buttons[b]);
    a.StartJoypadRumble(1, 700, 250);
    a.StopJoypadRumble(1);

    // Elapsed time across WaitTimer(50), in both microseconds and milliseconds.
    const long long t0 = a.GetNowHiPerformanceCount();
    const int c0 = a.GetNowCount();
    a.WaitTimer(50);
    v.push_back(a.GetNowHiPerformanceCount() - t0);
    v.push_back(a.GetNowCount() - c0);
    KitDateTime date{};
    a.GetLocalDateTime(&date);
    for (int f : {date.Year, date.Mon, date.Day, date.Hour, date.Min, date.Sec}) v.push_back(f);
    // A fixed seed, so the three draws must match across runs.
    a.SRand(7);
    for (int i = 0; i < 3; ++i) v.push_back(a.GetRandom(1000));

    const char text[] = "forwarded";
    // Writes the nine letters without the terminator; the zero-filled read buffer supplies it for
    // the string comparison.
    v.push_back(a.KitWriteWholeFile("out.bin", text, 9));
    char back[16] = {};
    v.push_back(a.KitReadWholeFile("out.bin", back, sizeof back));
    v.push_back(std::string(back) == text);
    const int file = a.FileOpenRead("out.bin");
    v.push_back(file != 0);
    v.push_back(a.FileSize(file));
    v.push_back(a.FileReadByte(file));
    v.push_back(a.FileSeek(file, 4));
    v.push_back(a.FileTell(file));
    char two[2] = {};
    // FileReadBytes takes buffer, size, handle; after the seek to 4 the two bytes are combined
    // high byte first, so their order shows in one value.
    v.push_back(a.FileReadBytes(two, 2, file));
    v.push_back(two[0] * 256 + two[1]);
    v.push_back(a.FileAtEnd(file));
    // Seeking to 9, the file's size, puts the reader at its end.
    a.FileSeek(file, 9);
    v.push_back(a.FileAtEnd(file));
    v.push_back(a.FileClose(file));
    char path[64] = {};
    v.push_back(std::string(a.KitResolvePath("data\\out.bin", path, sizeof path)) ==
                "data/out.bin");

    // Loaded with every argument given; the reading after volume 100 and the playing state before
    // and after the stop are recorded.
    const int sound = a.LoadSoundMem("beep.ogg", 3, -1);
    v.push_back(sound > 0);
    a.SetSoundVolume(sound, 100);
    v.push_back(a.GetSoundVolume(sound));
    a.PlaySoundMem(sound, KIT_PLAY_BACK, 1);
    v.push_back(a.CheckSoundMem(sound));
    a.StopSoundMem(sound);
    v.push_back(a.CheckSoundMem(sound));
    a.DeleteSoundMem(sound);
    a.InitSoundMem();

    // Message box, graph deletion and shutdown are compared through the log only.
    a.KitMessageBox("caption", "text");
    a.DeleteGraph(graph, 0);
    a.DeleteAllGraphs(0);
    a.DxLib_End();

    run.log = test_common::ReadText("kit.log");
    run.frame = test_common::ReadBytes("frame.bmp");
    run.file = test_common::ReadBytes("out.bin");
    return run;
}

// The same scenario through each table; a difference in log, values, file or picture points to a
// forwarder.
TEST(DllForwarders, DoWhatTheKitsOwnFunctionsDo) {
    const Outcome kit = Scenario(kKit);
    const Outcome dx = Scenario(kDx);
    EXPECT_EQ(dx.log, kit.log);
    EXPECT_EQ(dx.values, kit.values);
    EXPECT_EQ(dx.file, kit.file);
    EXPECT_TRUE(dx.frame == kit.frame) << "the forwarders drew another picture";

    // The scenario reached what it compares.
    for (const char* call : {"SetWindowText forwarders", "SetGraphMode", "ChangeWindowMode",
                             "DxLib_Init", "SaveDrawScreen", "StartJoypadRumble", "WriteFile",
                             "PlaySoundMem", "MessageBox", "DxLib_End"})
        EXPECT_NE(kit.log.find(call), std::string::npos) << call << "\n" << kit.log;
    // The kit's own run reached what it compares: the frame parses as a BMP with over 2000
    // non-zero pixels and the file holds exactly the nine written letters.
    const test_common::BmpImage picture = test_common::ParseBmp(kit.frame);
    ASSERT_TRUE(picture.ok());
    int coloured = 0;
    for (uint32_t p : picture.pixels) coloured += p != 0;
    EXPECT_GT(coloured, 2000);
    EXPECT_EQ(kit.file, std::vector<uint8_t>({'f', 'o', 'r', 'w', 'a', 'r', 'd', 'e', 'd'}));
}

}  // namespace

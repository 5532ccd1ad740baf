// libFuzzer: the input as a Brennic "setting.dat". Whatever the bytes, the
// loaded settings hold only values the game can use (a BGM QUALITY outside
// 0..3 is kept and plays as OFF), and saving them gives a record that loads
// back to the same 70 bytes. Then the settings are used as the game uses
// them: the option screen is opened and every item stepped both ways, and a
// small area is played for a few frames with the sticks turning.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "brennic_play.h"
#include "engine/Setting.h"
#include "engine/Sound.h"
#include "scenes/OptionScreenTask.h"

namespace {

// The sticks turn only in play: the option screen takes a change only with
// the stick at rest.
bool gSticksTurn = false;

// Each frame: the hat right, centred, left, centred in turn; the sticks
// going round in play, else at rest; the walk-right button held.
void Pad(long long frame, std::vector<KitScriptEvent>* add) {
    static const int kHat[4] = {9000, -1, 27000, -1};
    KitScriptEvent e;
    e.frame = frame;
    e.kind = KitScriptEvent::Hat;
    e.value = kHat[frame % 4];
    add->push_back(e);
    const double a = static_cast<double>(frame % 64) * (6.283185307179586 / 64);
    e.kind = KitScriptEvent::Axis;
    for (int axis : {0, 2}) {
        e.code = axis;
        e.value = gSticksTurn ? static_cast<int>(1000 * std::cos(a)) : 0;
        add->push_back(e);
        e.code = axis == 0 ? 1 : 5;
        e.value = gSticksTurn ? static_cast<int>(1000 * std::sin(a)) : 0;
        add->push_back(e);
    }
    if (frame == 0) {
        e.kind = KitScriptEvent::Button;
        e.code = 7;
        e.value = 1;
        add->push_back(e);
    }
}

// A flat area 40 tiles wide with one time-bonus record in view.
std::vector<uint8_t> SmallArea() {
    std::vector<uint8_t> b;
    auto i32 = [&](int32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    };
    i32(40);
    i32(15);
    i32(0);
    i32(0);
    b.push_back(0);  // locks
    b.push_back(0);  // no tune
    b.push_back(0);  // no next area
    b.push_back(2);
    i32(0);
    i32(200);
    i32(640);
    i32(200);
    b.push_back(0);  // sheets
    b.push_back(1);
    for (int32_t v : {100, 100, 10, 10, 75, 10}) i32(v);
    b.push_back(0);  // layers
    return b;
}

void UseSettings() {
    using namespace brennic;
    brennic_fuzz::MakeScratchOnce();
    fuzz_scratch::Inside here;
    brennic_fuzz::StartKitOnce(Pad);
    static bool areaWritten = false;
    if (!areaWritten) {
        const std::vector<uint8_t> area = SmallArea();
        brennic_fuzz::WriteBytes("data/map/small.dat", area.data(), area.size());
        areaWritten = true;
    }
    SetJoypadDeadZoneRate(1, SettingData::StickPlay);
    {
        auto options = std::make_unique<OptionScreenTask>();
        for (int item = OptionScreenTask::kBgmQuality; item < OptionScreenTask::kExit; ++item) {
            if (item == OptionScreenTask::kGamepadSetting) continue;
            options->cursor = static_cast<uint8_t>(item);
            for (int i = 0; i < 8; ++i) {
                ProcessMessage();
                UpdateInput();
                options->Update();
                options->Draw();
            }
        }
    }
    gSticksTurn = true;
    brennic_fuzz::PlayArea("./data/map/small.dat", 20);
    gSticksTurn = false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brennic;
    ResetSettingDefaults();
    SettingFromBytes(data, size);
    if (SettingData::ScreenSize < 0 || SettingData::ScreenSize > 3) std::abort();
    if ((SettingData::BgmQuality < 0 || SettingData::BgmQuality > 3) && BgmPlays()) std::abort();
    if (SettingData::DrawRate < 1 || SettingData::DrawRate > 60) std::abort();
    if (ResultBonusTable != 1 && ResultBonusTable != 2) std::abort();
    if (!(SettingData::StickPlay >= 0.0 && SettingData::StickPlay <= 1.0)) std::abort();
    if (SettingData::VibrationPower < 0 || SettingData::VibrationPower > 1000) std::abort();
    const std::vector<uint8_t> saved = SettingBytes();
    if (saved.size() != static_cast<size_t>(kSettingFileSize)) std::abort();
    ResetSettingDefaults();
    SettingFromBytes(saved.data(), saved.size());
    if (SettingBytes() != saved) std::abort();
    UseSettings();
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz_scratch::ArtifactsWhereStarted(argc, argv);
    return 0;
}

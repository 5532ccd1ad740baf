#include "engine/Setting.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "kit/DxLib.h"

namespace brennic {

namespace SettingData {
int8_t Vitality = 5;
int8_t Lives = 2;
int32_t BgmQuality = 3;
uint8_t SoundEffect = 1;
int32_t ScreenSize = 1;
int32_t DrawRate = 60;
double StickPlay = 0.2;
int32_t VibrationPower = 800;
int32_t MoveLeftButton = 0x400;
int32_t MoveRightButton = 0x800;
int32_t StartButton = 0x10;
int32_t HighScore = 0;
int32_t RightStickAxes = 0;
}  // namespace SettingData

int32_t StickUpReference[4] = {0, -1000, 0, -1000};
int8_t StickSign[2] = {1, 1};
int32_t ResultBonusTable = 1;
uint8_t VitalityItemShown = 0;

int32_t AppliedScreenMode = 1;
int32_t OffscreenGraph = 0;

namespace {

// The record's fields in file order: where each global lives and its type.
// Offsets follow from the order; there is no padding.
enum class Kind { Byte, Int32, Double };

struct Field {
    void* target;
    Kind kind;
};

size_t SizeOf(Kind k) { return k == Kind::Byte ? 1 : k == Kind::Int32 ? 4 : 8; }

const Field kFields[] = {
    {&SettingData::Vitality, Kind::Byte},
    {&SettingData::Lives, Kind::Byte},
    {&SettingData::BgmQuality, Kind::Int32},
    {&SettingData::SoundEffect, Kind::Byte},
    {&SettingData::ScreenSize, Kind::Int32},
    {&SettingData::DrawRate, Kind::Int32},
    {&SettingData::StickPlay, Kind::Double},
    {&SettingData::VibrationPower, Kind::Int32},
    {&StickUpReference[0], Kind::Int32},
    {&StickUpReference[1], Kind::Int32},
    {&StickUpReference[2], Kind::Int32},
    {&StickUpReference[3], Kind::Int32},
    {&StickSign[0], Kind::Byte},
    {&StickSign[1], Kind::Byte},
    {&SettingData::MoveLeftButton, Kind::Int32},
    {&SettingData::MoveRightButton, Kind::Int32},
    {&SettingData::StartButton, Kind::Int32},
    {&SettingData::HighScore, Kind::Int32},
    {&ResultBonusTable, Kind::Int32},
    {&VitalityItemShown, Kind::Byte},
    {&SettingData::RightStickAxes, Kind::Int32},
};

// The field's value as an unsigned integer of its width (a double by its
// bits), so the bytes come out little-endian whatever the host order is.
uint64_t Bits(const Field& f) {
    switch (f.kind) {
        case Kind::Byte: return *static_cast<const uint8_t*>(f.target);
        case Kind::Int32: return static_cast<uint32_t>(*static_cast<const int32_t*>(f.target));
        case Kind::Double: {
            uint64_t v;
            std::memcpy(&v, f.target, 8);
            return v;
        }
    }
    return 0;
}

void SetBits(const Field& f, uint64_t v) {
    switch (f.kind) {
        case Kind::Byte: *static_cast<uint8_t*>(f.target) = static_cast<uint8_t>(v); break;
        case Kind::Int32:
            *static_cast<int32_t*>(f.target) = static_cast<int32_t>(static_cast<uint32_t>(v));
            break;
        case Kind::Double: std::memcpy(f.target, &v, 8); break;
    }
}

// Names every value repaired, in file order.
struct Repairs {
    std::string all;
    void Note(const char* field, const std::string& value, const char* allowed) {
        Add(std::string(field) + " " + value + " is not " + allowed);
    }
    void Add(const std::string& repair) {
        if (!all.empty()) all += "; ";
        all += repair;
    }
};

template <typename T>
void RepairRange(T* v, T lo, T hi, T fallback, const char* field, const char* allowed, Repairs* r) {
    if (*v >= lo && *v <= hi) return;
    r->Note(field, std::to_string(*v), allowed);
    *v = fallback;
}

// A button mask the set-up can store: one button's bit (4 + k), positive.
bool ButtonMask(int32_t v) { return v >= 16 && (v & (v - 1)) == 0; }

// Every field is brought to what the game can use: a value that would
// index past a table, divide by zero, overflow where the option screen
// steps it or convert out of range falls back to its default (a pair of
// up-reference values together); every usable value stays. A BGM QUALITY
// outside 0..3 and a RightStickAxes other than 0 and 1 stay as read: the
// first starts no music library and plays as OFF (BgmPlays), the second
// leaves the right stick's axes as they are, and neither is used in a sum.
std::string RepairSettings() {
    Repairs r;
    RepairRange<int8_t>(&SettingData::Vitality, 1, 17, 5, "VITALITY", "1..17", &r);
    RepairRange<int8_t>(&SettingData::Lives, 0, 99, 2, "the spare lives", "0..99", &r);
    RepairRange<uint8_t>(&SettingData::SoundEffect, 0, 1, 1, "SOUND EFFECT", "0 or 1", &r);
    RepairRange<int32_t>(&SettingData::ScreenSize, 0, 3, 1, "SCREEN SIZE", "0..3", &r);
    // Drawing runs when the frame counter modulo 60 / DrawRate is 0.
    RepairRange<int32_t>(&SettingData::DrawRate, 1, 60, 60, "the draw rate", "1..60", &r);
    // The option screen shows and steps trunc(StickPlay x 100) / 10.
    // A NaN has no value to name (printf would show "nan" or "-nan" by its
    // sign bit); infinities print as "inf" and "-inf".
    const double stickPlay = SettingData::StickPlay;
    if (std::isnan(stickPlay)) {
        r.Add("STICK PLAY is not a number");
        SettingData::StickPlay = 0.2;
    } else if (!(stickPlay >= 0.0 && stickPlay <= 1.0)) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", stickPlay);
        r.Note("STICK PLAY", text, "0..1");
        SettingData::StickPlay = 0.2;
    }
    RepairRange<int32_t>(&SettingData::VibrationPower, 0, 1000, 800, "VIBRATION", "0..1000", &r);
    for (int i = 0; i < 4; i += 2) {
        int32_t* ref = &StickUpReference[i];
        if (ref[0] >= -1000 && ref[0] <= 1000 && ref[1] >= -1000 && ref[1] <= 1000) continue;
        r.Note(i == 0 ? "the left stick's up reference" : "the right stick's up reference",
               std::to_string(ref[0]) + ", " + std::to_string(ref[1]), "within -1000..1000");
        ref[0] = 0;
        ref[1] = -1000;
    }
    for (int i = 0; i < 2; ++i) {
        if (StickSign[i] == 1 || StickSign[i] == -1) continue;
        r.Note(i == 0 ? "the left stick's sign" : "the right stick's sign",
               std::to_string(StickSign[i]), "1 or -1");
        StickSign[i] = 1;
    }
    const struct {
        int32_t* mask;
        int32_t fallback;
        const char* name;
    } buttons[] = {{&SettingData::MoveLeftButton, 0x400, "the move-left button"},
                   {&SettingData::MoveRightButton, 0x800, "the move-right button"},
                   {&SettingData::StartButton, 0x10, "the start button"}};
    for (const auto& b : buttons) {
        if (ButtonMask(*b.mask)) continue;
        r.Note(b.name, std::to_string(*b.mask), "one button");
        *b.mask = b.fallback;
    }
    // Eight digits on the title screen.
    RepairRange<int32_t>(&SettingData::HighScore, 0, 99999999, 0, "the high score", "0..99999999",
                         &r);
    RepairRange<int32_t>(&ResultBonusTable, 1, 2, 1, "the result bonus table", "1 or 2", &r);
    RepairRange<uint8_t>(&VitalityItemShown, 0, 1, 1, "the VITALITY item flag", "0 or 1", &r);
    return r.all;
}

}  // namespace

void ResetSettingDefaults() {
    SettingData::Vitality = 5;
    SettingData::Lives = 2;
    SettingData::BgmQuality = 3;
    SettingData::SoundEffect = 1;
    SettingData::ScreenSize = 1;
    SettingData::DrawRate = 60;
    SettingData::StickPlay = 0.2;
    SettingData::VibrationPower = 800;
    StickUpReference[0] = 0;
    StickUpReference[1] = -1000;
    StickUpReference[2] = 0;
    StickUpReference[3] = -1000;
    StickSign[0] = 1;
    StickSign[1] = 1;
    SettingData::MoveLeftButton = 0x400;
    SettingData::MoveRightButton = 0x800;
    SettingData::StartButton = 0x10;
    SettingData::HighScore = 0;
    ResultBonusTable = 1;
    VitalityItemShown = 0;
    SettingData::RightStickAxes = 0;
}

std::vector<uint8_t> SettingBytes() {
    std::vector<uint8_t> out(kSettingFileSize);
    size_t at = 0;
    for (const Field& f : kFields) {
        const uint64_t v = Bits(f);
        for (size_t i = 0; i < SizeOf(f.kind); ++i)
            out[at + i] = static_cast<uint8_t>(v >> (8 * i));
        at += SizeOf(f.kind);
    }
    return out;
}

std::string SettingFromBytes(const uint8_t* data, size_t size) {
    size_t at = 0;
    for (const Field& f : kFields) {
        // A field the data holds only in part keeps its value.
        const size_t n = SizeOf(f.kind);
        if (at + n > size) break;
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(data[at + i]) << (8 * i);
        SetBits(f, v);
        at += n;
    }
    if (size < kSettingFileSize) SettingData::RightStickAxes = 0;
    return RepairSettings();
}

void LoadSetting() {
    uint8_t buf[kSettingFileSize];
    int n = KitReadWholeFile(kSettingFileName, buf, kSettingFileSize);
    if (n < 0) return;  // no file: every default stands
    const std::string repaired = SettingFromBytes(buf, static_cast<size_t>(n));
    if (!repaired.empty()) KitReportDamagedFile(kSettingFileName, repaired.c_str());
}

void SaveSetting() {
    std::vector<uint8_t> bytes = SettingBytes();
    KitWriteWholeFile(kSettingFileName, bytes.data(), static_cast<int>(bytes.size()));
}

void ApplyScreenMode(int startup) {
    int mode = SettingData::ScreenSize;
    if (mode < 0 || mode > 3) mode = 1;
    const int windowed = mode == 2 ? 0 : 1;
    const double scale = mode == 1 ? 2.0 : 1.0;

    if (mode == 3) {
        SetGraphMode(640, 480, 16, 60);
    } else {
        SetGraphMode(320, 240, 16, 60);
    }
    if (ChangeWindowMode(windowed) != 0) ChangeWindowMode(1);
    if (startup) {
        AppliedScreenMode = mode;
        return;
    }

    SetWindowSizeExtendRate(scale, -1.0);
    SetTransColor(0, 255, 0);
    if (mode == 3) {
        // Changing the graph mode while running drops every graphic, so the
        // off-screen picture made before is gone: make a fresh one.
        if (OffscreenGraph != 0) DeleteGraph(OffscreenGraph);
        OffscreenGraph = MakeDrawableGraph(320, 240);
        SetDrawScreen(OffscreenGraph);
    } else {
        SetDrawScreen(KIT_SCREEN_BACK);
    }
    SetDrawArea(0, 0, 320, 240);
    AppliedScreenMode = mode;
}

}  // namespace brennic

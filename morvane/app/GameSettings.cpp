#include "app/GameSettings.h"

#include "app/Resources.h"
#include "kit/DxLib.h"

namespace morvane {

Settings GameSettings;

namespace {

// One field of the file: `size` little-endian bytes into `value`. Only the
// bytes the file still holds are replaced, so a cut field keeps its high
// bytes (the file is read one field at a time).
template <typename T>
void ReadField(const uint8_t* bytes, size_t size, size_t* pos, T* value) {
    uint32_t v = static_cast<uint32_t>(*value);
    for (size_t i = 0; i < sizeof(T); ++i, ++*pos) {
        if (*pos >= size) continue;
        v &= ~(0xFFu << (8 * i));
        v |= static_cast<uint32_t>(bytes[*pos]) << (8 * i);
    }
    *value = static_cast<T>(v);
}

template <typename T>
void WriteField(uint8_t* out, size_t* pos, T value) {
    uint32_t v = static_cast<uint32_t>(value);
    for (size_t i = 0; i < sizeof(T); ++i) out[(*pos)++] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

void DecodeSettings(const uint8_t* bytes, size_t size, Settings* s) {
    size_t pos = 0;
    ReadField(bytes, size, &pos, &s->music);
    ReadField(bytes, size, &pos, &s->soundEffect);
    ReadField(bytes, size, &pos, &s->difficulty);
    ReadField(bytes, size, &pos, &s->frameSkip);
    ReadField(bytes, size, &pos, &s->screenSize);
    ReadField(bytes, size, &pos, &s->startHp);
    ReadField(bytes, size, &pos, &s->startWeapon);
    ReadField(bytes, size, &pos, &s->jumpMask);
    ReadField(bytes, size, &pos, &s->attackMask);
    ReadField(bytes, size, &pos, &s->weaponRMask);
    ReadField(bytes, size, &pos, &s->weaponLMask);
    ReadField(bytes, size, &pos, &s->pauseMask);
    if (s->frameSkip != 30) s->frameSkip = 60;
    s->screenSize = ScreenSizeInEffect(s->screenSize);
}

void EncodeSettings(const Settings& s, uint8_t out[kSettingsFileSize]) {
    size_t pos = 0;
    WriteField(out, &pos, s.music);
    WriteField(out, &pos, s.soundEffect);
    WriteField(out, &pos, s.difficulty);
    WriteField(out, &pos, s.frameSkip);
    WriteField(out, &pos, s.screenSize);
    WriteField(out, &pos, s.startHp);
    WriteField(out, &pos, s.startWeapon);
    WriteField(out, &pos, s.jumpMask);
    WriteField(out, &pos, s.attackMask);
    WriteField(out, &pos, s.weaponRMask);
    WriteField(out, &pos, s.weaponLMask);
    WriteField(out, &pos, s.pauseMask);
}

int DrawGateInterval(uint8_t frameSkip) { return frameSkip == 30 ? 2 : 1; }

void LoadSetting() {
    uint8_t buf[256];  // room for an over-long file: only the first 27 bytes count
    int got = KitReadWholeFile(kSettingsFile, buf, sizeof buf);
    if (got < 0) return;  // no file: the built-in values stay
    DecodeSettings(buf, static_cast<size_t>(got), &GameSettings);
}

void SaveSetting() {
    uint8_t buf[kSettingsFileSize];
    EncodeSettings(GameSettings, buf);
    KitWriteWholeFile(kSettingsFile, buf, kSettingsFileSize);  // a failure is not reported
}

void ApplyScreenMode(uint8_t startUp) {
    int windowed = 1;
    double scale = 1.0;
    switch (ScreenSizeInEffect(GameSettings.screenSize)) {
        case 1: scale = 2.0; break;
        case 2: windowed = 0; break;
        default: break;
    }
    SetGraphMode(320, 240, 16, -1);
    if (ChangeWindowMode(windowed) != 0) ChangeWindowMode(1);
    if (startUp != 0) return;
    SetWindowSizeExtendRate(scale);
    SetDrawScreen(KIT_SCREEN_BACK);
    SetTransColor(255, 255, 255);
    SetDrawArea(0, 0, 320, 240);
    if (spriteSheet != 0) DeleteGraph(spriteSheet);
    spriteSheet = LoadGraph(kSpriteSheetPath, 0);
}

}  // namespace morvane

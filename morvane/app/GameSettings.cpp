/*
 * Reads and writes the 27-byte settings file through the one global Settings, and sets the screen
 * mode it asks for. DecodeSettings reads the fields little-endian in file order, each only as far
 * as the file reaches. BringWithinRange then repairs the fields that were reached and adds one
 * note per repair to a Repairs; LoadSetting reports those notes. EncodeSettings writes every field
 * back in the same order, so a saved file always has all 27 bytes.
 */
#include "app/GameSettings.h"

#include <cstdio>

#include "app/Resources.h"
#include "kit/DxLib.h"

namespace morvane {

Settings GameSettings;

namespace {

// File offsets of the fields that are checked: a short file changes, and so
// has checked, only the fields it reaches.
constexpr size_t kStartHpAt = 5, kStartWeaponAt = 6;
// Seven one-byte fields come first, so the five four-byte masks start at 7, 11, 15, 19 and 23 and
// end at 27.
constexpr size_t kMasksAt = 7;

// Names every value brought within range, in file order.
struct Repairs {
    std::string all;
    // Builds notes such as "MUSIC 3 is not 0 or 1", with "; " between notes.
    void Note(const char* field, const std::string& value, const char* allowed) {
        if (!all.empty()) all += "; ";
        all += std::string(field) + " " + value + " is not " + allowed;
    }
};

// Only lowers a value; the fields are unsigned, so a lower bound needs a separate check.
void AtMost(uint8_t* v, uint8_t hi, const char* field, const char* allowed, Repairs* r) {
    if (*v <= hi) return;
    r->Note(field, std::to_string(*v), allowed);
    *v = hi;
}

std::string Hex(uint32_t v) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(v));
    return text;
}

void BringWithinRange(size_t size, Settings* s, Repairs* r) {
    // A field was reached when the file holds its first byte, which is true when size is greater
    // than its offset.
    if (size > 0) AtMost(&s->music, 1, "MUSIC", "0 or 1", r);
    if (size > 1) AtMost(&s->soundEffect, 1, "SOUND EFFECT", "0 or 1", r);
    if (size > 2) AtMost(&s->difficulty, 2, "DIFFICULTY", "0..2", r);
    if (size > 3 && s->frameSkip != 30 && s->frameSkip != 60) {
        r->Note("FRAME SKIP", std::to_string(s->frameSkip), "30 or 60");
        s->frameSkip = 60;
    }
    if (size > 4 && s->screenSize != ScreenSizeInEffect(s->screenSize)) {
        r->Note("SCREEN SIZE", std::to_string(s->screenSize), "0..2");
        s->screenSize = ScreenSizeInEffect(s->screenSize);
    }
    if (size > kStartHpAt) {
        static const std::string allowed = "1.." + std::to_string(kMaxStartHp);
        // Zero is checked on its own because AtMost only lowers; a start HP of 200 becomes 57 and
        // a start HP of 0 becomes 1.
        if (s->startHp == 0) {
            r->Note("the start HP", "0", allowed.c_str());
            s->startHp = 1;
        }
        AtMost(&s->startHp, kMaxStartHp, "the start HP", allowed.c_str(), r);
    }
    if (size > kStartWeaponAt && !IsWeaponNumber(s->startWeapon)) {
        r->Note("the start weapon", std::to_string(s->startWeapon), "a weapon (1..5 or 7)");
        s->startWeapon = 1;
    }
    // A default-constructed Settings supplies the built-in mask values that replace masks without
    // a button.
    const Settings defaults;
    const struct {
        uint32_t Settings::*mask;
        const char* name;
    } masks[] = {{&Settings::jumpMask, "the JUMP mask"},
                 {&Settings::attackMask, "the ATTACK mask"},
                 {&Settings::weaponRMask, "the WEAPON R mask"},
                 {&Settings::weaponLMask, "the WEAPON L mask"},
                 {&Settings::pauseMask, "the PAUSE mask"}};
    for (size_t k = 0; k < 5; ++k) {
        // A 12-byte file reaches jumpMask and the first byte of attackMask, so masks 0 and 1 are
        // checked and the loop stops at mask 2 (12 <= 15).
        if (size <= kMasksAt + 4 * k) break;
        uint32_t& m = s->*masks[k].mask;
        if (HasButton(m)) continue;
        r->Note(masks[k].name, Hex(m), "one or more buttons");
        m = defaults.*masks[k].mask;
    }
}

// One field of the file: `size` little-endian bytes into `value`. Only the
// bytes the file still holds are replaced, so a cut field keeps its high
// bytes (the file is read one field at a time).
template <typename T>
void ReadField(const uint8_t* bytes, size_t size, size_t* pos, T* value) {
    // Starts from the current value, so bytes the file does not hold keep their old contents;
    // jumpMask 0x20 cut after one byte keeps its upper three bytes.
    uint32_t v = static_cast<uint32_t>(*value);
    for (size_t i = 0; i < sizeof(T); ++i, ++*pos) {
        // The position still advances past missing bytes, so every later field also finds itself
        // past the end.
        if (*pos >= size) continue;
        // Byte i is cleared before the file's byte is put in its place.
        v &= ~(0xFFu << (8 * i));
        v |= static_cast<uint32_t>(bytes[*pos]) << (8 * i);
    }
    *value = static_cast<T>(v);
}

template <typename T>
void WriteField(uint8_t* out, size_t* pos, T value) {
    uint32_t v = static_cast<uint32_t>(value);
    // Advances pos by sizeof(T), so the twelve fields fill exactly kSettingsFileSize bytes of out.
    for (size_t i = 0; i < sizeof(T); ++i) out[(*pos)++] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

std::string DecodeSettings(const uint8_t* bytes, size_t size, Settings* s) {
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
    Repairs r;
    // Repair runs only after every field has been read, and size decides which fields count as
    // reached.
    BringWithinRange(size, s, &r);
    return r.all;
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

// After loading, frameSkip is 30 or 60, so 60 and any other value give 1.
int DrawGateInterval(uint8_t frameSkip) { return frameSkip == 30 ? 2 : 1; }

void LoadSetting() {
    uint8_t buf[kSettingsFileSize];  // the bytes of an over-long file past these are not read
    int got = KitReadWholeFile(kSettingsFile, buf, sizeof buf);
    if (got < 0) return;  // no file: the built-in values stay
    const std::string repaired = DecodeSettings(buf, static_cast<size_t>(got), &GameSettings);
    if (!repaired.empty()) KitReportDamagedFile(kSettingsFile, repaired.c_str());
}

void SaveSetting() {
    uint8_t buf[kSettingsFileSize];
    EncodeSettings(GameSettings, buf);
    KitWriteWholeFile(kSettingsFile, buf, kSettingsFileSize);  // a failure is not reported
}

void ApplyScreenMode(uint8_t startUp) {
    int windowed = 1;
    double scale = 1.0;
    // ScreenSizeInEffect turns a value above 2 into 0, a 320 x 240 window at scale 1.
    switch (ScreenSizeInEffect(GameSettings.screenSize)) {
        case 1: scale = 2.0; break;
        case 2: windowed = 0; break;
        default: break;
    }
    // The drawing size is always 320 x 240; size 1 only doubles the window, and size 2 goes full
    // screen.
    SetGraphMode(320, 240, 16, -1);
    // If the requested mode is refused (a nonzero result), a window is used instead.
    if (ChangeWindowMode(windowed) != 0) ChangeWindowMode(1);
    // Before the kit starts only the mode is set; StartUp in GameMain makes the remaining calls
    // itself after DxLib_Init.
    if (startUp != 0) return;
    SetWindowSizeExtendRate(scale);
    SetDrawScreen(KIT_SCREEN_BACK);
    SetTransColor(255, 255, 255);
    SetDrawArea(0, 0, 320, 240);
    // A spriteSheet of 0 means no sheet is loaded, so there is nothing to delete.
    if (spriteSheet != 0) DeleteGraph(spriteSheet);
    spriteSheet = LoadGraph(kSpriteSheetPath, 0);
}

}  // namespace morvane

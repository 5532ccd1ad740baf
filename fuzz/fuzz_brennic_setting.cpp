// libFuzzer: the input as a Brennic "setting.dat". Whatever the bytes, the
// loaded settings hold only values the game can use (a BGM QUALITY outside
// 0..3 is kept and plays as OFF), and saving them gives a record that loads
// back to the same 70 bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/Setting.h"
#include "engine/Sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brennic;
    ResetSettingDefaults();
    SettingFromBytes(data, size);
    if (SettingData::ScreenSize < 0 || SettingData::ScreenSize > 3) std::abort();
    if ((SettingData::BgmQuality < 0 || SettingData::BgmQuality > 3) && BgmPlays()) std::abort();
    if (SettingData::DrawRate < 1 || SettingData::DrawRate > 60) std::abort();
    if (ResultBonusTable != 1 && ResultBonusTable != 2) std::abort();
    const std::vector<uint8_t> saved = SettingBytes();
    if (saved.size() != static_cast<size_t>(kSettingFileSize)) std::abort();
    ResetSettingDefaults();
    SettingFromBytes(saved.data(), saved.size());
    if (SettingBytes() != saved) std::abort();
    return 0;
}

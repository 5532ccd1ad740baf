// Sound effects and tunes: the slot table with its volumes, PlaySE under the
// SOUND EFFECT setting, FadeSE and ResetSEVolume, and the music library
// calls per BGM QUALITY.
#include <gtest/gtest.h>

#include <string>

#include "engine/NewRun.h"
#include "engine/Setting.h"
#include "engine/Sound.h"
#include "kit/pxtone.h"
#include "setting_test_kit.h"

namespace brennic {
namespace {

using brennic_test::Filter;
using brennic_test::KitSession;

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override { ResetForNewRun(); }
    void TearDown() override { ResetForNewRun(); }
};

// The volumes set by the SetSoundVolume lines of the log, in order.
std::vector<int> Volumes(const std::vector<std::string>& ops) {
    std::vector<int> out;
    for (const std::string& op : Filter(ops, {"SetSoundVolume"})) {
        out.push_back(std::stoi(op.substr(op.rfind(' ') + 1)));
    }
    return out;
}

std::vector<std::string> Without(std::vector<std::string> ops, const std::string& prefix) {
    std::vector<std::string> out;
    for (std::string& op : ops) {
        if (op.compare(0, prefix.size(), prefix) != 0) out.push_back(std::move(op));
    }
    return out;
}

TEST_F(SoundTest, LoadsThirtySlotsWithTheQuietOnesTurnedDown) {
    KitSession kit;
    ASSERT_TRUE(kit.started());
    if (!kit.LinkSampleData()) GTEST_SKIP() << "no sample data generator";
    LoadSoundEffects();
    for (int i = 0; i < kSoundEffectCount; ++i) {
        EXPECT_GT(SoundEffectTable[i], 0) << "slot " << i;
    }
    EXPECT_NE(SoundEffectTable[0], SoundEffectTable[29]);  // two loads of one file
    const std::vector<std::string> ops = kit.LogOps();
    const std::vector<std::string> loads = Filter(ops, {"LoadSoundMem"});
    ASSERT_EQ(loads.size(), 30u);
    EXPECT_EQ(loads[0], "LoadSoundMem ./data/se/destroy.ogg");
    EXPECT_EQ(loads[9], "LoadSoundMem ./data/se/cursol.ogg");
    EXPECT_EQ(loads[29], "LoadSoundMem ./data/se/destroy.ogg");
    EXPECT_EQ(
        Filter(ops, {"SetSoundVolume"}),
        (std::vector<std::string>{
            "SetSoundVolume ./data/se/hit.ogg 144", "SetSoundVolume ./data/se/hit2.ogg 128",
            "SetSoundVolume ./data/se/hit3.ogg 144", "SetSoundVolume ./data/se/destroy.ogg 144"}));
}

TEST_F(SoundTest, PlaySEFollowsTheSoundEffectSetting) {
    KitSession kit;
    ASSERT_TRUE(kit.started());
    if (!kit.LinkSampleData()) GTEST_SKIP() << "no sample data generator";
    LoadSoundEffects();
    SettingData::SoundEffect = 0;
    PlaySE(kSEShot);
    SettingData::SoundEffect = 1;
    PlaySE(kSECursor);
    PlaySE(kSoundEffectCount);  // no such slot
    PlaySE(-1);
    EXPECT_EQ(Filter(kit.LogOps(), {"PlaySoundMem"}),
              std::vector<std::string>{"PlaySoundMem ./data/se/cursol.ogg"});
}

// FadeSE scales the kit's 0..10000 reading back to 0..255 and by the factor;
// slots 2 and 9 end at full volume whatever the factor.
TEST_F(SoundTest, FadeAndResetVolumes) {
    KitSession kit;
    ASSERT_TRUE(kit.started());
    if (!kit.LinkSampleData()) GTEST_SKIP() << "no sample data generator";
    LoadSoundEffects();
    const size_t loadVolumes = 4;

    FadeSE(0.1);
    FadeSE(1.5);
    ResetSEVolume();
    FadeSE(0.0);
    ResetSEVolume();
    FadeSE(1.0);

    const std::vector<int> v = Volumes(kit.LogOps());
    size_t at = loadVolumes;
    auto take = [&](size_t n) {
        std::vector<int> part(v.begin() + static_cast<long>(at),
                              v.begin() + static_cast<long>(at + n));
        at += n;
        return part;
    };
    std::vector<int> base(30, 255);
    base[4] = 144;
    base[8] = 128;
    base[17] = 144;
    base[29] = 144;

    ASSERT_EQ(v.size(), loadVolumes + 32 + 2 + 34 + 32 + 34 + 32);
    // FadeSE(0.1): a tenth of each volume, truncated, then slots 2 and 9.
    std::vector<int> tenth;  // 255 -> 25.5, 144 -> 14.4, 128 -> 12.8
    for (int b : base) tenth.push_back(b == 255 ? 25 : b == 144 ? 14 : 12);
    tenth.push_back(255);
    tenth.push_back(255);
    EXPECT_EQ(take(32), tenth);
    // FadeSE(1.5): only slots 2 and 9.
    EXPECT_EQ(take(2), (std::vector<int>{255, 255}));
    // ResetSEVolume: all to 255, then the four quiet slots.
    std::vector<int> reset(30, 255);
    reset.insert(reset.end(), {144, 128, 144, 144});
    EXPECT_EQ(take(34), reset);
    // FadeSE(0): silence except slots 2 and 9.
    std::vector<int> silent(30, 0);
    silent.push_back(255);
    silent.push_back(255);
    EXPECT_EQ(take(32), silent);
    EXPECT_EQ(take(34), reset);
    // FadeSE(1.0) keeps every volume: a full slot stays at 255.
    std::vector<int> same = base;
    same.push_back(255);
    same.push_back(255);
    EXPECT_EQ(take(32), same);
}

TEST_F(SoundTest, StopAllStopsEverySlotInOrder) {
    KitSession kit;
    ASSERT_TRUE(kit.started());
    if (!kit.LinkSampleData()) GTEST_SKIP() << "no sample data generator";
    LoadSoundEffects();
    StopAllSoundEffects();
    const std::vector<std::string> stops = Filter(kit.LogOps(), {"StopSoundMem"});
    ASSERT_EQ(stops.size(), 30u);
    EXPECT_EQ(stops[1], "StopSoundMem ./data/se/vibrate.ogg");
    EXPECT_EQ(stops[28], "StopSoundMem ./data/se/extend.ogg");
}

// The library starts at the rate BGM QUALITY selects; with OFF a tune change
// only stops and releases.
TEST_F(SoundTest, TuneCallsPerBgmQuality) {
    struct Case {
        int quality;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {0, {"pxtone_Ready 11025", "pxtone_Tune_Stop", "pxtone_Tune_Release"}},
        {1,
         {"pxtone_Ready 11025", "pxtone_Tune_Stop", "pxtone_Tune_Release",
          "pxtone_Tune_Load ./bgm/start.pttune", "pxtone_Tune_Start 0 0"}},
        {2,
         {"pxtone_Ready 22050", "pxtone_Tune_Stop", "pxtone_Tune_Release",
          "pxtone_Tune_Load ./bgm/start.pttune", "pxtone_Tune_Start 0 0"}},
        {3,
         {"pxtone_Ready 44100", "pxtone_Tune_Stop", "pxtone_Tune_Release",
          "pxtone_Tune_Load ./bgm/start.pttune", "pxtone_Tune_Start 0 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        KitSession kit;
        ASSERT_TRUE(kit.started());
        kit.LinkSampleData();
        SettingData::BgmQuality = c.quality;
        StartMusicLibrary();
        PlayBGM("./bgm/start.pttune");
        if (c.quality != 0) {
            EXPECT_TRUE(pxtone_Tune_IsStreaming());
        }
        pxtone_Release();
        EXPECT_EQ(Without(Filter(kit.LogOps(), {"pxtone_"}), "pxtone_Tune_IsStreaming"), [&] {
            std::vector<std::string> all = c.calls;
            all.push_back("pxtone_Release");
            return all;
        }());
    }
}

// A BGM QUALITY outside 0..3 read from the settings file starts no music
// library and plays as OFF: tune changes only stop and release, a library
// reset does nothing, and the value is saved back as it was read.
TEST_F(SoundTest, OutOfRangeQualityFromTheFileStartsNoLibraryAndPlaysNothing) {
    for (const int32_t stored : {4, 44100, -7}) {
        SCOPED_TRACE(stored);
        KitSession kit;
        ASSERT_TRUE(kit.started());
        kit.LinkSampleData();
        std::vector<uint8_t> bytes = SettingBytes();
        for (int i = 0; i < 4; ++i)
            bytes[2 + i] = static_cast<uint8_t>(static_cast<uint32_t>(stored) >> (8 * i));
        SettingFromBytes(bytes.data(), bytes.size());
        EXPECT_FALSE(BgmPlays());
        StartMusicLibrary();
        PlayBGM("./bgm/start.pttune");
        ResetMusicLibrary();
        EXPECT_FALSE(pxtone_Tune_IsStreaming());
        EXPECT_EQ(SettingBytes(), bytes);
        EXPECT_EQ(Without(Filter(kit.LogOps(), {"pxtone_"}), "pxtone_Tune_IsStreaming"),
                  (std::vector<std::string>{"pxtone_Tune_Stop", "pxtone_Tune_Release"}));
    }
}

TEST_F(SoundTest, ResetMusicLibraryUsesTheNewRateAndSkipsOff) {
    KitSession kit;
    ASSERT_TRUE(kit.started());
    SettingData::BgmQuality = 3;
    StartMusicLibrary();
    SettingData::BgmQuality = 2;
    ResetMusicLibrary();
    SettingData::BgmQuality = 0;
    ResetMusicLibrary();
    EXPECT_EQ(Filter(kit.LogOps(), {"pxtone_Ready", "pxtone_Reset"}),
              (std::vector<std::string>{"pxtone_Ready 44100", "pxtone_Reset 22050"}));
}

}  // namespace
}  // namespace brennic

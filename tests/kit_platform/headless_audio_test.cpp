// Headless runs drive the mixer with the virtual clock: a sound plays for
// as long as virtual time says, whatever the wall clock does.
#include "audio_synth.h"
#include "platform_fixture.h"

namespace {

class HeadlessAudio : public HeadlessKit {};

TEST_F(HeadlessAudio, SoundsEndWithVirtualTime) {
    std::vector<uint8_t> ogg =
        audio_synth::EncodeOggVorbis(audio_synth::Tone(440, 0.1, 44100), 44100);
    WriteText("beep.ogg", std::string(ogg.begin(), ogg.end()));
    Start();
    int s = LoadSoundMem("beep.ogg");
    ASSERT_GT(s, 0);
    ASSERT_EQ(PlaySoundMem(s, KIT_PLAY_BACK), 0);
    // Frames that take no virtual time leave the sound where it was.
    for (int i = 0; i < 20; ++i) ProcessMessage();
    EXPECT_EQ(CheckSoundMem(s), 1);
    // 60 ms is not enough for a 100 ms sound; 120 ms is.
    WaitTimer(60);
    ProcessMessage();
    EXPECT_EQ(CheckSoundMem(s), 1);
    WaitTimer(60);
    ProcessMessage();
    EXPECT_EQ(CheckSoundMem(s), 0);
}

}  // namespace

// libFuzzer: the input as a sound effect file and as a tune file, each
// loaded, played and mixed for a moment. A second pass repairs the Ogg page
// checksums first, so mutations reach the Vorbis header and packet parsing
// rather than stopping at the page check.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <ogg/ogg.h>

#include "kit/DxLib.h"
#include "kit/pxtone.h"

// The kit's mixer entry (kit/src/internal.h), declared here so the target
// needs only the kit's public include folder.
namespace kit {
void AudioMix(int16_t* out, int frames);
}

namespace {

void RepairChecksums(std::vector<uint8_t>* bytes) {
    uint8_t* d = bytes->data();
    const size_t n = bytes->size();
    size_t i = 0;
    while (i + 27 <= n) {
        if (std::memcmp(d + i, "OggS", 4) != 0) {
            ++i;
            continue;
        }
        const size_t segments = d[i + 26];
        const size_t headerLen = 27 + segments;
        if (i + headerLen > n) break;
        size_t bodyLen = 0;
        for (size_t s = 0; s < segments; ++s) bodyLen += d[i + 27 + s];
        if (i + headerLen + bodyLen > n) break;
        ogg_page page;
        page.header = d + i;
        page.header_len = static_cast<long>(headerLen);
        page.body = d + i + headerLen;
        page.body_len = static_cast<long>(bodyLen);
        ogg_page_checksum_set(&page);
        i += headerLen + bodyLen;
    }
}

void PlayFile(const std::string& path) {
    static std::vector<int16_t> out(2 * 4096);
    const int h = LoadSoundMem(path.c_str(), 2, -1);
    if (h != -1) {
        PlaySoundMem(h, KIT_PLAY_BACK, 1);
        PlaySoundMem(h, KIT_PLAY_LOOP, 1);
        PlaySoundMem(h, KIT_PLAY_BACK, 1);
        kit::AudioMix(out.data(), 4096);
        DeleteSoundMem(h);
    }
    if (pxtone_Tune_Load(nullptr, nullptr, path.c_str())) {
        pxtone_Tune_Start(0, 10);
        kit::AudioMix(out.data(), 4096);
        pxtone_Reset(nullptr, 1, 11025, 16, 0.1f, 1, nullptr);
        pxtone_Tune_Fadeout(20);
        kit::AudioMix(out.data(), 4096);
        pxtone_Tune_Stop();
        pxtone_Reset(nullptr, 1, 44100, 16, 0.1f, 1, nullptr);
    }
    pxtone_Tune_Release();
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/fuzz_ogg_" + std::to_string(::getpid()) + ".ogg";
    static bool ready = pxtone_Ready(nullptr, 1, 44100, 16, 0.1f, 1, nullptr);
    (void)ready;
    std::vector<uint8_t> bytes(data, data + size);
    WriteFile(path, bytes);
    PlayFile(path);
    RepairChecksums(&bytes);
    WriteFile(path, bytes);
    PlayFile(path);
    std::remove(path.c_str());
    return 0;
}

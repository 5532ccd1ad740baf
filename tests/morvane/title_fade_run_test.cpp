// The GAME START fade as the player sees it: morvane-headless on the sample
// data, a picture every frame. Each multiplied box darkens the picture a
// little, all the way down.
#include <png.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "morvane_fixture.h"

namespace fs = std::filesystem;

namespace {

#if defined(MORVANE_HEADLESS) && defined(MORVANE_DATA_GENERATOR)

int Shell(const std::string& cmd) {
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The picture's pixels as R G B bytes, or empty if it cannot be read.
std::vector<uint8_t> ReadRgb(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    return rgb;
}

TEST(TitleFadeRun, EveryBoxDarkensThePictureUntilItIsBlack) {
    const test_common::TempDir work("morvane_fade");
    const std::string root = work.path();
    const std::string data = root + "/data";
    ASSERT_EQ(Shell(std::string(MORVANE_DATA_GENERATOR) + " '" + data + "'"), 0);
    std::ofstream(root + "/script.txt") << "0 key Z down\n1 key Z up\n";  // GAME START at once
    constexpr int kFrames = 112;  // the fade's 121 boxes end after these
    ASSERT_EQ(Shell("cd '" + data + "' && '" + MORVANE_HEADLESS + "' --frames " +
                    std::to_string(kFrames) + " --input '" + root + "/script.txt' --shots '" +
                    root + "/shots' --shot-every 1 --seed 7"),
              0);

    // The brightest channel of each picture.
    std::vector<int> brightest;
    for (int f = 0; f < kFrames; ++f) {
        char name[32];
        std::snprintf(name, sizeof name, "/frame-%06d.png", f);
        const std::vector<uint8_t> rgb = ReadRgb(root + "/shots" + name);
        ASSERT_FALSE(rgb.empty()) << name;
        brightest.push_back(*std::max_element(rgb.begin(), rgb.end()));
    }

    ASSERT_GE(brightest[0], 200) << "the title shows bright pixels";
    // 248/255 per box: the brightest value falls every frame until it is 0
    // (truncated from 255 that takes 92 boxes); rounded, it would stop at 18.
    for (int f = 1; f < kFrames && brightest[size_t(f) - 1] > 0; ++f) {
        ASSERT_LT(brightest[size_t(f)], brightest[size_t(f) - 1]) << "frame " << f;
    }
    EXPECT_EQ(brightest[95], 0) << "the whole picture is black";
}

#endif

}  // namespace

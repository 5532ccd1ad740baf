/*
 * Helpers for the renderer tests. Reset tears the renderer down and gives it a fresh back buffer
 * with default draw settings. The pixel readers return the back buffer with alpha masked off, and
 * the image builders make a graph and then overwrite its pixels. Each directory TempDir makes is
 * recorded in a static list that RemoveTempDirs empties after each test. ExpectGolden hashes the
 * frame and checks the hash against a name-to-hash file, or rewrites that file when the update
 * variable is set.
 */
#include "render_fixture.h"

#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "render/render_state.h"

namespace rtest {

// Shutdown comes before the screen is recreated, then blend mode none and full brightness are
// restored, so every scene starts from the same draw settings.
void RenderTest::Reset(int w, int h) {
    kit::RenderShutdown();
    kit::RenderResetScreen(w, h);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
    SetDrawBrightness(255, 255, 255);
}

uint32_t Px(int x, int y) {
    const kit::Image& b = kit::RenderBackBuffer();
    // Row-major index y * w + x; at() throws std::out_of_range for a point off the buffer instead
    // of reading past it, and alpha is masked off so tests compare colour only.
    return b.px.at(size_t(y) * size_t(b.w) + size_t(x)) & 0xFFFFFFu;
}

std::vector<uint32_t> Frame() {
    // A copy of the back buffer, so masking alpha here leaves the real buffer untouched.
    std::vector<uint32_t> out = kit::RenderBackBuffer().px;
    for (uint32_t& p : out) p &= 0xFFFFFFu;
    return out;
}

void FillBack(uint32_t rgb) {
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
    const kit::Image& b = kit::RenderBackBuffer();
    DrawBox(0, 0, b.w, b.h, rgb, 1);
}

int MakeImage(int w, int h, const std::vector<uint32_t>& argb) {
    const int g = MakeGraph(w, h);
    kit::render::Graph* graph = kit::render::FindGraph(g);
    // EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
    // void; the handle is still returned when the lookup fails.
    EXPECT_NE(graph, nullptr);
    if (graph) graph->img.px = argb;
    return g;
}

uint32_t PatternAt(int x, int y) {
    // Example: PatternAt(1, 3) is 0xFF113140, since 1 * 16 + 1 = 0x11 and 3 * 16 + 1 = 0x31; the &
    // 0xFF makes the pattern repeat every 16 columns and rows.
    return 0xFF000000u | uint32_t((x * 16 + 1) & 0xFF) << 16 | uint32_t((y * 16 + 1) & 0xFF) << 8 |
           0x40u;
}

int MakePattern(int w, int h) {
    std::vector<uint32_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px.push_back(PatternAt(x, y));
    return MakeImage(w, h, px);
}

void WritePng(const std::string& path, int w, int h, uint32_t format,
              const std::vector<uint8_t>& pixels, const void* colormap, int colormapEntries) {
    // libpng's simplified API needs a zeroed png_image with version set; row stride 0 below makes
    // libpng work out a tightly packed stride.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = uint32_t(w);
    image.height = uint32_t(h);
    image.format = format;
    image.colormap_entries = uint32_t(colormapEntries);
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, colormap))
        << image.message;
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    // If the file cannot be opened, the two iterators compare equal at once and the result is
    // empty.
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

namespace {
std::vector<std::string>& MadeDirs() {
    // A function-local static, so the list exists on first use from any test.
    static std::vector<std::string> dirs;
    return dirs;
}
}  // namespace

void RemoveTempDirs() {
    std::error_code ec;
    // The error_code overload keeps a missing or locked directory from throwing during TearDown.
    for (const std::string& d : MadeDirs()) std::filesystem::remove_all(d, ec);
    MadeDirs().clear();
}

std::string TempDir(const std::string& name) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The pid and test name keep parallel runs and different tests apart; current_test_info is
    // only set while a test runs.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("kit_render_" + std::to_string(getpid()) + "_" + info->name() + "_" + name);
    // Clears anything left by an earlier run with the same name, so the directory starts empty.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    MadeDirs().push_back(dir.string());
    return dir.string();
}

uint64_t FrameHash() {
    // FNV-1a over each pixel's blue, green, then red byte (i = 0 is the low byte); alpha never
    // enters because Frame masks it.
    uint64_t h = 1469598103934665603ull;
    for (uint32_t p : Frame()) {
        for (int i = 0; i < 3; ++i) {
            h ^= (p >> (8 * i)) & 0xFFu;
            h *= 1099511628211ull;
        }
    }
    return h;
}

namespace {

std::map<std::string, std::string> LoadGoldens() {
    std::map<std::string, std::string> m;
    // Whitespace-separated name and hash pairs; a missing file gives an empty map.
    std::ifstream in(KIT_RENDER_GOLDENS);
    std::string name, hash;
    while (in >> name >> hash) m[name] = hash;
    return m;
}

void SaveFramePng(const std::string& name) {
    const kit::Image& b = kit::RenderBackBuffer();
    std::vector<uint8_t> rgb;
    // Packed as R, G, B bytes to match PNG_FORMAT_RGB; alpha is dropped.
    for (uint32_t p : b.px) {
        rgb.push_back(uint8_t(p >> 16));
        rgb.push_back(uint8_t(p >> 8));
        rgb.push_back(uint8_t(p));
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = uint32_t(b.w);
    image.height = uint32_t(b.h);
    image.format = PNG_FORMAT_RGB;
    // The path is relative, so the PNG lands in the working directory; the write result is not
    // checked.
    png_image_write_to_file(&image, (name + ".png").c_str(), 0, rgb.data(), 0, nullptr);
}

}  // namespace

void ExpectGolden(const std::string& name) {
    char buf[32];
    // Zero-padded to 16 hex digits so the text matches the stored form exactly.
    std::snprintf(buf, sizeof buf, "%016llx", (unsigned long long)FrameHash());
    SaveFramePng(name);
    auto goldens = LoadGoldens();
    const char* update = std::getenv("KIT_RENDER_UPDATE_GOLDENS");
    // Only a value whose first character is '1' switches to recording.
    if (update && *update == '1') {
        goldens[name] = buf;
        std::ofstream out(KIT_RENDER_GOLDENS);
        // The whole file is rewritten from the map, so it stays sorted by name and keeps every
        // other entry.
        for (const auto& [n, h] : goldens) out << n << ' ' << h << '\n';
        return;
    }
    // ASSERT stops here, so goldens[name] below never inserts an empty entry to compare against.
    ASSERT_TRUE(goldens.count(name))
        << "no golden for " << name << " (run with KIT_RENDER_UPDATE_GOLDENS=1)";
    EXPECT_EQ(goldens[name], buf) << "frame " << name << " changed; see " << name << ".png";
}

}  // namespace rtest

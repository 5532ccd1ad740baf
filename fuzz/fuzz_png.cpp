// Feeds arbitrary bytes to LoadGraph through a file, as a game would load a
// damaged picture: it must fail cleanly or give a usable graph.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "internal.h"
#include "kit/DxLib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir ? dir : "/tmp") + "/fuzz_png_" + std::to_string(getpid()) + ".png";
    }();
    static bool ready = [] {
        kit::RenderResetScreen(64, 48);
        return true;
    }();
    (void)ready;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    const int g = LoadGraph(path.c_str());
    if (g > 0) {
        int w = 0, h = 0;
        if (GetGraphSize(g, &w, &h) != 0 || w <= 0 || h <= 0) std::abort();
        DrawRotaGraph(32, 24, 0.5, 0.3, g, 1);  // touch every decoded row
        DeleteGraph(g);
    }
    return 0;
}

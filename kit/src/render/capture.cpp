// Copying and saving what has been drawn.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "bmp_encode.h"
#include "kit/DxLib.h"
#include "render_state.h"

using namespace kit::render;

namespace {

// The file's directory is looked up case-insensitively like every kit path;
// the name itself is written as given.
std::string OutputPath(const char* fileName) {
    // Backslashes become slashes first, so a name using either separator splits at its last one; a
    // bare name with no directory part is returned unchanged.
    std::string path(fileName);
    for (char& ch : path) {
        if (ch == '\\') ch = '/';
    }
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return path;
    // A file directly under the root keeps "/" as its directory, and only a longer directory goes
    // through ResolvePath; the join adds no second slash after "/".
    const std::string dir = slash == 0 ? "/" : kit::ResolvePath(path.substr(0, slash));
    return (dir == "/" ? dir : dir + "/") + path.substr(slash + 1);
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        kit::ReportWriteFailure(path, errno);
        return false;
    }
    // A short write keeps fwrite's errno. A failing fclose replaces it only when the write itself
    // succeeded, so the first failure is the one reported.
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    int err = ok ? 0 : errno;
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) kit::ReportWriteFailure(path, err);
    return ok;
}

}  // namespace

int GetDrawScreenGraph(int x1, int y1, int x2, int y2, int graph) {
    Graph* g = FindGraph(graph);
    if (!g) return -1;
    const Image& src = Target();
    Rect r = Intersect(Rect{x1, y1, x2, y2}, FullRect(src));
    if (r.empty()) return 0;
    ++g->changes;
    // Only the part that fits the graph is copied, to its top-left corner: a 100 x 50 capture into
    // a 64 x 64 graph copies 64 x 50 pixels.
    const int w = std::min(r.x2 - r.x1, g->img.w), h = std::min(r.y2 - r.y1, g->img.h);
    if (&src == &g->img) {  // capturing a graph into itself: copy via a buffer
        const std::vector<uint32_t> copy = src.px;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                g->img.px[size_t(y) * g->img.w + x] = copy[size_t(r.y1 + y) * src.w + r.x1 + x];
            }
        }
        return 0;
    }
    for (int y = 0; y < h; ++y) {
        const uint32_t* s = src.px.data() + size_t(r.y1 + y) * src.w + r.x1;
        std::copy(s, s + w, g->img.px.data() + size_t(y) * g->img.w);
    }
    return 0;
}

int SaveDrawScreen(int x1, int y1, int x2, int y2, const char* fileName, int saveType,
                   int /*jpegQuality*/, int /*jpegSampling*/, int /*pngCompression*/) {
    kit::LogCall("SaveDrawScreen", "%s", fileName ? fileName : "");
    // Only BMP is written, and the JPEG and PNG settings are ignored. A null or empty name, or any
    // other save type, returns -1, as does a rectangle wholly off the target.
    if (!fileName || !*fileName || saveType != KIT_IMAGE_BMP) return -1;
    const Image& src = Target();
    const Rect r = Intersect(Rect{x1, y1, x2, y2}, FullRect(src));
    if (r.empty()) return -1;
    return WriteFile(OutputPath(fileName), EncodeBmp(src, r)) ? 0 : -1;
}

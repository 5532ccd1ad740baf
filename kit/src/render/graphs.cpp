// The graph table: loading, making, deleting and sizing graphs.
#include <memory>
#include <vector>

#include "internal.h"
#include "kit/DxLib.h"
#include "png_decode.h"
#include "render_state.h"

using namespace kit::render;

namespace {

constexpr size_t kMaxFileBytes = size_t(256) << 20;  // a sane size for a picture

int AddGraph(std::unique_ptr<Graph> g) {
    State& st = S();
    // Handles grow by one for each graph and are never reused, so once the counter reaches
    // INT32_MAX every new graph fails with -1.
    if (st.nextHandle == INT32_MAX) return -1;  // handles are never reused
    // A graph takes the colour key in force when it is added, so a later SetTransColor leaves
    // graphs already made unchanged.
    g->keyed = st.transSet;
    g->key = st.transColor;
    const int handle = st.nextHandle++;
    st.graphs[handle] = std::move(g);
    return handle;
}

int MakeBlank(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        int64_t(width) * height > kMaxPixels) {
        return -1;
    }
    auto g = std::make_unique<Graph>();
    g->img.w = width;
    g->img.h = height;
    // A new graph starts as opaque black, with alpha in the top byte, in every pixel.
    g->img.px.assign(size_t(width) * size_t(height), 0xFF000000u);
    return AddGraph(std::move(g));
}

}  // namespace

int LoadGraph(const char* path, int /*notUse3DFlag*/) {
    kit::LogCall("LoadGraph", "%s", path ? path : "");
    if (!path) return -1;
    std::vector<uint8_t> bytes;
    const std::string resolved = kit::ResolvePath(path);
    auto g = std::make_unique<Graph>();
    if (!kit::ReadRegularFile(resolved, &bytes, kMaxFileBytes) ||
        !DecodePng(bytes.data(), bytes.size(), &g->img)) {
        kit::ReportLoadFailure(resolved, "PNG picture");
        return -1;
    }
    g->path = path;
    return AddGraph(std::move(g));
}

int MakeDrawableGraph(int width, int height, int /*notUse3DFlag*/) {
    return MakeBlank(width, height);
}

int MakeGraph(int width, int height) { return MakeBlank(width, height); }

int DeleteGraph(int graph, int /*logOutFlag*/) {
    State& st = S();
    if (!FindGraph(graph)) return -1;
    if (st.targetHandle == graph) {
        // Drawing falls back to the back buffer rather than to freed memory.
        st.targetHandle = KIT_SCREEN_BACK;
        st.clip = FullRect(st.back);
    }
    st.graphs.erase(graph);
    st.ForgetFound();
    // A clear still pending for the deleted graph is cancelled by setting clearPending to 0.
    if (st.clearPending == graph) st.clearPending = 0;
    return 0;
}

int DeleteAllGraphs(int /*logOutFlag*/) {
    State& st = S();
    st.graphs.clear();
    st.ForgetFound();
    // A pending clear of the back buffer survives because the back buffer is not deleted; a clear
    // pending for any graph goes with the graphs.
    if (st.clearPending != KIT_SCREEN_BACK) st.clearPending = 0;
    st.targetHandle = KIT_SCREEN_BACK;
    st.clip = FullRect(st.back);
    return 0;
}

int GetGraphSize(int graph, int* width, int* height) {
    const Graph* g = FindGraph(graph);
    if (!g) return -1;
    // Either size pointer may be null, which skips that value.
    if (width) *width = g->img.w;
    if (height) *height = g->img.h;
    return 0;
}

int SetTransColor(int r, int g, int b) {
    State& st = S();
    // Once set, the key stays on for every later graph; nothing here turns it off.
    st.transSet = true;
    st.transColor = GetColor(r, g, b);
    return 0;
}

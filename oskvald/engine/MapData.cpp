#include "engine/MapData.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/ByteReader.h"
#include "kit/DxLib.h"

namespace oskvald {

namespace {

// The area file's reads over the shared byte reader: a number or byte the
// file cuts short reads as 0 and flags the file.
struct AreaReader {
    ByteReader in;
    bool bad = false;
    bool cut = false;  // a number ran past the end of the file

    bool Has(size_t n) const { return in.Has(n); }
    // A record that the file cuts short: nothing after it is read.
    void Cut() {
        in.SkipToEnd();
        bad = cut = true;
    }
    int32_t Int() {
        if (!Has(4)) {
            Cut();
            return 0;
        }
        return in.I32();
    }
    uint8_t Byte() {
        if (!Has(1)) {
            bad = cut = true;
            return 0;
        }
        return in.U8();
    }
    // A name ends at 0; 0xFF (also the end of the file) ends it and flags
    // the file. A name longer than 11 characters is kept cut and flagged.
    void Name(char out[12]) {
        std::memset(out, 0, 12);
        int n = 0;
        for (;;) {
            int c = Has(1) ? in.U8() : 0xFF;
            if (c == 0) return;
            if (c == 0xFF) {
                bad = true;
                return;
            }
            if (n < 11)
                out[n++] = static_cast<char>(c);
            else
                bad = true;
        }
    }
};

void CopyPath(char out[32], const std::string& s) { std::snprintf(out, 32, "%s", s.c_str()); }

}  // namespace

bool MapData::ParseArea(const uint8_t* data, size_t size) {
    AreaReader in{ByteReader(data, size)};
    width = in.Int();
    height = in.Int();
    startCameraX = in.Int();
    startCameraY = in.Int();
    playerStartX = in.Int();
    playerStartY = in.Int();
    scrollLocks = in.Byte();
    cameraX = startCameraX;
    cameraY = startCameraY;

    char name[12];
    in.Name(name);
    CopyPath(tunePath, std::string("./bgm/") + name + ".pttune");
    in.Name(name);
    CopyPath(nextPath, std::string("./data/map/") + name + ".dat");

    int n = in.Byte();
    groundPoints.reset(new GroundPoint[n]);
    groundPointCount = 0;
    for (int i = 0; i < n; ++i) {
        if (!in.Has(8)) {
            in.Cut();
            break;
        }
        groundPoints[i].x = in.Int();
        groundPoints[i].y = in.Int();
        groundPointCount = static_cast<uint8_t>(i + 1);
    }

    int m = in.Byte();
    objects.reset(new MapObject[m]);
    objectCount = 0;
    for (int i = 0; i < m; ++i) {
        if (!in.Has(24)) {
            in.Cut();
            break;
        }
        MapObject& o = objects[i];
        o.x = in.Int();
        o.y = in.Int();
        o.w = in.Int();
        o.h = in.Int();
        o.type = in.Int();
        o.param = in.Int();
        objectCount = static_cast<uint8_t>(i + 1);
    }

    int k = in.Byte();
    layers.reset(new LayerData[k]);
    layerCount = 0;
    for (int i = 0; i < k; ++i) {
        LayerData& layer = layers[i];
        in.Name(layer.graphName);
        in.Name(layer.lyrName);
        layer.drawLayer = static_cast<int8_t>(in.Byte());
        int w = in.Int();
        int h = in.Int();
        layer.parallax = in.Byte();
        if (in.cut) break;  // only complete records count
        if (w < 0 || h < 0 || static_cast<long long>(w) * h > kMaxLayerTiles) {
            // Larger than the tile array: the layer gets no tiles at all.
            in.bad = true;
            w = h = 0;
        }
        layer.width = w;
        layer.height = h;
        layerCount = static_cast<uint8_t>(i + 1);
    }
    return !in.bad;
}

void MapData::Load(const char* filePath) {
    int file = FileOpenRead(filePath);
    if (file == 0) {
        SetWindowText("Error : MapData::Load() : File not found");
        return;
    }
    std::vector<uint8_t> bytes;
    long long size = FileSize(file);
    if (size > 0) {
        bytes.resize(static_cast<size_t>(size));
        int got = FileReadBytes(bytes.data(), static_cast<int>(size), file);
        bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
    }
    FileClose(file);
    // A restart reads the same path again.
    if (filePath != path) std::snprintf(path, sizeof path, "%s", filePath);

    if (!ParseArea(bytes.data(), bytes.size())) {
        SetWindowText("Error : MapData::Load()");
        return;
    }
    for (int i = 0; i < layerCount; ++i) {
        LayerData& layer = layers[i];
        int shared = -1;
        for (int j = 0; j < i; ++j)
            if (std::strcmp(layers[j].graphName, layer.graphName) == 0) {
                shared = j;
                break;
            }
        if (shared >= 0) {
            layer.graph = layers[shared].graph;
            std::memcpy(layer.animations, layers[shared].animations, sizeof layer.animations);
            continue;
        }
        std::string base = std::string("./data/map/") + layer.graphName;
        layer.graph = LoadGraph((base + ".png").c_str());
        layer.ownsGraph = true;
        if (layer.graph == -1) SetWindowText("Error : MapData::Load() : Map graphic not found");
        for (auto& a : layer.animations) a.first = 0;
        int anm = FileOpenRead((base + ".anm").c_str());
        if (anm != 0) {
            for (int e = 0; e < kTileAnimations && !FileAtEnd(anm); ++e) {
                uint8_t entry[3];
                if (FileReadBytes(entry, 3, anm) != 3) break;
                layer.animations[e] = {entry[0], entry[1], entry[2]};
            }
            FileClose(anm);
        }
    }
    for (int i = 0; i < layerCount; ++i) layers[i].Load();
}

void MapData::Release() {
    groundPoints.reset();
    objects.reset();
    layers.reset();
    groundPointCount = objectCount = layerCount = 0;
    cameraX = cameraY = 0;
    floorLineCount = 0;
}

void MapData::Reset() {
    Release();
    stageNumber = 1;
    areaNumber = 1;
    startCameraX = startCameraY = 0;
    playerStartX = playerStartY = 0;
    tunePath[0] = nextPath[0] = 0;
}

void MapData::AddLayersToDrawList() {
    for (int i = 0; i < layerCount; ++i) AddToDrawList(layers[i].drawLayer, &layers[i]);
}

double MapData::GetGroundHeight(double x) const {
    int n = groundPointCount;
    if (n == 0) return kNoGround;
    if (n == 1) return groundPoints[0].y;
    int i = 0;
    while (i < n && groundPoints[i].x < x) ++i;
    // Outside the line the first and last segments are extended.
    if (i == 0) i = 1;
    if (i == n) i = n - 1;
    const GroundPoint& p = groundPoints[i];
    const GroundPoint& q = groundPoints[i - 1];
    if (p.x == q.x) return p.y;
    // In doubles: crafted points far apart must not overflow the int sums.
    return p.y + (double(p.y) - q.y) / (double(p.x) - q.x) * (x - p.x);
}

int MapData::FindFloorLine(double* out, double x, double y) const {
    *out = -1.0;
    int result = -1;
    for (int i = 0; i < floorLineCount && i < kMaxFloorLines; ++i) {
        const FloorLine& f = floorLines[i];
        if (!(f.x1 < x && x <= f.x2)) continue;
        double h = f.y2 + (x - f.x2) * (f.y2 - f.y1) / (f.x2 - f.x1);
        bool choose = (*out == -1.0) ? (h - y >= -2.0) : (h - y >= -3.0 && h < *out);
        if (choose) {
            *out = h;
            result = i;
        }
    }
    return result;
}

void MapData::ScrollCamera(int x, int y) {
    // Limits in 64 bits: a crafted area size must not overflow them.
    auto limitOf = [](int tiles, int view) {
        long long limit = (static_cast<long long>(tiles) - view) * 16;
        return static_cast<int>(std::max<long long>(limit, INT32_MIN));
    };
    if ((x < cameraX && !(scrollLocks & 8)) || (x > cameraX && !(scrollLocks & 4))) {
        int limit = limitOf(width, 20);
        cameraX = x < 0 ? 0 : (x > limit ? limit : x);
    }
    if ((y < cameraY && !(scrollLocks & 2)) || (y > cameraY && !(scrollLocks & 1))) {
        int limit = limitOf(height, 15);
        cameraY = y < 0 ? 0 : (y > limit ? limit : y);
    }
    for (int i = 0; i < layerCount; ++i) {
        layers[i].scrollX =
            static_cast<int>(static_cast<long long>(cameraX) * layers[i].parallax / 12);
        layers[i].scrollY =
            static_cast<int>(static_cast<long long>(cameraY) * layers[i].parallax / 12);
    }
}

char charGHandle::names[charGHandle::kCapacity][12] = {};
int charGHandle::handles[charGHandle::kCapacity] = {};
int charGHandle::count = 0;

void charGHandle::AddCharGraph(const char* name) {
    if (count >= kCapacity) {
        SetWindowText("Error : charGHandle::AddCharGraph() : Over graphics");
        return;
    }
    std::snprintf(names[count], 12, "%s", name);
    std::string file = std::string("./data/graphics/") + name + ".png";
    handles[count] = LoadGraph(file.c_str());
    if (handles[count] == -1)
        SetWindowText("Error : charGHandle::AddCharGraph() : LoadGraph failed");
    ++count;
}

int charGHandle::GetCharGraph(const char* name) {
    for (int i = 0; i < count; ++i)
        if (std::strcmp(names[i], name) == 0) return handles[i];
    SetWindowText("Error : charGHandle::GetCharGraph()");
    return 0;
}

void charGHandle::Clear() {
    for (int i = 0; i < kCapacity; ++i) {
        DeleteGraph(handles[i]);
        handles[i] = 0;
        names[i][0] = 0;
    }
    count = 0;
}

}  // namespace oskvald

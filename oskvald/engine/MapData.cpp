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

std::string Escaped(const char* bytes, size_t n) {
    std::string out(4 * n + 1, '\0');
    out.resize(static_cast<size_t>(
        KitEscapeBytes(bytes, static_cast<int>(n), &out[0], static_cast<int>(out.size()))));
    return out;
}

std::string Range(long long lo, long long hi) {
    return std::to_string(lo) + ".." + std::to_string(hi);
}

// The area file's reads over the shared byte reader: a number or byte the
// file cuts short reads as 0 and flags the file. The first problem found is
// kept in words, naming the field ("what") it was found in.
struct AreaReader {
    explicit AreaReader(const uint8_t* data, size_t size) : in(data, size) {}
    ByteReader in;
    bool bad = false;
    bool cut = false;  // a number ran past the end of the file
    std::string problem;

    void Flag(const std::string& why) {
        if (problem.empty()) problem = why;
        bad = true;
    }
    bool Has(size_t n) const { return in.Has(n); }
    // A record that the file cuts short: nothing after it is read.
    void Cut(const std::string& what) {
        in.SkipToEnd();
        cut = true;
        Flag("it ends in " + what);
    }
    int32_t Int(const std::string& what) {
        if (!Has(4)) {
            Cut(what);
            return 0;
        }
        return in.I32();
    }
    // A number the game uses only within lo..hi: one outside is flagged and
    // taken as the nearest bound.
    int32_t Bounded(const std::string& what, int32_t lo, int32_t hi) {
        const int32_t v = Int(what);
        if (v >= lo && v <= hi) return v;
        Flag(what + " " + std::to_string(v) + " is outside " + Range(lo, hi));
        return v < lo ? lo : hi;
    }
    int32_t Position(const std::string& what) {
        return Bounded(what, -kMaxAreaCoordinate, kMaxAreaCoordinate);
    }
    uint8_t Byte(const std::string& what) {
        if (!Has(1)) {
            cut = true;
            Flag("it ends in " + what);
            return 0;
        }
        return in.U8();
    }
    // A name ends at 0; 0xFF (also the end of the file) ends it and flags
    // the file. A name longer than 11 characters is kept cut and flagged.
    void Name(char out[12], const std::string& what) {
        std::memset(out, 0, 12);
        int n = 0;
        bool tooLong = false;
        for (;;) {
            if (!Has(1)) {
                Flag("it ends in " + what);
                return;
            }
            const int c = in.U8();
            if (c == 0) break;
            if (c == 0xFF) {
                Flag(what + " \"" + Escaped(out, static_cast<size_t>(n)) + "\" holds byte 0xff");
                return;
            }
            if (n < 11)
                out[n++] = static_cast<char>(c);
            else
                tooLong = true;
        }
        if (tooLong) Flag(what + " \"" + Escaped(out, 11) + "...\" is longer than 11 characters");
    }
};

// Tile animation entries of 3 bytes until the end of the file, at most 30;
// a file that ends inside an entry or holds more is named.
void ReadAnimations(int file, const std::string& path, TileAnimation (&out)[kTileAnimations]) {
    int e = 0;
    for (; e < kTileAnimations && !FileAtEnd(file); ++e) {
        uint8_t entry[3];
        if (FileReadBytes(entry, 3, file) != 3) {
            KitReportDamagedFile(path.c_str(),
                                 ("it ends in entry " + std::to_string(e + 1)).c_str());
            return;
        }
        out[e] = {entry[0], entry[1], entry[2]};
    }
    if (!FileAtEnd(file))
        KitReportDamagedFile(
            path.c_str(),
            ("it holds more than " + std::to_string(kTileAnimations) + " entries").c_str());
}

void CopyPath(char out[32], const std::string& s) { std::snprintf(out, 32, "%s", s.c_str()); }

std::string Nth(const char* what, int i, int n) {
    return std::string(what) + " " + std::to_string(i + 1) + " of " + std::to_string(n);
}

}  // namespace

bool MapData::ParseArea(const uint8_t* data, size_t size, std::string* problem) {
    AreaReader in(data, size);
    width = in.Bounded("the width", 0, kMaxAreaTiles);
    height = in.Bounded("the height", 0, kMaxAreaTiles);
    startCameraX = in.Position("the start camera x");
    startCameraY = in.Position("the start camera y");
    playerStartX = in.Position("the player start x");
    playerStartY = in.Position("the player start y");
    scrollLocks = in.Byte("the scroll locks");
    cameraX = startCameraX;
    cameraY = startCameraY;

    char name[12];
    in.Name(name, "the tune name");
    CopyPath(tunePath, std::string("./bgm/") + name + ".pttune");
    in.Name(name, "the next area name");
    CopyPath(nextPath, std::string("./data/map/") + name + ".dat");

    int n = in.Byte("the ground point count");
    groundPoints.reset(new GroundPoint[n]);
    groundPointCount = 0;
    for (int i = 0; i < n; ++i) {
        if (!in.Has(8)) {
            in.Cut(Nth("ground point", i, n));
            break;
        }
        groundPoints[i].x = in.Position(Nth("ground point", i, n) + ": x");
        groundPoints[i].y = in.Position(Nth("ground point", i, n) + ": y");
        groundPointCount = static_cast<uint8_t>(i + 1);
    }

    int m = in.Byte("the object count");
    objects.reset(new MapObject[m]);
    objectCount = 0;
    for (int i = 0; i < m; ++i) {
        if (!in.Has(24)) {
            in.Cut(Nth("object", i, m));
            break;
        }
        const std::string what = Nth("object", i, m) + ": ";
        MapObject& o = objects[i];
        o.x = in.Position(what + "x");
        o.y = in.Position(what + "y");
        o.w = in.Position(what + "w");
        o.h = in.Position(what + "h");
        o.type = in.Int(what + "type");  // any type: the factory ignores those it doesn't know
        o.param = in.Position(what + "parameter");
        objectCount = static_cast<uint8_t>(i + 1);
    }

    int k = in.Byte("the layer count");
    layers.reset(new LayerData[k]);
    layerCount = 0;
    for (int i = 0; i < k; ++i) {
        const std::string what = Nth("layer", i, k);
        LayerData& layer = layers[i];
        in.Name(layer.graphName, what + ": the graphic name");
        in.Name(layer.lyrName, what + ": the tile file name");
        layer.drawLayer = static_cast<int8_t>(in.Byte(what));
        int w = in.Int(what);
        int h = in.Int(what);
        layer.parallax = in.Byte(what);
        if (in.cut) break;  // only complete records count
        if (w < 0 || h < 0 || w > kMaxLayerTiles || h > kMaxLayerTiles ||
            static_cast<long long>(w) * h > kMaxLayerTiles) {
            // Larger than the tile array: the layer gets no tiles at all.
            in.Flag(what + " is " + std::to_string(w) + " x " + std::to_string(h) +
                    " tiles, outside 0.." + std::to_string(kMaxLayerTiles) + " in all");
            w = h = 0;
        }
        layer.width = w;
        layer.height = h;
        layerCount = static_cast<uint8_t>(i + 1);
    }
    if (problem) *problem = in.problem;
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

    std::string problem;
    if (!ParseArea(bytes.data(), bytes.size(), &problem)) {
        KitReportDamagedFile(filePath, problem.c_str());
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
        const std::string anmPath = base + ".anm";
        int anm = FileOpenRead(anmPath.c_str());
        if (anm != 0) {
            ReadAnimations(anm, anmPath, layer.animations);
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
    // A steep end segment extended far out is held to the no-ground height,
    // so callers can take the result as an int.
    const double h = p.y + (double(p.y) - q.y) / (double(p.x) - q.x) * (x - p.x);
    return std::clamp(h, -kNoGround, kNoGround);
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
    // The reader keeps the area's size within kMaxAreaTiles, so the limits
    // (negative for an area smaller than the view) fit an int.
    if ((x < cameraX && !(scrollLocks & 8)) || (x > cameraX && !(scrollLocks & 4))) {
        int limit = (width - 20) * 16;
        cameraX = x < 0 ? 0 : (x > limit ? limit : x);
    }
    if ((y < cameraY && !(scrollLocks & 2)) || (y > cameraY && !(scrollLocks & 1))) {
        int limit = (height - 15) * 16;
        cameraY = y < 0 ? 0 : (y > limit ? limit : y);
    }
    for (int i = 0; i < layerCount; ++i) {
        layers[i].scrollX = cameraX * layers[i].parallax / 12;
        layers[i].scrollY = cameraY * layers[i].parallax / 12;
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

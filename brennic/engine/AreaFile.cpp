#include "engine/AreaFile.h"

namespace brennic {

namespace {

// Little-endian reads over a byte buffer. Past the end every read gives 0
// and marks the reader as cut short.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool cut() const { return cut_; }

    int Byte() {
        if (pos_ >= size_) {
            cut_ = true;
            return -1;
        }
        return data_[pos_++];
    }
    uint8_t U8() {
        const int b = Byte();
        return b < 0 ? 0 : static_cast<uint8_t>(b);
    }
    int8_t I8() { return static_cast<int8_t>(U8()); }
    int32_t I32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(U8()) << (8 * i);
        return static_cast<int32_t>(v);
    }

    // A zero-terminated name. A byte 255 (or the end of the data) ends it and
    // makes the file bad; so does a name past 11 characters, whose extra
    // characters are read over so the following fields stay in place.
    std::string Name(bool* bad) {
        std::string s;
        for (;;) {
            const int b = Byte();
            if (b == 0) break;
            if (b < 0 || b == 255) {
                *bad = true;
                break;
            }
            if (static_cast<int>(s.size()) < kMaxNameLength) {
                s.push_back(static_cast<char>(b));
            } else {
                *bad = true;
            }
        }
        return s;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool cut_ = false;
};

}  // namespace

AreaFileData ParseAreaFile(const uint8_t* data, size_t size) {
    AreaFileData a;
    ByteReader r(data, size);
    a.width = r.I32();
    a.height = r.I32();
    a.startCameraX = r.I32();
    a.startCameraY = r.I32();
    a.scrollLocks = r.U8();
    a.tuneName = r.Name(&a.bad);
    a.nextName = r.Name(&a.bad);

    const int groundCount = r.U8();
    for (int i = 0; i < groundCount && !r.cut(); ++i) {
        GroundPoint p;
        p.x = r.I32();
        p.y = r.I32();
        if (!r.cut()) a.ground.push_back(p);  // a point cut short is dropped
    }
    const int sheetCount = r.U8();
    for (int i = 0; i < sheetCount && !r.cut(); ++i) a.sheets.push_back(r.Name(&a.bad));

    const int objectCount = r.U8();
    for (int i = 0; i < objectCount && !r.cut(); ++i) {
        MapObject o;
        o.x = r.I32();
        o.y = r.I32();
        o.w = r.I32();
        o.h = r.I32();
        o.type = r.I32();
        o.parameter = r.I32();
        if (!r.cut()) a.objects.push_back(o);  // a half record could spawn anything
    }
    const int layerCount = r.U8();
    for (int i = 0; i < layerCount && !r.cut(); ++i) {
        AreaLayerRecord l;
        l.graphicName = r.Name(&a.bad);
        l.mapName = r.Name(&a.bad);
        l.drawLayer = r.I8();
        l.width = r.I32();
        l.height = r.I32();
        l.parallax = r.I8();
        l.blend = r.U8();
        l.red = r.U8();
        l.green = r.U8();
        l.blue = r.U8();
        if (!r.cut()) a.layers.push_back(l);
    }
    if (r.cut()) a.bad = true;
    return a;
}

int ParseAnimationTable(const uint8_t* data, size_t size,
                        TileAnimation table[kTileAnimationCount]) {
    int n = 0;
    for (size_t pos = 0; pos + 3 <= size && n < kTileAnimationCount; pos += 3, ++n) {
        table[n].first = data[pos];
        table[n].count = data[pos + 1];
        table[n].step = data[pos + 2];
    }
    return n;
}

}  // namespace brennic

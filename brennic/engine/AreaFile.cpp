#include "engine/AreaFile.h"

#include "common/ByteReader.h"

namespace brennic {

namespace {

// A zero-terminated name. A byte 255 (or the end of the data) ends it and
// makes the file bad; so does a name past 11 characters, whose extra
// characters are read over so the following fields stay in place.
std::string ReadName(ByteReader& r, bool* bad) {
    std::string s;
    for (;;) {
        const int b = r.Byte();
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

}  // namespace

AreaFileData ParseAreaFile(const uint8_t* data, size_t size) {
    AreaFileData a;
    ByteReader r(data, size);
    a.width = r.I32();
    a.height = r.I32();
    a.startCameraX = r.I32();
    a.startCameraY = r.I32();
    a.scrollLocks = r.U8();
    a.tuneName = ReadName(r, &a.bad);
    a.nextName = ReadName(r, &a.bad);

    const int groundCount = r.U8();
    for (int i = 0; i < groundCount && !r.Cut(); ++i) {
        GroundPoint p;
        p.x = r.I32();
        p.y = r.I32();
        if (!r.Cut()) a.ground.push_back(p);  // a point cut short is dropped
    }
    const int sheetCount = r.U8();
    for (int i = 0; i < sheetCount && !r.Cut(); ++i) a.sheets.push_back(ReadName(r, &a.bad));

    const int objectCount = r.U8();
    for (int i = 0; i < objectCount && !r.Cut(); ++i) {
        MapObject o;
        o.x = r.I32();
        o.y = r.I32();
        o.w = r.I32();
        o.h = r.I32();
        o.type = r.I32();
        o.parameter = r.I32();
        if (!r.Cut()) a.objects.push_back(o);  // a half record could spawn anything
    }
    const int layerCount = r.U8();
    for (int i = 0; i < layerCount && !r.Cut(); ++i) {
        AreaLayerRecord l;
        l.graphicName = ReadName(r, &a.bad);
        l.mapName = ReadName(r, &a.bad);
        l.drawLayer = r.I8();
        l.width = r.I32();
        l.height = r.I32();
        l.parallax = r.I8();
        l.blend = r.U8();
        l.red = r.U8();
        l.green = r.U8();
        l.blue = r.U8();
        if (!r.Cut()) a.layers.push_back(l);
    }
    if (r.Cut()) a.bad = true;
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

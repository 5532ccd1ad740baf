/*
 * Parses an area file from raw bytes into AreaFileData: a fixed header, then counted sections of
 * ground points, sheet names, object records and tile layers, each count one byte. Out-of-range
 * values are clamped, or kept, and reported through Flag, which keeps the first problem's text and
 * counts the rest. A file that runs out mid-section keeps every item read whole and names that
 * section. ParseAnimationTable separately reads three-byte tile animation entries.
 */
#include "engine/AreaFile.h"

#include <cstdio>

#include "common/ByteReader.h"
#include "engine/TaskLists.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {

std::string Printable(const std::string& bytes) {
    // Room for four characters per byte plus one. The string is then cut to the length
    // KitEscapeBytes returns.
    std::string out(4 * bytes.size() + 1, '\0');
    out.resize(KitEscapeBytes(bytes.data(), static_cast<int>(bytes.size()), &out[0],
                              static_cast<int>(out.size())));
    return out;
}

// Marks the file bad; the first problem is the one named, with a count of
// the others.
void Flag(AreaFileData* a, const std::string& problem) {
    // Only the first problem's text is kept; later ones only raise the count.
    if (!a->bad)
        a->problem = problem;
    else
        ++a->moreProblems;
    a->bad = true;
}

// v brought within lo..hi; a value outside flags the file.
int32_t Bounded(int32_t v, int32_t lo, int32_t hi, const std::string& what, AreaFileData* a) {
    if (v >= lo && v <= hi) return v;
    char text[160];
    std::snprintf(text, sizeof text, "%s %d is out of range %d..%d", what.c_str(), v, lo, hi);
    Flag(a, text);
    // A width of -3 against 0..kMaxAreaTiles is reported as "the width -3 is out of range
    // 0..kMaxAreaTiles" and becomes 0.
    return v < lo ? lo : hi;
}

int32_t Position(int32_t v, const std::string& what, AreaFileData* a) {
    return Bounded(v, -kMaxMapCoordinate, kMaxMapCoordinate, what, a);
}

// A zero-terminated name. A byte 255 (or the end of the data) ends it and
// makes the file bad; so do a name past 11 characters, whose extra
// characters are read over so the following fields stay in place, and a
// control byte (names become file paths).
std::string ReadName(ByteReader& r, const char* what, AreaFileData* a) {
    std::string s;
    bool tooLong = false, control = false;
    for (;;) {
        // A negative value means the data has run out.
        const int b = r.Byte();
        if (b == 0) break;
        if (b < 0) {
            Flag(a, std::string("the file ends inside the ") + what + " \"" + Printable(s) + "\"");
            break;
        }
        if (b == 255) {
            Flag(a, std::string("the ") + what + " \"" + Printable(s) + "\" meets a byte 255");
            break;
        }
        if (b < 0x20 || b == 0x7f) control = true;
        // Characters past the limit are still read, only dropped, so the next field starts in the
        // right place.
        if (static_cast<int>(s.size()) < kMaxNameLength) {
            s.push_back(static_cast<char>(b));
        } else {
            tooLong = true;
        }
    }
    if (tooLong) {
        Flag(a, std::string("the ") + what + " \"" + Printable(s) +
                    "...\" is longer than 11 characters");
    } else if (control) {
        Flag(a, std::string("the ") + what + " \"" + Printable(s) + "\" holds a control byte");
    }
    return s;
}

// Numbers from 1: index 0 becomes "record 1".
std::string Nth(const char* what, int i) { return std::string(what) + " " + std::to_string(i + 1); }

}  // namespace

AreaFileData ParseAreaFile(const uint8_t* data, size_t size) {
    AreaFileData a;
    ByteReader r(data, size);
    a.width = Bounded(r.I32(), 0, kMaxAreaTiles, "the width", &a);
    a.height = Bounded(r.I32(), 0, kMaxAreaTiles, "the height", &a);
    a.startCameraX = Position(r.I32(), "the start camera x", &a);
    a.startCameraY = Position(r.I32(), "the start camera y", &a);
    a.scrollLocks = r.U8();
    a.tuneName = ReadName(r, "tune name", &a);
    a.nextName = ReadName(r, "next area name", &a);
    // The section advances only once its count byte was read intact. A file cut at the sheet count
    // is therefore reported as ending inside "ground points".
    const char* section = "header";

    const int groundCount = r.U8();
    if (!r.Cut()) section = "ground points";
    for (int i = 0; i < groundCount && !r.Cut(); ++i) {
        GroundPoint p;
        p.x = r.I32();
        p.y = r.I32();
        // Cut is checked before the range checks, so a half-read point is neither flagged nor
        // kept.
        if (r.Cut()) break;  // a point cut short is dropped
        p.x = Position(p.x, Nth("ground point", i) + " x", &a);
        p.y = Position(p.y, Nth("ground point", i) + " y", &a);
        a.ground.push_back(p);
    }
    const int sheetCount = r.U8();
    if (!r.Cut()) section = "sheet names";
    for (int i = 0; i < sheetCount && !r.Cut(); ++i)
        a.sheets.push_back(ReadName(r, "sheet name", &a));

    const int objectCount = r.U8();
    if (!r.Cut()) section = "records";
    for (int i = 0; i < objectCount && !r.Cut(); ++i) {
        MapObject o;
        o.x = r.I32();
        o.y = r.I32();
        o.w = r.I32();
        o.h = r.I32();
        o.type = r.I32();
        o.parameter = r.I32();
        if (r.Cut()) break;  // a half record could spawn anything
        const std::string record = Nth("record", i);
        o.x = Position(o.x, record + " x", &a);
        o.y = Position(o.y, record + " y", &a);
        o.w = Position(o.w, record + " w", &a);
        o.h = Position(o.h, record + " h", &a);
        // The type is taken as read; only position, size and parameter are bounded.
        o.parameter = Bounded(o.parameter, -kMaxRecordParameter, kMaxRecordParameter,
                              record + " parameter", &a);
        a.objects.push_back(o);
    }
    const int layerCount = r.U8();
    if (!r.Cut()) section = "layers";
    for (int i = 0; i < layerCount && !r.Cut(); ++i) {
        AreaLayerRecord l;
        l.graphicName = ReadName(r, "tile graphic name", &a);
        l.mapName = ReadName(r, "tile map name", &a);
        l.drawLayer = r.I8();
        l.width = r.I32();
        l.height = r.I32();
        l.parallax = r.I8();
        l.blend = r.U8();
        l.red = r.U8();
        l.green = r.U8();
        l.blue = r.U8();
        if (r.Cut()) break;
        const std::string layer = Nth("layer", i);
        // A draw layer outside the lists is kept: the layer is not drawn.
        Bounded(l.drawLayer, 0, kDrawLayerCount - 1, layer + " draw layer", &a);
        l.width = Bounded(l.width, 0, kMaxLayerTiles, layer + " width", &a);
        l.height = Bounded(l.height, 0, kMaxLayerTiles, layer + " height", &a);
        // Each side is bounded to kMaxLayerTiles, so their product can exceed int32; it is taken
        // in 64 bits.
        if (static_cast<int64_t>(l.width) * l.height > kMaxLayerTiles) {
            // The layer keeps its first cells; the rest draw empty.
            Flag(&a, layer + " has " + std::to_string(l.width) + " x " + std::to_string(l.height) +
                         " cells, more than " + std::to_string(kMaxLayerTiles));
        }
        a.layers.push_back(l);
    }
    // This flag also counts toward the "more problems" total.
    if (r.Cut()) Flag(&a, std::string("the file ends inside the ") + section);
    if (a.moreProblems > 0) {
        // Two further problems, for example, add " (and 2 more problems)".
        a.problem += " (and " + std::to_string(a.moreProblems) + " more problem" +
                     (a.moreProblems > 1 ? "s)" : ")");
    }
    return a;
}

int ParseAnimationTable(const uint8_t* data, size_t size, TileAnimation table[kTileAnimationCount],
                        std::string* problem) {
    int n = 0;
    // Reads whole three-byte entries until fewer than three bytes remain or the table is full, and
    // returns how many were read.
    for (size_t pos = 0; pos + 3 <= size && n < kTileAnimationCount; pos += 3, ++n) {
        table[n].first = data[pos];
        table[n].count = data[pos + 1];
        table[n].step = data[pos + 2];
        // `problem` may be null. Only the first empty count or step is reported.
        if (problem && problem->empty() && (table[n].count == 0 || table[n].step == 0)) {
            // Drawn as not animated.
            *problem = Nth("entry", n) + (table[n].count == 0 ? " has no frames" : " has no step");
        }
    }
    // Checked only if no entry problem was found. A size of 7, for example, gives two entries and
    // "its last entry is cut short".
    if (problem && problem->empty()) {
        if (size > 3 * static_cast<size_t>(kTileAnimationCount)) {
            *problem = "it has more than " + std::to_string(kTileAnimationCount) + " entries";
        } else if (size % 3 != 0) {
            *problem = "its last entry is cut short";
        }
    }
    return n;
}

}  // namespace brennic

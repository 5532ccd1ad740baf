/*
 * Shows one cast member per task, picked by the kind passed as parameter. The constructor looks
 * the kind up in kCast, loads its sheet (and a second sheet for two kinds), and stores x as the
 * figure's left edge and y as its bottom. Update fades the figure in, types its name one character
 * every 4 frames, and from frame 124 fades it out and marks the task dead. The last kind instead
 * keeps its figure solid, rises and darkens once StageSignals[6] exceeds 1. Draw paints the main
 * cell, then DrawParts adds the kind's extra cells, then the name below.
 */
#include "scenes/EndingCharAppearTask.h"

#include <cstring>
#include <string>

#include "engine/Font.h"
#include "engine/GameState.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {
namespace {

constexpr int kLayer = 2;
constexpr int kFadeInFrames = 16;
constexpr int kFadeOutFrame = 124;
constexpr int kRiseTop = 64;
constexpr double kQuarterPi = 0.78539816339744830962;

// A further cell drawn with the figure. Offsets are from the figure's
// top-left corner, or from its bottom centre for the figures whose own cell
// is a 2 x 2 dot; rotated parts give their centre.
struct Part {
    bool second;  // from the second sheet
    int srcX, srcY, w, h;
    int dx, dy;
    double angle;  // radians, clockwise; 0 draws the cell unrotated
    bool mirror;
    int bright;  // 255 full, lower for parts set back
};

// One row of kCast: the sheet file under ./data/graphics/, an optional second sheet given as a
// full path, the shown name, the main cell's rectangle, where parts are measured from, and the
// extra cells.
struct CastMember {
    const char* sheet;
    const char* secondSheet;
    const char* name;
    int srcX, srcY, w, h;
    bool fromBottomCentre;
    const Part* parts;
    int partCount;
};

constexpr Part kChrome[] = {{false, 32, 0, 16, 16, 8, 8, 0.0, false, 255}};
constexpr Part kLightning[] = {
    {false, 32, 16, 16, 16, 0, 28, 0.0, false, 255},
    {false, 32, 16, 16, 16, 16, 28, 0.0, true, 255},
    {false, 32, 0, 32, 1, 0, 16, 0.0, false, 255},
};
constexpr Part kJetter[] = {
    {false, 0, 0, 32, 32, 0, -42, 0.0, false, 255},
    {false, 0, 32, 7, 13, 6, -10, 0.0, false, 255},
    {false, 7, 32, 7, 13, 19, -10, 0.0, false, 255},
};
constexpr Part kWallTank[] = {
    {false, 54, 0, 16, 64, -34, -64, 0.0, false, 192},
    {false, 0, 0, 36, 52, -18, -52, 0.0, false, 255},
    {false, 36, 0, 18, 50, 10, -62, 0.0, false, 255},
};
constexpr Part kSyncerus[] = {
    {false, 0, 0, 96, 48, -48, -58, 0.0, false, 255},
    {false, 96, 0, 16, 16, -40, -16, 0.0, false, 255},
    {false, 96, 0, 16, 16, -8, -16, 0.0, false, 255},
    {false, 96, 0, 16, 16, 24, -16, 0.0, false, 255},
    {false, 112, 0, 16, 16, 48, -46, 0.0, false, 255},
};
constexpr Part kWatcherLord[] = {{false, 80, 72, 40, 40, 44, 16, 0.0, false, 255}};
constexpr Part kScrofa[] = {{false, 208, 176, 26, 38, 200, -30, 0.0, false, 255}};
constexpr Part kGuardians[] = {
    {true, 0, 0, 160, 32, -80, -32, 0.0, false, 128},
    {false, 0, 0, 48, 35, -80, -35, 0.0, false, 255},
    {false, 64, 0, 48, 48, -24, -48, 0.0, false, 255},
    {false, 0, 0, 48, 35, 32, -35, 0.0, true, 255},
};
constexpr Part kTranspod[] = {
    {false, 64, 56, 24, 24, -20, 24, 0.0, false, 255},
    {false, 64, 56, 24, 24, 60, 24, 0.0, true, 255},
};
constexpr Part kVespa[] = {
    {false, 0, 120, 38, 102, -19, -102, 0.0, false, 160},
    {false, 144, 0, 96, 96, -48, -112, 0.0, false, 255},
    {false, 128, 108, 128, 34, -64, -140, 0.0, false, 255},
};
constexpr Part kProtohermes[] = {
    {false, 0, 96, 48, 32, -104, -34, 0.0, false, 160},
    {false, 48, 64, 48, 32, -64, -42, 0.0, false, 192},
    {false, 48, 64, 48, 32, -24, -52, 0.0, false, 224},
    {false, 64, 0, 64, 64, 16, -96, 0.0, false, 255},
};
constexpr Part kOratoria[] = {
    {false, 128, 48, 22, 22, 28, -56, 0.0, false, 224},
    {false, 128, 48, 22, 22, 44, -74, 0.0, false, 224},
    {false, 0, 0, 70, 44, -40, -46, 0.0, false, 255},
    {true, 0, 6, 96, 36, -96, -36, 0.0, false, 255},
    {true, 0, 6, 96, 36, 60, -120, -kQuarterPi, true, 255},
};
constexpr Part kDixonius[] = {
    {false, 134, 0, 20, 48, -60, -48, 0.0, false, 192},
    {false, 134, 0, 20, 48, 40, -48, 0.0, true, 192},
    {false, 160, 0, 32, 34, -66, -76, 0.0, false, 224},
    {false, 160, 0, 32, 34, 34, -76, 0.0, true, 224},
    {false, 0, 5, 128, 70, -64, -120, 0.0, false, 255},
    {false, 0, 80, 32, 32, -16, -86, 0.0, false, 255},
};
constexpr Part kSapiens[] = {
    {false, 0, 0, 256, 112, -128, -150, 0.0, false, 255},
    {false, 0, 400, 96, 50, -136, -50, 0.0, false, 192},
    {false, 0, 400, 96, 50, 40, -50, 0.0, true, 192},
};
constexpr Part kAdam[] = {
    {false, 0, 0, 18, 18, 1, -18, 0.0, false, 255},
    {false, 66, 40, 11, 48, 2, -4, -kQuarterPi, false, 255},
    {false, 66, 40, 11, 48, 17, -4, kQuarterPi, true, 255},
};

// Expands to the array and its element count, e.g. kLightning gives 3. It needs a real array,
// since sizeof of a pointer would give a wrong count.
#define PARTS(list) list, static_cast<int>(sizeof(list) / sizeof(list[0]))
#define NO_PARTS nullptr, 0

// By kind 0..28.
const CastMember kCast[EndingCharAppearTask::kKindCount] = {
    {"soldier.png", nullptr, "SOLPHA", 32, 0, 32, 40, false, NO_PARTS},
    {"watcher.png", nullptr, "WATCHER", 0, 0, 32, 32, false, NO_PARTS},
    {"chrome.png", nullptr, "CHROME", 0, 0, 32, 32, false, PARTS(kChrome)},
    {"beamer.png", nullptr, "LIGHTNING", 0, 0, 32, 40, false, PARTS(kLightning)},
    {"jethomer.png", nullptr, "JETTER", 0, 0, 32, 2, false, PARTS(kJetter)},
    {"springer.png", nullptr, "SOLTA", 64, 0, 44, 43, false, NO_PARTS},
    {"rock.png", nullptr, "ROCK", 0, 0, 32, 32, false, NO_PARTS},
    {"manta.png", nullptr, "MANTA", 0, 0, 32, 32, false, NO_PARTS},
    {"nautilus.png", nullptr, "METAVES", 0, 0, 32, 32, false, NO_PARTS},
    {"canons.png", nullptr, "TWIN CANNON", 0, 40, 48, 40, false, NO_PARTS},
    {"tracer.png", nullptr, "TRACER", 0, 0, 48, 48, false, NO_PARTS},
    {"walltank.png", nullptr, "WALL TANK", 0, 0, 2, 2, true, PARTS(kWallTank)},
    {"gamma.png", nullptr, "SOLMA", 72, 0, 40, 44, false, NO_PARTS},
    {"swirler.png", nullptr, "SWIRLER", 0, 64, 64, 32, false, NO_PARTS},
    {"flyer.png", nullptr, "CORONAVES", 0, 0, 42, 32, false, NO_PARTS},
    {"syncerus.png", nullptr, "SYNCERUS", 0, 0, 2, 2, true, PARTS(kSyncerus)},
    {"wchrlord.png", nullptr, "WATCHER LORD", 0, 0, 128, 70, false, PARTS(kWatcherLord)},
    {"scrofa.png", nullptr, "SCROFA", 0, 0, 380, 168, false, PARTS(kScrofa)},
    {"guarder.png", "./data/map/city.png", "GUARDIANS", 0, 0, 2, 2, true, PARTS(kGuardians)},
    {"tracer.png", nullptr, "HEAVY TRACER", 48, 0, 48, 48, false, NO_PARTS},
    {"tolypeut.png", nullptr, "TOLYPEUTES", 0, 128, 96, 64, false, NO_PARTS},
    {"bouncer.png", nullptr, "BOUNCER", 192, 0, 64, 64, false, NO_PARTS},
    {"patriot.png", nullptr, "TRANSPOD", 64, 0, 64, 56, false, PARTS(kTranspod)},
    {"vespa.png", nullptr, "VESPA", 0, 0, 2, 2, true, PARTS(kVespa)},
    {"hermes.png", nullptr, "PROTOHERMES", 0, 0, 2, 2, true, PARTS(kProtohermes)},
    {"hmetrus.png", "./data/graphics/hmclaw.png", "ORATORIA", 0, 0, 2, 2, true, PARTS(kOratoria)},
    {"dixonius.png", nullptr, "DIXONIUS", 0, 0, 2, 2, true, PARTS(kDixonius)},
    {"sapiens.png", nullptr, "SAPIENS", 0, 0, 2, 2, true, PARTS(kSapiens)},
    {"player.png", nullptr, "ADAM", 0, 20, 20, 20, false, PARTS(kAdam)},
};

#undef PARTS
#undef NO_PARTS

bool KnownKind(int kind) { return kind >= 0 && kind < EndingCharAppearTask::kKindCount; }

// Only type, kind and position are set here; the figure's size comes from its kCast row in the
// constructor.
MapObject CastRecord(int32_t kind, int32_t x, int32_t y) {
    MapObject record;
    record.type = kTypeEndingCharAppear;
    record.parameter = kind;
    record.x = x;
    record.y = y;
    return record;
}

}  // namespace

const char* EndingCharAppearTask::NameOf(int k) { return KnownKind(k) ? kCast[k].name : nullptr; }

EndingCharAppearTask::EndingCharAppearTask(int32_t parameter, MapData* m, int32_t x0, int32_t y0)
    : Character(CastRecord(parameter, x0, y0)) {
    map = m;
    drawLayer = kLayer;
    kind = parameter;
    // An out-of-range kind, e.g. -1 or 29, would index past kCast. graph -1 makes the destructor
    // skip DeleteGraph, and Draw returns early for it.
    if (!KnownKind(kind)) {
        // Nothing to show: gone at the next removal pass.
        graph = -1;
        dead = 1;
        return;
    }
    const CastMember& member = kCast[kind];
    graph = LoadGraph((std::string("./data/graphics/") + member.sheet).c_str());
    if (member.secondSheet != nullptr) secondGraph = LoadGraph(member.secondSheet);
    cellX = member.srcX;
    cellY = member.srcY;
    width = member.w;
    height = member.h;
    // Turns the bottom-centre x into the left edge: a 32-wide figure placed at x 160 is stored at
    // 144. y stays the bottom, and Draw subtracts height from it.
    x -= width / 2;
    nameLength = static_cast<int32_t>(std::strlen(member.name));
    // One byte is kept for the terminator, so a longer name is cut to 19 characters. name is
    // zero-filled, so the copy stays terminated.
    if (nameLength > static_cast<int32_t>(sizeof name) - 1) nameLength = sizeof name - 1;
    std::memcpy(name, member.name, static_cast<size_t>(nameLength));
}

EndingCharAppearTask::~EndingCharAppearTask() {
    if (graph != -1) DeleteGraph(graph);
    if (secondGraph != -1) DeleteGraph(secondGraph);
}

void EndingCharAppearTask::Update() {
    const int32_t a = frame;
    // Sixteen steps of 16 reach 256, which is clamped to 255 in the update of frame 15.
    if (a < kFadeInFrames) {
        alpha += 16;
        if (alpha > 255) alpha = 255;
    }
    // From frame 124, alpha 255 drops by 16 and passes zero after 16 updates. The figure is
    // therefore dead at frame 139, just before EndingTask makes the next kind 140 frames after
    // this one.
    if (a >= kFadeOutFrame) {
        if (kind != kLastKind) {
            alpha -= 16;
            if (alpha <= 0) {
                alpha = 0;
                dead = 1;
            }
        } else {
            // For the last kind only alpha fades, and Draw uses it only for the name. The figure
            // rises one pixel per frame to y 64; from the y 152 EndingTask gives it, that takes 88
            // frames.
            alpha = alpha > 0 ? alpha - 16 : 0;
            if (alpha < 0) alpha = 0;
            if (y > kRiseTop) y -= 1;
            // EndingTask's closing sets StageSignals[6] to 2.0. Brightness then falls 5 per frame,
            // from 255 to 0 in 51 frames, and the guard holds it at 0.
            if (StageSignals[6] > 1.0 && brightness > 0) brightness -= 5;
        }
    }
    // One more character every 4 frames.
    if (a % 4 == 0 && a / 4 + 1 < 20) {
        // n is capped by nameLength. The 20-byte buffer holds at most 19 characters plus the
        // terminator, so typing stops at frame 72. E.g. ADAM (4 characters) is complete at frame
        // 12, when a/4+1 is 4.
        const int n = a / 4 + 1 < nameLength ? a / 4 + 1 : nameLength;
        std::memcpy(shownName, name, static_cast<size_t>(n));
        shownName[n] = '\0';
    }
    ++frame;
    DrawList[kLayer].Add(this);
}

void EndingCharAppearTask::DrawParts(int left, int top, int bright) const {
    const CastMember& member = kCast[kind];
    // Parts of figures whose own cell is a 2 x 2 dot are placed from that dot's bottom centre
    // (left + 1, top + 2); all other figures place parts from the cell's top-left.
    const int ox = member.fromBottomCentre ? left + width / 2 : left;
    const int oy = member.fromBottomCentre ? top + height : top;
    for (int i = 0; i < member.partCount; ++i) {
        const Part& p = member.parts[i];
        const int sheet = p.second ? secondGraph : graph;
        // Part brightness scales the figure's brightness. E.g. 255 with a part at 192 gives 192,
        // and a darkening figure at 100 with a 128 part gives 50, so set-back parts darken along
        // with the figure.
        const int b = bright * p.bright / 255;
        SetDrawBrightness(b, b, b);
        // Rotated parts are drawn by their centre, so their dx, dy name the centre; unrotated
        // parts name their top-left.
        if (p.angle != 0.0) {
            DrawRectGraphRotated(ox + p.dx, oy + p.dy, p.srcX, p.srcY, p.w, p.h, 1.0, p.angle,
                                 sheet, 1, p.mirror ? 1 : 0);
        } else {
            DrawRectGraph(ox + p.dx, oy + p.dy, p.srcX, p.srcY, p.w, p.h, sheet, 1,
                          p.mirror ? 1 : 0);
        }
    }
    // Leaves the figure's brightness set for the name that Draw writes next.
    SetDrawBrightness(bright, bright, bright);
}

void EndingCharAppearTask::Draw() {
    if (!KnownKind(kind)) return;
    // The last figure stays solid once it starts to rise; only its name fades.
    const bool figureSolid = kind == kLastKind && frame >= kFadeOutFrame;
    SetDrawBlendMode(figureSolid ? KIT_BLEND_NONE : KIT_BLEND_ALPHA, figureSolid ? 0 : alpha);
    SetDrawBrightness(brightness, brightness, brightness);
    const int left = static_cast<int>(x) - CameraX;
    // y is the bottom, so the top lies height above it. The camera offsets turn map coordinates
    // into screen ones.
    const int top = static_cast<int>(y) - height - CameraY;
    DrawRectGraph(left, top, cellX, cellY, width, height, graph, 1, 0);
    DrawParts(left, top, brightness);
    SetDrawBlendMode(KIT_BLEND_ALPHA, alpha);
    // Centres the full name, not the typed part, treating each character as 8 pixels wide (4 ×
    // nameLength is half that width). Typing therefore grows rightwards from a fixed start, 8
    // pixels below the figure's bottom.
    DrawString(shownName, static_cast<int>(x) + width / 2 - 4 * nameLength - CameraX,
               static_cast<int>(y) + 8 - CameraY, 0);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
    SetDrawBrightness(255, 255, 255);
}

}  // namespace brennic

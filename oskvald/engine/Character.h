// The task model: every game object is a Character that lives in one of
// eight task groups and joins a draw list in its own update.
#pragma once

#include <cstdint>

#include "common/FixedList.h"

namespace oskvald {

class MapData;

struct MapObject {
    int32_t type, param, x, y, w, h;
};

enum HitShape : uint8_t { kShapeNone = 0, kShapeSegment = 2, kShapeRect = 4, kShapeCircle = 8 };

enum TaskGroup : uint8_t {
    kGroupPlayer = 0,
    kGroupEnemy = 1,
    kGroupEnemyShot = 2,
    kGroupPlayerAttack = 3,
    kGroupEffect = 6,
    kGroupEvent = 7,
    kGroupNone = 255,
};

class IDraw {
public:
    virtual ~IDraw() = default;
    virtual void Draw() = 0;
};

class Character : public IDraw {
public:
    Character(const MapObject& record);
    Character(int type, int x, int y);
    ~Character() override = default;
    // The default draw: the current cell at the position minus the camera.
    void Draw() override;
    virtual void Update() {}

    // Appends the task to a group (the subclass constructors call this).
    void AppendToGroup(int group);
    // Appends the task to the draw list of its draw layer.
    void JoinDrawList();
    void DrawHitShape();

    static void RemoveDeadTasks();
    static void DeleteAllTasks();
    static void CheckGroupHits();
    static void LoadCommonGraphics();

    uint8_t group = kGroupNone;
    int slot = -1;
    MapData* map = nullptr;
    int state = 0;
    int frame = 0;
    int drawLayer = 0;
    uint8_t hitShape = kShapeRect;
    int hitReceived = -1;
    int cellX = 0, cellY = 0;
    int hitX = 0, hitY = 0;
    int hitWidth = 0, hitHeight = 0;
    uint8_t turn = 0;
    int graph = 0;
    double param = 0.0;
    double value = 0.0, speedX = 0.0, speedY = 0.0;
    int type = -1;
    uint8_t dead = 0;
    double x = 0.0, y = 0.0;
    int width = 0, height = 0;
    int life = 1;
    int power = 0;
};

// Whether the hit shapes of two tasks overlap; it only reports.
bool HitTest(const Character& a, const Character& b);

constexpr int kGroupCount = 8;
constexpr int kGroupCapacity = 120;
struct TaskGroupTable {
    Character* tasks[kGroupCapacity];
    int count;
};
extern TaskGroupTable TaskGroups[kGroupCount];

constexpr int kDrawLayers = 30;
constexpr int kDrawCapacity = 120;
using DrawLayerList = FixedList<IDraw, kDrawCapacity>;
extern DrawLayerList DrawList[kDrawLayers];

// Refuses the append (false) when the layer is out of range or full.
bool AddToDrawList(int layer, IDraw* item);
void ClearDrawLists();
// Layers 29 down to 1; layer 0 is never drawn.
void DrawDrawLists();

}  // namespace oskvald

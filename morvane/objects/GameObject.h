// The one record every game object is: the player, weapons, enemies, shots,
// items, effects, doors and events. Its kind (objects/Kinds.h) selects its
// set-up and its behaviour.
#pragma once

#include <cstdint>

namespace morvane {

// Groups; kDeadGroup marks an object for the next removal pass.
enum Group : uint8_t {
    kGroupPlayer = 0,
    kGroupAttack = 1,
    kGroupEnemy = 2,
    kGroupEnemyShot = 3,
    kGroupItem = 4,
    kGroupEffect = 5,
    kGroupOverlay = 6,
    kGroupColourBox = 7,
    kGroupBackground = 8,
    kGroupZone = 9,
    kDeadGroup = 10,
};
constexpr int kGroupCount = 10;

// The slots (GameObject::params) that this layer reads and writes itself;
// each kind names the slots others read in its own header.
enum ObjectSlot : int {
    kSlotBoxRed = 1,  // a colour box: its colour and 1 for filled
    kSlotBoxGreen = 2,
    kSlotBoxBlue = 3,
    kSlotBoxFilled = 4,
    kSlotHurt = 7,     // the player: frames of invulnerability left
    kSlotAttackY = 7,  // an enemy with kContactRecordOffset: where the
    kSlotAttackX = 8,  // attack that struck it came from
    kSlotContact = 9,  // an enemy's contact word, or kContactTouched
};

struct GameObject {
    uint8_t group = 0;
    int16_t x = 0, y = 0;          // screen pixels, top-left of the sprite
    int16_t cellX = 0, cellY = 0;  // cell in `graph`
    int16_t width = 0, height = 0;
    int16_t hitX = 0, hitY = 0;  // hit box offset from (x, y)
    int16_t hitWidth = 0, hitHeight = 0;
    int16_t facing = 0;  // 1 draws mirrored
    int32_t graph = 0;
    int16_t hp = 0;
    int8_t power = 0;
    int32_t params[10] = {};  // slots: each kind names them in its header (ObjectSlot)
    int8_t score = 0;
    int8_t kind = 0;
    // Stable number of this object for the params that refer to another
    // object (see ObjectRef); 0 for an object that was never listed.
    int32_t serial = 0;
    // Discarded with the scene it belonged to (a stage or room change, the
    // ending): the update passes skip it from then on and its removal leaves
    // nothing, so nothing of it reaches the scene that replaced its own.
    bool leftBehind = false;

    GameObject() = default;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    // Deletes `graph` when the object loaded a picture of its own.
    ~GameObject();

    // Fills the record as the constructor of a new object does (the kind's
    // set-up is not run here: see CreateObject).
    void Fill(int8_t kind, int16_t x, int16_t y, int16_t width, int16_t height, int32_t p0,
              int32_t p1, int32_t p2, int32_t p3, int32_t p4, int32_t p5);

    void Init();    // the kind's set-up, then the common tail
    void Update();  // the kind's behaviour for one frame, then the common tail
    void Draw() const;

    // Moves by (dx, dy) in the map, and with the view's scroll in this frame.
    void MoveWithScroll(int16_t dx, int16_t dy);
    // The player's move: the view scrolls instead where it follows the player.
    void MovePlayer(int16_t dx, int16_t dy);
};

// A 32-bit value that names `obj` for as long as it is listed; 0 for none.
int32_t ObjectRef(const GameObject* obj);
// The listed object that `ref` names, or nullptr once it has been removed.
GameObject* ResolveObjectRef(int32_t ref);

}  // namespace morvane

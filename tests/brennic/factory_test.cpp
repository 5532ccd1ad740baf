// The two factories: which ids create what, and the time-bonus record that
// the map-object factory builds itself.
#include <gtest/gtest.h>

#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "game/PlayFrame.h"
#include "mainloop_fixture.h"

using namespace brennic;

namespace {

// The fixture adds nothing. Only the time-bonus test starts the kit; the others exercise table
// lookups that need no running kit.
class FactoryTest : public brennic_test::GameKitTest {};

// Each id here is absent from the map-object table. A null map is passed, so an unknown id must be
// turned away before the map is used.
TEST_F(FactoryTest, IdsOutsideEachTableCreateNothing) {
    // Not map-object ids: the player's shots, explosions, the HUD, smoke,
    // a run-time beam; and ids that belong to no class.
    for (int id : {2, 9, 12, 13, 25, 27, 47, 99, 101, 105, -1}) {
        MapObject record{id, 0, 0, 0, 16, 16};
        EXPECT_EQ(FindMapObjectEntry(id), nullptr) << id;
        EXPECT_EQ(CreateMapObjectTask(nullptr, record), nullptr) << id;
    }
    // The player id 0 is a map-object id but not a run-time one. 109 lies just past the run-time
    // table's top id, 108.
    for (int id : {0, 2, 8, 12, 47, 99, 105, 109, -3}) {
        EXPECT_EQ(FindTaskEntry(id), nullptr) << id;
        EXPECT_EQ(CreateTask(0, nullptr, id, 0, 0), nullptr) << id;
    }
    EXPECT_EQ(TaskList.count, 0);
}

TEST_F(FactoryTest, EachTableNamesItsClasses) {
    struct Case {
        bool mapObject;
        int id;
        const char* name;
    };
    const Case cases[] = {
        {true, 0, "PlayerTask"},
        {true, 33, "ExplodeUpTask"},
        {true, 49, "BrokenScrofaTask"},
        {true, 75, "AddTimeBonusTask"},
        {true, 86, "CityBossAreaEventTask"},
        {true, 100, "SapiensTask"},
        {false, 9, "ExplodeTask"},
        {false, 29, "StageStartTask"},
        {false, 33, "ExplodeUpTask"},
        {false, 49, "BrokenScrofaTask"},
        {false, 106, "EndingTask"},
        {false, 108, "EndingCharAppearTask"},
    };
    for (const Case& c : cases) {
        // Each lookup runs twice: once to test for null, once to read the class name. A missing
        // entry gives a null name, which the ASSERT reports.
        const char* name =
            c.mapObject ? (FindMapObjectEntry(c.id) ? FindMapObjectEntry(c.id)->className : nullptr)
                        : (FindTaskEntry(c.id) ? FindTaskEntry(c.id)->className : nullptr);
        ASSERT_NE(name, nullptr) << c.id;
        EXPECT_STREQ(name, c.name) << c.id;
    }
    // The map-object factory knows 64 ids in 0..100, the run-time one 37 in
    // 9..108.
    int mapIds = 0, taskIds = 0;
    // Counts every id in -5..120 that each table knows. It must equal the table sizes and stay
    // inside each table's range.
    for (int id = -5; id <= 120; ++id) {
        if (FindMapObjectEntry(id)) {
            ++mapIds;
            EXPECT_TRUE(id >= 0 && id <= 100) << id;
        }
        if (FindTaskEntry(id)) {
            ++taskIds;
            EXPECT_TRUE(id >= 9 && id <= 108) << id;
        }
    }
    EXPECT_EQ(mapIds, 64);
    EXPECT_EQ(taskIds, 37);
}

// The second field of the record is the bonus: 500 added to 1000 gives 1500. The task it makes
// (type 75) is already dead when SpawnMapObjects returns, and its record's type is cleared to 0.
TEST_F(FactoryTest, TimeBonusRecordAddsOnceWhenSeenAndIsGoneNextPass) {
    StartKit();
    MapData map;
    map.Current().width = 40;
    map.Current().height = 15;
    map.Current().objects.push_back(MapObject{kTypeAddTimeBonus, 500, 100, 100, 10, 10});
    TimeBonus = 1000;

    SpawnMapObjects(map);
    EXPECT_EQ(TimeBonus, 1500);
    ASSERT_EQ(TaskList.count, 1);
    EXPECT_EQ(TaskList[0]->type, 75);
    EXPECT_EQ(TaskList[0]->dead, 1);
    EXPECT_EQ(map.Current().objects[0].type, 0);

    // Removing the dead task empties the list. This shows that the spent record, not a live task,
    // is what keeps the second pass from adding the bonus again.
    TaskList.RemoveDead();
    EXPECT_EQ(TaskList.count, 0);
    SpawnMapObjects(map);  // the record has spawned: never again
    EXPECT_EQ(TimeBonus, 1500);
    EXPECT_EQ(TaskList.count, 0);
}

}  // namespace

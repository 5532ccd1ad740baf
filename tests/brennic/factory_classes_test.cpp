// Every id of both factories builds its own class: each id is constructed
// (with the kit running and an empty area) and the object made is checked
// to be exactly the class the id names.
#include <gtest/gtest.h>

#include <typeinfo>

#include "actors/bosses/BossShatterTask.h"
#include "actors/bosses/dixonius/DixoniusBulletTask.h"
#include "actors/bosses/dixonius/DixoniusCoreTask.h"
#include "actors/bosses/heterometrus/HMSmallBulletTask.h"
#include "actors/bosses/heterometrus/HeterometrusLaserTask.h"
#include "actors/bosses/heterometrus/HeterometrusSpreaderTask.h"
#include "actors/bosses/patriot/PatriotTask.h"
#include "actors/bosses/protohermes/HermesBigCannonEffectTask.h"
#include "actors/bosses/protohermes/HermesBigCannonTask.h"
#include "actors/bosses/protohermes/HermesEyeTask.h"
#include "actors/bosses/protohermes/HermesHeadTask.h"
#include "actors/bosses/protohermes/HermesSpreaderTask.h"
#include "actors/bosses/sapiens/BurnBeamFlameTask.h"
#include "actors/bosses/sapiens/BurnBeamTask.h"
#include "actors/bosses/sapiens/SapiensBigBulletTask.h"
#include "actors/bosses/sapiens/SapiensBlackOutTask.h"
#include "actors/bosses/sapiens/SapiensTask.h"
#include "actors/bosses/sapiens/SapiensWhiteBulletEffectTask.h"
#include "actors/bosses/sapiens/SapiensWhiteBulletTask.h"
#include "actors/bosses/sapiens/SapiensWhiteOutTask.h"
#include "actors/bosses/scrofa/BrokenScrofaTask.h"
#include "actors/bosses/scrofa/ScrofaTask.h"
#include "actors/bosses/vespa/FallingRotarTask.h"
#include "actors/bosses/vespa/VLLaserTask.h"
#include "actors/bosses/vespa/Vespa1Task.h"
#include "actors/bosses/vespa/Vespa2Task.h"
#include "actors/bosses/watcherlord/WatcherGateTask.h"
#include "actors/bosses/watcherlord/WatcherLordTask.h"
#include "actors/cannons/BeamCannonTask.h"
#include "actors/cannons/BeamerTask.h"
#include "actors/cannons/BouncerTask.h"
#include "actors/cannons/ControlHeavyTracerTask.h"
#include "actors/cannons/FlashCannonTask.h"
#include "actors/cannons/ThreeWayCannonTask.h"
#include "actors/cannons/TracerTask.h"
#include "actors/cannons/TwinCannonTask.h"
#include "actors/effects/CircleChargeEffectTask.h"
#include "actors/effects/CircleEffectTask.h"
#include "actors/effects/ExplodeTask.h"
#include "actors/effects/ExplodeUpTask.h"
#include "actors/effects/ExplosiveBallMakerTask.h"
#include "actors/effects/ExplosiveBallTask.h"
#include "actors/effects/SmallSmokeTask.h"
#include "actors/elevators/ElevShatterTask.h"
#include "actors/elevators/Elevator2Task.h"
#include "actors/elevators/Elevator3Task.h"
#include "actors/elevators/ElevatorTask.h"
#include "actors/elevators/LastShatterTask.h"
#include "actors/events/CityBossAreaEventTask.h"
#include "actors/events/ElecAreaEventTask.h"
#include "actors/events/ElecBarTask.h"
#include "actors/events/FGLeavesTask.h"
#include "actors/events/ImitationSkyTask.h"
#include "actors/events/WaterfallEventTask.h"
#include "actors/flyers/FlyerTask.h"
#include "actors/flyers/HomerGateTask.h"
#include "actors/flyers/JetHomerTask.h"
#include "actors/flyers/MantaTask.h"
#include "actors/flyers/NautilusMakerTask.h"
#include "actors/flyers/NautilusTask.h"
#include "actors/flyers/SprayTask.h"
#include "actors/flyers/SwirlerTask.h"
#include "actors/lifts/FixedLineTask.h"
#include "actors/lifts/LiftAreaEventTask.h"
#include "actors/lifts/TestLiftTask.h"
#include "actors/lifts/UpLiftBrokenTask.h"
#include "actors/lifts/UpLiftHideTask.h"
#include "actors/lifts/UpLiftTask.h"
#include "actors/player/PlayerTask.h"
#include "actors/shots/AimLaserTask.h"
#include "actors/shots/BoundFireTask.h"
#include "actors/shots/FlashBulletTask.h"
#include "actors/shots/FlyerBulletDividedTask.h"
#include "actors/shots/FlyerBulletTask.h"
#include "actors/shots/RapidBulletMakerTask.h"
#include "actors/shots/RapidBulletTask.h"
#include "actors/shots/SmallBulletTask.h"
#include "actors/shots/SmallFireBallTask.h"
#include "actors/tanks/SyncerusTask.h"
#include "actors/tanks/TolypeutesTask.h"
#include "actors/tanks/WallTankTask.h"
#include "actors/troops/AdvancedSoldierTask.h"
#include "actors/troops/ChromeRedMakerTask.h"
#include "actors/troops/ChromeRedTask.h"
#include "actors/troops/SoldierDoorTask.h"
#include "actors/troops/SoldierMakerTask.h"
#include "actors/troops/SoldierTask.h"
#include "actors/watchers/MonitorTask.h"
#include "actors/watchers/RockTask.h"
#include "actors/watchers/SpringerTask.h"
#include "actors/watchers/WatcherTask.h"
#include "engine/Factory.h"
#include "engine/MapData.h"
#include "engine/TaskLists.h"
#include "mainloop_fixture.h"
#include "scenes/AddTimeBonusTask.h"
#include "scenes/EndingAdamTask.h"
#include "scenes/EndingCharAppearTask.h"
#include "scenes/EndingTask.h"
#include "scenes/GameOverTask.h"
#include "scenes/StageRestartTask.h"
#include "scenes/StageResultTask.h"
#include "scenes/StageStartTask.h"

using namespace brennic;

namespace {

// Each entry ties one factory id to the type the factory must build. The name is used only as the
// SCOPED_TRACE label, so a failure report shows which entry broke.
struct IdClass {
    int id;
    const std::type_info* type;
    const char* name;
};
// The macro stringizes its type argument, so the name always matches the type handed to typeid.
// Only the id is written by hand, and that id is what the test checks against the factory.
#define ID_CLASS(id, T) \
    IdClass { id, &typeid(T), #T }

// The map-object factory's ids in ascending order, with gaps. There are 64 entries, the count
// factory_test.cpp expects in 0..100. Any id in -5..120 that is missing here must make nothing.
const IdClass kMapObjectIds[] = {
    ID_CLASS(0, PlayerTask),
    ID_CLASS(1, WatcherTask),
    ID_CLASS(3, TestLiftTask),
    ID_CLASS(4, WatcherGateTask),
    ID_CLASS(5, SoldierTask),
    ID_CLASS(6, FixedLineTask),
    ID_CLASS(7, SoldierMakerTask),
    ID_CLASS(8, SoldierDoorTask),
    ID_CLASS(10, WatcherLordTask),
    ID_CLASS(11, MonitorTask),
    ID_CLASS(14, ChromeRedTask),
    ID_CLASS(15, ChromeRedMakerTask),
    ID_CLASS(17, WallTankTask),
    ID_CLASS(18, ElevShatterTask),
    ID_CLASS(19, SmallBulletTask),
    ID_CLASS(20, ElevatorTask),
    ID_CLASS(21, BeamerTask),
    ID_CLASS(22, VLLaserTask),
    ID_CLASS(23, Vespa1Task),
    ID_CLASS(24, Vespa2Task),
    ID_CLASS(26, BoundFireTask),
    ID_CLASS(33, ExplodeUpTask),
    ID_CLASS(35, SpringerTask),
    ID_CLASS(36, JetHomerTask),
    ID_CLASS(37, HomerGateTask),
    ID_CLASS(38, ImitationSkyTask),
    ID_CLASS(39, FGLeavesTask),
    ID_CLASS(40, ScrofaTask),
    ID_CLASS(42, AimLaserTask),
    ID_CLASS(43, RockTask),
    ID_CLASS(44, WaterfallEventTask),
    ID_CLASS(46, HermesHeadTask),
    ID_CLASS(49, BrokenScrofaTask),
    ID_CLASS(50, SmallFireBallTask),
    ID_CLASS(55, ElecAreaEventTask),
    ID_CLASS(56, ElecBarTask),
    ID_CLASS(57, SwirlerTask),
    ID_CLASS(58, TwinCannonTask),
    ID_CLASS(59, TolypeutesTask),
    ID_CLASS(61, LiftAreaEventTask),
    ID_CLASS(67, SyncerusTask),
    ID_CLASS(69, BouncerTask),
    ID_CLASS(70, RapidBulletTask),
    ID_CLASS(71, RapidBulletMakerTask),
    ID_CLASS(72, BossShatterTask),
    ID_CLASS(73, DixoniusCoreTask),
    ID_CLASS(75, AddTimeBonusTask),
    ID_CLASS(76, NautilusTask),
    ID_CLASS(77, NautilusMakerTask),
    ID_CLASS(78, AdvancedSoldierTask),
    ID_CLASS(79, ExplosiveBallMakerTask),
    ID_CLASS(80, BeamCannonTask),
    ID_CLASS(81, ThreeWayCannonTask),
    ID_CLASS(82, Elevator2Task),
    ID_CLASS(86, CityBossAreaEventTask),
    ID_CLASS(88, HeterometrusLaserTask),
    ID_CLASS(89, HeterometrusSpreaderTask),
    ID_CLASS(90, HMSmallBulletTask),
    ID_CLASS(91, PatriotTask),
    ID_CLASS(92, LastShatterTask),
    ID_CLASS(93, Elevator3Task),
    ID_CLASS(94, FlashCannonTask),
    ID_CLASS(95, FlashBulletTask),
    ID_CLASS(100, SapiensTask),
};

// The run-time factory's ids: 37 entries in 9..108. Ids 33 and 49 also appear in the map-object
// table, so both factories must build ExplodeUpTask and BrokenScrofaTask for them. Every other id
// is in only one table.
const IdClass kRunTimeIds[] = {
    ID_CLASS(9, ExplodeTask),
    ID_CLASS(13, SmallSmokeTask),
    ID_CLASS(16, CircleEffectTask),
    ID_CLASS(28, FallingRotarTask),
    ID_CLASS(29, StageStartTask),
    ID_CLASS(31, StageRestartTask),
    ID_CLASS(32, GameOverTask),
    ID_CLASS(33, ExplodeUpTask),
    ID_CLASS(34, StageResultTask),
    ID_CLASS(41, ExplosiveBallTask),
    ID_CLASS(45, MantaTask),
    ID_CLASS(48, HermesEyeTask),
    ID_CLASS(49, BrokenScrofaTask),
    ID_CLASS(51, HermesSpreaderTask),
    ID_CLASS(52, HermesBigCannonTask),
    ID_CLASS(53, SprayTask),
    ID_CLASS(54, HermesBigCannonEffectTask),
    ID_CLASS(60, CircleChargeEffectTask),
    ID_CLASS(62, UpLiftTask),
    ID_CLASS(63, FlyerTask),
    ID_CLASS(64, FlyerBulletTask),
    ID_CLASS(65, FlyerBulletDividedTask),
    ID_CLASS(66, UpLiftBrokenTask),
    ID_CLASS(68, UpLiftHideTask),
    ID_CLASS(74, DixoniusBulletTask),
    ID_CLASS(83, TracerTask),
    ID_CLASS(85, ControlHeavyTracerTask),
    ID_CLASS(96, SapiensWhiteBulletEffectTask),
    ID_CLASS(97, SapiensWhiteBulletTask),
    ID_CLASS(98, SapiensBigBulletTask),
    ID_CLASS(101, BurnBeamTask),
    ID_CLASS(102, BurnBeamFlameTask),
    ID_CLASS(103, SapiensWhiteOutTask),
    ID_CLASS(104, SapiensBlackOutTask),
    ID_CLASS(106, EndingTask),
    ID_CLASS(107, EndingAdamTask),
    ID_CLASS(108, EndingCharAppearTask),
};

// Linear scan over the half-open range [begin, end). It returns true on the first entry whose id
// matches and false on an empty range.
bool Lists(const IdClass* begin, const IdClass* end, int id) {
    for (const IdClass* c = begin; c != end; ++c) {
        if (c->id == id) return true;
    }
    return false;
}

// Every test here builds tasks through the real factories. The fixture therefore starts the kit
// and gives them one small area to be built in.
class FactoryClassTest : public brennic_test::GameKitTest {
protected:
    // The base SetUp must run before StartKit, and both must run before the area is shaped,
    // because every constructor in the tables runs against this state.
    void SetUp() override {
        GameKitTest::SetUp();
        StartKit();
        // Two points give a flat ground line at y 200 from x -1000 to 4000, well beyond the spawn
        // point at x 100.
        map_.Current().ground = {{-1000, 200}, {4000, 200}};
        map_.Current().width = 200;
        map_.Current().height = 15;
    }
    // The map is held by the fixture, so the pointer handed to the factories stays valid for the
    // whole test, across every construction and DeleteAll.
    MapData map_;
};

TEST_F(FactoryClassTest, EveryMapObjectIdBuildsItsClass) {
    for (const IdClass& c : kMapObjectIds) {
        SCOPED_TRACE(c.name);
        // Every id is built with the same record: position 100,100, size 32x32 and 0 in the second
        // field. A constructor that needs another setup shows up as a failure here.
        Character* task = CreateMapObjectTask(&map_, MapObject{c.id, 0, 100, 100, 32, 32});
        // ASSERT ends the whole test at the first id that yields nullptr. Entries after it are
        // then not checked.
        ASSERT_NE(task, nullptr);
        // The types must be equal, not related by derivation. An id that builds a subclass or a
        // base of the listed class fails, and the message prints the type that was actually made.
        EXPECT_TRUE(typeid(*task) == *c.type) << "made " << typeid(*task).name();
        // Clears the list before the next id. Anything a constructor added, including the task
        // itself, is then gone and cannot affect the next construction.
        TaskList.DeleteAll();
    }
    // Every other id makes nothing.
    for (int id = -5; id <= 120; ++id) {
        // Skips every listed id. The range -5..120 covers negative ids and ids past the highest
        // entry of either table.
        if (Lists(std::begin(kMapObjectIds), std::end(kMapObjectIds), id)) continue;
        // An unknown id must return nullptr. The count check below shows it also added no task.
        EXPECT_EQ(CreateMapObjectTask(&map_, MapObject{id, 0, 100, 100, 32, 32}), nullptr) << id;
    }
    // The last DeleteAll ran after the final table entry. Any task counted here was therefore left
    // behind by an id that should make nothing.
    EXPECT_EQ(TaskList.count, 0);
}

TEST_F(FactoryClassTest, EveryRunTimeIdBuildsItsClass) {
    for (const IdClass& c : kRunTimeIds) {
        SCOPED_TRACE(c.name);
        // This is the run-time factory. It takes the id and the point directly, with no map
        // record, and a leading 0 in every call.
        Character* task = CreateTask(0, &map_, c.id, 100, 100);
        ASSERT_NE(task, nullptr);
        EXPECT_TRUE(typeid(*task) == *c.type) << "made " << typeid(*task).name();
        // Cleared for the same reason as in the map-object test: each construction starts from an
        // empty list.
        TaskList.DeleteAll();
    }
    for (int id = -5; id <= 120; ++id) {
        if (Lists(std::begin(kRunTimeIds), std::end(kRunTimeIds), id)) continue;
        // Ids outside the run-time table include the player id 0 and most map-object ids. They
        // must all give nullptr here.
        EXPECT_EQ(CreateTask(0, &map_, id, 100, 100), nullptr) << id;
    }
    EXPECT_EQ(TaskList.count, 0);
}

}  // namespace

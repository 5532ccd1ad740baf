// The id tables of the two factories. Every id a factory knows has a line;
// a class that is not built yet has a null maker and its id creates nothing.
// To plug a class in, include its header and put MakeFromRecord<T> or
// MakeAt<T> (or a small function for another constructor) on its line.
#include "engine/Factory.h"

#include <cstddef>

#include "scenes/EndingAdamTask.h"
#include "scenes/EndingCharAppearTask.h"
#include "scenes/EndingTask.h"
#include "scenes/GameOverTask.h"
#include "scenes/StageResultTask.h"
#include "actors/troops/AdvancedSoldierTask.h"
#include "actors/shots/AimLaserTask.h"
#include "actors/bosses/BossShatterTask.h"
#include "actors/bosses/dixonius/DixoniusBulletTask.h"
#include "actors/bosses/dixonius/DixoniusCoreTask.h"
#include "actors/shots/BoundFireTask.h"
#include "actors/troops/ChromeRedMakerTask.h"
#include "actors/troops/ChromeRedTask.h"
#include "actors/effects/CircleChargeEffectTask.h"
#include "actors/effects/CircleEffectTask.h"
#include "actors/events/CityBossAreaEventTask.h"
#include "actors/bosses/heterometrus/HMSmallBulletTask.h"
#include "actors/bosses/heterometrus/HeterometrusLaserTask.h"
#include "actors/bosses/heterometrus/HeterometrusSpreaderTask.h"
#include "actors/effects/ExplodeTask.h"
#include "actors/effects/ExplodeUpTask.h"
#include "actors/effects/ExplosiveBallMakerTask.h"
#include "actors/effects/ExplosiveBallTask.h"
#include "actors/shots/FlashBulletTask.h"
#include "actors/cannons/FlashCannonTask.h"
#include "actors/shots/FlyerBulletDividedTask.h"
#include "actors/shots/FlyerBulletTask.h"
#include "actors/flyers/FlyerTask.h"
#include "actors/flyers/HomerGateTask.h"
#include "actors/flyers/JetHomerTask.h"
#include "actors/flyers/MantaTask.h"
#include "actors/watchers/MonitorTask.h"
#include "actors/flyers/NautilusMakerTask.h"
#include "actors/flyers/NautilusTask.h"
#include "actors/shots/RapidBulletMakerTask.h"
#include "actors/shots/RapidBulletTask.h"
#include "actors/watchers/RockTask.h"
#include "actors/shots/SmallBulletTask.h"
#include "actors/shots/SmallFireBallTask.h"
#include "actors/effects/SmallSmokeTask.h"
#include "actors/troops/SoldierDoorTask.h"
#include "actors/troops/SoldierMakerTask.h"
#include "actors/troops/SoldierTask.h"
#include "actors/flyers/SprayTask.h"
#include "actors/watchers/SpringerTask.h"
#include "actors/flyers/SwirlerTask.h"
#include "actors/bosses/vespa/VLLaserTask.h"
#include "actors/watchers/WatcherTask.h"
#include "actors/bosses/watcherlord/WatcherGateTask.h"
#include "actors/bosses/watcherlord/WatcherLordTask.h"
#include "actors/bosses/patriot/PatriotTask.h"
#include "actors/bosses/scrofa/ScrofaTask.h"
#include "actors/bosses/scrofa/BrokenScrofaTask.h"
#include "actors/cannons/BeamCannonTask.h"
#include "actors/cannons/ThreeWayCannonTask.h"
#include "actors/cannons/BeamerTask.h"
#include "actors/cannons/TwinCannonTask.h"
#include "actors/cannons/BouncerTask.h"
#include "actors/cannons/TracerTask.h"
#include "actors/cannons/ControlHeavyTracerTask.h"
#include "actors/elevators/ElevatorTask.h"
#include "actors/elevators/Elevator2Task.h"
#include "actors/elevators/Elevator3Task.h"
#include "actors/elevators/ElevShatterTask.h"
#include "actors/elevators/LastShatterTask.h"
#include "actors/lifts/FixedLineTask.h"
#include "actors/lifts/TestLiftTask.h"
#include "actors/lifts/LiftAreaEventTask.h"
#include "actors/lifts/UpLiftTask.h"
#include "actors/lifts/UpLiftBrokenTask.h"
#include "actors/lifts/UpLiftHideTask.h"
#include "actors/bosses/protohermes/HermesHeadTask.h"
#include "actors/bosses/protohermes/HermesEyeTask.h"
#include "actors/bosses/protohermes/HermesSpreaderTask.h"
#include "actors/bosses/protohermes/HermesBigCannonTask.h"
#include "actors/bosses/protohermes/HermesBigCannonEffectTask.h"
#include "actors/events/ElecAreaEventTask.h"
#include "actors/events/ElecBarTask.h"
#include "actors/events/FGLeavesTask.h"
#include "actors/events/ImitationSkyTask.h"
#include "actors/tanks/SyncerusTask.h"
#include "actors/tanks/TolypeutesTask.h"
#include "actors/tanks/WallTankTask.h"
#include "actors/events/WaterfallEventTask.h"
#include "actors/bosses/vespa/FallingRotarTask.h"
#include "actors/bosses/vespa/Vespa1Task.h"
#include "actors/bosses/vespa/Vespa2Task.h"
#include "actors/bosses/sapiens/SapiensTask.h"
#include "actors/bosses/sapiens/SapiensWhiteBulletEffectTask.h"
#include "actors/bosses/sapiens/SapiensWhiteBulletTask.h"
#include "actors/bosses/sapiens/SapiensBigBulletTask.h"
#include "actors/bosses/sapiens/BurnBeamTask.h"
#include "actors/bosses/sapiens/BurnBeamFlameTask.h"
#include "actors/bosses/sapiens/SapiensWhiteOutTask.h"
#include "actors/bosses/sapiens/SapiensBlackOutTask.h"
#include "scenes/AddTimeBonusTask.h"
#include "engine/TaskLists.h"
#include "kit/Headless.h"
#include "actors/player/PlayerTask.h"
#include "scenes/StageRestartTask.h"
#include "scenes/StageStartTask.h"

namespace brennic {
namespace {

// Ids 0..100, from area files and from records that actors build.
// 33, 79 and 86 are built from the record and the map alone: their classes
// take (record, map) and do what the factory would (33: explosion count =
// parameter; 79: nothing more; 86: draw layer 15, its own three fields 0).
const MapObjectEntry kMapObjectTable[] = {
    {0, "PlayerTask", &MakeFromRecord<PlayerTask>},
    {1, "WatcherTask", &MakeFromRecord<WatcherTask>},
    {3, "TestLiftTask", &MakeFromRecord<TestLiftTask>},
    {4, "WatcherGateTask", &MakeFromRecord<WatcherGateTask>},
    {5, "SoldierTask", &MakeFromRecord<SoldierTask>},
    {6, "FixedLineTask", &MakeFromRecord<FixedLineTask>},
    {7, "SoldierMakerTask", &MakeFromRecord<SoldierMakerTask>},
    {8, "SoldierDoorTask", &MakeFromRecord<SoldierDoorTask>},
    {10, "WatcherLordTask", &MakeFromRecord<WatcherLordTask>},
    {11, "MonitorTask", &MakeFromRecord<MonitorTask>},
    {14, "ChromeRedTask", &MakeFromRecord<ChromeRedTask>},
    {15, "ChromeRedMakerTask", &MakeFromRecord<ChromeRedMakerTask>},
    {17, "WallTankTask", &MakeFromRecord<WallTankTask>},
    {18, "ElevShatterTask", &MakeFromRecord<ElevShatterTask>},
    {19, "SmallBulletTask", &MakeFromRecord<SmallBulletTask>},
    {20, "ElevatorTask", &MakeFromRecord<ElevatorTask>},
    {21, "BeamerTask", &MakeFromRecord<BeamerTask>},
    {22, "VLLaserTask", &MakeFromRecord<VLLaserTask>},
    {23, "Vespa1Task", &MakeFromRecord<Vespa1Task>},
    {24, "Vespa2Task", &MakeFromRecord<Vespa2Task>},
    {26, "BoundFireTask", &MakeFromRecord<BoundFireTask>},
    {33, "ExplodeUpTask", &MakeFromRecord<ExplodeUpTask>},
    {35, "SpringerTask", &MakeFromRecord<SpringerTask>},
    {36, "JetHomerTask", &MakeFromRecord<JetHomerTask>},
    {37, "HomerGateTask", &MakeFromRecord<HomerGateTask>},
    {38, "ImitationSkyTask", &MakeFromRecord<ImitationSkyTask>},
    {39, "FGLeavesTask", &MakeFromRecord<FGLeavesTask>},
    {40, "ScrofaTask", &MakeFromRecord<ScrofaTask>},
    {42, "AimLaserTask", &MakeFromRecord<AimLaserTask>},
    {43, "RockTask", &MakeFromRecord<RockTask>},
    {44, "WaterfallEventTask", &MakeFromRecord<WaterfallEventTask>},
    {46, "HermesHeadTask", &MakeFromRecord<HermesHeadTask>},
    {49, "BrokenScrofaTask", &MakeFromRecord<BrokenScrofaTask>},
    {50, "SmallFireBallTask", &MakeFromRecord<SmallFireBallTask>},
    {55, "ElecAreaEventTask", &MakeFromRecord<ElecAreaEventTask>},
    {56, "ElecBarTask", &MakeFromRecord<ElecBarTask>},
    {57, "SwirlerTask", &MakeFromRecord<SwirlerTask>},
    {58, "TwinCannonTask", &MakeFromRecord<TwinCannonTask>},
    {59, "TolypeutesTask", &MakeFromRecord<TolypeutesTask>},
    {61, "LiftAreaEventTask", &MakeFromRecord<LiftAreaEventTask>},
    {67, "SyncerusTask", &MakeFromRecord<SyncerusTask>},
    {69, "BouncerTask", &MakeFromRecord<BouncerTask>},
    {70, "RapidBulletTask", &MakeFromRecord<RapidBulletTask>},
    {71, "RapidBulletMakerTask", &MakeFromRecord<RapidBulletMakerTask>},
    {72, "BossShatterTask", &MakeFromRecord<BossShatterTask>},
    {73, "DixoniusCoreTask", &MakeFromRecord<DixoniusCoreTask>},
    {75, "AddTimeBonusTask", &MakeFromRecord<AddTimeBonusTask>},
    {76, "NautilusTask", &MakeFromRecord<NautilusTask>},
    {77, "NautilusMakerTask", &MakeFromRecord<NautilusMakerTask>},
    {78, "AdvancedSoldierTask", &MakeFromRecord<AdvancedSoldierTask>},
    {79, "ExplosiveBallMakerTask", &MakeFromRecord<ExplosiveBallMakerTask>},
    {80, "BeamCannonTask", &MakeFromRecord<BeamCannonTask>},
    {81, "ThreeWayCannonTask", &MakeFromRecord<ThreeWayCannonTask>},
    {82, "Elevator2Task", &MakeFromRecord<Elevator2Task>},
    {86, "CityBossAreaEventTask", &MakeFromRecord<CityBossAreaEventTask>},
    {88, "HeterometrusLaserTask", &MakeFromRecord<HeterometrusLaserTask>},
    {89, "HeterometrusSpreaderTask", &MakeFromRecord<HeterometrusSpreaderTask>},
    {90, "HMSmallBulletTask", &MakeFromRecord<HMSmallBulletTask>},
    {91, "PatriotTask", &MakeFromRecord<PatriotTask>},
    {92, "LastShatterTask", &MakeFromRecord<LastShatterTask>},
    {93, "Elevator3Task", &MakeFromRecord<Elevator3Task>},
    {94, "FlashCannonTask", &MakeFromRecord<FlashCannonTask>},
    {95, "FlashBulletTask", &MakeFromRecord<FlashBulletTask>},
    {100, "SapiensTask", &MakeFromRecord<SapiensTask>},
};

// Ids 9..108, created at a position with an integer parameter.
const TaskEntry kTaskTable[] = {
    {9, "ExplodeTask", &MakeAt<ExplodeTask>},
    {13, "SmallSmokeTask", &MakeAt<SmallSmokeTask>},
    {16, "CircleEffectTask", &MakeAt<CircleEffectTask>},
    {28, "FallingRotarTask", &MakeAt<FallingRotarTask>},
    {29, "StageStartTask", &MakeAt<StageStartTask>},
    {31, "StageRestartTask", &MakeAt<StageRestartTask>},
    {32, "GameOverTask", &MakeAt<GameOverTask>},
    {33, "ExplodeUpTask", &MakeAt<ExplodeUpTask>},
    {34, "StageResultTask", &MakeAt<StageResultTask>},
    {41, "ExplosiveBallTask", &MakeAt<ExplosiveBallTask>},
    {45, "MantaTask", &MakeAt<MantaTask>},
    {48, "HermesEyeTask", &MakeAt<HermesEyeTask>},
    {49, "BrokenScrofaTask", &MakeAt<BrokenScrofaTask>},
    {51, "HermesSpreaderTask", &MakeAt<HermesSpreaderTask>},
    {52, "HermesBigCannonTask", &MakeAt<HermesBigCannonTask>},
    {53, "SprayTask", &MakeAt<SprayTask>},
    {54, "HermesBigCannonEffectTask", &MakeAt<HermesBigCannonEffectTask>},
    {60, "CircleChargeEffectTask", &MakeAt<CircleChargeEffectTask>},
    {62, "UpLiftTask", &MakeAt<UpLiftTask>},
    {63, "FlyerTask", &MakeAt<FlyerTask>},
    {64, "FlyerBulletTask", &MakeAt<FlyerBulletTask>},
    {65, "FlyerBulletDividedTask", &MakeAt<FlyerBulletDividedTask>},
    {66, "UpLiftBrokenTask", &MakeAt<UpLiftBrokenTask>},
    {68, "UpLiftHideTask", &MakeAt<UpLiftHideTask>},
    {74, "DixoniusBulletTask", &MakeAt<DixoniusBulletTask>},
    {83, "TracerTask", &MakeAt<TracerTask>},
    {85, "ControlHeavyTracerTask", &MakeAt<ControlHeavyTracerTask>},
    {96, "SapiensWhiteBulletEffectTask", &MakeAt<SapiensWhiteBulletEffectTask>},
    {97, "SapiensWhiteBulletTask", &MakeAt<SapiensWhiteBulletTask>},
    {98, "SapiensBigBulletTask", &MakeAt<SapiensBigBulletTask>},
    {101, "BurnBeamTask", &MakeAt<BurnBeamTask>},
    {102, "BurnBeamFlameTask", &MakeAt<BurnBeamFlameTask>},
    {103, "SapiensWhiteOutTask", &MakeAt<SapiensWhiteOutTask>},
    {104, "SapiensBlackOutTask", &MakeAt<SapiensBlackOutTask>},
    {106, "EndingTask", &MakeAt<EndingTask>},
    {107, "EndingAdamTask", &MakeAt<EndingAdamTask>},
    {108, "EndingCharAppearTask", &MakeAt<EndingCharAppearTask>},
};

// Searches the table front to back and returns the first entry whose id matches, so ids need no
// order and a repeated id would be shadowed by its earlier line. N is deduced from the array, so
// the loop covers every line. An id with no line, such as 2 or 12 in the map-object table, gives
// null.
template <typename Entry, std::size_t N>
const Entry* FindEntry(const Entry (&table)[N], int32_t id) {
    for (const Entry& entry : table) {
        if (entry.id == id) return &entry;
    }
    // This null is what makes both factories create nothing for an id they do not know.
    return nullptr;
}

}  // namespace

// Ids 33 and 49 have a line in both tables: found here they build ExplodeUpTask or
// BrokenScrofaTask from a record, while FindTaskEntry builds them from a parameter and a position.
const MapObjectEntry* FindMapObjectEntry(int32_t id) { return FindEntry(kMapObjectTable, id); }

// Only kTaskTable is searched, so an area record of type 9 creates nothing: 9 (ExplodeTask) has a
// line only in this table.
const TaskEntry* FindTaskEntry(int32_t id) { return FindEntry(kTaskTable, id); }

// Builds the object of the record's type with new T(record, map), then hands the pointer to
// TaskList.Append. The result is whatever Append returns, null when it refuses. The record itself
// is never written.
Character* CreateMapObjectTask(MapData* map, const MapObject& record) {
    // record.type chooses the line; the other fields of the record go to the constructor as they
    // are.
    const MapObjectEntry* entry = FindMapObjectEntry(record.type);
    // An id with no line and a line with no maker both stop here, before anything is allocated or
    // logged.
    if (entry == nullptr || entry->make == nullptr) return nullptr;
    // The slot is taken after the constructor ran, so tasks that a
    // constructor appends itself come first.
    Character* task = TaskList.Append(entry->make(record, map));
    // Only a task that Append accepted is logged, with the record's type id.
    if (task != nullptr) KitLogCreated("CreateMapObjectTask", record.type);
    return task;
}

// The type picks the table line and is not passed on: the maker gets parameter, map, x and y. For
// example CreateTask(5, map, 9, 100, 40) finds ExplodeTask and runs new ExplodeTask(5, map, 100,
// 40).
Character* CreateTask(int32_t parameter, MapData* map, int32_t type, int32_t x, int32_t y) {
    // Only kTaskTable is searched, so an id that is only a map-object id, such as 0 for
    // PlayerTask, gives null here.
    const TaskEntry* entry = FindTaskEntry(type);
    if (entry == nullptr || entry->make == nullptr) return nullptr;
    // As in CreateMapObjectTask, the constructor runs before Append, so tasks it appends itself
    // take earlier slots than the task being made.
    Character* task = TaskList.Append(entry->make(parameter, map, x, y));
    // The tag differs from the map-object factory's, so each log line shows which factory made the
    // task.
    if (task != nullptr) KitLogCreated("CreateTask", type);
    return task;
}

}  // namespace brennic

// The id tables of the two factories: every id a factory knows has a line
// with the class it builds. A new class includes its header here and puts
// MakeFromRecord<T> or MakeAt<T> (or a small function for another
// constructor) on its id's line; an id without a line creates nothing.
#include "engine/Factory.h"

#include <cstddef>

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
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "kit/Headless.h"
#include "scenes/AddTimeBonusTask.h"
#include "scenes/EndingAdamTask.h"
#include "scenes/EndingCharAppearTask.h"
#include "scenes/EndingTask.h"
#include "scenes/GameOverTask.h"
#include "scenes/StageRestartTask.h"
#include "scenes/StageResultTask.h"
#include "scenes/StageStartTask.h"

namespace brennic {
namespace {

// Ids 0..100, from area files and from records that actors build.
// 33, 79 and 86 are built from the record and the map alone: their classes
// take (record, map) and do what the factory would (33: explosion count =
// parameter; 79: nothing more; 86: draw layer 15, its own three fields 0).
const MapObjectEntry kMapObjectTable[] = {
    {kTypePlayer, "PlayerTask", &MakeFromRecord<PlayerTask>},
    {kTypeWatcher, "WatcherTask", &MakeFromRecord<WatcherTask>},
    {kTypeTestLift, "TestLiftTask", &MakeFromRecord<TestLiftTask>},
    {kTypeWatcherGate, "WatcherGateTask", &MakeFromRecord<WatcherGateTask>},
    {kTypeSoldier, "SoldierTask", &MakeFromRecord<SoldierTask>},
    {kTypeFixedLine, "FixedLineTask", &MakeFromRecord<FixedLineTask>},
    {kTypeSoldierMaker, "SoldierMakerTask", &MakeFromRecord<SoldierMakerTask>},
    {kTypeSoldierDoor, "SoldierDoorTask", &MakeFromRecord<SoldierDoorTask>},
    {kTypeWatcherLord, "WatcherLordTask", &MakeFromRecord<WatcherLordTask>},
    {kTypeMonitor, "MonitorTask", &MakeFromRecord<MonitorTask>},
    {kTypeChromeRed, "ChromeRedTask", &MakeFromRecord<ChromeRedTask>},
    {kTypeChromeRedMaker, "ChromeRedMakerTask", &MakeFromRecord<ChromeRedMakerTask>},
    {kTypeWallTank, "WallTankTask", &MakeFromRecord<WallTankTask>},
    {kTypeElevShatter, "ElevShatterTask", &MakeFromRecord<ElevShatterTask>},
    {kTypeSmallBullet, "SmallBulletTask", &MakeFromRecord<SmallBulletTask>},
    {kTypeElevator, "ElevatorTask", &MakeFromRecord<ElevatorTask>},
    {kTypeBeamer, "BeamerTask", &MakeFromRecord<BeamerTask>},
    {kTypeVLLaser, "VLLaserTask", &MakeFromRecord<VLLaserTask>},
    {kTypeVespa1, "Vespa1Task", &MakeFromRecord<Vespa1Task>},
    {kTypeVespa2, "Vespa2Task", &MakeFromRecord<Vespa2Task>},
    {kTypeBoundFire, "BoundFireTask", &MakeFromRecord<BoundFireTask>},
    {kTypeExplodeUp, "ExplodeUpTask", &MakeFromRecord<ExplodeUpTask>},
    {kTypeSpringer, "SpringerTask", &MakeFromRecord<SpringerTask>},
    {kTypeJetHomer, "JetHomerTask", &MakeFromRecord<JetHomerTask>},
    {kTypeHomerGate, "HomerGateTask", &MakeFromRecord<HomerGateTask>},
    {kTypeImitationSky, "ImitationSkyTask", &MakeFromRecord<ImitationSkyTask>},
    {kTypeFGLeaves, "FGLeavesTask", &MakeFromRecord<FGLeavesTask>},
    {kTypeScrofa, "ScrofaTask", &MakeFromRecord<ScrofaTask>},
    {kTypeAimLaser, "AimLaserTask", &MakeFromRecord<AimLaserTask>},
    {kTypeRock, "RockTask", &MakeFromRecord<RockTask>},
    {kTypeWaterfallEvent, "WaterfallEventTask", &MakeFromRecord<WaterfallEventTask>},
    {kTypeHermesHead, "HermesHeadTask", &MakeFromRecord<HermesHeadTask>},
    {kTypeBrokenScrofa, "BrokenScrofaTask", &MakeFromRecord<BrokenScrofaTask>},
    {kTypeSmallFireBall, "SmallFireBallTask", &MakeFromRecord<SmallFireBallTask>},
    {kTypeElecAreaEvent, "ElecAreaEventTask", &MakeFromRecord<ElecAreaEventTask>},
    {kTypeElecBar, "ElecBarTask", &MakeFromRecord<ElecBarTask>},
    {kTypeSwirler, "SwirlerTask", &MakeFromRecord<SwirlerTask>},
    {kTypeTwinCannon, "TwinCannonTask", &MakeFromRecord<TwinCannonTask>},
    {kTypeTolypeutes, "TolypeutesTask", &MakeFromRecord<TolypeutesTask>},
    {kTypeLiftAreaEvent, "LiftAreaEventTask", &MakeFromRecord<LiftAreaEventTask>},
    {kTypeSyncerus, "SyncerusTask", &MakeFromRecord<SyncerusTask>},
    {kTypeBouncer, "BouncerTask", &MakeFromRecord<BouncerTask>},
    {kTypeRapidBullet, "RapidBulletTask", &MakeFromRecord<RapidBulletTask>},
    {kTypeRapidBulletMaker, "RapidBulletMakerTask", &MakeFromRecord<RapidBulletMakerTask>},
    {kTypeBossShatter, "BossShatterTask", &MakeFromRecord<BossShatterTask>},
    {kTypeDixoniusCore, "DixoniusCoreTask", &MakeFromRecord<DixoniusCoreTask>},
    {kTypeAddTimeBonus, "AddTimeBonusTask", &MakeFromRecord<AddTimeBonusTask>},
    {kTypeNautilus, "NautilusTask", &MakeFromRecord<NautilusTask>},
    {kTypeNautilusMaker, "NautilusMakerTask", &MakeFromRecord<NautilusMakerTask>},
    {kTypeAdvancedSoldier, "AdvancedSoldierTask", &MakeFromRecord<AdvancedSoldierTask>},
    {kTypeExplosiveBallMaker, "ExplosiveBallMakerTask", &MakeFromRecord<ExplosiveBallMakerTask>},
    {kTypeBeamCannon, "BeamCannonTask", &MakeFromRecord<BeamCannonTask>},
    {kTypeThreeWayCannon, "ThreeWayCannonTask", &MakeFromRecord<ThreeWayCannonTask>},
    {kTypeElevator2, "Elevator2Task", &MakeFromRecord<Elevator2Task>},
    {kTypeCityBossAreaEvent, "CityBossAreaEventTask", &MakeFromRecord<CityBossAreaEventTask>},
    {kTypeHeterometrusLaser, "HeterometrusLaserTask", &MakeFromRecord<HeterometrusLaserTask>},
    {kTypeHeterometrusSpreader, "HeterometrusSpreaderTask",
     &MakeFromRecord<HeterometrusSpreaderTask>},
    {kTypeHMSmallBullet, "HMSmallBulletTask", &MakeFromRecord<HMSmallBulletTask>},
    {kTypePatriot, "PatriotTask", &MakeFromRecord<PatriotTask>},
    {kTypeLastShatter, "LastShatterTask", &MakeFromRecord<LastShatterTask>},
    {kTypeElevator3, "Elevator3Task", &MakeFromRecord<Elevator3Task>},
    {kTypeFlashCannon, "FlashCannonTask", &MakeFromRecord<FlashCannonTask>},
    {kTypeFlashBullet, "FlashBulletTask", &MakeFromRecord<FlashBulletTask>},
    {kTypeSapiens, "SapiensTask", &MakeFromRecord<SapiensTask>},
};

// Ids 9..108, created at a position with an integer parameter.
const TaskEntry kTaskTable[] = {
    {kTypeExplode, "ExplodeTask", &MakeAt<ExplodeTask>},
    {kTypeSmallSmoke, "SmallSmokeTask", &MakeAt<SmallSmokeTask>},
    {kTypeCircleEffect, "CircleEffectTask", &MakeAt<CircleEffectTask>},
    {kTypeFallingRotar, "FallingRotarTask", &MakeAt<FallingRotarTask>},
    {kTypeStageStart, "StageStartTask", &MakeAt<StageStartTask>},
    {kTypeStageRestart, "StageRestartTask", &MakeAt<StageRestartTask>},
    {kTypeGameOver, "GameOverTask", &MakeAt<GameOverTask>},
    {kTypeExplodeUp, "ExplodeUpTask", &MakeAt<ExplodeUpTask>},
    {kTypeStageResult, "StageResultTask", &MakeAt<StageResultTask>},
    {kTypeExplosiveBall, "ExplosiveBallTask", &MakeAt<ExplosiveBallTask>},
    {kTypeManta, "MantaTask", &MakeAt<MantaTask>},
    {kTypeHermesEye, "HermesEyeTask", &MakeAt<HermesEyeTask>},
    {kTypeBrokenScrofa, "BrokenScrofaTask", &MakeAt<BrokenScrofaTask>},
    {kTypeHermesSpreader, "HermesSpreaderTask", &MakeAt<HermesSpreaderTask>},
    {kTypeHermesBigCannon, "HermesBigCannonTask", &MakeAt<HermesBigCannonTask>},
    {kTypeSpray, "SprayTask", &MakeAt<SprayTask>},
    {kTypeHermesBigCannonEffect, "HermesBigCannonEffectTask", &MakeAt<HermesBigCannonEffectTask>},
    {kTypeCircleChargeEffect, "CircleChargeEffectTask", &MakeAt<CircleChargeEffectTask>},
    {kTypeUpLift, "UpLiftTask", &MakeAt<UpLiftTask>},
    {kTypeFlyer, "FlyerTask", &MakeAt<FlyerTask>},
    {kTypeFlyerBullet, "FlyerBulletTask", &MakeAt<FlyerBulletTask>},
    {kTypeFlyerBulletDivided, "FlyerBulletDividedTask", &MakeAt<FlyerBulletDividedTask>},
    {kTypeUpLiftBroken, "UpLiftBrokenTask", &MakeAt<UpLiftBrokenTask>},
    {kTypeUpLiftHide, "UpLiftHideTask", &MakeAt<UpLiftHideTask>},
    {kTypeDixoniusBullet, "DixoniusBulletTask", &MakeAt<DixoniusBulletTask>},
    {kTypeTracer, "TracerTask", &MakeAt<TracerTask>},
    {kTypeControlHeavyTracer, "ControlHeavyTracerTask", &MakeAt<ControlHeavyTracerTask>},
    {kTypeSapiensWhiteBulletEffect, "SapiensWhiteBulletEffectTask",
     &MakeAt<SapiensWhiteBulletEffectTask>},
    {kTypeSapiensWhiteBullet, "SapiensWhiteBulletTask", &MakeAt<SapiensWhiteBulletTask>},
    {kTypeSapiensBigBullet, "SapiensBigBulletTask", &MakeAt<SapiensBigBulletTask>},
    {kTypeBurnBeam, "BurnBeamTask", &MakeAt<BurnBeamTask>},
    {kTypeBurnBeamFlame, "BurnBeamFlameTask", &MakeAt<BurnBeamFlameTask>},
    {kTypeSapiensWhiteOut, "SapiensWhiteOutTask", &MakeAt<SapiensWhiteOutTask>},
    {kTypeSapiensBlackOut, "SapiensBlackOutTask", &MakeAt<SapiensBlackOutTask>},
    {kTypeEnding, "EndingTask", &MakeAt<EndingTask>},
    {kTypeEndingAdam, "EndingAdamTask", &MakeAt<EndingAdamTask>},
    {kTypeEndingCharAppear, "EndingCharAppearTask", &MakeAt<EndingCharAppearTask>},
};

// Scans the table in order and returns the first entry whose id matches, or null when none does.
// Each table holds an id at most once, so the scan order does not change the result.
template <typename Entry, std::size_t N>
const Entry* FindEntry(const Entry (&table)[N], int32_t id) {
    // Each lookup costs up to 64 comparisons in the map-object table and up to 37 in the task
    // table.
    for (const Entry& entry : table) {
        if (entry.id == id) return &entry;
    }
    // Ids with no line in either table, such as kTypeHeavyTracer (84), end here for both lookups.
    return nullptr;
}

}  // namespace

// Searches only the map-object table. An id that only kTaskTable holds, such as kTypeExplode (9),
// returns null here. So does kTypePlayerShot (2), which neither table holds.
const MapObjectEntry* FindMapObjectEntry(int32_t id) { return FindEntry(kMapObjectTable, id); }

// Searches only kTaskTable. kTypeExplodeUp (33) and kTypeBrokenScrofa (49) are found by both
// lookups, each time for the same class.
const TaskEntry* FindTaskEntry(int32_t id) { return FindEntry(kTaskTable, id); }

// Builds the task for record.type through its table entry and hands it to TaskList, which owns it
// from then on. The returned pointer stays valid until RemoveDead or DeleteAll deletes the task,
// and the caller must not delete it.
Character* CreateMapObjectTask(MapData* map, const MapObject& record) {
    const MapObjectEntry* entry = FindMapObjectEntry(record.type);
    // An unknown type constructs nothing, appends nothing and logs nothing.
    if (entry == nullptr) return nullptr;
    // The slot is taken after the constructor ran, so tasks that a
    // constructor appends itself come first.
    Character* task = TaskList.Append(entry->make(record, map));
    // A full task table has already deleted the new task and returned null, so only tasks that got
    // a slot are logged. The constructor ran in either case, so whatever it did itself, such as
    // appending its own tasks, stays.
    if (task != nullptr) KitLogCreated("CreateMapObjectTask", record.type);
    // Null both for an unknown type and for a full table; the result does not tell the two apart.
    return task;
}

// Takes the same path as CreateMapObjectTask, but the entry is built from a position and an
// integer parameter instead of a record. make receives (parameter, map, x, y), an order other than
// this function's own; type is used only for the lookup and the log.
Character* CreateTask(int32_t parameter, MapData* map, int32_t type, int32_t x, int32_t y) {
    const TaskEntry* entry = FindTaskEntry(type);
    // Types outside kTaskTable, such as kTypeWatcher (1), give null here even though the
    // map-object table knows them.
    if (entry == nullptr) return nullptr;
    // As with records, the constructor runs before Append checks for room, and on a full table the
    // new task is deleted at once.
    Character* task = TaskList.Append(entry->make(parameter, map, x, y));
    // Logged under the type id, and only after the table took the task.
    if (task != nullptr) KitLogCreated("CreateTask", type);
    return task;
}

}  // namespace brennic

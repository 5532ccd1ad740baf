/*
 * Sets every global that the game keeps back to the value it is defined with, so that a second run
 * inside one process starts as the first did. The values repeat the definitions in the files that
 * own them (lives 2, round 1, five minutes on the clock, sound handles -1), so a change to one of
 * those definitions must be made here as well.
 */
#include "game/NewRun.h"

#include <algorithm>
#include <iterator>

#include "app/GameSettings.h"
#include "app/GameState.h"
#include "app/Input.h"
#include "app/Resources.h"
#include "game/GameMain.h"
#include "objects/Chance.h"
#include "objects/ObjectLists.h"
#include "stage/StageFile.h"
#include "stage/TileMap.h"

namespace morvane {

void ResetForNewRun() {
    // Objects go first, together with the counts kept about them. Seeding with 1 makes every run
    // draw the same random sequence.
    ClearAllObjects();
    refusedObjects = ungroupedMembers = 0;
    SeedRandom(1);

    // Uses the built-in values; the settings file is not read again.
    GameSettings = Settings();
    mainWindow = nullptr;
    std::fill(std::begin(soundEffects), std::end(soundEffects), -1);
    spriteSheet = 0;
    menuChoice = 0;
    inputState = previousInput = 0;

    score[0] = score[1] = 0;
    lives = 2;
    roundNumber = 1;
    bossPhase = 0;
    bossHp = 0;
    std::fill(std::begin(weaponSlots), std::end(weaponSlots), 0);
    selectedSlot = 0;
    frameCounter = 0;
    timeLeft[0] = 5;
    timeLeft[1] = 0;
    gameOver = 0;

    currentStage = 0;
    mapWidth = mapHeight = 0;
    std::fill(std::begin(mapTiles), std::end(mapTiles), 0);
    restartStage = 0;
    restartScrollX = restartScrollY = restartX = restartY = 0;
    scrollX = scrollY = frameScrollX = frameScrollY = 0;
    scrollMode = scrollLock = 0;
    std::fill(std::begin(spawnList), std::end(spawnList), SpawnEntry());
    spawnCount = -1;
}

}  // namespace morvane

#include "scenes/StageChange.h"

#include "app/GameState.h"
#include "hud/Hud.h"
#include "kit/DxLib.h"
#include "kit/pxtone.h"
#include "objects/GameObject.h"
#include "objects/ObjectLists.h"
#include "scenes/Fades.h"
#include "scenes/Music.h"
#include "stage/StageFile.h"
#include "stage/TileMap.h"

namespace morvane {
namespace {

constexpr double kFrameMicros = 1000000.0 / 60.0;

[[noreturn]] void EndOnClose() {
    DxLib_End();
    pxtone_Release();
    KitExitProcess(0);
}

// Keeps the window alive for a second after the card's wait. It pumps once
// per 1/60 s rather than spinning on the message queue, and presents the
// unchanged card each time so that a window that repaints still shows it.
void PumpWithCard() {
    const long long start = GetNowHiPerformanceCount();
    long long now = start;
    while (now < start + kStageCardPumpMicros) {
        if (ProcessMessage() == -1) EndOnClose();
        ScreenFlip();
        const double next = static_cast<double>(now) + kFrameMicros;
        do {
            now = GetNowHiPerformanceCount();
        } while (static_cast<double>(now) < next);
    }
}

}  // namespace

void ChangeStage(uint8_t stage, int16_t newScrollX, int16_t newScrollY, int16_t dx, int16_t dy,
                 int16_t facing, uint8_t shownNumber) {
    DiscardObjectsForSceneChange(2);
    FadeOut();

    DrawFontText("STAGE", 125, 112);
    DrawNumber3(shownNumber, " ", " ", 165, 112);
    ScreenFlip();
    WaitTimer(kStageCardMillis);
    PumpWithCard();

    LoadStage(stage);
    scrollX = frameScrollX = newScrollX;
    scrollY = frameScrollY = newScrollY;

    GameObject& player = Player();
    GameObject& weapon = HeldWeapon();
    player.x = static_cast<int16_t>(player.x + dx);
    player.y = static_cast<int16_t>(player.y + dy);
    player.cellX = player.cellY = 0;
    player.facing = facing;
    weapon.x = static_cast<int16_t>(weapon.x + dx);
    weapon.y = static_cast<int16_t>(weapon.y + dy);
    // Puts the weapon in the hand of the reset sprite cell.
    weapon.Update();
    while (player.x < 0) {
        player.x = static_cast<int16_t>(player.x + 16);
        weapon.x = static_cast<int16_t>(weapon.x + 16);
    }

    PlayMusic(kTuneArea);
    timeLeft[0] = GetStageArea() >= 3 ? 6 : 5;
    timeLeft[1] = 0;
    FadeIn();
}

}  // namespace morvane

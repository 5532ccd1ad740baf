/*
 * Draws the head-up display from the game's counters and the player's hit points without changing
 * them. The order is: lives and the life bar, then the boss bar or the score, then the clock, then
 * the three weapon slots with the selected slot outlined.
 */
#include "hud/Hud.h"

#include "app/Colour.h"
#include "app/GameSettings.h"
#include "app/GameState.h"
#include "app/Resources.h"
#include "kit/DxLib.h"
#include "objects/ObjectLists.h"

namespace morvane {

// The bar holds (188 - 17 - 2) / 3 + 1 = 57 boxes, which must equal the most start hit points.
static_assert(kLifeBarCapacity == kMaxStartHp, "start hit points that the life bar cannot show");

void DrawHud() {
    const unsigned int yellow = MakeColor(255, 255, 0);
    DrawNumber3(static_cast<uint8_t>(lives), " ", " ", -15, 3);
    // With no objects the bar is empty; entry 0 is not read.
    const int hp = objectCount > 0 ? Player().hp : 0;
    for (int i = 0; i < hp; ++i) {
        const int x = kLifeBarX + kLifeBoxStep * i;
        DrawBox(x, 3, x + kLifeBoxWidth, 11, yellow, 1);
    }

    if (bossHp > 0) {
        for (int i = 0; i < bossHp; ++i) DrawBox(228 + 3 * i, 3, 230 + 3 * i, 11, yellow, 1);
        DrawFontText("BOSS", kHudRightColumnX, 3);
    } else {
        // The second number's blank hundreds place lands on the first
        // number's last digit, which stays visible: six digits in all.
        DrawFontText("SCORE", kHudRightColumnX, 3);
        // score {1, 23} shows as "012300"; the two numbers together read as score[0] * 10000 +
        // score[1] * 100.
        DrawNumber3(score[0], " ", "0", 238, 3);
        DrawNumber3(score[1], " ", "0", 258, 3);
        DrawFontText("00", 288, 3);
    }

    DrawFontText("TIME", kHudRightColumnX, 13);
    DrawNumber3(timeLeft[0], " ", " ", 228, 13);
    // fill1 ":" puts a colon in the seconds' hundreds place, so 5 minutes 7 seconds shows as "
    // 5:07".
    DrawNumber3(timeLeft[1], ":", "0", 258, 13);
    if (timeLeft[0] == 0 && timeLeft[1] == 0) DrawFontText("-TIME UP-", 115, 112);

    const unsigned int darkRed = MakeColor(128, 0, 0);
    for (int i = 0; i < 3; ++i) DrawBox(3 + 20 * i, 13, 21 + 20 * i, 31, darkRed, 1);
    for (int i = 0; i < 3; ++i) {
        const int w = weaponSlots[i];
        // Weapon kind w takes sheet x 144 + 16w, so kind 1 is at 160.
        if (w > 0) DrawRectGraph(4 + 20 * i, 14, 144 + 16 * w, 48, 16, 16, spriteSheet, 1, 0);
    }
    const int s = selectedSlot;
    DrawBox(3 + 20 * s, 13, 21 + 20 * s, 31, yellow, 0);
}

}  // namespace morvane

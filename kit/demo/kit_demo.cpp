// A tiny program on the kit: boxes and discs that move with the left stick
// or the arrow keys, a few random sparks, ESC to leave. It proves the window
// and headless paths end to end.
#include "kit_demo.h"

#include "kit/DxLib.h"

namespace {

constexpr long long kFrameMicros = 16666;

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace

int KitDemoMain() {
    SetOutApplicationLogValidFlag(0);
    SetGraphMode(320, 240, 16, 60);
    ChangeWindowMode(1);
    SetWindowSizeExtendRate(2.0);
    SetWindowText("Kit demo");
    if (DxLib_Init() == -1) return -1;
    SetDrawScreen(KIT_SCREEN_BACK);
    SetJoypadDeadZoneRate(1, 0.25);

    int x = 160, y = 120;
    int frame = 0;
    bool startWasDown = false;
    long long base = GetNowHiPerformanceCount();
    while (ProcessMessage() == 0 && CheckHitKey(KIT_KEY_ESCAPE) == 0) {
        int ax = 0, ay = 0;
        GetJoypadAnalog(1, &ax, &ay);
        int dx = ax / 250 + (CheckHitKey(KIT_KEY_RIGHT) - CheckHitKey(KIT_KEY_LEFT)) * 3;
        int dy = ay / 250 + (CheckHitKey(KIT_KEY_DOWN) - CheckHitKey(KIT_KEY_UP)) * 3;
        x = Clamp(x + dx, 16, 304);
        y = Clamp(y + dy, 16, 224);
        bool startDown = (GetJoypadInputState(1) & KitPadButton(0)) != 0;
        if (startDown && !startWasDown) StartJoypadRumble(1, 500, 200);
        startWasDown = startDown;

        ClsDrawScreen();
        for (int i = 0; i < 8; ++i)
            DrawBox(i * 40, 0, i * 40 + 20, 240, GetColor(24 + i * 8, 24, 48), 1);
        DrawBox((frame * 2) % 320, 200, (frame * 2) % 320 + 24, 224, GetColor(240, 200, 40), 1);
        DrawCircle(x, y, 12, GetColor(80, 200, 255), 1);
        DrawBox(x - 20, y - 20, x + 20, y + 20, GetColor(255, 255, 255), 0);
        for (int i = 0; i < 6; ++i)
            DrawPixel(GetRandom(319), GetRandom(239), GetColor(255, 255, 255));
        ScreenFlip();
        ++frame;

        while (GetNowHiPerformanceCount() < base + kFrameMicros) {}
        base = GetNowHiPerformanceCount();
    }
    DxLib_End();
    return 0;
}

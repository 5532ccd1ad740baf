// The option menu over the title: edits the settings in place, previews
// vibration and the stick dead zone, applies a new screen size on request,
// runs the nine-step game pad set-up, and on EXIT restarts the music
// library at the chosen rate and writes "setting.dat".
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class OptionScreenTask : public Character {
public:
    OptionScreenTask();
    ~OptionScreenTask() override;
    void Update() override;
    void Draw() override;

    // Items by cursor value.
    enum Item {
        kBgmQuality,
        kSoundEffect,
        kScreenSize,
        kFrameSkip,
        kGamepadSetting,
        kStickPlay,
        kVibration,
        kVitality,
        kExit
    };

    // Whether the inputs held now are the combination that shows the
    // VITALITY item on EXIT: the stick pushed down with the move-left and
    // move-right buttons held.
    static bool VitalityCombinationHeld(double stickAngle);

    int32_t padPicture = 0;  // the glyph sheet is `graph`
    uint8_t mode = 0;        // 0 option menu, 1 game pad set-up
    uint8_t itemCount = 9;
    uint8_t cursor = 0;
    uint8_t stickReleased = 1;
    int32_t leftRight = 0;
    int32_t stickPlayValue = 2;
    uint8_t setupStep = 1;
    uint8_t titleReload = 0;
    double stickAngle = 0.0;

private:
    void LoadPictures();
    void UpdateMenu(bool startEdge);
    void UpdateSetup();
    void ChangeValue(int item, int direction);
    void DrawMenu();
    void DrawSetup();
};

}  // namespace brennic

// Minimal stand-ins for the screens the outer loop drives whose own classes
// are not built yet. Screens.h picks the real class whenever its header
// exists, so these only run until then:
//   StandInOpeningDemo   for OpeningDemoTask   (scenes/OpeningDemoTask.h)
//   StandInTitleScreen   for TitleScreenTask   (scenes/TitleScreenTask.h)
//   StandInPlayerGauge   for PlayerGaugeTask   (scenes/PlayerGaugeTask.h)
#pragma once

#include "engine/Character.h"

namespace brennic {

// The opening ends in its first update.
class StandInOpeningDemo : public Character {
public:
    StandInOpeningDemo();
    void Update() override;
    void Draw() override;
};

// The title chooses GAME START in its first update.
class StandInTitleScreen : public Character {
public:
    StandInTitleScreen();
    void Update() override;
    void Draw() override;
};

// The HUD: draws only the death fade-out (a black box of opacity `fade`).
class StandInPlayerGauge : public Character {
public:
    StandInPlayerGauge();
    void Draw() override;

    int32_t fade = 0;
};

}  // namespace brennic

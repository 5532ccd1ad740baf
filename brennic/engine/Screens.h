// The screens and the HUD that WinMain builds itself. Each name is the real
// class when its header exists and a stand-in (StandIns.h) until then, so a
// screen plugs in by adding its header under scenes/.
#pragma once

#include "engine/StandIns.h"

#if __has_include("scenes/OpeningDemoTask.h")
#include "scenes/OpeningDemoTask.h"
namespace brennic { using OpeningScreen = OpeningDemoTask; }
#else
namespace brennic { using OpeningScreen = StandInOpeningDemo; }
#endif

#if __has_include("scenes/TitleScreenTask.h")
#include "scenes/TitleScreenTask.h"
namespace brennic { using TitleScreen = TitleScreenTask; }
#else
namespace brennic { using TitleScreen = StandInTitleScreen; }
#endif

#if __has_include("scenes/PlayerGaugeTask.h")
#include "scenes/PlayerGaugeTask.h"
namespace brennic { using HudTask = PlayerGaugeTask; }
#else
namespace brennic { using HudTask = StandInPlayerGauge; }
#endif

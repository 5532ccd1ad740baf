#include "RunDefaults.h"
#include "game/GameMain.h"
#include "kit_runner.h"

int main() { return KitWindowMain(morvane::GameMain, MorvaneDefaults()); }

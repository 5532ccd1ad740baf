#include "RunDefaults.h"
#include "app/GameMain.h"
#include "kit_runner.h"

int main() { return KitWindowMain(morvane::GameMain, MorvaneDefaults()); }

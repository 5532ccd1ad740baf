// The game in a window.
#include "game/WinMain.h"
#include "kit_runner.h"

int main() { return KitWindowMain(&oskvald::WinMain, KitRunOptions{}); }

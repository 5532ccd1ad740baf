// The game in a window.
#include "engine/WinMain.h"
#include "kit_runner.h"

int main() { return KitWindowMain(&oskvald::WinMain, KitRunOptions{}); }

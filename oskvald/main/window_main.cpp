// The game in a window.
#include "engine/WinMain.h"
#include "kit/Headless.h"

int main() { return KitWindowMain(&oskvald::WinMain, KitRunOptions{}); }

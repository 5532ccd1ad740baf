/*
 * The demo's game function, run by KitWindowMain with no command line.
 */
#include "kit_demo.h"
#include "kit_runner.h"

int main() { return KitWindowMain(KitDemoMain, {}); }

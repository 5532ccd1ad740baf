/*
 * The demo's game function, run by KitRunnerMain with the command line.
 */
#include "kit_demo.h"
#include "kit_runner.h"

int main(int argc, char** argv) { return KitRunnerMain(argc, argv, KitDemoMain, {}); }

// The kit demo's game function, shared by its window and headless programs.
#pragma once

int KitDemoMain();

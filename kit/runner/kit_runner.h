// Program entry for the games: a window program or a headless run.
//
// A game's two programs are each a few lines:
//
//   // main_window.cpp                      // main_headless.cpp
//   #include "kit_runner.h"                  #include "kit_runner.h"
//   int GameMain();                          int GameMain();
//   int main() {                             int main(int argc, char** argv) {
//       return KitWindowMain(GameMain, {});      return KitRunnerMain(argc, argv, GameMain, {});
//   }                                        }
//
// `defaults` carries the game's own choices (pad layout, flipWaits); the
// runner fills in what the command line gives.
#pragma once

#include <initializer_list>
#include <string>

#include "kit/Headless.h"

// Parses --frames N, --input FILE, --shots DIR, --shot-every K,
// --shot-at F1,F2,..., --log FILE, --seed S, --date "YYYY-MM-DD HH:MM:SS",
// --pads N; runs gameMain headless. A bad option, or a log or shot folder
// that cannot be written, prints a message and exits with 2. Returns gameMain's result (0 when the
// game ends normally or the frame limit made it leave its loops).
int KitRunnerMain(int argc, char** argv, int (*gameMain)(), KitRunOptions defaults);

// Runs gameMain with a window, devices and the real clock. Returns its
// result, or 1 for a negative one (a start that failed).
int KitWindowMain(int (*gameMain)(), KitRunOptions defaults);

// Whether the working folder holds each of these folders (names looked up
// ignoring case, like every game path). When one is missing, says on stderr
// which, where, and how to make the sample data for `game`, and returns
// false: the program should exit with 1 before it opens a window.
bool KitDataFoldersPresent(const char* game, std::initializer_list<const char*> folders);

// The option parsing alone, for tests: false with a message on a bad
// command line (a script file that cannot be read or parsed included).
bool KitParseRunnerArgs(int argc, char** argv, KitRunOptions* options, std::string* error);

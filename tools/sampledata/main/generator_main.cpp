// Writes a game's complete sample data folder: make-<game>-data OUTDIR.
// The same bytes on every run.
#include <cstdio>
#include <filesystem>

#include "registry.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    if (!sampledata::RunAllWriters(argv[1])) return 1;
    return 0;
}

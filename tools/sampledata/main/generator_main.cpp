// Writes a game's complete sample data folder: make-<game>-data OUTDIR.
// The same bytes on every run.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "registry.h"

namespace {

void Usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: %s OUTDIR\n"
                 "Writes the game's sample data into OUTDIR (made if missing): a data folder to\n"
                 "start the game in. The same bytes on every run.\n",
                 program_invocation_short_name);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        Usage(stdout);
        return 0;
    }
    if (argc != 2 || argv[1][0] == '-' || argv[1][0] == '\0') {
        Usage(stderr);
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    if (ec) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", program_invocation_short_name, argv[1],
                     ec.message().c_str());
        return 1;
    }
    if (!sampledata::RunAllWriters(argv[1])) return 1;
    return 0;
}

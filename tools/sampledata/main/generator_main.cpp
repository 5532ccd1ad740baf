// Writes a game's complete sample data folder: make-<game>-data OUTDIR.
// The same bytes on every run. Rerun on a folder it wrote before, it
// rewrites its files and removes those it wrote then and writes no longer
// (listed in the folder's manifest); nothing else in the folder is touched.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "files.h"
#include "manifest.h"
#include "registry.h"

namespace {

void Usage(std::FILE* to) {
    std::fprintf(
        to,
        "usage: %s OUTDIR\n"
        "Writes the game's sample data into OUTDIR (made if missing): a data folder to\n"
        "start the game in. The same bytes on every run. Files it wrote on an earlier run\n"
        "and writes no longer are removed; other files in OUTDIR are kept. Nothing is\n"
        "written outside OUTDIR: a link in place of one of its folders stops the run.\n",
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
    const std::string dir = argv[1];
    if (!sampledata::OpenDataFolder(dir)) return 1;
    std::set<std::string> before;
    if (!sampledata::ReadManifest(&before)) return 1;
    bool ok = sampledata::RunAllWriters(dir);
    std::set<std::string> listed = sampledata::WrittenEntries();
    // A run cut short may not have got to a file it still writes, so it
    // removes nothing. The manifest keeps listing what was not removed, for
    // the next run.
    const bool complete = ok;
    for (const std::string& entry : before) {
        if (listed.count(entry) != 0) continue;
        if (!complete) {
            listed.insert(entry);
        } else if (!sampledata::RemoveStale(entry)) {
            listed.insert(entry);
            ok = false;
        }
    }
    ok = sampledata::WriteManifest(listed) && ok;
    return ok ? 0 : 1;
}

// Writes a game's complete sample data folder: make-<game>-data OUTDIR.
// The same bytes on every run. Rerun on a folder it wrote before, it
// rewrites its files and removes those it wrote then and writes no longer
// (listed in the folder's manifest); nothing else in the folder is touched.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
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
        "and writes no longer are removed; other files in OUTDIR are kept.\n",
        program_invocation_short_name);
}

// The files this run wrote, relative to `dir`; false if one lies outside it.
bool WrittenEntries(const std::string& dir, std::set<std::string>* entries) {
    namespace fs = std::filesystem;
    fs::path base = fs::path(dir).lexically_normal();
    if (!base.has_filename() && base.has_relative_path()) base = base.parent_path();  // "out/"
    bool ok = true;
    for (const std::string& path : sampledata::WrittenPaths()) {
        const std::string entry = fs::path(path).lexically_relative(base).generic_string();
        if (sampledata::IsManifestEntry(entry)) {
            entries->insert(entry);
        } else {
            std::fprintf(stderr, "%s: wrote %s, outside %s\n", program_invocation_short_name,
                         path.c_str(), dir.c_str());
            ok = false;
        }
    }
    return ok;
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
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", program_invocation_short_name,
                     dir.c_str(), ec.message().c_str());
        return 1;
    }
    std::set<std::string> before;
    if (!sampledata::ReadManifest(dir, &before)) return 1;
    bool ok = sampledata::RunAllWriters(dir);
    std::set<std::string> listed;
    ok = WrittenEntries(dir, &listed) && ok;
    // A run cut short may not have got to a file it still writes, so it
    // removes nothing. The manifest keeps listing what was not removed, for
    // the next run.
    const bool complete = ok;
    for (const std::string& entry : before) {
        if (listed.count(entry) != 0) continue;
        if (!complete) {
            listed.insert(entry);
        } else if (!sampledata::RemoveStale(dir, entry)) {
            listed.insert(entry);
            ok = false;
        }
    }
    ok = sampledata::WriteManifest(dir, listed) && ok;
    return ok ? 0 : 1;
}

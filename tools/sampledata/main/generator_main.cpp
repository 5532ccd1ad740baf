// Writes a game's complete sample data folder: make-<game>-data OUTDIR.
// The same bytes on every run. Rerun on a folder it wrote before, it
// writes again those of its files whose bytes differ (an unchanged folder
// is left as it is) and removes those it wrote then and writes no longer
// (listed in the folder's manifest); nothing else in the folder is touched.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "files.h"
#include "manifest.h"
#include "messages.h"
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
        sampledata::Escaped(program_invocation_short_name).c_str());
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
    // Past a file-size limit a write then fails (EFBIG) and is named like
    // any other, instead of the signal ending the run mid-file.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::string dir = argv[1];
    if (!sampledata::OpenDataFolder(dir)) return 1;
    std::set<std::string> before;
    if (!sampledata::ReadManifest(&before)) return 1;
    bool ok = sampledata::RunAllWriters(dir);
    sampledata::RemoveLeftTemporaries();
    std::set<std::string> listed = sampledata::WrittenEntries();
    std::set<std::string> stale;
    for (const std::string& entry : before)
        if (listed.count(entry) == 0) stale.insert(entry);
    if (ok) {
        // Only a complete run knows what it writes no longer; a failed
        // removal stays listed, for the next run to try again.
        ok = sampledata::RemoveStaleEntries(stale, &listed);
        return sampledata::WriteManifest(listed) && ok ? 0 : 1;
    }
    // A run cut short may not have got to a file it still writes: it keeps
    // the old list, and adds to it only what it wrote that was not listed.
    listed.insert(stale.begin(), stale.end());
    if (listed != before) sampledata::WriteManifest(listed);
    return 1;
}

// The headless runner's command line and the two program entries.
#include "kit_runner.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "common/PrintableText.h"

namespace {

// Accepts only a whole decimal number in lo..hi. errno catches overflow, end == s catches empty or
// non-numeric text, and *end catches trailing characters, so "" and "12x" both fail.
bool ParseCount(const char* s, long long lo, long long hi, long long* out) {
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(s, &end, 10);
    if (errno != 0 || end == s || *end != '\0' || v < lo || v > hi) return false;
    *out = v;
    return true;
}

bool ParseDate(const std::string& s, KitDateTime* d) {
    int n = 0;
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &d->Year, &d->Mon, &d->Day, &d->Hour,
                    &d->Min, &d->Sec, &n) != 6 ||
        static_cast<size_t>(n) != s.size())
        return false;
    return d->Mon >= 1 && d->Mon <= 12 && d->Day >= 1 && d->Day <= 31 && d->Hour >= 0 &&
           d->Hour <= 23 && d->Min >= 0 && d->Min <= 59 && d->Sec >= 0 && d->Sec <= 60;
}

// Each comma-separated item must be a count 0..2^53, so "0,,60" fails on its empty item. getline
// yields nothing for a trailing comma, so the s.back() test is what rejects "0,60,". An empty
// string gives no items and fails.
bool ParseFrameList(const std::string& s, std::vector<long long>* out) {
    std::stringstream in(s);
    std::string item;
    out->clear();
    while (std::getline(in, item, ',')) {
        long long v;
        if (!ParseCount(item.c_str(), 0, 1LL << 53, &v)) return false;
        out->push_back(v);
    }
    return !out->empty() && s.back() != ',';
}

}  // namespace

// The two flags are handled before the value check; every other option consumes the next argument,
// and a later repeat overwrites an earlier one. After the loop, options that depend on each other
// are checked, and the shot folder and log are probed, so a bad run fails before the game starts.
bool KitParseRunnerArgs(int argc, char** argv, KitRunOptions* opt, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    opt->headless = true;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--log-tasks") {
            opt->logTasks = true;
            continue;
        }
        if (arg == "--log-text") {
            opt->logText = true;
            continue;
        }
        // A value option in last place fails here before its name is looked at, so an unknown word
        // at the end reports a missing value rather than an unknown option.
        if (i + 1 >= argc) return fail("missing value after " + PrintableText(arg));
        std::string value = argv[++i];
        long long n = 0;
        if (arg == "--frames") {
            if (!ParseCount(value.c_str(), 0, 1LL << 53, &n))
                return fail("--frames wants a count, got '" + PrintableText(value) + "'");
            opt->frameLimit = n;
        } else if (arg == "--input") {
            // Opened in binary so the parser gets the file byte for byte.
            std::ifstream in(value, std::ios::binary);
            if (!in) return fail("cannot read the input script " + PrintableText(value));
            std::stringstream text;
            text << in.rdbuf();
            std::string why;
            if (!KitParseScript(text.str(), &opt->script, &why))
                return fail(PrintableText(value) + ": " + why);
        } else if (arg == "--shots") {
            opt->shotDir = value;
        } else if (arg == "--shot-every") {
            if (!ParseCount(value.c_str(), 1, 1LL << 30, &n))
                return fail("--shot-every wants a count >= 1, got '" + PrintableText(value) + "'");
            opt->shotEvery = static_cast<int>(n);
        } else if (arg == "--shot-at") {
            if (!ParseFrameList(value, &opt->shotAt))
                return fail("--shot-at wants frames like 0,60,120, got '" + PrintableText(value) +
                            "'");
        } else if (arg == "--log") {
            opt->logFile = value;
        } else if (arg == "--seed") {
            if (!ParseCount(value.c_str(), 0, 0xFFFFFFFFLL, &n))
                return fail("--seed wants 0..4294967295, got '" + PrintableText(value) + "'");
            opt->seed = static_cast<uint32_t>(n);
        } else if (arg == "--date") {
            if (!ParseDate(value, &opt->date))
                return fail("--date wants \"YYYY-MM-DD HH:MM:SS\", got '" + PrintableText(value) +
                            "'");
            opt->dateSet = true;
        } else if (arg == "--pads") {
            if (!ParseCount(value.c_str(), 0, 16, &n))
                return fail("--pads wants 0..16, got '" + PrintableText(value) + "'");
            opt->headlessPads = static_cast<int>(n);
        } else {
            --i;
            return fail("unknown option " + PrintableText(arg));
        }
    }
    if (opt->logTasks && opt->logFile.empty()) return fail("--log-tasks needs --log FILE");
    if (opt->logText && opt->logFile.empty()) return fail("--log-text needs --log FILE");
    if ((opt->shotEvery > 0 || !opt->shotAt.empty()) && opt->shotDir.empty())
        return fail("--shot-every and --shot-at need --shots DIR");
    if (!opt->shotDir.empty()) {
        if (opt->shotEvery == 0 && opt->shotAt.empty())
            return fail("--shots needs --shot-every or --shot-at");
        ::mkdir(opt->shotDir.c_str(), 0755);  // an existing folder is fine
        struct stat st;
        // Tested after mkdir, so the check covers a folder that was just made and one that was
        // already there; a plain file with that name fails.
        if (::stat(opt->shotDir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            return fail("cannot make the shot folder " + PrintableText(opt->shotDir));
        // Find out now, not at the first shot, that the folder takes files.
        std::string probe = opt->shotDir + "/.probe-XXXXXX";
        // mkstemp fills in the XXXXXX in probe's own buffer and creates the file exclusively. It
        // is closed and unlinked at once, so only the check remains.
        int fd = ::mkstemp(probe.data());
        if (fd < 0)
            return fail("cannot write into the shot folder " + PrintableText(opt->shotDir) + ": " +
                        std::strerror(errno));
        ::close(fd);
        ::unlink(probe.c_str());
    }
    if (!opt->logFile.empty()) {
        // Append mode tests writability without truncating an existing log; a missing log is
        // created here.
        std::FILE* f = std::fopen(opt->logFile.c_str(), "a");
        if (!f)
            return fail("cannot write the log " + PrintableText(opt->logFile) + ": " +
                        std::strerror(errno));
        std::fclose(f);
    }
    return true;
}

namespace {

// `program`: the program's name as typed, escaped.
void PrintUsage(std::FILE* to, const char* program) {
    std::fprintf(to,
                 "usage: %s [--frames N] [--input FILE] [--shots DIR (--shot-every K | "
                 "--shot-at F1,F2,...)]\n"
                 "       [--log FILE [--log-tasks] [--log-text]] [--seed S] [--date \"YYYY-MM-DD "
                 "HH:MM:SS\"] [--pads N]\n",
                 program);
}

}  // namespace

int KitRunnerMain(int argc, char** argv, int (*gameMain)(), KitRunOptions defaults) {
    const std::string program = PrintableText(argc > 0 ? argv[0] : "runner");
    // Help is recognised only as the sole argument; anywhere else the option parser treats it like
    // any other unknown word.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        PrintUsage(stdout, program.c_str());
        return 0;
    }
    // The game's defaults come first and the command line overrides them; a bad line exits with 2
    // and prints the usage on stderr.
    KitRunOptions opt = defaults;
    std::string error;
    if (!KitParseRunnerArgs(argc, argv, &opt, &error)) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
        PrintUsage(stderr, program.c_str());
        return 2;
    }
    // Must precede gameMain, since the options have to be in force before the game calls
    // DxLib_Init.
    KitConfigure(opt);
    int rc = gameMain();
    // Flushes every open output stream, so whatever the game printed is written before the status
    // is returned.
    std::fflush(nullptr);
    return rc;
}

int KitWindowMain(int (*gameMain)(), KitRunOptions defaults) {
    // Forced off so a window run never goes headless, whatever the defaults say.
    defaults.headless = false;
    KitConfigure(defaults);
    // A game returns -1 when its start failed (no video, no window): exit
    // status 1, as every other failure to start, not 255.
    const int rc = gameMain();
    return rc < 0 ? 1 : rc;
}

// Stops at the first missing folder and names it; an empty list returns true. Names are resolved
// by KitResolvePath before being tested as directories.
bool KitDataFoldersPresent(const char* game, std::initializer_list<const char*> folders) {
    for (const char* folder : folders) {
        char resolved[4096];
        struct stat st;
        if (KitResolvePath(folder, resolved, sizeof resolved) && ::stat(resolved, &st) == 0 &&
            S_ISDIR(st.st_mode))
            continue;
        char cwd[4096];
        const std::string here = PrintableText(::getcwd(cwd, sizeof cwd) ? cwd : ".");
        const std::string name = PrintableText(program_invocation_short_name);
        std::fprintf(
            stderr,
            "%s: no \"%s\" folder in %s; start the game in its data folder.\n"
            "%s: to make sample data: ./play.sh %s in the source folder (writes build/data/%s),"
            " or make-%s-data DIR\n",
            name.c_str(), folder, here.c_str(), name.c_str(), game, game, game);
        return false;
    }
    return true;
}

// Errors the user should see: one line on stderr each, led by the
// program's name, for files that cannot be loaded, are damaged or cannot be
// written and for the games' message boxes. Paths and the program's name
// are escaped (a path may be built from a damaged file's bytes, the name
// comes from argv[0]). Headless runs print the same lines; the call log is
// not touched.
#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

#include "common/PrintableText.h"
#include "kit/DxLib.h"
#include "platform.h"

namespace kit {
namespace {

std::mutex gReportMutex;
std::set<std::string> gReportedPaths;  // each unloadable file is named once

// Why a file that failed to load fails: the system's reason when it cannot
// be opened, else that it is not what the loader wanted. Never waits (a
// FIFO is opened without blocking).
std::string LoadProblem(const std::string& path, const char* what) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) {
        const int err = errno;
        if (err == EISDIR) return "it is a folder";
        if (err == EINVAL) return "it is not a regular file";
        // A socket cannot be opened at all (ENXIO): still named by its kind.
        struct stat st;
        if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
            return "it is not a regular file";
        return std::strerror(err);
    }
    ::close(fd);
    return what ? std::string("not a valid ") + what : "it could not be read";
}

// True the first time a path is named.
bool FirstReport(const std::string& resolvedPath) {
    std::lock_guard<std::mutex> lock(gReportMutex);
    return gReportedPaths.insert(resolvedPath).second;
}

}  // namespace

std::string Escaped(const std::string& text) { return PrintableText(text); }

const char* ProgramName() {
    static const std::string name = Escaped(program_invocation_short_name);  // from argv[0]
    return name.c_str();
}

void ReportError(const char* fmt, ...) {
    std::lock_guard<std::mutex> lock(gReportMutex);
    std::fprintf(stderr, "%s: ", ProgramName());
    va_list args;
    va_start(args, fmt);
    std::vfprintf(stderr, fmt, args);
    va_end(args);
    std::fputc('\n', stderr);
}

void ReportLoadFailure(const std::string& resolvedPath, const char* what) {
    if (!FirstReport(resolvedPath)) return;
    ReportError("cannot load %s: %s", Escaped(resolvedPath).c_str(),
                LoadProblem(resolvedPath, what).c_str());
}

void ReportWriteFailure(const std::string& path, int err) {
    ReportError("cannot write %s: %s", Escaped(path).c_str(), std::strerror(err));
}

}  // namespace kit

int KitEscapeBytes(const void* bytes, int size, char* out, int outSize) {
    if (!out || outSize <= 0) return 0;
    const unsigned char* in = static_cast<const unsigned char*>(bytes);
    std::string shown;
    for (int i = 0; in && i < size; ++i) {
        const size_t before = shown.size();
        AppendPrintable(&shown, in[i]);
        if (shown.size() > static_cast<size_t>(outSize - 1)) {
            shown.resize(before);  // an escape that does not fit is left out whole
            break;
        }
    }
    std::memcpy(out, shown.data(), shown.size());
    out[shown.size()] = '\0';
    return static_cast<int>(shown.size());
}

void KitReportDamagedFile(const char* path, const char* reason) {
    const std::string resolved = kit::ResolvePath(path ? path : "");
    if (!kit::FirstReport(resolved)) return;
    kit::ReportError("%s is damaged: %s", kit::Escaped(resolved).c_str(), reason ? reason : "");
}

namespace kit {
namespace platform {
void ResetReports() {
    std::lock_guard<std::mutex> lock(gReportMutex);
    gReportedPaths.clear();
}
}  // namespace platform

}  // namespace kit

// Errors the user should see: one line on stderr each, led by the
// program's name, for files that cannot be loaded or written and for the
// games' message boxes. Headless runs print the same lines; the call log
// is not touched.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

#include "platform.h"

namespace kit {
namespace {

std::mutex gReportMutex;
std::set<std::string> gReportedPaths;  // each unloadable file is named once

// Why a file that failed to load fails: the system's reason when it cannot
// be opened, else that it is not what the loader wanted.
std::string LoadProblem(const std::string& path, const char* what) {
    int fd = ::open(path.empty() ? "" : path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    struct stat st;
    std::string why;
    if (::fstat(fd, &st) != 0)
        why = std::strerror(errno);
    else if (S_ISDIR(st.st_mode))
        why = "it is a folder";
    else if (!S_ISREG(st.st_mode))
        why = "not a regular file";
    else if (what)
        why = std::string("not a valid ") + what;
    else
        why = "it could not be read";
    ::close(fd);
    return why;
}

}  // namespace

const char* ProgramName() { return program_invocation_short_name; }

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
    {
        std::lock_guard<std::mutex> lock(gReportMutex);
        if (!gReportedPaths.insert(resolvedPath).second) return;
    }
    ReportError("cannot load %s: %s", resolvedPath.c_str(),
                LoadProblem(resolvedPath, what).c_str());
}

void ReportWriteFailure(const std::string& path, int err) {
    ReportError("cannot write %s: %s", path.c_str(), std::strerror(err));
}

namespace platform {
void ResetReports() {
    std::lock_guard<std::mutex> lock(gReportMutex);
    gReportedPaths.clear();
}
}  // namespace platform

}  // namespace kit

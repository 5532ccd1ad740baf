#include "files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace sampledata {

namespace {

bool g_writeFailed = false;

std::set<std::string>& Paths() {
    static std::set<std::string> paths;
    return paths;
}

std::string Normal(const std::string& path) {
    return std::filesystem::path(path).lexically_normal().string();
}

// Names the first file that cannot be written, with the reason, on stderr.
bool WriteFailure(const std::string& path, int err) {
    if (!g_writeFailed)
        std::fprintf(stderr, "%s: cannot write %s: %s\n", program_invocation_short_name,
                     path.c_str(), std::strerror(err ? err : EIO));
    g_writeFailed = true;
    return false;
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

int ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path p(path);
    // A fixed name, so a run cut short leaves at most one stray file per
    // target, which the next run reuses.
    const std::string temp = (p.parent_path() / ("." + p.filename().string() + ".new")).string();
    errno = 0;
    const int fd =
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return errno ? errno : EIO;
    bool ok = WriteAll(fd, bytes);
    int err = ok ? 0 : (errno ? errno : EIO);
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) ::unlink(temp.c_str());
    return ok ? 0 : (err ? err : EIO);
}

bool WriteFailed() { return g_writeFailed; }

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path p(path);
    std::error_code ec;  // a folder that cannot be made fails the write, which names it
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    const int err = ReplaceFile(path, bytes);
    if (err != 0) return WriteFailure(path, err);
    Paths().insert(Normal(path));
    return true;
}

bool WriteFile(const std::string& path, const std::string& text) {
    return WriteFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

bool Written(const std::string& path) { return Paths().count(Normal(path)) != 0; }

const std::set<std::string>& WrittenPaths() { return Paths(); }

}  // namespace sampledata

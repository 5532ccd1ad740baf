// Path resolution (the games write Windows-style, case-blind paths) and the
// kit's file reader. Files are read whole at open: they are small settings,
// maps and tables, and a memory copy makes every read trivially bounds-safe.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "platform.h"

namespace kit {
namespace {

bool Exists(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

bool SameIgnoringCase(const std::string& a, const char* b) {
    size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (std::tolower(x) != std::tolower(y)) return false;
    }
    return true;
}

// The entry of `dir` whose name matches `name` ignoring ASCII case; the
// first in byte order when several do, so the choice is stable.
bool FindIgnoringCase(const std::string& dir, const std::string& name, std::string* found) {
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return false;
    std::vector<std::string> matches;
    while (dirent* e = ::readdir(d)) {
        if (SameIgnoringCase(name, e->d_name)) matches.emplace_back(e->d_name);
    }
    ::closedir(d);
    if (matches.empty()) return false;
    *found = *std::min_element(matches.begin(), matches.end());
    return true;
}

struct OpenFile {
    std::vector<unsigned char> data;
    size_t pos = 0;
};
std::map<int, OpenFile> gFiles;
int gNextFile = 1;

OpenFile* Find(int handle) {
    auto it = gFiles.find(handle);
    return it == gFiles.end() ? nullptr : &it->second;
}

}  // namespace

int OpenRegularFile(const std::string& path) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a
    // writer, for good. O_NOCTTY: a terminal device never becomes ours.
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    // fstat on the descriptor itself: what was opened is what is checked.
    struct stat st;
    int refused = 0;
    if (::fstat(fd, &st) != 0)
        refused = errno;
    else if (S_ISDIR(st.st_mode))
        refused = EISDIR;
    else if (!S_ISREG(st.st_mode))
        refused = EINVAL;
    else {
        // Regular files never block; reads go on as usual.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) refused = errno;
    }
    if (refused != 0) {
        ::close(fd);
        errno = refused;
        return -1;
    }
    return fd;
}

bool ReadRegularFile(const std::string& path, std::vector<unsigned char>* out, size_t maxBytes,
                     OverLimit over) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) return false;
    out->clear();
    const bool keepFirst = over == OverLimit::kKeepFirst;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 &&
              (keepFirst || static_cast<unsigned long long>(st.st_size) <= maxBytes);
    unsigned char buf[65536];
    while (ok && !(keepFirst && out->size() == maxBytes)) {
        // Keeping the first bytes, no read goes past the limit.
        const size_t want = keepFirst ? std::min(sizeof buf, maxBytes - out->size()) : sizeof buf;
        const ssize_t n = ::read(fd, buf, want);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        // A file that grows while it is read is held to the same limit.
        ok = out->size() + static_cast<size_t>(n) <= maxBytes;
        if (ok) out->insert(out->end(), buf, buf + n);
    }
    ::close(fd);
    return ok;
}

std::string ResolvePath(const std::string& path) {
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    if (p.empty() || Exists(p)) return p;
    // Walk the components, keeping each one that exists as written and
    // looking up the others without regard to case.
    std::string out;
    size_t i = 0;
    if (p[0] == '/') {
        out = "/";
        i = 1;
    }
    while (i <= p.size()) {
        size_t j = p.find('/', i);
        if (j == std::string::npos) j = p.size();
        std::string comp = p.substr(i, j - i);
        bool last = j == p.size();
        if (!comp.empty()) {
            std::string candidate = out + comp;
            if (comp != "." && comp != ".." && !Exists(candidate)) {
                std::string found;
                if (!FindIgnoringCase(out, comp, &found)) return p;
                candidate = out + found;
            }
            out = candidate;
        }
        if (!last) out += '/';
        i = j + 1;
    }
    return out;
}

namespace {
// Removes the temporary files of writes to `target` that never finished (the
// program was killed between mkstemp and rename).
void RemoveStaleTemporaries(const std::string& target) {
    const size_t slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const std::string prefix = target.substr(slash == std::string::npos ? 0 : slash + 1) + ".tmp";
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    std::vector<std::string> stale;
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        // mkstemp's names: the prefix and six letters or digits.
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        if (std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(),
                        [](unsigned char c) { return std::isalnum(c) != 0; }))
            stale.push_back(name);
    }
    ::closedir(d);
    for (const std::string& name : stale)
        ::unlink((slash == std::string::npos ? name : dir + name).c_str());
}
}  // namespace

namespace platform {
void ResetFiles() {
    // Handles stay unique for the whole process, even across runs.
    gFiles.clear();
    ResetReports();
}
}  // namespace platform

}  // namespace kit

using kit::Find;

const char* KitResolvePath(const char* path, char* out, int outSize) {
    if (!path || !out || outSize <= 0) return nullptr;
    std::string r = kit::ResolvePath(path);
    if (r.size() + 1 > static_cast<size_t>(outSize)) {
        out[0] = '\0';  // a cut-off path would name a different file
        return nullptr;
    }
    std::memcpy(out, r.c_str(), r.size() + 1);
    return out;
}

int FileOpenRead(const char* path) {
    kit::platform::ClockActivity();
    if (!path) return 0;
    kit::OpenFile f;
    const std::string resolved = kit::ResolvePath(path);
    if (!kit::ReadRegularFile(resolved, &f.data)) {
        kit::ReportLoadFailure(resolved, nullptr);
        kit::LogCall("FileOpenRead", "%s failed", path);
        return 0;
    }
    kit::LogCall("FileOpenRead", "%s", path);
    if (kit::gNextFile <= 0) return 0;  // handles exhausted; never wrap to reuse
    int h = kit::gNextFile++;
    kit::gFiles.emplace(h, std::move(f));
    return h;
}

int FileClose(int file) { return kit::gFiles.erase(file) ? 0 : -1; }

int FileReadByte(int file) {
    kit::OpenFile* f = Find(file);
    if (!f || f->pos >= f->data.size()) return -1;
    return f->data[f->pos++];
}

int FileReadBytes(void* buf, int size, int file) {
    kit::OpenFile* f = Find(file);
    if (!f || size < 0 || (!buf && size > 0)) return -1;
    size_t n = std::min(static_cast<size_t>(size), f->data.size() - f->pos);
    if (n) std::memcpy(buf, f->data.data() + f->pos, n);
    f->pos += n;
    return static_cast<int>(n);
}

int FileAtEnd(int file) {
    kit::OpenFile* f = Find(file);
    return (!f || f->pos >= f->data.size()) ? 1 : 0;
}

long long FileSize(int file) {
    kit::OpenFile* f = Find(file);
    return f ? static_cast<long long>(f->data.size()) : -1;
}

long long FileTell(int file) {
    kit::OpenFile* f = Find(file);
    return f ? static_cast<long long>(f->pos) : -1;
}

int FileSeek(int file, long long offset) {
    kit::OpenFile* f = Find(file);
    if (!f || offset < 0 || offset > static_cast<long long>(f->data.size())) return -1;
    f->pos = static_cast<size_t>(offset);
    return 0;
}

int KitReadWholeFile(const char* path, void* buf, int capacity) {
    kit::platform::ClockActivity();
    if (!path || capacity < 0 || (!buf && capacity > 0)) return -1;
    const std::string resolved = kit::ResolvePath(path);
    // The games read their settings file once at start: the time to clear
    // what an interrupted save left behind.
    kit::RemoveStaleTemporaries(resolved);
    std::vector<unsigned char> data;
    if (!kit::ReadRegularFile(resolved, &data, static_cast<size_t>(capacity),
                              kit::OverLimit::kKeepFirst)) {
        // No settings file yet is normal (defaults apply); anything else is
        // worth a line.
        struct stat st;
        if (::stat(resolved.c_str(), &st) == 0 || errno != ENOENT)
            kit::ReportLoadFailure(resolved, nullptr);
        return -1;
    }
    if (!data.empty()) std::memcpy(buf, data.data(), data.size());
    return static_cast<int>(data.size());
}

int KitWriteWholeFile(const char* path, const void* data, int size) {
    kit::platform::ClockActivity();
    if (!path || size < 0 || (!data && size > 0)) return -1;
    std::string target = kit::ResolvePath(path);
    // The temporary file sits next to the target so that the rename cannot
    // cross file systems; a crash leaves either the old or the new file.
    std::string tmpl = target + ".tmpXXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) {
        kit::ReportWriteFailure(target, errno);
        kit::LogCall("WriteFile", "%s failed", path);
        return -1;
    }
    const char* p = static_cast<const char*>(data);
    size_t left = static_cast<size_t>(size);
    int err = 0;  // the first failure's errno
    auto fail = [&err](bool failed) {
        if (failed && err == 0) err = errno ? errno : EIO;
        return !failed;
    };
    while (left > 0) {
        ssize_t w = ::write(fd, p, left);
        if (w < 0 && errno == EINTR) continue;
        if (w == 0) errno = ENOSPC;
        if (!fail(w <= 0)) break;
        p += w;
        left -= static_cast<size_t>(w);
    }
    struct stat old;
    mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    bool ok = err == 0 && fail(::fchmod(fd, mode) != 0) && fail(::fsync(fd) != 0);
    ok = fail(::close(fd) != 0) && ok;
    ok = ok && fail(std::rename(name.data(), target.c_str()) != 0);
    if (!ok) {
        std::remove(name.data());
        kit::ReportWriteFailure(target, err);
        kit::LogCall("WriteFile", "%s failed", path);
        return -1;
    }
    kit::LogCall("WriteFile", "%s", path);
    return 0;
}

#include "files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "messages.h"

namespace sampledata {

namespace {

namespace fs = std::filesystem;

bool g_writeFailed = false;
int g_folder = -1;
bool g_holding = false;    // whether this run holds the data folder (flock)
std::string g_folderName;  // as given, without trailing slashes
fs::path g_base;           // as given, lexically normal

std::set<std::string>& Entries() {
    static std::set<std::string> entries;
    return entries;
}

// An open descriptor, closed when it goes.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { Reset(-1); }
    void Reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    int get() const { return fd_; }
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// `path`'s components below the data folder; false when it is not below it.
bool PartsBelow(const std::string& path, std::vector<std::string>* parts) {
    const fs::path rel = fs::path(path).lexically_normal().lexically_relative(g_base);
    parts->clear();
    for (const fs::path& part : rel) {
        const std::string s = part.string();
        if (s.empty() || s == "." || s == "..") return false;
        parts->push_back(s);
    }
    return !parts->empty();
}

std::string Joined(const std::vector<std::string>& parts, size_t count) {
    std::string s;
    for (size_t i = 0; i < count; ++i) s += (i ? "/" : "") + parts[i];
    return s;
}

// Names the first file that cannot be written, with the reason: the
// failures after it mostly follow from it.
bool WriteFailure(const std::string& path, const std::string& why) {
    if (!g_writeFailed) Say("cannot write %s: %s", Escaped(path).c_str(), why.c_str());
    g_writeFailed = true;
    return false;
}

bool WriteFailure(const std::string& path, int err) {
    return WriteFailure(path, std::strerror(err ? err : EIO));
}

// Opens the folder holding `parts`' last one, making the folders that are
// missing and going through no link. Returns -1 when it cannot, with the
// failure named.
int OpenFolderOf(const std::vector<std::string>& parts, const std::string& path) {
    Fd folder(::fcntl(g_folder, F_DUPFD_CLOEXEC, 0));
    if (folder.get() < 0) {
        WriteFailure(path, errno);
        return -1;
    }
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        const char* name = parts[i].c_str();
        const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        int fd = ::openat(folder.get(), name, flags);
        if (fd < 0 && errno == ENOENT) {
            if (::mkdirat(folder.get(), name, 0777) != 0 && errno != EEXIST) {
                WriteFailure(path, errno);
                return -1;
            }
            fd = ::openat(folder.get(), name, flags);
        }
        if (fd < 0) {
            const int err = errno;
            struct stat st;
            if (::fstatat(folder.get(), name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
                WriteFailure(g_folderName + "/" + Joined(parts, i + 1), "it is a link");
            else
                WriteFailure(path, err);
            return -1;
        }
        folder.Reset(fd);
    }
    return folder.Release();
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

// Whether `name` in the open folder `folder` is a regular file that holds
// exactly `bytes`. Looked at before it is opened, and opened without
// waiting and through no link, so a FIFO, a device or a link there is
// never opened: it differs, and is replaced. Looked at again once open, in
// case it was replaced in between. A file that cannot be read differs.
bool HoldsAlready(int folder, const std::string& name, const std::vector<uint8_t>& bytes) {
    struct stat st;
    if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<uintmax_t>(st.st_size) != bytes.size())
        return false;
    const Fd fd(
        ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<uintmax_t>(st.st_size) != bytes.size())
        return false;
    std::string held;
    return ReadUpTo(fd.get(), bytes.size() + 1, &held) && held.size() == bytes.size() &&
           (bytes.empty() || std::memcmp(held.data(), bytes.data(), bytes.size()) == 0);
}

// Whether `name` is one of the temporary files ReplaceFileAt makes:
// ".NAME.PID-N.new", NAME not empty, PID and N digits.
bool IsTemporaryName(const std::string& name) {
    constexpr char kEnd[] = ".new";
    const size_t endSize = sizeof kEnd - 1;
    if (name.size() <= endSize || name[0] != '.' ||
        name.compare(name.size() - endSize, endSize, kEnd) != 0)
        return false;
    const std::string stem = name.substr(0, name.size() - endSize);  // .NAME.PID-N
    const size_t dot = stem.rfind('.');
    if (dot == std::string::npos || dot < 2) return false;  // NAME is never empty
    const std::string id = stem.substr(dot + 1);
    const size_t dash = id.find('-');
    const auto digits = [](const std::string& s) {
        return !s.empty() && s.size() <= 9 &&
               s.find_first_not_of("0123456789") == std::string::npos;
    };
    return dash != std::string::npos && digits(id.substr(0, dash)) && digits(id.substr(dash + 1));
}

// Removes, in the open folder `folder`, the temporary files that runs left
// (killed outright, say): every regular file named like one. Only the run
// that holds the data folder calls it, and every other run that writes
// there waits for it, so none of these files is still being written.
void RemoveTemporariesIn(int folder) {
    const int listing = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    DIR* dir = listing < 0 ? nullptr : ::fdopendir(listing);
    if (!dir) {
        if (listing >= 0) ::close(listing);
        return;
    }
    std::vector<std::string> left;
    while (const dirent* e = ::readdir(dir))
        if (IsTemporaryName(e->d_name)) left.push_back(e->d_name);
    ::closedir(dir);
    for (const std::string& name : left) {
        struct stat st;
        if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(folder, name.c_str(), 0);
    }
}

// The temporary file being written, removed if the run is interrupted or
// terminated meanwhile, so such a run leaves nothing of its own behind.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
volatile sig_atomic_t g_tempFolder = -1;
char g_tempName[NAME_MAX + 1];

void RemoveTempAndEnd(int sig) {
    const int folder = g_tempFolder;
    if (folder >= 0) ::unlinkat(folder, g_tempName, 0);
    ::raise(sig);  // the handler was reset: this ends the run as the signal would have
}

void RemoveTempOnSignals() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    for (int sig : kEndingSignals) {
        struct sigaction old {};
        if (::sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
        struct sigaction sa {};
        sa.sa_handler = RemoveTempAndEnd;
        sa.sa_flags = SA_RESETHAND;
        ::sigaction(sig, &sa, nullptr);
    }
}

// Holds the open data folder `fd` for this run (an exclusive flock, let go
// when the run ends, however it ends), waiting while another run holds it.
// A folder that cannot be locked at all (some network file systems) is
// written without: such a run then removes no temporary files, as one of
// them may be another run's, still being written.
void Hold(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        g_holding = true;
        return;
    }
    if (errno != EWOULDBLOCK) return;
    Say("waiting for another run writing %s", Escaped(g_folderName).c_str());
    int r;
    do r = ::flock(fd, LOCK_EX);
    while (r != 0 && errno == EINTR);
    g_holding = r == 0;
}

}  // namespace

bool NameWriteFailure(const std::string& path, int err) { return WriteFailure(path, err); }

bool ReadUpTo(int fd, size_t limit, std::string* text) {
    char buf[65536];
    while (text->size() < limit) {
        const ssize_t n = ::read(fd, buf, std::min(sizeof buf, limit - text->size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        text->append(buf, static_cast<size_t>(n));
    }
    return true;
}

bool OpenDataFolder(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    const int fd = ec ? -1 : ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return WriteFailure(dir, ec ? ec.message() : std::strerror(errno));
    g_folder = fd;
    g_folderName = dir;
    while (g_folderName.size() > 1 && g_folderName.back() == '/') g_folderName.pop_back();
    g_base = fs::path(dir).lexically_normal();
    if (!g_base.has_filename() && g_base.has_relative_path()) g_base = g_base.parent_path();
    Hold(fd);
    return true;
}

int DataFolder() { return g_folder; }

const std::string& DataFolderName() { return g_folderName; }

int ReplaceFileAt(int folder, const std::string& name, const std::vector<uint8_t>& bytes) {
    if (HoldsAlready(folder, name, bytes)) return 0;
    RemoveTempOnSignals();
    // A name no other file has: made here, exclusively, so nothing else
    // (a link, another name of a file, another run) is written into.
    static unsigned counter = 0;
    char temp[NAME_MAX + 1];
    int fd = -1;
    // Made and noted for the signal handler with its signals held off, so
    // an interrupted run removes exactly the file it made.
    sigset_t ending, old;
    sigemptyset(&ending);
    for (int sig : kEndingSignals) sigaddset(&ending, sig);
    ::sigprocmask(SIG_BLOCK, &ending, &old);
    int err = 0;
    for (int attempt = 0; attempt < 100 && fd < 0 && err == 0; ++attempt) {
        const int n = std::snprintf(temp, sizeof temp, ".%s.%ld-%u.new", name.c_str(),
                                    static_cast<long>(::getpid()), counter++);
        if (n < 0 || static_cast<size_t>(n) >= sizeof temp) {
            err = ENAMETOOLONG;
            break;
        }
        fd = ::openat(folder, temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) err = errno ? errno : EIO;
    }
    if (fd >= 0) {
        std::memcpy(g_tempName, temp, sizeof temp);
        g_tempFolder = folder;
    }
    ::sigprocmask(SIG_SETMASK, &old, nullptr);
    if (fd < 0) return err ? err : EEXIST;
    bool ok = WriteAll(fd, bytes);
    err = ok ? 0 : (errno ? errno : EIO);
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::renameat(folder, temp, folder, name.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) ::unlinkat(folder, temp, 0);
    g_tempFolder = -1;
    return ok ? 0 : (err ? err : EIO);
}

bool WriteFailed() { return g_writeFailed; }

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::vector<std::string> parts;
    if (g_folder < 0 || !PartsBelow(path, &parts))
        return WriteFailure(path, "not inside the data folder");
    const Fd folder(OpenFolderOf(parts, path));
    if (folder.get() < 0) return false;
    const int err = ReplaceFileAt(folder.get(), parts.back(), bytes);
    if (err != 0) return WriteFailure(path, err);
    Entries().insert(Joined(parts, parts.size()));
    return true;
}

bool WriteFile(const std::string& path, const std::string& text) {
    return WriteFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

bool Written(const std::string& path) {
    std::vector<std::string> parts;
    return PartsBelow(path, &parts) && Entries().count(Joined(parts, parts.size())) != 0;
}

const std::set<std::string>& WrittenEntries() { return Entries(); }

void RemoveLeftTemporaries() {
    if (g_folder < 0 || !g_holding) return;
    std::set<std::string> folders = {""};
    for (const std::string& entry : Entries()) {
        const size_t slash = entry.rfind('/');
        if (slash != std::string::npos) folders.insert(entry.substr(0, slash));
    }
    for (const std::string& path : folders) {
        // Reached as the files were, through no link; a folder that is no
        // longer there has nothing to remove.
        Fd folder(::fcntl(g_folder, F_DUPFD_CLOEXEC, 0));
        size_t start = 0;
        while (folder.get() >= 0 && start < path.size()) {
            size_t end = path.find('/', start);
            if (end == std::string::npos) end = path.size();
            folder.Reset(::openat(folder.get(), path.substr(start, end - start).c_str(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            start = end + 1;
        }
        if (folder.get() >= 0) RemoveTemporariesIn(folder.get());
    }
}

}  // namespace sampledata

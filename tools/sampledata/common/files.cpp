#include "files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace sampledata {

namespace {

namespace fs = std::filesystem;

bool g_writeFailed = false;
int g_folder = -1;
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

// Names the first file that cannot be written, with the reason, on stderr.
bool WriteFailure(const std::string& path, const std::string& why) {
    if (!g_writeFailed)
        std::fprintf(stderr, "%s: cannot write %s: %s\n", program_invocation_short_name,
                     path.c_str(), why.c_str());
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
    Fd folder(::dup(g_folder));
    if (folder.get() < 0) return WriteFailure(path, errno), -1;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        const char* name = parts[i].c_str();
        const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        int fd = ::openat(folder.get(), name, flags);
        if (fd < 0 && errno == ENOENT) {
            if (::mkdirat(folder.get(), name, 0777) != 0 && errno != EEXIST)
                return WriteFailure(path, errno), -1;
            fd = ::openat(folder.get(), name, flags);
        }
        if (fd < 0) {
            const int err = errno;
            struct stat st;
            if (::fstatat(folder.get(), name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
                return WriteFailure(g_folderName + "/" + Joined(parts, i + 1), "it is a link"), -1;
            return WriteFailure(path, err), -1;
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

}  // namespace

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
    return true;
}

int DataFolder() { return g_folder; }

const std::string& DataFolderName() { return g_folderName; }

int ReplaceFileAt(int folder, const std::string& name, const std::vector<uint8_t>& bytes) {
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

}  // namespace sampledata

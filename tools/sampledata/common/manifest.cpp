#include "manifest.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "files.h"
#include "messages.h"

namespace sampledata {

namespace {

std::vector<std::string> Components(const std::string& entry) {
    std::vector<std::string> parts(1);
    for (char c : entry) {
        if (c == '/')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

bool StartsWithNoCase(const std::string& s, const char* start) {
    return strncasecmp(s.c_str(), start, std::strlen(start)) == 0;
}

bool EndsWithNoCase(const std::string& s, const char* end) {
    const size_t n = std::strlen(end);
    return s.size() >= n && strcasecmp(s.c_str() + s.size() - n, end) == 0;
}

// The data folder's `entry` as a message shows it.
std::string InFolder(const std::string& entry) {
    return Escaped(DataFolderName()) + "/" + Shown(entry);
}

bool Failed(const char* what, const std::string& path, int err) {
    Say("cannot %s %s: %s", what, Escaped(path).c_str(), std::strerror(err ? err : EIO));
    return false;
}

// The folders a removal walks down below the data folder, closed when it
// is done.
struct Folders {
    std::vector<int> fds;
    ~Folders() {
        for (int fd : fds) ::close(fd);
    }
    // The innermost folder reached: the data folder itself before any.
    int Last() const { return fds.empty() ? DataFolder() : fds.back(); }
    // The folder holding the i-th one walked down.
    int Holding(size_t i) const { return i == 0 ? DataFolder() : fds[i - 1]; }
};

// What became of a stale entry.
struct Removal {
    enum { kGone, kKept, kFailed } outcome = kGone;
    std::string why;  // kKept: why it stays; kFailed: the system's reason
};

Removal Kept(const char* why) { return {Removal::kKept, why}; }
Removal FailedWith(int err) { return {Removal::kFailed, std::strerror(err ? err : EIO)}; }

// Removes the data folder's `entry` (a valid manifest entry) if it is a
// regular file reached through the folder's own folders, then its folders
// that are left empty.
Removal RemoveStale(const std::string& entry) {
    const std::vector<std::string> parts = Components(entry);
    Folders folders;  // fds[i] holds parts[i + 1]
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        const int fd = ::openat(folders.Last(), parts[i].c_str(),
                                O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            folders.fds.push_back(fd);
            continue;
        }
        if (errno != ENOENT && errno != ENOTDIR && errno != ELOOP) return FailedWith(errno);
        // Not a folder: nothing of ours is there, unless a link stands in for it.
        struct stat st;
        if (::fstatat(folders.Last(), parts[i].c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISLNK(st.st_mode))
            return Kept("its folder is a link");
        return {};
    }
    struct stat st;
    if (::fstatat(folders.Last(), parts.back().c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Removal{} : FailedWith(errno);
    if (!S_ISREG(st.st_mode)) return Kept("not a regular file");
    if (::unlinkat(folders.Last(), parts.back().c_str(), 0) != 0)
        return errno == ENOENT ? Removal{} : FailedWith(errno);
    // Then its folders, deepest first, as long as each is left empty; the
    // data folder stays.
    for (size_t i = folders.fds.size(); i-- > 0;)
        if (::unlinkat(folders.Holding(i), parts[i].c_str(), AT_REMOVEDIR) != 0) break;
    return {};
}

// Entries that fared alike, named on one line however many there are.
struct Tally {
    size_t count = 0;
    std::string first, why;  // the first one, and what became of it
    void Add(const std::string& entry, const std::string& reason) {
        if (count++ == 0) {
            first = entry;
            why = reason;
        }
    }
    // "<verb> <the one>: <why>", or "<verb> <count> <what>, such as ...".
    void Report(const char* verb, const char* what) const {
        if (count == 1)
            Say("%s %s: %s", verb, InFolder(first).c_str(), why.c_str());
        else if (count > 1)
            Say("%s %zu %s, such as %s: %s", verb, count, what, InFolder(first).c_str(),
                why.c_str());
    }
};

}  // namespace

bool IsGamesOwnFile(const std::string& entry) {
    const size_t slash = entry.rfind('/');
    const std::string name = slash == std::string::npos ? entry : entry.substr(slash + 1);
    return strcasecmp(name.c_str(), "setting.dat") == 0 ||
           StartsWithNoCase(name, "setting.dat.tmp") || EndsWithNoCase(name, ".bmp");
}

bool IsManifestEntry(const std::string& entry) {
    if (entry.empty() || entry.size() >= PATH_MAX || entry == kManifestName) return false;
    for (char c : entry)
        if (c < 0x20 || c > 0x7e) return false;
    for (const std::string& part : Components(entry))
        if (part.empty() || part == "." || part == ".." || part.size() > NAME_MAX) return false;
    return !IsGamesOwnFile(entry);
}

bool ReadManifest(std::set<std::string>* entries) {
    const std::string path = DataFolderName() + "/" + kManifestName;
    entries->clear();
    const auto notRegular = [&path] {
        Say("cannot read %s: it is not a regular file", Escaped(path).c_str());
        return false;
    };
    // Looked at before it is opened, and opened without waiting: a FIFO or
    // a device there is never read, nor waited on. Looked at again once
    // open, in case it was replaced in between.
    struct stat st;
    if (::fstatat(DataFolder(), kManifestName, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT || Failed("read", path, errno);
    if (!S_ISREG(st.st_mode)) return notRegular();
    const int fd = ::openat(DataFolder(), kManifestName,
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == ELOOP ? notRegular() : Failed("read", path, errno);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return notRegular();
    }
    std::string text;
    const bool read = ReadUpTo(fd, kMaxManifestBytes + 1, &text);
    const int err = errno;
    ::close(fd);
    if (!read) return Failed("read", path, err);
    if (text.size() > kMaxManifestBytes) {
        Say("%s is over %zu MiB: ignored, so nothing it lists is removed", Escaped(path).c_str(),
            kMaxManifestBytes >> 20);
        return true;
    }
    size_t dropped = 0;
    std::string firstDropped;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string entry = text.substr(start, end - start);
        start = end + 1;
        if (!entry.empty() && entry.back() == '\r') entry.pop_back();  // a CRLF line end
        if (entry.empty()) continue;
        if (IsManifestEntry(entry)) {
            entries->insert(entry);
        } else if (dropped++ == 0) {
            firstDropped = entry;
        }
    }
    if (dropped != 0)
        Say("%s: ignored %zu %s no file it writes, such as \"%s\"", Escaped(path).c_str(), dropped,
            dropped == 1 ? "entry that names" : "entries that name", Shown(firstDropped).c_str());
    return true;
}

bool RemoveStaleEntries(const std::set<std::string>& stale, std::set<std::string>* stillListed) {
    Tally kept, failed;
    for (const std::string& entry : stale) {
        if (!IsManifestEntry(entry)) continue;  // never reaches out of the folder
        const Removal r = RemoveStale(entry);
        if (r.outcome == Removal::kKept) kept.Add(entry, r.why);
        if (r.outcome == Removal::kFailed) {
            failed.Add(entry, r.why);
            stillListed->insert(entry);
        }
    }
    kept.Report("kept", "listed paths");
    failed.Report("cannot remove", "listed files");
    return failed.count == 0;
}

bool WriteManifest(const std::set<std::string>& entries) {
    std::string text;
    for (const std::string& entry : entries) text += entry + "\n";
    const int err =
        ReplaceFileAt(DataFolder(), kManifestName, std::vector<uint8_t>(text.begin(), text.end()));
    return err == 0 || NameWriteFailure(DataFolderName() + "/" + kManifestName, err);
}

}  // namespace sampledata

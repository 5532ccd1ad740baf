#include "manifest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "files.h"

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

bool Failed(const char* what, const std::string& path, int err) {
    std::fprintf(stderr, "%s: cannot %s %s: %s\n", program_invocation_short_name, what,
                 path.c_str(), std::strerror(err ? err : EIO));
    return false;
}

void Kept(const std::string& path, const char* why) {
    std::fprintf(stderr, "%s: kept %s: %s\n", program_invocation_short_name, path.c_str(), why);
}

// The folders a removal walks down, closed when it is done.
struct Folders {
    std::vector<int> fds;
    ~Folders() {
        for (int fd : fds) ::close(fd);
    }
};

}  // namespace

bool IsManifestEntry(const std::string& entry) {
    if (entry.empty() || entry == kManifestName || entry.find('\0') != std::string::npos)
        return false;
    for (const std::string& part : Components(entry))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

bool ReadManifest(const std::string& dir, std::set<std::string>* entries) {
    const std::string path = dir + "/" + kManifestName;
    entries->clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT || Failed("read", path, errno);
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) != 0) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return Failed("read", path, err);
        }
        text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string entry = text.substr(start, end - start);
        start = end + 1;
        if (entry.empty()) continue;
        if (IsManifestEntry(entry))
            entries->insert(entry);
        else
            std::fprintf(stderr, "%s: %s: ignored \"%s\", not a path inside the folder\n",
                         program_invocation_short_name, path.c_str(), entry.c_str());
    }
    return true;
}

bool RemoveStale(const std::string& dir, const std::string& entry) {
    const std::string shown = dir + "/" + entry;
    if (!IsManifestEntry(entry)) return true;  // never reaches out of DIR
    const std::vector<std::string> parts = Components(entry);
    Folders folders;  // fds[i] holds parts[i]
    const int root = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0) return Failed("remove", shown, errno);
    folders.fds.push_back(root);
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        const int fd = ::openat(folders.fds.back(), parts[i].c_str(),
                                O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            folders.fds.push_back(fd);
            continue;
        }
        if (errno != ENOENT && errno != ENOTDIR && errno != ELOOP)
            return Failed("remove", shown, errno);
        // Not a folder: nothing of ours is there, unless a link stands in for it.
        struct stat st;
        if (::fstatat(folders.fds.back(), parts[i].c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISLNK(st.st_mode))
            Kept(shown, "its folder is a link");
        return true;
    }
    struct stat st;
    if (::fstatat(folders.fds.back(), parts.back().c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT || Failed("remove", shown, errno);
    if (!S_ISREG(st.st_mode)) {
        Kept(shown, "not a regular file");
        return true;
    }
    if (::unlinkat(folders.fds.back(), parts.back().c_str(), 0) != 0)
        return errno == ENOENT || Failed("remove", shown, errno);
    // Then its folders, deepest first, as long as each is left empty; DIR stays.
    for (size_t i = folders.fds.size() - 1; i >= 1; --i)
        if (::unlinkat(folders.fds[i - 1], parts[i - 1].c_str(), AT_REMOVEDIR) != 0) break;
    return true;
}

bool WriteManifest(const std::string& dir, const std::set<std::string>& entries) {
    std::string text;
    for (const std::string& entry : entries) text += entry + "\n";
    const std::string path = dir + "/" + kManifestName;
    const int err = ReplaceFile(path, std::vector<uint8_t>(text.begin(), text.end()));
    return err == 0 || Failed("write", path, err);
}

}  // namespace sampledata

// Sample data folders for the generator tests: what a folder holds, byte
// for byte, and a generator run on one. Oskvald's generator is the
// quickest, so the rules the three share are checked with it.
#pragma once

#include <map>

#include "desktop_fixture.h"

namespace desktop_test {

using Files = std::map<std::string, std::string>;  // relative path -> bytes

// Every regular file under `dir` (links are not followed). A file too
// large to compare whole (a sparse list of gigabytes, say) is taken by its
// size alone.
inline Files Snapshot(const fs::path& dir) {
    constexpr uintmax_t kWhole = 16 << 20;
    Files files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && !e.is_symlink())
            files[fs::relative(e.path(), dir).generic_string()] =
                e.file_size() <= kWhole ? Read(e.path())
                                        : "(" + std::to_string(e.file_size()) + " bytes)";
    return files;
}

// Everything under `dir`, for what must not change at all (what lies
// outside a data folder): each folder, link and file with its kind and
// permissions, a link's target and a file's bytes. Links are not followed.
inline Files Tree(const fs::path& dir) {
    Files tree;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        const fs::file_status st = e.symlink_status();
        const std::string mode = std::to_string(static_cast<unsigned>(st.permissions()) & 07777);
        std::string& entry = tree[fs::relative(e.path(), dir).generic_string()];
        if (fs::is_symlink(st))
            entry = "link -> " + fs::read_symlink(e.path()).string();
        else if (fs::is_directory(st))
            entry = "folder " + mode;
        else if (fs::is_regular_file(st))
            entry = "file " + mode + ": " + Read(e.path());
        else
            entry = "other " + mode;
    }
    return tree;
}

// What differs between two snapshots, one path a line ("" when equal):
// the files themselves are too large to print.
inline std::string Differences(const Files& actual, const Files& expected) {
    std::string out;
    for (const auto& [path, bytes] : actual) {
        auto it = expected.find(path);
        if (it == expected.end())
            out += "unexpected " + path + "\n";
        else if (it->second != bytes)
            out += "differs " + path + "\n";
    }
    for (const auto& [path, bytes] : expected)
        if (actual.count(path) == 0) out += "missing " + path + "\n";
    return out;
}

inline void Put(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs `generator` on `dir` from the folder holding it, so messages name
// the folder as `dir`'s last part. One that waits is ended two minutes on.
// `setup` goes before the command line: variables to set, or a command
// that runs the rest under a limit ("prlimit --fsize=4096 -- ").
inline Result Generate(const fs::path& dir, const char* generator = OSKVALD_DATA,
                       const std::string& setup = "") {
    return RunIn(dir.parent_path(), setup + "timeout -s KILL 120 " + Quoted(generator) + " " +
                                        Quoted(dir.filename().string()));
}

// The bytes of a literal, zeros and all.
template <size_t N>
std::string Bytes(const char (&text)[N]) {
    return std::string(text, N - 1);
}
inline const std::string kSetting = Bytes("\x01\0\x02\n\xff setting");
inline const std::string kShot = Bytes("BM6\0\0\0 screenshot");

}  // namespace desktop_test

// Runs the games' programs in temporary folders.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "test_files.h"

namespace desktop_test {

namespace fs = std::filesystem;

// A fresh folder under /tmp, removed at the end.
class Scratch {
public:
    const fs::path& root() const { return root_; }

private:
    test_common::TempDir dir_{"desktop_test", test_common::TempDir::kStayOutside};
    fs::path root_ = dir_.path();
};

inline std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Result {
    int code = -1;    // exit code, -1 when the program did not exit normally
    std::string out;  // what it wrote to stdout
    std::string err;  // what it wrote to stderr
};

// Runs `command` in `dir` on SDL's dummy drivers; stdout and stderr are
// collected.
inline Result RunIn(const fs::path& dir, const std::string& command) {
    const fs::path outFile = dir / ".stdout", errFile = dir / ".stderr";
    const std::string cmd = "cd '" + dir.string() +
                            "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + command + " > '" +
                            outFile.string() + "' 2> '" + errFile.string() + "'";
    const int status = std::system(cmd.c_str());
    Result r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = Read(outFile);
    r.err = Read(errFile);
    fs::remove(outFile);
    fs::remove(errFile);
    return r;
}

inline std::string Quoted(const std::string& s) { return "'" + s + "'"; }

}  // namespace desktop_test

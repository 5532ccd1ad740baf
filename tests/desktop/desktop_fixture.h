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

namespace desktop_test {

namespace fs = std::filesystem;

// A fresh folder under /tmp, removed at the end.
class Scratch {
public:
    Scratch() {
        char tmpl[] = "/tmp/desktop_test_XXXXXX";
        root_ = ::mkdtemp(tmpl);
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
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

// The data folder of a fuzz target that plays its input as a game's file:
// a scratch folder in /tmp, the working directory only while the game runs
// (libFuzzer reads and writes its corpus by relative paths), removed at
// exit.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fuzz_scratch {

inline void Check(bool ok) {
    if (!ok) std::abort();
}

inline std::string& Folder() {
    static std::string folder;
    return folder;
}

// Makes the folder ("/tmp/<prefix>_XXXXXX").
inline void Make(const std::string& prefix) {
    std::string name = "/tmp/" + prefix + "_XXXXXX";
    Check(::mkdtemp(&name[0]) != nullptr);
    Folder() = name;
    std::atexit([] { std::filesystem::remove_all(Folder()); });
}

// The folder as the working directory for the object's life.
struct Inside {
    Inside() : back(::open(".", O_RDONLY | O_DIRECTORY)) {
        Check(back >= 0 && ::chdir(Folder().c_str()) == 0);
    }
    ~Inside() {
        Check(::fchdir(back) == 0);
        ::close(back);
    }
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;
    int back;
};

// libFuzzer writes the input of a crash into the working directory, which
// is the scratch folder while the game runs: unless the command line says
// where, it goes to the directory the run started in.
inline void ArtifactsWhereStarted(int* argc, char*** argv) {
    static std::vector<char*> args;
    static std::string prefix;
    for (int i = 0; i < *argc; ++i)
        if (std::strncmp((*argv)[i], "-artifact_prefix=", 17) == 0) return;
    prefix = "-artifact_prefix=" + std::filesystem::current_path().string() + "/";
    args.assign(*argv, *argv + *argc);
    args.push_back(&prefix[0]);
    args.push_back(nullptr);
    *argc += 1;
    *argv = args.data();
}

}  // namespace fuzz_scratch

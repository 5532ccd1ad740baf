// Files for the tests: a temporary folder to work in, and whole-file reads
// and writes.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace test_common {

// A fresh folder under /tmp, removed with all it holds when the object goes
// (a failed assertion included). kEnter also makes it the working folder
// until then.
class TempDir {
public:
    enum Mode { kEnter, kStayOutside };
    explicit TempDir(const std::string& prefix = "games_test", Mode mode = kEnter) {
        std::string tmpl = "/tmp/" + prefix + "_XXXXXX";
        if (::mkdtemp(&tmpl[0]) == nullptr) {
            ADD_FAILURE() << "cannot make " << tmpl;
            return;
        }
        path_ = tmpl;
        if (mode == kStayOutside) return;
        char cwd[4096];
        old_ = ::getcwd(cwd, sizeof cwd) ? cwd : "/";
        if (::chdir(path_.c_str()) != 0) ADD_FAILURE() << "cannot enter " << path_;
    }
    ~TempDir() {
        if (!old_.empty() && ::chdir(old_.c_str()) != 0) return;
        if (path_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        if (ec) ADD_FAILURE() << "cannot remove " << path_ << ": " << ec.message();
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_, old_;
};

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

}  // namespace test_common

// Whole-program runs of a game's headless program on copies of its sample
// data, each with one file edited (damaged data) or replaced (a FIFO, a
// missing file): the exit code, the call log and what the program wrote on
// stderr.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "headless_run.h"
#include "test_files.h"

namespace test_common {

using FileBytes = std::vector<uint8_t>;

struct EditedRun {
    int rc = -1;
    std::string log, err;
};

// Puts a FIFO (a named pipe with no writer) in place of the file at path:
// a reader that opens it the ordinary way waits for good.
inline bool ReplaceWithFifo(const std::string& path) {
    std::remove(path.c_str());
    return ::mkfifo(path.c_str(), 0644) == 0;
}

// Whether text holds only printable ASCII and line ends.
inline bool PrintableText(const std::string& text) {
    for (unsigned char c : text)
        if (c != '\n' && (c < 0x20 || c >= 0x7f)) return false;
    return true;
}

class SampleDataCopies {
public:
    // Writes the sample data with `generator` into a folder of its own.
    SampleDataCopies(const std::string& generator, const std::string& prefix)
        : root_(std::filesystem::temp_directory_path() /
                (prefix + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(root_);
        made_ = MakeSampleData(generator, (root_ / "sample").string());
    }
    ~SampleDataCopies() { std::filesystem::remove_all(root_); }
    SampleDataCopies(const SampleDataCopies&) = delete;
    SampleDataCopies& operator=(const SampleDataCopies&) = delete;

    bool Made() const { return made_; }
    std::filesystem::path Sample() const { return root_ / "sample"; }

    // Copies the sample data as `name`, lets `change` edit the bytes of its
    // file `file` (relative to the data folder), and runs `program` there
    // with the input script for `frames` frames.
    EditedRun Play(const std::string& program, const std::string& name, const std::string& file,
                   const std::function<void(FileBytes&)>& change, const std::string& script,
                   int frames) const {
        return Run(
            program, name,
            [&](const std::filesystem::path& data) {
                const std::string edited = (data / file).string();
                const std::string text = ReadText(edited);
                FileBytes b(text.begin(), text.end());
                change(b);
                WriteText(edited, std::string(b.begin(), b.end()));
            },
            script, frames);
    }

    // Copies the sample data as `name`, lets `prepare` change the copy's
    // folder, and runs `program` there with the input script for `frames`
    // frames. With a time limit, a run still going after that many seconds
    // is killed (exit code 124 or 137), so that a run that waits for good
    // fails instead of holding up the suite.
    EditedRun Run(const std::string& program, const std::string& name,
                  const std::function<void(const std::filesystem::path&)>& prepare,
                  const std::string& script, int frames, int timeLimitSeconds = 0) const {
        namespace fs = std::filesystem;
        const fs::path data = root_ / name;
        fs::copy(Sample(), data, fs::copy_options::recursive);
        prepare(data);
        const std::string out = (root_ / name).string();
        WriteText(out + ".txt", script);
        const std::string limit = timeLimitSeconds > 0
                                      ? "timeout -k 10 " + std::to_string(timeLimitSeconds) + " "
                                      : std::string();
        EditedRun r;
        r.rc = Shell("cd '" + data.string() + "' && " + limit + "'" + program + "' --frames " +
                     std::to_string(frames) + " --input '" + out + ".txt' --log '" + out +
                     ".log' 2> '" + out + ".err'");
        r.log = ReadText(out + ".log");
        r.err = ReadText(out + ".err");
        return r;
    }

private:
    std::filesystem::path root_;
    bool made_ = false;
};

// What every run on damaged data must show: it ended normally, played to
// its last frame, printed only printable text, and (in the sanitizer build)
// reported no undefined behaviour or memory error.
inline void ExpectCleanRunToTheEnd(const EditedRun& r, int frames) {
    EXPECT_EQ(r.rc, 0);
    EXPECT_NE(r.log.find("\n" + std::to_string(frames) + " DxLib_End"), std::string::npos);
    EXPECT_TRUE(PrintableText(r.err)) << r.err;
    EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
}

}  // namespace test_common

// Path resolution, the file reader and whole-file reads and writes.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "internal.h"
#include "platform_fixture.h"

namespace {

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        ::mkdir("Data", 0755);
        ::mkdir("Data/Map", 0755);
        WriteText("Data/Map/Area1.DAT", std::string("AB\xff", 3));
        WriteText("empty.bin", "");
        KitRunOptions opt;
        opt.headless = true;
        opt.logFile = dir_.path() + "/calls.log";
        KitConfigure(opt);
    }
    TempDir dir_;
};

TEST_F(Files, ResolvesBackslashesAndCase) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Data/Map/Area1.DAT", "Data/Map/Area1.DAT"},         // exact
        {".\\data\\map\\area1.dat", "./Data/Map/Area1.DAT"},  // Windows style, other case
        {"DATA/MAP/AREA1.dat", "Data/Map/Area1.DAT"},
        {"./data/../DATA/map", "./Data/../Data/Map"},        // '.' and '..' kept
        {"data\\map\\missing.dat", "data/map/missing.dat"},  // missing: slashes only
        {"nothere/Area1.DAT", "nothere/Area1.DAT"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(kit::ResolvePath(c.in), c.out) << c.in;
    EXPECT_EQ(kit::ResolvePath(dir_.path() + "/data/MAP/area1.dat"),
              dir_.path() + "/Data/Map/Area1.DAT");

    char out[64];
    EXPECT_STREQ(KitResolvePath("data\\map\\AREA1.dat", out, sizeof out), "Data/Map/Area1.DAT");
    char tiny[8];
    EXPECT_EQ(KitResolvePath("data\\map\\AREA1.dat", tiny, sizeof tiny),
              nullptr);  // never a cut path
    EXPECT_STREQ(tiny, "");
    EXPECT_EQ(KitResolvePath(nullptr, out, sizeof out), nullptr);
}

TEST_F(Files, ReaderReadsBytesToTheEnd) {
    int f = FileOpenRead("data\\map\\AREA1.dat");
    ASSERT_GT(f, 0);
    EXPECT_EQ(FileSize(f), 3);
    EXPECT_EQ(FileAtEnd(f), 0);
    EXPECT_EQ(FileReadByte(f), 'A');
    EXPECT_EQ(FileTell(f), 1);
    char buf[8] = {};
    EXPECT_EQ(FileReadBytes(buf, 8, f), 2);  // short read reports what it got
    EXPECT_EQ(static_cast<unsigned char>(buf[1]), 0xff);
    EXPECT_EQ(FileAtEnd(f), 1);
    EXPECT_EQ(FileReadByte(f), -1);  // the end is -1, distinct from a 0xff byte
    EXPECT_EQ(FileReadBytes(buf, 4, f), 0);
    EXPECT_EQ(FileSeek(f, 1), 0);
    EXPECT_EQ(FileReadByte(f), 'B');
    EXPECT_EQ(FileSeek(f, 4), -1);
    EXPECT_EQ(FileSeek(f, -1), -1);
    EXPECT_EQ(FileSeek(f, 3), 0);
    EXPECT_EQ(FileAtEnd(f), 1);
    EXPECT_EQ(FileClose(f), 0);

    int e = FileOpenRead("empty.bin");
    ASSERT_GT(e, 0);
    EXPECT_EQ(FileAtEnd(e), 1);
    EXPECT_EQ(FileReadByte(e), -1);
    FileClose(e);
}

TEST_F(Files, FailuresAndBadHandles) {
    EXPECT_EQ(FileOpenRead("missing.dat"), 0);
    EXPECT_EQ(FileOpenRead("Data"), 0);  // a folder is not a file
    EXPECT_EQ(FileOpenRead(nullptr), 0);
    int a = FileOpenRead("empty.bin");
    EXPECT_EQ(FileClose(a), 0);
    int b = FileOpenRead("empty.bin");
    EXPECT_GT(b, a);  // handles are never 0 and never reused
    for (int bad : {0, -1, a, b + 100}) {
        char c;
        EXPECT_EQ(FileReadByte(bad), -1) << bad;
        EXPECT_EQ(FileReadBytes(&c, 1, bad), -1) << bad;
        EXPECT_EQ(FileAtEnd(bad), 1) << bad;
        EXPECT_EQ(FileSize(bad), -1) << bad;
        EXPECT_EQ(FileTell(bad), -1) << bad;
        EXPECT_EQ(FileSeek(bad, 0), -1) << bad;
        EXPECT_EQ(FileClose(bad), -1) << bad;
    }
    EXPECT_EQ(FileReadBytes(nullptr, 1, b), -1);
    EXPECT_EQ(FileReadBytes(nullptr, 0, b), 0);
    EXPECT_EQ(FileClose(b), 0);
}

TEST_F(Files, WholeFileWritesReplaceAtomically) {
    WriteText("setting.dat", "old contents");
    ::chmod("setting.dat", 0640);
    const char data[] = "new\0bytes";
    ASSERT_EQ(KitWriteWholeFile("SETTING.DAT", data, sizeof data),
              0);  // existing name found case-blind
    EXPECT_EQ(ReadText("setting.dat"), std::string(data, sizeof data));
    struct stat st;
    ASSERT_EQ(::stat("setting.dat", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // the replaced file keeps its permissions
    // No temporary file is left behind.
    EXPECT_EQ(std::system("test $(ls -A | grep -c tmp) -eq 0"), 0);

    char buf[64];
    EXPECT_EQ(KitReadWholeFile("setting.dat", buf, sizeof buf), static_cast<int>(sizeof data));
    EXPECT_EQ(std::memcmp(buf, data, sizeof data), 0);
    EXPECT_EQ(KitReadWholeFile("setting.dat", buf, 3), 3);  // capacity caps the read
    EXPECT_EQ(KitReadWholeFile("missing.dat", buf, sizeof buf), -1);

    // A folder that does not exist: failure, and the target is untouched.
    EXPECT_EQ(KitWriteWholeFile("nodir/setting.dat", data, 3), -1);
    EXPECT_EQ(KitWriteWholeFile("new.dat", nullptr, 3), -1);
    EXPECT_EQ(KitWriteWholeFile("empty.dat", nullptr, 0), 0);
    EXPECT_EQ(ReadText("empty.dat"), "");

    DxLib_End();
    KitConfigure(KitRunOptions{});  // closes the log
    std::string log = ReadText(dir_.path() + "/calls.log");
    EXPECT_NE(log.find("0 WriteFile SETTING.DAT\n"), std::string::npos) << log;
    EXPECT_NE(log.find("0 WriteFile nodir/setting.dat failed\n"), std::string::npos) << log;
}

// In a child of the test: the first 27 bytes of a file of zeros, read with
// the address space allowed only 256 MiB more than it holds. Exits with 0
// when the read gave just them.
void ReadZerosWithLittleMemory(const char* path) {
    std::ifstream statm("/proc/self/statm");
    unsigned long long pages = 0;
    statm >> pages;
    rlimit limit;
    limit.rlim_cur = limit.rlim_max =
        pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (rlim_t{256} << 20);
    if (pages == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(2);
    unsigned char buf[32];
    std::memset(buf, 0xEE, sizeof buf);
    const int got = KitReadWholeFile(path, buf, 27);
    std::_Exit(got == 27 && buf[0] == 0 && buf[26] == 0 && buf[27] == 0xEE ? 0 : 1);
}

// A whole-file read keeps at most `capacity` bytes, the start of a longer
// file, and reads no further: the settings loaders pass what they can use.
TEST_F(Files, WholeFileReadKeepsTheFirstCapacityBytesOnly) {
    std::string bytes;
    for (int i = 1; i <= 100; ++i) bytes += static_cast<char>(i);
    WriteText("setting.dat", bytes);
    unsigned char buf[32];
    std::memset(buf, 0xEE, sizeof buf);
    EXPECT_EQ(KitReadWholeFile("setting.dat", buf, 27), 27);
    EXPECT_EQ(std::memcmp(buf, bytes.data(), 27), 0);
    EXPECT_EQ(buf[27], 0xEE);  // nothing written past the capacity
    EXPECT_EQ(KitReadWholeFile("setting.dat", buf, 0), 0);

    // A 4 GiB sparse file: a read that went on past the capacity would run
    // out of memory in the child.
    const int fd = ::open("huge.dat", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{1} << 32), 0);
    ::close(fd);
    EXPECT_EXIT(ReadZerosWithLittleMemory("huge.dat"), ::testing::ExitedWithCode(0), "");
}

}  // namespace

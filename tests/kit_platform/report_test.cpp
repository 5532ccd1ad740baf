// What the user reads on stderr: files that cannot be loaded (once each,
// by the path as resolved: found case-blind, or as written when missing,
// with the reason), failed writes with theirs,
// message boxes, damaged files (once each, with bytes from the file
// escaped), files that are not regular files (refused without waiting);
// and settings saves that leave nothing behind.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "kit/pxtone.h"
#include "platform_fixture.h"

namespace {

// Collects what is written to stderr between construction and Text().
class StderrCapture {
public:
    StderrCapture() {
        std::fflush(stderr);
        saved_ = ::dup(2);
        int fd = ::open(path_.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0644);
        ::dup2(fd, 2);
        ::close(fd);
    }
    ~StderrCapture() { Restore(); }
    std::string Text() {
        Restore();
        return ReadText(path_);
    }

private:
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    std::string path_ = "stderr.txt";
    int saved_ = -1;
};

using Reports = HeadlessKit;

TEST_F(Reports, UnloadableFilesAreNamedOnceWithTheReason) {
    Start();
    ::mkdir("Data", 0755);
    WriteText("Data/junk.png", "not a picture");
    WriteText("Data/junk.ogg", "not a sound");
    ASSERT_TRUE(pxtone_Ready(nullptr, 2, 44100, 16, 0.1f, 1, nullptr));
    StderrCapture err;
    EXPECT_EQ(LoadGraph("data\\missing.png"), -1);
    EXPECT_EQ(LoadGraph("data\\missing.png"), -1);  // a second time: no second line
    EXPECT_EQ(LoadGraph("data\\JUNK.png"), -1);
    EXPECT_EQ(LoadSoundMem("data/junk.ogg"), -1);
    EXPECT_FALSE(pxtone_Tune_Load(nullptr, nullptr, "bgm/none.pttune"));
    EXPECT_EQ(FileOpenRead("data"), 0);
    EXPECT_EQ(FileOpenRead("DATA/none.dat"), 0);
    char buf[8];
    EXPECT_EQ(KitReadWholeFile("setting.dat", buf, sizeof buf),
              -1);  // no settings yet: normal, silent
    EXPECT_EQ(err.Text(),
              "kit_platform_tests: cannot load data/missing.png: No such file or directory\n"
              "kit_platform_tests: cannot load Data/junk.png: not a valid PNG picture\n"
              "kit_platform_tests: cannot load Data/junk.ogg: not a valid Ogg Vorbis sound\n"
              "kit_platform_tests: cannot load bgm/none.pttune: No such file or directory\n"
              "kit_platform_tests: cannot load Data: it is a folder\n"
              "kit_platform_tests: cannot load DATA/none.dat: No such file or directory\n");
}

// A FIFO with no writer, a socket and a device where a data file should be:
// every loader refuses them at once and names each once as not a regular
// file. Opening the FIFO the ordinary way would wait for a writer for good;
// the alarm ends the test program instead of letting it hang the suite.
TEST_F(Reports, FilesThatAreNotRegularAreNamedWithoutWaiting) {
    Start();
    for (const char* name : {"pipe.png", "pipe.ogg", "pipe.pttune", "pipe.dat", "setting.dat"})
        ASSERT_EQ(::mkfifo(name, 0644), 0) << name;
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strcpy(addr.sun_path, "sock.dat");
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_TRUE(pxtone_Ready(nullptr, 2, 44100, 16, 0.1f, 1, nullptr));
    StderrCapture err;
    ::alarm(60);
    EXPECT_EQ(LoadGraph("pipe.png"), -1);
    EXPECT_EQ(LoadSoundMem("PIPE.ogg"), -1);
    EXPECT_FALSE(pxtone_Tune_Load(nullptr, nullptr, "pipe.pttune"));
    EXPECT_EQ(FileOpenRead("pipe.dat"), 0);
    EXPECT_EQ(FileOpenRead("pipe.dat"), 0);  // a second time: no second line
    char buf[8];
    EXPECT_EQ(KitReadWholeFile("setting.dat", buf, sizeof buf), -1);
    EXPECT_EQ(FileOpenRead("sock.dat"), 0);  // cannot be opened at all
    EXPECT_EQ(FileOpenRead("/dev/null"), 0);
    ::alarm(0);
    ::close(sock);
    EXPECT_EQ(err.Text(),
              "kit_platform_tests: cannot load pipe.png: it is not a regular file\n"
              "kit_platform_tests: cannot load pipe.ogg: it is not a regular file\n"
              "kit_platform_tests: cannot load pipe.pttune: it is not a regular file\n"
              "kit_platform_tests: cannot load pipe.dat: it is not a regular file\n"
              "kit_platform_tests: cannot load setting.dat: it is not a regular file\n"
              "kit_platform_tests: cannot load sock.dat: it is not a regular file\n"
              "kit_platform_tests: cannot load /dev/null: it is not a regular file\n");
}

TEST_F(Reports, FailedWritesAndMessageBoxes) {
    Start();
    WriteText("plain", "");
    StderrCapture err;
    EXPECT_EQ(KitWriteWholeFile("nodir/setting.dat", "x", 1), -1);
    EXPECT_EQ(KitWriteWholeFile("plain/setting.dat", "x", 1), -1);
    EXPECT_EQ(SaveDrawScreen(0, 0, 8, 8, "nodir/shot.bmp"), -1);
    KitMessageBox("Error", "Cannot read data12.dat");
    EXPECT_EQ(err.Text(),
              "kit_platform_tests: cannot write nodir/setting.dat: No such file or directory\n"
              "kit_platform_tests: cannot write plain/setting.dat: Not a directory\n"
              "kit_platform_tests: cannot write nodir/shot.bmp: No such file or directory\n"
              "kit_platform_tests: message box \"Error\": Cannot read data12.dat\n");
}

TEST(EscapeBytes, PrintableAsIsOthersAsHex) {
    struct Case {
        std::string in;
        int outSize;
        std::string out;
    } cases[] = {
        {"map1_1", 64, "map1_1"},
        {std::string("a\0b\n\x7f\xff", 6), 64, "a\\x00b\\x0a\\x7f\\xff"},
        {"C:\\bgm", 64, "C:\\x5cbgm"},           // as every program here prints a name
        {"say \"hi\"", 64, "say \\x22hi\\x22"},  // so a quoted name ends where it seems to
        {"ab\x01", 6, "ab"},                     // an escape that does not fit is left out whole
        {"abc", 3, "ab"},
        {"abc", 1, ""},
    };
    for (const Case& c : cases) {
        char out[64];
        std::memset(out, '#', sizeof out);
        int n = KitEscapeBytes(c.in.data(), static_cast<int>(c.in.size()), out, c.outSize);
        EXPECT_EQ(std::string(out), c.out) << c.in;
        EXPECT_EQ(n, static_cast<int>(c.out.size())) << c.in;
    }
    char worst[4 * 3 + 1];
    EXPECT_EQ(KitEscapeBytes("\x80\x81\x82", 3, worst, sizeof worst), 12);
}

TEST_F(Reports, DamagedFilesAreNamedOnceAndNoRawByteIsPrinted) {
    Start();
    ::mkdir("Data", 0755);
    WriteText("Data/map1.dat", "x");
    StderrCapture err;
    KitReportDamagedFile("data\\MAP1.dat", "width 100000000 is out of range");
    KitReportDamagedFile("data/map1.dat", "a second problem in the same file");
    EXPECT_EQ(LoadGraph("bgm/\x1b[2J\xe3.png"), -1);
    EXPECT_EQ(err.Text(),
              "kit_platform_tests: Data/map1.dat is damaged: width 100000000 is out of range\n"
              "kit_platform_tests: cannot load bgm/\\x1b[2J\\xe3.png: No such file or directory\n");
}

// A save killed between writing its temporary file and renaming it leaves
// "setting.dat.tmpXXXXXX"; the next start, reading the settings, removes it
// and nothing else.
TEST_F(Reports, StartRemovesTemporariesOfInterruptedSaves) {
    Start();
    ::mkdir("sub", 0755);
    for (const char* name :
         {"setting.dat.tmpAb12Cd", "setting.dat.tmpzzzzzz", "sub/setting.dat.tmp000000",
          "setting.dat.tmp", "setting.dat.tmpAb12Cde", "setting.dat.tmp-b12Cd",
          "other.dat.tmpAb12Cd", "setting.dat"})
        WriteText(name, "x");
    char buf[8];
    EXPECT_EQ(KitReadWholeFile("setting.dat", buf, sizeof buf), 1);
    EXPECT_EQ(KitReadWholeFile("sub/setting.dat", buf, sizeof buf), -1);  // none there, but cleaned
    for (const char* gone :
         {"setting.dat.tmpAb12Cd", "setting.dat.tmpzzzzzz", "sub/setting.dat.tmp000000"})
        EXPECT_NE(::access(gone, F_OK), 0) << gone;
    for (const char* kept : {"setting.dat.tmp", "setting.dat.tmpAb12Cde", "setting.dat.tmp-b12Cd",
                             "other.dat.tmpAb12Cd", "setting.dat"})
        EXPECT_EQ(::access(kept, F_OK), 0) << kept;
}

}  // namespace

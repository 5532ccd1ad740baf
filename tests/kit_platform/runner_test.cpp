// The runner's command line, and whole headless runs of the kit demo.
#include <sys/wait.h>

#include "kit_runner.h"
#include "platform_fixture.h"

namespace {

// Parse puts a program name in front, as argv has one, and hands KitParseRunnerArgs pointers into
// its own copy of the strings. That copy outlives the call.
bool Parse(std::vector<std::string> args, KitRunOptions* opt, std::string* error) {
    // The insert comes first because it may move the strings. The pointers are taken only after
    // it, so none of them can dangle.
    args.insert(args.begin(), "runner");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return KitParseRunnerArgs(static_cast<int>(argv.size()), argv.data(), opt, error);
}

TEST(Runner, ParsesEveryOption) {
    TempDir dir;
    // This one script line becomes the single KIT_KEY_Z event checked below.
    WriteText("in.txt", "3 key z down\n");
    KitRunOptions opt;
    std::string error;
    // 4294967295 is the largest seed accepted; 4294967296 is rejected in the next test.
    ASSERT_TRUE(Parse({"--frames", "600", "--input", "in.txt", "--shots", "shots", "--shot-at",
                       "0,60,120", "--log", "calls.log", "--log-tasks", "--log-text", "--seed",
                       "4294967295", "--date", "2026-12-24 18:30:00", "--pads", "2"},
                      &opt, &error))
        << error;
    EXPECT_TRUE(opt.headless);
    EXPECT_EQ(opt.frameLimit, 600);
    ASSERT_EQ(opt.script.size(), 1u);
    EXPECT_EQ(opt.script[0].code, KIT_KEY_Z);
    EXPECT_EQ(opt.shotDir, "shots");
    EXPECT_EQ(opt.shotAt, (std::vector<long long>{0, 60, 120}));
    EXPECT_EQ(opt.logFile, "calls.log");
    EXPECT_TRUE(opt.logTasks);
    EXPECT_TRUE(opt.logText);
    EXPECT_EQ(opt.seed, 4294967295u);
    EXPECT_TRUE(opt.dateSet);
    EXPECT_EQ(opt.date.Year, 2026);
    EXPECT_EQ(opt.date.Hour, 18);
    EXPECT_EQ(opt.headlessPads, 2);
    struct stat st;
    // Parsing itself creates the shot folder. That is why an unusable shots path fails a run
    // before it starts.
    EXPECT_EQ(::stat("shots", &st), 0);  // the shot folder is made
}

TEST(Runner, RejectsBadOptions) {
    TempDir dir;
    WriteText("bad.txt", "0 key z down\n1 key nope down\n");
    // Each entry fails for one reason. Some options are only valid with a partner: --shots needs
    // --shot-every or --shot-at, and --log-tasks and --log-text need --log.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},
        {"--frames", "-1"},
        {"--frames", "ten"},
        {"--input", "missing.txt"},
        {"--input", "bad.txt"},
        {"--shots", "s"},       // no --shot-every / --shot-at
        {"--shot-every", "5"},  // no --shots
        {"--shots", "s", "--shot-every", "0"},
        {"--shots", "s", "--shot-at", "1,,2"},
        {"--shots", "s", "--shot-at", "1,2,"},
        {"--seed", "4294967296"},
        {"--date", "2026-13-01 00:00:00"},
        {"--date", "2026-12-24"},
        {"--pads", "17"},
        {"--log-tasks"},  // no --log
        {"--log-text"},   // no --log
        {"--fast", "1"},
    };
    // Every case gets a fresh opt, so nothing set by one case carries into the next. Each must
    // return false and also leave a message.
    for (const auto& args : bad) {
        KitRunOptions opt;
        std::string error;
        EXPECT_FALSE(Parse(args, &opt, &error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
    KitRunOptions opt;
    std::string error;
    // The second line of bad.txt names an unknown key. The script parser's line number must reach
    // the runner's message.
    Parse({"--input", "bad.txt"}, &opt, &error);
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    // What the command line gave is echoed escaped: no byte of it reaches
    // the terminal as a control.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } echoed[] = {
        {{"--frames", "1\x1b[2J"}, "--frames wants a count, got '1\\x1b[2J'"},
        {{"--seed", "\\\x07\""}, "--seed wants 0..4294967295, got '\\x5c\\x07\\x22'"},
        {{"--\x1b[2J", "1"}, "unknown option --\\x1b[2J"},
        {{"--shots\x9b"}, "missing value after --shots\\x9b"},
        {{"--input", "no\x1b.txt"}, "cannot read the input script no\\x1b.txt"},
        {{"--log", "no\x1b/l.log"},
         "cannot write the log no\\x1b/l.log: No such file or directory"},
    };
    // Messages must match exactly. Control bytes, backslash, double quote and bytes from 0x80 up
    // appear as \xNN; for example, "\\\x07\"" is shown as '\x5c\x07\x22'.
    for (const auto& c : echoed) {
        KitRunOptions echoOpt;
        std::string echoError;
        EXPECT_FALSE(Parse(c.args, &echoOpt, &echoError));
        EXPECT_EQ(echoError, c.error);
    }
}

int RunDemo(const std::string& args) {
    // The shell runs the headless demo. Its path is single-quoted, while args is pasted as it is
    // and split on spaces. Its stderr is thrown away.
    std::string cmd = std::string("'") + KIT_DEMO_HEADLESS + "' " + args + " 2>/dev/null";
    int status = std::system(cmd.c_str());
    // The result is the exit status, or -1 if the demo did not exit normally (for example, it was
    // killed by a signal).
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Runner, DemoRunsAreRepeatable) {
    TempDir dir;
    WriteText("script.txt",
              "0 axis 1 x 1000\n"
              "10 axis 1 x 0\n"
              "12 key DOWN down\n"
              "20 button 1 start down\n"
              "25 key down up\n"
              "40 key escape down\n");
    // Both runs use the same script and seed 7, writing to folders a and b, so every shot and log
    // from them must be byte-for-byte equal.
    for (const char* run : {"a", "b"}) {
        std::string args = std::string("--frames 100 --input script.txt --shots ") + run +
                           " --shot-every 10 --log " + run + ".log --seed 7";
        ASSERT_EQ(RunDemo(args), 0) << run;
    }
    // ESC at frame 40 ends the demo before it draws: shots 0..30.
    for (int f = 0; f <= 30; f += 10) {
        char name[32];
        std::snprintf(name, sizeof name, "/frame-%06d.png", f);
        std::string a = ReadText(std::string("a") + name);
        ASSERT_FALSE(a.empty()) << name;
        // Bytes 1 to 3 of a PNG file's signature read "PNG".
        EXPECT_EQ(a.substr(1, 3), "PNG");
        EXPECT_EQ(a, ReadText(std::string("b") + name)) << name;
    }
    // With ESC at frame 40 the demo ends before drawing that frame, so no frame-000040 shot
    // exists.
    EXPECT_TRUE(ReadText("a/frame-000040.png").empty());
    EXPECT_NE(ReadText("a/frame-000000.png"),
              ReadText("a/frame-000010.png"));  // the stick moved the disc
    std::string log = ReadText("a.log");
    EXPECT_EQ(log, ReadText("b.log"));
    // Each log line starts with the frame number, then the call and its arguments.
    EXPECT_NE(log.find("0 SetWindowText Kit demo\n"), std::string::npos) << log;
    EXPECT_NE(log.find("20 StartJoypadRumble 1 500 200\n"), std::string::npos) << log;
    EXPECT_NE(log.find("40 DxLib_End\n"), std::string::npos) << log;

    // Another seed moves the random sparks.
    ASSERT_EQ(RunDemo("--frames 1 --shots c --shot-at 0 --seed 8"), 0);
    // Only the seed differs from run a, yet frame 0 must come out different.
    EXPECT_NE(ReadText("c/frame-000000.png"), ReadText("a/frame-000000.png"));
}

TEST(Runner, FrameLimitEndsTheDemoAndBadOptionsExitTwo) {
    TempDir dir;
    ASSERT_EQ(RunDemo("--frames 5 --log l.log"), 0);
    // A frame limit of 5 ends the demo by itself, logging DxLib_End at frame 5.
    EXPECT_NE(ReadText("l.log").find("5 DxLib_End\n"), std::string::npos) << ReadText("l.log");
    // Bad options make the demo exit with status 2.
    EXPECT_EQ(RunDemo("--frames"), 2);
    EXPECT_EQ(RunDemo("--bogus 1"), 2);
    // Outputs that cannot be written fail the run before it starts.
    WriteText("plain", "a file, not a folder");
    EXPECT_EQ(RunDemo("--frames 5 --log plain/l.log"), 2);
    EXPECT_EQ(RunDemo("--frames 5 --log nodir/l.log"), 2);
    EXPECT_EQ(RunDemo("--frames 5 --shots plain/shots --shot-every 1"), 2);
    // A shots folder that is actually an existing plain file also fails with exit 2.
    EXPECT_EQ(RunDemo("--frames 5 --shots plain --shot-every 1"), 2);
    KitRunOptions opt;
    std::string error;
    // The parser reports an unwritable log directly, with the system's reason appended.
    EXPECT_FALSE(Parse({"--log", "nodir/l.log"}, &opt, &error));
    EXPECT_EQ(error, "cannot write the log nodir/l.log: No such file or directory");
}

}  // namespace

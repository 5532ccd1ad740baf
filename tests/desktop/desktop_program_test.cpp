// The window programs started away from their data, and the lines the
// programs print on stderr for a data file they cannot load.
#include "desktop_fixture.h"

#include <algorithm>

namespace desktop_test {
namespace {

struct Game {
    const char* name;
    const char* window;
    const char* headless;
    const char* generator;
};
const Game kGames[] = {
    {"brennic", BRENNIC, BRENNIC_HEADLESS, BRENNIC_DATA},
    {"oskvald", OSKVALD, OSKVALD_HEADLESS, OSKVALD_DATA},
    {"morvane", MORVANE, MORVANE_HEADLESS, MORVANE_DATA},
};

// With no data folder the window program says which folder it looked for,
// where, and how to make the sample data, and exits 1 before it opens a
// window: with no video driver to be had, it never gets to try. The
// folder's and the program's names are printed escaped, as either may hold
// bytes a terminal would act on.
TEST(DesktopPrograms, MissingDataFolderExitsOneBeforeAnyWindow) {
    const struct {
        const char* what;
        std::string folder;  // started there, inside the scratch folder
        std::string link;    // started through a link of this name ("": the program)
        std::string shownFolder, shownLink;
    } starts[] = {
        {"as installed", "", "", "", ""},
        {"in a folder named with an escape sequence", "a\x1b[2Jb", "", "a\\x1b[2Jb", ""},
        {"through a link named with an escape sequence", "", "game\x1b]0;x\x07", "",
         "game\\x1b]0;x\\x07"},
    };
    for (const Game& g : kGames) {
        for (const auto& s : starts) {
            SCOPED_TRACE(std::string(g.name) + ", " + s.what);
            Scratch dir;
            const fs::path here = dir.root() / s.folder;
            fs::create_directories(here);
            std::string program = g.window;
            std::string name = fs::path(g.window).filename().string();
            if (!s.link.empty()) {
                fs::create_symlink(g.window, dir.root() / s.link);
                program = (dir.root() / s.link).string();
                name = s.shownLink;
            }
            const std::string cwd =
                fs::canonical(dir.root()).string() + (s.folder.empty() ? "" : "/" + s.shownFolder);
            Result r = RunIn(here, "SDL_VIDEODRIVER=none " + Quoted(program));
            EXPECT_EQ(r.code, 1);
            EXPECT_EQ(r.err.rfind(name + ": no \"data\" folder in " + cwd + ";", 0), 0u) << r.err;
            EXPECT_NE(r.err.find("\n" + name + ": to make sample data: ./play.sh " + g.name),
                      std::string::npos)
                << r.err;
            EXPECT_NE(r.err.find("make-" + std::string(g.name) + "-data DIR"), std::string::npos)
                << r.err;
            EXPECT_EQ(r.err.find("SDL"), std::string::npos) << r.err;
            EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
        }
    }
    // Morvane needs its "graphics" folder beside "data" (found case-blind).
    Scratch dir;
    fs::create_directories(dir.root() / "DATA");
    Result r = RunIn(dir.root(), "SDL_VIDEODRIVER=none " + Quoted(MORVANE));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("morvane: no \"graphics\" folder in "), std::string::npos) << r.err;
}

// A sample data folder with one file taken away: the game keeps the
// behaviour it has for a missing file and names the file once on stderr,
// by the program's name, the path and the reason. A program started
// through a link is named by the link, escaped.
TEST(DesktopPrograms, MissingDataFileIsNamedOnStderr) {
    const struct {
        const Game& game;
        const char* remove;  // relative to the data folder
        const char* line;
        const char* link = "";  // started through a link of this name ("": the program)
    } cases[] = {
        {kGames[0], "data/graphics/font.png",
         "brennic-headless: cannot load ./data/graphics/font.png: No such file or directory\n"},
        {kGames[1], "data/se/damage.ogg",
         "oskvald-headless: cannot load ./data/se/damage.ogg: No such file or directory\n"},
        {kGames[2], "graphics/graphics.png",
         "morvane-headless: cannot load graphics/graphics.PNG: No such file or directory\n"},
        {kGames[1], "data/se/damage.ogg",
         "osk\\x1b[2J\\x07: cannot load ./data/se/damage.ogg: No such file or directory\n",
         "osk\x1b[2J\x07"},
    };
    for (const auto& c : cases) {
        Scratch dir;
        ASSERT_EQ(std::system((Quoted(c.game.generator) + " " + Quoted(dir.root().string()) +
                               " > /dev/null")
                                  .c_str()),
                  0);
        bool removed = false;
        for (const auto& e : fs::recursive_directory_iterator(dir.root())) {
            std::string rel = fs::relative(e.path(), dir.root()).string();
            std::string lower = rel;
            for (char& ch : lower)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            if (lower == c.remove) {
                fs::remove(e.path());
                removed = true;
                break;
            }
        }
        ASSERT_TRUE(removed) << c.remove;
        std::string program = c.game.headless;
        if (*c.link) {
            program = (dir.root() / c.link).string();
            fs::create_symlink(c.game.headless, program);
        }
        Result r = RunIn(dir.root(), Quoted(program) + " --frames 30");
        EXPECT_EQ(r.code, 0) << c.game.name << r.err;
        EXPECT_NE(r.err.find(c.line), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find(c.line), r.err.rfind(c.line)) << "named more than once:\n" << r.err;
    }
}

// ./play.sh with no game named starts none: it lists the three and fails.
TEST(DesktopPrograms, PlayScriptWithNoGameListsTheGames) {
    Scratch dir;
    for (const char* args : {"", " chess"}) {
        Result r = RunIn(dir.root(), Quoted(SOURCE_DIR "/play.sh") + args);
        EXPECT_EQ(r.code, 2) << args;
        EXPECT_EQ(r.err.rfind("usage: ", 0), 0u) << r.err;
        for (const Game& g : kGames)
            EXPECT_NE(r.err.find(std::string("\n  ") + g.name + " "), std::string::npos) << r.err;
    }
}

// The headless programs print their usage on --help and start no game; a
// wrong argument prints it on stderr and fails. The program's name in both
// lines is escaped, as typed: started through a link named with an escape
// sequence no byte of it reaches the terminal as a control.
TEST(DesktopPrograms, HeadlessHelpAndBadArgument) {
    for (const Game& g : kGames) {
        for (const char* link : {"", "run\x1b]0;x\x07"}) {
            SCOPED_TRACE(std::string(g.name) + (*link ? ", through a link" : ""));
            Scratch dir;
            std::string program = g.headless;
            std::string name = program;
            if (*link) {
                fs::create_symlink(g.headless, dir.root() / link);
                program = (dir.root() / link).string();
                name = dir.root().string() + "/run\\x1b]0;x\\x07";
            }
            Result help = RunIn(dir.root(), Quoted(program) + " --help");
            EXPECT_EQ(help.code, 0);
            EXPECT_EQ(help.out.rfind("usage: " + name + " [--frames N]", 0), 0u) << help.out;
            EXPECT_EQ(help.err, "");
            Result bad = RunIn(dir.root(), Quoted(program) + " --frames");
            EXPECT_EQ(bad.code, 2);
            EXPECT_EQ(
                bad.err.rfind(
                    name + ": missing value after --frames\nusage: " + name + " [--frames N]", 0),
                0u)
                << bad.err;
        }
    }
}

// The generators print their usage on --help; one that cannot write names
// the path and the reason, once, and fails.
TEST(DesktopPrograms, GeneratorHelpAndWriteFailure) {
    for (const Game& g : kGames) {
        const std::string name = fs::path(g.generator).filename().string();
        Scratch dir;
        Result help = RunIn(dir.root(), Quoted(g.generator) + " --help");
        EXPECT_EQ(help.code, 0) << name;
        EXPECT_EQ(help.out.rfind("usage: " + name + " OUTDIR\n", 0), 0u) << help.out;
        EXPECT_EQ(help.err, "");
        EXPECT_TRUE(fs::is_empty(dir.root())) << "--help wrote files";

        // A plain file in the way: of the folder asked for, and of the
        // folder the data goes in.
        std::ofstream(dir.root() / "file") << "x";
        fs::create_directories(dir.root() / "out");
        std::ofstream(dir.root() / "out" / "data") << "x";
        std::ofstream(dir.root() / "out" / "graphics") << "x";
        const struct {
            std::string outdir, named;
        } cases[] = {
            {"file/sub", "file/sub"},
            {"out", "out/"},
        };
        for (const auto& c : cases) {
            Result r = RunIn(dir.root(), Quoted(g.generator) + " " + c.outdir);
            EXPECT_EQ(r.code, 1) << name << " " << c.outdir;
            const std::string lead = name + ": cannot write " + c.named;
            EXPECT_EQ(r.err.rfind(lead, 0), 0u) << r.err;
            EXPECT_NE(r.err.find(": Not a directory\n"), std::string::npos) << r.err;
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        }
    }
}

}  // namespace
}  // namespace desktop_test

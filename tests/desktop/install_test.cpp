// `cmake --install` into a prefix, the prefix moved elsewhere, and a game
// run from there on a data folder made by the installed generator: the
// programs find the kit's shared library relative to themselves.
#include "desktop_fixture.h"

namespace desktop_test {
namespace {

TEST(Install, MovedInstallRunsFromAnyDataFolder) {
    Scratch dir;
    const fs::path first = dir.root() / "prefix", moved = dir.root() / "elsewhere" / "games";
    ASSERT_EQ(std::system((Quoted(CMAKE_COMMAND) + " --install " + Quoted(BUILD_DIR) +
                           " --prefix " + Quoted(first.string()) + " > /dev/null")
                              .c_str()),
              0);
    for (const char* program :
         {"brennic", "brennic-headless", "make-brennic-data", "oskvald", "oskvald-headless",
          "make-oskvald-data", "morvane", "morvane-headless", "make-morvane-data"})
        EXPECT_TRUE(fs::exists(first / "bin" / program)) << program;
    ASSERT_TRUE(fs::exists(first / "lib" / "libdxkit.so"));
    fs::create_directories(moved.parent_path());
    fs::rename(first, moved);

    const fs::path data = dir.root() / "my data";
    ASSERT_EQ(std::system((Quoted((moved / "bin" / "make-morvane-data").string()) + " " +
                           Quoted(data.string()) + " > /dev/null")
                              .c_str()),
              0);
    Result r = RunIn(data, Quoted((moved / "bin" / "morvane-headless").string()) +
                               " --frames 10 --log calls.log");
    ASSERT_EQ(r.code, 0) << r.err;  // 127 if libdxkit.so was not found
    EXPECT_NE(Read(data / "calls.log").find("10 DxLib_End"), std::string::npos);
    // The window program links the same library and gets as far as its
    // own start-up check when started away from its data.
    r = RunIn(dir.root(), Quoted((moved / "bin" / "morvane").string()));
    EXPECT_EQ(r.code, 1) << r.err;
}

}  // namespace
}  // namespace desktop_test

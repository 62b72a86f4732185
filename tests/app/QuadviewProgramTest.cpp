#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "tests/support/TempDir.h"

namespace engine::testing {
namespace {

struct Result {
    int status;
    std::string output;  // standard output and error together
};

Result RunQuadview(const std::string& args) {
    std::string cmd = (BinaryDir() / "app" / "quadview").string() + " " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return {-1, "popen failed"};
    std::string out;
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(QuadviewProgram, RunsTheFirstSceneHeadlessAndKeepsItsPreferences) {
    TempDir dir;
    std::string prefs = " --prefs " + (dir.path() / "p.sqlite").string();
    Result first = RunQuadview("--headless --frames 120" + prefs);
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("Scene loaded: Engine Check"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("Engine check run 1"), std::string::npos);
    EXPECT_NE(first.output.find("Blink 3 of Lamp"), std::string::npos);
    EXPECT_NE(first.output.find("Placed Check Manager/Check Marker(Clone)"), std::string::npos);
    Result second = RunQuadview("--headless --scene \"Engine Check\" --frames 2" + prefs);
    EXPECT_EQ(second.status, 0);
    EXPECT_NE(second.output.find("Engine check run 2"), std::string::npos) << second.output;
}

TEST(QuadviewProgram, FailsClearlyForABadSceneOrCommandLine) {
    TempDir dir;
    Result missing = RunQuadview("--headless --scene Nowhere --frames 1 --prefs " + (dir.path() / "p").string());
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.output.find("No scene \"Nowhere\""), std::string::npos) << missing.output;
    Result flag = RunQuadview("--fly");
    EXPECT_EQ(flag.status, 2);
    EXPECT_NE(flag.output.find("unknown option \"--fly\""), std::string::npos);
    Result frames = RunQuadview("--headless --frames many");
    EXPECT_EQ(frames.status, 2);
    EXPECT_EQ(RunQuadview("--help").status, 0);
    EXPECT_NE(RunQuadview("--version").output.find("quadview 0.1.0"), std::string::npos);
}

}  // namespace
}  // namespace engine::testing

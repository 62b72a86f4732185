// A second check of interoperation against Mono's binary formatter, the format's reference. Skipped
// where Mono is not installed (apt-get install mono-mcs mono-runtime); never needed by CI.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <map>

#include "game/storedvalue/StoredValue.h"
#include "tests/storedvalue/StageInfoTestUtil.h"
#include "tests/support/RunProgram.h"
#include "tests/support/StageRecords.h"

namespace game {
namespace {

// The shell command exits with 0 when both the compiler and the runtime are found; one without the
// other counts as no Mono.
bool HasMono() {
    return std::system("command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1") == 0;
}

// C#'s float.NaN has its sign bit set, unlike quiet_NaN(); bits are compared, so use the same one.
const float DOTNET_NAN = std::bit_cast<float>(0xffc00000u);

// These must match the records the C# program writes, in the same order, because whole texts are
// compared. They cover a null name, a name outside ASCII, a 200-letter name whose length no longer
// fits one 7-bit prefix byte, and extreme numbers.
std::vector<StageInfo> InteropRecords() {
    return {Record("Stage101").Cleared().Best(35.25f, 3).First(40.5f, 4).Total(5), Record(std::nullopt),
            Record("스테이지 일").Cleared().Best(1, 3).First(2, 5).Total(4), Record(std::string(200, 'n')),
            Record("Stage102")
                .Cleared()
                .Best(DOTNET_NAN, std::numeric_limits<int>::min())
                .First(-std::numeric_limits<float>::infinity(), -1)
                .Total(std::numeric_limits<int>::max())};
}

StageInfoPackage InteropPackage() {
    StageInfoPackage package;
    package.SetStageInfoList(InteropRecords());
    package.SetLatestUpdateTime("12/23/2026 06:15:02");
    return package;
}

// Compiles the C# program once for the suite, and the tests then run it through Mono(). SetUp
// repeats the HasMono check because the early return in SetUpTestSuite skips the build but not the
// tests.
class MonoInterop : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!HasMono()) {
            return;
        }
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        dir = std::filesystem::temp_directory_path() / ("qv-mono-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // With QV_SOURCE_DIR unset the source is looked up from the current directory, so the
        // tests must then start at the source root.
        const char* source = std::getenv("QV_SOURCE_DIR");
        // mcs names the assembly after the output file, and the formatter by default records that
        // name as the library of the classes, so renaming the program can change the texts being
        // compared.
        const engine::testing::ProgramResult built = engine::testing::RunProgram(
            {"mcs", "-nologo", "-out:" + (dir / "Quadview.exe").string(),
             std::string(source != nullptr ? source : ".") + "/tests/storedvalue/mono/Interop.cs"});
        ASSERT_EQ(built.status, 0) << built.out << built.err;
    }
    static void TearDownTestSuite() {
        // The path is still empty when SetUpTestSuite returned early, and then there is nothing to
        // remove.
        if (!dir.empty()) {
            std::filesystem::remove_all(dir);
        }
    }
    void SetUp() override {
        if (!HasMono()) {
            GTEST_SKIP() << "Mono is not installed";
        }
    }

    // Puts the runtime and the program in front of the arguments: Mono({"write"}) runs "mono
    // <dir>/Quadview.exe write".
    static engine::testing::ProgramResult Mono(std::vector<std::string> args, const std::string& input = "") {
        args.insert(args.begin(), {"mono", (dir / "Quadview.exe").string()});
        return engine::testing::RunProgram(args, input);
    }

    static inline std::filesystem::path dir;
};

TEST_F(MonoInterop, TheFormattersTextsLoadAndOursAreByteForByteTheSame) {
    const engine::testing::ProgramResult written = Mono({"write"});
    ASSERT_EQ(written.status, 0) << written.err;
    std::map<std::string, std::string> texts;
    std::istringstream lines(written.out);
    for (std::string line; std::getline(lines, line);) {
        // A line is a name, a tab and the stored text, split at the first tab. Without a tab the
        // whole line would be both key and value, since npos + 1 wraps to 0.
        texts[line.substr(0, line.find('\t'))] = line.substr(line.find('\t') + 1);
    }

    ExpectSameRecords(DecodeStoredTextAs<std::vector<StageInfo>>(texts["list"]), InteropRecords());
    const auto package = DecodeStoredTextAs<StageInfoPackage>(texts["package"]);
    EXPECT_EQ(package.GetLatestUpdateTime(), "12/23/2026 06:15:02");
    ExpectSameRecords(package.GetStageInfoList(), InteropRecords());
    EXPECT_EQ(DecodeStoredTextAs<std::string>(texts["string"]), "KOR");
    EXPECT_EQ(DecodeStoredTextAs<float>(texts["float"]), 0.75f);
    // This text and "cleared" are checked for reading alone; the encoding checks below leave them
    // out.
    ExpectSameRecords(DecodeStoredTextAs<std::vector<StageInfo>>(texts["shared"]),
                      {Record("Stage201").Cleared().Best(1, 1).First(1, 1).Total(1), Record("Stage201")});
    EXPECT_TRUE(DecodeStoredTextAs<std::vector<StageInfo>>(texts["cleared"]).empty());

    // The other direction: encoding the same values must give the formatter's text exactly, which
    // is stricter than loading it back.
    EXPECT_EQ(EncodeStoredText(InteropRecords()), texts["list"]);
    EXPECT_EQ(EncodeStoredText(InteropPackage()), texts["package"]);
    EXPECT_EQ(EncodeStoredText(std::string("KOR")), texts["string"]);
    EXPECT_EQ(EncodeStoredText(0.75f), texts["float"]);
}

TEST_F(MonoInterop, OurTextsLoadInTheFormatterAndStoreAgainUnchanged) {
    // Covers the four kinds of stored value, plus an empty list and a negative zero, whose sign
    // bit has to survive the trip.
    const StoredValue values[] = {InteropRecords(), std::vector<StageInfo>{}, InteropPackage(),
                                  std::string("ENG"), -0.0f};
    for (const StoredValue& value : values) {
        const std::string text = EncodeStoredText(value);
        const engine::testing::ProgramResult again = Mono({"read"}, text);
        ASSERT_EQ(again.status, 0) << again.err;
        // The program ends its output with a line break, which is not part of the stored text.
        EXPECT_EQ(again.out, text + "\n");
    }
}

// A stored text is the formatter's whole buffer, so its zero bytes run up to a capacity that grows
// with the stream; at every length through three growths ours are the formatter's, padding and all.
TEST_F(MonoInterop, StringsOfEveryLengthStoreAsTheFormatterStoresThem) {
    constexpr int LONGEST = 1100;  // streams past 256, 512 and 1024 bytes
    const engine::testing::ProgramResult written = Mono({"strings", std::to_string(LONGEST)});
    ASSERT_EQ(written.status, 0) << written.err;
    std::istringstream lines(written.out);
    std::string line;
    for (int length = 0; length <= LONGEST; ++length) {
        // Line n, counted from 0, holds the text for n letters, 1101 lines in all. A missing line
        // ends the test, as nothing is left to compare with.
        ASSERT_TRUE(std::getline(lines, line)) << "the formatter stopped before " << length << " letters";
        EXPECT_EQ(EncodeStoredText(std::string(static_cast<size_t>(length), 's')), line)
            << length << " letters";
    }
}

}  // namespace
}  // namespace game

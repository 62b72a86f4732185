/*
 * Encodes values to stored text, decodes them again and compares the result with what went in.
 * Record lists go through a parameterised suite in which the input is also the expected value;
 * strings, floats and packages have tests of their own. The last tests check that the decoder
 * finds the stored kind without being told it, and that invalid UTF-8 is refused while encoding.
 * Only the two ends are compared, not the bytes in between.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/storedvalue/StoredValue.h"
#include "tests/storedvalue/StageInfoTestUtil.h"
#include "tests/support/StageRecords.h"

namespace game {
namespace {

constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

std::vector<StageInfo> RoundTrip(const std::vector<StageInfo>& list) {
    return DecodeStoredTextAs<std::vector<StageInfo>>(EncodeStoredText(list));
}

// The name becomes the test's suffix, so it must be unique in the suite and hold only letters,
// digits and underscores.
struct ListCase {
    const char* name;
    std::vector<StageInfo> records;
};

class RecordListRoundTrip : public testing::TestWithParam<ListCase> {};

TEST_P(RecordListRoundTrip, KeepsEveryFieldOfEveryRecord) {
    ExpectSameRecords(RoundTrip(GetParam().records), GetParam().records);
}

// Neighbouring records differ, so one read back into the wrong place shows. For i = 3 the record
// is "Stage103", not cleared, best 4.5 with 3 items, first 6.0 with 4, total 6.
std::vector<StageInfo> Numbered(int count) {
    std::vector<StageInfo> list;
    for (int i = 0; i < count; ++i) {
        list.push_back(Record("Stage" + std::to_string(100 + i))
                           .Cleared(i % 2 == 0)
                           .Best(1.5f * float(i), i)
                           .First(2.0f * float(i), i + 1)
                           .Total(2 * i));
    }
    return list;
}

// A length takes seven bits a byte: 200 exceeds 127 and needs two bytes, 20000 exceeds 16383 and
// needs three.
INSTANTIATE_TEST_SUITE_P(
    Lists, RecordListRoundTrip,
    testing::Values(
        ListCase{"Empty", {}},
        // Three records in a capacity of four: the array ends in a null and the buffer in zeros.
        ListCase{"ThreeWithTrailingNull",
                 {Record("Stage101").Cleared().Best(35.25f, 3).First(40.5f, 4).Total(5),
                  Record("Stage102").Cleared().Best(12, 2).First(12, 2).Total(2), Record("Stage103")}},
        ListCase{"UnlockedOnly", {Record("StageA01")}},
        ListCase{"NullName",
                 {Record(std::nullopt).Cleared().Best(1, 3).First(2, 5).Total(4), Record("Stage101")}},
        ListCase{"Korean", {Record("스테이지 일").Cleared().Best(1, 1).First(1, 1).Total(1)}},
        ListCase{"NameOf200Bytes", {Record(std::string(200, 'n'))}},
        ListCase{"NameOf20000Bytes", {Record(std::string(20000, 'n'))}},  // a three-byte length
        ListCase{"ExtremeNumbers",
                 {Record("Stage807")
                      .Cleared()
                      .Best(NOT_A_NUMBER, std::numeric_limits<int>::min())
                      .First(-INF, -1)
                      .Total(std::numeric_limits<int>::max()),
                  Record("Stage808").Best(-0.0f, 0).First(std::numeric_limits<float>::denorm_min(), 0)}},
        ListCase{"FivePastACapacityOfFour", Numbered(5)}, ListCase{"SixtyRecords", Numbered(60)},
        ListCase{"ThreeHundredRecords", Numbered(300)}),  // more than 255 trailing nulls: ObjectNullMultiple
    [](const testing::TestParamInfo<ListCase>& param) { return std::string(param.param.name); });

// Every length through three growths of the working buffer (256, 512, 1024 bytes), so that the
// stream ends at each place in a Base64 group and just before, at and after each growth.
TEST(StoredValueRoundTrip, StringsOfEveryLengthAcrossTheBuffersGrowths) {
    // A lone string of 128 bytes or more has 25 bytes around it in this range: 17 of header, 5 of
    // record tag and id, 2 of length and the end mark. Lengths 231, 487 and 999 therefore fill
    // 256, 512 and 1024 bytes exactly.
    for (size_t length = 0; length <= 1100; ++length) {
        const std::string text(length, static_cast<char>('a' + length % 26));
        ASSERT_EQ(DecodeStoredTextAs<std::string>(EncodeStoredText(text)), text) << length << " letters";
    }
}

TEST(StoredValueRoundTrip, StringsAndFloats) {
    for (const std::string& text :
         std::vector<std::string>{"", "ENG", "KOR", "true", "false", "한국어 문장", std::string(300, 's')}) {
        EXPECT_EQ(DecodeStoredTextAs<std::string>(EncodeStoredText(text)), text);
    }
    // Compared as bits, because -0.0f == 0.0f holds and would hide a lost sign.
    for (const float value : {0.0f, -0.0f, 0.75f, 1e-45f, 3.4e38f, INF, -INF}) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(DecodeStoredTextAs<float>(EncodeStoredText(value))),
                  std::bit_cast<std::uint32_t>(value));
    }
    // NaN is unequal even to itself, and its payload bits are not pinned here: any NaN passes.
    EXPECT_TRUE(std::isnan(DecodeStoredTextAs<float>(EncodeStoredText(NOT_A_NUMBER))));
}

TEST(StoredValueRoundTrip, Package) {
    StageInfoPackage package;
    package.SetStageInfoList(
        {Record("Stage101").Cleared().Best(10, 3).First(11, 3).Total(4), Record("Stage102")});
    package.SetLatestUpdateTime("12/23/2026 06:15:02");
    const auto read = DecodeStoredTextAs<StageInfoPackage>(EncodeStoredText(package));
    EXPECT_EQ(read.GetLatestUpdateTime(), package.GetLatestUpdateTime());
    ExpectSameRecords(read.GetStageInfoList(), package.GetStageInfoList());
}

TEST(StoredValueRoundTrip, ReadingWithoutAKindGivesWhatWasStored) {
    // The indexes are the positions of the alternatives in the decoder's result, so reordering
    // those breaks this test. Even an empty list and an empty package must be told apart.
    EXPECT_EQ(DecodeStoredText(EncodeStoredText(std::vector<StageInfo>{})).index(), 0u);
    EXPECT_EQ(DecodeStoredText(EncodeStoredText(StageInfoPackage{})).index(), 1u);
    EXPECT_EQ(DecodeStoredText(EncodeStoredText(std::string("x"))).index(), 2u);
    EXPECT_EQ(DecodeStoredText(EncodeStoredText(1.0f)).index(), 3u);
}

TEST(StoredValueRoundTrip, TextThatIsNotUtf8CannotBeStored) {
    // 0xFF occurs nowhere in UTF-8, and C0 80 is an overlong form of NUL, which the standard
    // forbids. The second case shows that names inside records are checked too.
    EXPECT_THROW(EncodeStoredText(std::string("\xff")), std::runtime_error);
    EXPECT_THROW(EncodeStoredText(std::vector<StageInfo>{Record("Stage\xc0\x80")}), std::runtime_error);
}

}  // namespace
}  // namespace game

/*
 * Checks that what EncodeStoredText writes comes back unchanged through DecodeStoredTextAs, for
 * lists of stage records, a package holding such a list, strings and floats. The list cases form
 * one parameterised suite: each ListCase passes through RoundTrip, and ExpectSameRecords compares
 * the result with the input. The other tests stand alone and check the bits of floats, the kind
 * reported by a read that names no type, and the refusal of text that is not UTF-8. No state
 * passes from one test to another.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/progress/StoredValue.h"
#include "tests/progress/StageInfoTestUtil.h"
#include "tests/support/StageRecords.h"

namespace game {
namespace {

constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

std::vector<StageInfo> RoundTrip(const std::vector<StageInfo>& list) {
    return DecodeStoredTextAs<std::vector<StageInfo>>(EncodeStoredText(list));
}

// The name becomes the last part of the test's name, so it must be unique in the suite and made of
// letters and digits only, or gtest rejects the suite.
struct ListCase {
    const char* name;
    std::vector<StageInfo> records;
};

class RecordListRoundTrip : public testing::TestWithParam<ListCase> {};

TEST_P(RecordListRoundTrip, KeepsEveryFieldOfEveryRecord) {
    ExpectSameRecords(RoundTrip(GetParam().records), GetParam().records);
}

// Gives each record its own values, so that records swapped, repeated or lost in a long list show
// up. For i = 3 the record is Stage103, not cleared, with times 4.5 and 6, used 3, total 6 and
// firstUsed 4. The times are multiples of 1.5 and 2, which a float holds exactly at these counts.
std::vector<StageInfo> Numbered(int count) {
    std::vector<StageInfo> list;
    for (int i = 0; i < count; ++i) {
        list.push_back(StageRecord{.name = "Stage" + std::to_string(100 + i),
                                   .cleared = i % 2 == 0,
                                   .clearTime = 1.5f * float(i),
                                   .firstClearTime = 2.0f * float(i),
                                   .used = i,
                                   .total = 2 * i,
                                   .firstUsed = i + 1});
    }
    return list;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, RecordListRoundTrip,
    testing::Values(
        ListCase{"Empty", {}},
        // Three records in a capacity of four: the array ends in a null and the buffer in zeros.
        ListCase{"ThreeWithTrailingNull",
                 {StageRecord{.name = "Stage101",
                              .cleared = true,
                              .clearTime = 35.25f,
                              .firstClearTime = 40.5f,
                              .used = 3,
                              .total = 5,
                              .firstUsed = 4},
                  StageRecord{.name = "Stage102",
                              .cleared = true,
                              .clearTime = 12,
                              .firstClearTime = 12,
                              .used = 2,
                              .total = 2,
                              .firstUsed = 2},
                  StageRecord{.name = "Stage103"}}},
        ListCase{"UnlockedOnly", {StageRecord{.name = "StageA01"}}},
        ListCase{"NullName",
                 {StageRecord{.name = std::nullopt,
                              .cleared = true,
                              .clearTime = 1,
                              .firstClearTime = 2,
                              .used = 3,
                              .total = 4,
                              .firstUsed = 5},
                  StageRecord{.name = "Stage101"}}},
        ListCase{"Korean",
                 {StageRecord{.name = "스테이지 일",
                              .cleared = true,
                              .clearTime = 1,
                              .firstClearTime = 1,
                              .used = 1,
                              .total = 1,
                              .firstUsed = 1}}},
        ListCase{"NameOf200Bytes", {StageRecord{.name = std::string(200, 'n')}}},
        ListCase{"NameOf20000Bytes", {StageRecord{.name = std::string(20000, 'n')}}},  // a three-byte length
        ListCase{"ExtremeNumbers",
                 {StageRecord{.name = "Stage807",
                              .cleared = true,
                              .clearTime = NOT_A_NUMBER,
                              .firstClearTime = -INF,
                              .used = std::numeric_limits<int>::min(),
                              .total = std::numeric_limits<int>::max(),
                              .firstUsed = -1},
                  StageRecord{.name = "Stage808",
                              .clearTime = -0.0f,
                              .firstClearTime = std::numeric_limits<float>::denorm_min()}}},
        ListCase{"FivePastACapacityOfFour", Numbered(5)}, ListCase{"SixtyRecords", Numbered(60)},
        ListCase{"ThreeHundredRecords", Numbered(300)}),  // more than 255 trailing nulls: ObjectNullMultiple
    [](const testing::TestParamInfo<ListCase>& param) { return std::string(param.param.name); });

TEST(StoredValueRoundTrip, StringsAndFloats) {
    // The words true and false must come back as text, not as another kind of value, and the
    // Korean sentence takes several bytes for each syllable.
    for (const std::string& text :
         std::vector<std::string>{"", "ENG", "KOR", "true", "false", "한국어 문장", std::string(300, 's')}) {
        EXPECT_EQ(DecodeStoredTextAs<std::string>(EncodeStoredText(text)), text);
    }
    for (const float value : {0.0f, -0.0f, 0.75f, 1e-45f, 3.4e38f, INF, -INF}) {
        // Compares bits because 0.0f == -0.0f holds, so a plain comparison would not notice a lost
        // sign. The bits also pin the edges of the range: 1e-45f rounds to the smallest denormal,
        // whose bits are 1, and 3.4e38f lies just under the largest float.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(DecodeStoredTextAs<float>(EncodeStoredText(value))),
                  std::bit_cast<std::uint32_t>(value));
    }
    // A NaN is unequal even to itself and has many bit patterns, so this asks only that the value
    // is still a NaN.
    EXPECT_TRUE(std::isnan(DecodeStoredTextAs<float>(EncodeStoredText(NOT_A_NUMBER))));
}

TEST(StoredValueRoundTrip, Package) {
    StageInfoPackage package;
    package.SetStageInfoList({StageRecord{.name = "Stage101",
                                          .cleared = true,
                                          .clearTime = 10,
                                          .firstClearTime = 11,
                                          .used = 3,
                                          .total = 4,
                                          .firstUsed = 3},
                              StageRecord{.name = "Stage102"}});
    package.SetLatestUpdateTime("12/23/2026 06:15:02");
    // The second record sets nothing but its name, so default fields travel next to filled ones.
    // Both sides of the comparisons use the getters, so whatever the setters do to a value applies
    // to both alike.
    const auto read = DecodeStoredTextAs<StageInfoPackage>(EncodeStoredText(package));
    EXPECT_EQ(read.GetLatestUpdateTime(), package.GetLatestUpdateTime());
    ExpectSameRecords(read.GetStageInfoList(), package.GetStageInfoList());
}

TEST(StoredValueRoundTrip, ReadingWithoutAKindGivesWhatWasStored) {
    // The index is the position of the alternative in the variant that DecodeStoredText returns:
    // list 0, package 1, string 2, float 3. Reordering those alternatives breaks this test. The
    // list and the package are empty here, so the kind has to come from the stored text and not
    // from any record in it.
    EXPECT_EQ(DecodeStoredText(EncodeStoredText(std::vector<StageInfo>{})).index(), 0u);
    EXPECT_EQ(DecodeStoredText(EncodeStoredText(StageInfoPackage{})).index(), 1u);
    EXPECT_EQ(DecodeStoredText(EncodeStoredText(std::string("x"))).index(), 2u);
    EXPECT_EQ(DecodeStoredText(EncodeStoredText(1.0f)).index(), 3u);
}

TEST(StoredValueRoundTrip, TextThatIsNotUtf8CannotBeStored) {
    // The byte 0xff occurs nowhere in UTF-8, and 0xc0 0x80 is an overlong form of the zero
    // character, which UTF-8 forbids. The second case puts the bad bytes in a record's name, so
    // names inside a list are held to the same rule as a plain string.
    EXPECT_THROW(EncodeStoredText(std::string("\xff")), std::runtime_error);
    EXPECT_THROW(EncodeStoredText(std::vector<StageInfo>{StageRecord{.name = "Stage\xc0\x80"}}),
                 std::runtime_error);
}

}  // namespace
}  // namespace game

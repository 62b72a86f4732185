#include <gtest/gtest.h>

#include "game/storedvalue/NrbfRecords.h"
#include "game/storedvalue/StoredValue.h"
#include "tests/storedvalue/StageInfoTestUtil.h"
#include "tests/storedvalue/StreamBytes.h"
#include "tests/support/StageRecords.h"

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Records spelled out as the formatter lays them, for streams our writer never makes. The library
// name is another writer's: readers find the game's classes by type name alone.
constexpr std::string_view THEIR_LIBRARY =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view THEIR_LIST_TYPE =
    "System.Collections.Generic.List`1[[StageInfo, Assembly-CSharp, Version=0.0.0.0, Culture=neutral, "
    "PublicKeyToken=null]]";

StreamBytes& Library(StreamBytes& s, std::int32_t id) {
    return s.Raw({0x0c}).Int32(id).String(THEIR_LIBRARY);
}

// The list's class record up to its member values.
StreamBytes& ListLayout(StreamBytes& s, std::int32_t id) {
    s.Raw({0x04}).Int32(id).String(THEIR_LIST_TYPE);
    s.Int32(3).String("_items").String("_size").String("_version");
    return s.Raw({0x04, 0x00, 0x00}).String("StageInfo[]").Int32(2).Raw({0x08, 0x08});
}

StreamBytes& ListRecord(StreamBytes& s, std::int32_t id, std::int32_t arrayId, std::int32_t size) {
    return ListLayout(s, id).Raw({0x09}).Int32(arrayId).Int32(size).Int32(7);
}

StreamBytes& ArrayHeader(StreamBytes& s, std::int32_t id, std::int32_t length) {
    return s.Raw({0x07})
        .Int32(id)
        .Raw({0x00})
        .Int32(1)
        .Int32(length)
        .Raw({0x04})
        .String("StageInfo")
        .Int32(2);
}

// The layout of StageInfo, with one member type replaceable to make it wrong.
StreamBytes& StageInfoLayout(StreamBytes& s, std::int32_t id, std::uint8_t clearTimeType = 0x0b) {
    s.Raw({0x05}).Int32(id).String("StageInfo").Int32(7);
    for (const char* name : {"stageName", "isCleared", "clearTime", "firstClearTime", "usedItemNum",
                             "totalItemNum", "firstUsedItemNum"}) {
        s.String(name);
    }
    return s.Raw({0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, clearTimeType, 0x0b, 0x08, 0x08, 0x08})
        .Int32(2);
}

StreamBytes& Numbers(StreamBytes& s, bool cleared, float clearTime, float firstClearTime, int used, int total,
                     int firstUsed) {
    return s.Raw({static_cast<std::uint8_t>(cleared)})
        .Single(clearTime)
        .Single(firstClearTime)
        .Int32(used)
        .Int32(total)
        .Int32(firstUsed);
}

// A list of one unlocked record, "Stage101", as the formatter writes it; cases below break one thing.
Bytes OneRecordStream() {
    StreamBytes s;
    s.Header(1);
    Library(s, 2);
    ListRecord(s, 1, 3, 1);
    ArrayHeader(s, 3, 4).Raw({0x09}).Int32(4).Raw({0x0d, 0x03});
    StageInfoLayout(s, 4).Raw({0x06}).Int32(5).String("Stage101");
    Numbers(s, false, 0, 0, 0, 0, 0).Raw({0x0b});
    return s.bytes;
}

std::vector<StageInfo> ReadList(const Bytes& bytes) {
    return std::get<std::vector<StageInfo>>(DeserializeStoredValue(bytes, StoredKind::RECORD_LIST));
}

TEST(NrbfReader, ReadsTheFormattersOwnOneRecordStream) {
    ExpectSameRecords(ReadList(OneRecordStream()), {Record("Stage101")});
}

// What another writer of the format may legitimately do, though ours never does: records in another
// order with references forward and back, a string written once and referenced again, nulls in runs
// of both kinds, and extra bytes after the end.
TEST(NrbfReader, ReadsRecordsInAnyOrderWithSharedStringsAndNullRuns) {
    StreamBytes s;
    s.Header(1);
    Library(s, 2);
    StageInfoLayout(s, 4).Raw({0x06}).Int32(6).String("Stage101");  // record 4 first, its name as string 6
    Numbers(s, true, 30.5f, 31.5f, 3, 4, 3);
    // Record 5 refers back to string 6 for its name and to record 4 for its layout.
    s.Raw({0x01}).Int32(5).Int32(4).Raw({0x09}).Int32(6);
    Numbers(s, false, 0, 0, 0, 0, 0);
    // The array (capacity 300) after the records it holds, then the root list last, referring back to it.
    ArrayHeader(s, 3, 300).Raw({0x09}).Int32(4).Raw({0x09}).Int32(5);
    s.Raw({0x0d, 10}).Raw({0x0e}).Int32(288);  // 10 nulls (ObjectNullMultiple256), 288 (ObjectNullMultiple)
    ListRecord(s, 1, 3, 2).Raw({0x0b});
    s.Raw({0xde, 0xad});  // ignored: reading stops at MessageEnd

    ExpectSameRecords(
        ReadList(s.bytes),
        {Record("Stage101").Cleared().Best(30.5f, 3).First(31.5f, 3).Total(4), Record("Stage101")});
}

TEST(NrbfReader, ReadsObjectsWrittenInPlaceOfAReference) {
    StreamBytes s;
    s.Header(1);
    Library(s, 2);
    // The array and its record nested inside the list record instead of following it.
    ListLayout(s, 1);
    ArrayHeader(s, 3, 1);
    StageInfoLayout(s, 4).Raw({0x0a});
    Numbers(s, true, 1, 2, 3, 4, 5);
    s.Int32(1).Int32(1).Raw({0x0b});
    ExpectSameRecords(ReadList(s.bytes), {Record(std::nullopt).Cleared().Best(1, 3).First(2, 5).Total(4)});
}

// A list that held many records and was cleared keeps its capacity: an array longer than the bytes
// left is legitimate, since a run of nulls costs five bytes whatever its length.
TEST(NrbfReader, ReadsAnArrayLongerThanTheStream) {
    StreamBytes s;
    s.Header(1);
    Library(s, 2);
    ListRecord(s, 1, 3, 0);
    ArrayHeader(s, 3, 1'000'000).Raw({0x0e}).Int32(1'000'000).Raw({0x0b});
    EXPECT_TRUE(ReadList(s.bytes).empty());
}

struct MalformedCase {
    const char* name;
    Bytes bytes;
    const char* message;  // a part of the error, which names what was expected and what was found
};

Bytes Patched(Bytes bytes, std::size_t at, std::initializer_list<std::uint8_t> values) {
    std::copy(values.begin(), values.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return bytes;
}

constexpr std::size_t LIBRARY_AT = 17;  // right after the header

std::vector<MalformedCase> MalformedCases() {
    const Bytes valid = OneRecordStream();
    const auto find = [&](std::initializer_list<std::uint8_t> pattern) {
        return static_cast<std::size_t>(
            std::search(valid.begin(), valid.end(), pattern.begin(), pattern.end()) - valid.begin());
    };
    const std::size_t arrayAt = find({0x07, 0x03, 0x00, 0x00, 0x00});
    const std::size_t nullsAt = find({0x0d, 0x03});
    const std::size_t nameAt = find({0x06, 0x05, 0x00, 0x00, 0x00});
    const std::size_t memberCountAt = find({0x03, 0x00, 0x00, 0x00, 0x06, '_', 'i'});

    std::vector<MalformedCase> cases;
    cases.push_back({"NotAStream", {0x41, 0x42}, "unknown record type 65"});
    cases.push_back({"OtherVersion", Patched(valid, 9, {0x02}), "format version 2.0"});
    cases.push_back({"UnknownRecordType", Patched(valid, LIBRARY_AT, {0x30}), "unknown record type 48"});
    cases.push_back(
        {"UnsupportedRecordType", Patched(valid, LIBRARY_AT, {0x02}), "SystemClassWithMembers is not"});
    cases.push_back({"StringLengthPastTheEnd", Patched(valid, nameAt + 5, {0xff, 0x01}), "past the end"});
    cases.push_back(
        {"StringLengthOver31Bits", Patched(valid, nameAt + 5, {0xff, 0xff, 0xff, 0xff, 0x7f}), "31 bits"});
    cases.push_back({"MemberCountPastTheEnd", Patched(valid, memberCountAt, {0xff, 0xff, 0xff, 0x0f}),
                     "member count 268435455 is negative or more than"});
    cases.push_back(
        {"NegativeArrayLength", Patched(valid, arrayAt + 10, {0xff, 0xff, 0xff, 0xff}), "array length -1"});
    cases.push_back(
        {"NullRunPastTheArray", Patched(valid, nullsAt + 1, {0x04}), "passes the end of an array of 4"});
    cases.push_back({"RankTwo", Patched(valid, arrayAt + 6, {0x02}), "of rank 2"});
    cases.push_back({"DanglingReference", Patched(valid, nullsAt - 4, {0x09}), "refers to object 9"});
    cases.push_back({"DuplicateId", Patched(valid, nameAt + 1, {0x04}), "id 4 is used twice"});
    cases.push_back(
        {"MissingLibrary", Patched(valid, LIBRARY_AT + 1, {0x09}), "library 2 has no BinaryLibrary"});
    cases.push_back({"BooleanOfTwo", Patched(valid, nameAt + 14, {0x02}), "a Boolean holds 2"});
    cases.push_back({"NameNotUtf8", Patched(valid, nameAt + 6, {0xc3, 0x28}), "not valid UTF-8"});
    cases.push_back({"RootMissing", Patched(valid, 1, {0x63}), "root object 99"});

    StreamBytes wrongMember;
    wrongMember.Header(1);
    Library(wrongMember, 2);
    ListRecord(wrongMember, 1, 3, 1);
    ArrayHeader(wrongMember, 3, 1).Raw({0x09}).Int32(4);
    StageInfoLayout(wrongMember, 4, 0x06).Raw({0x0a});  // clearTime declared Double
    wrongMember.Raw({0x00}).Raw({0, 0, 0, 0, 0, 0, 0, 0}).Single(0).Int32(0).Int32(0).Int32(0).Raw({0x0b});
    cases.push_back({"WrongMemberType", wrongMember.bytes,
                     "member clearTime of class StageInfo: expected Single, found Double"});

    StreamBytes nullRecord;
    nullRecord.Header(1);
    Library(nullRecord, 2);
    ListRecord(nullRecord, 1, 3, 2);
    ArrayHeader(nullRecord, 3, 4).Raw({0x0d, 0x04}).Raw({0x0b});
    cases.push_back({"NullRecordInsideTheSize", nullRecord.bytes, "record 0 of the record list is null"});

    // A few bytes may declare the largest list there is; nothing is set aside for it.
    constexpr std::int32_t LARGEST = 0x7fffffff;
    StreamBytes hugeSize;
    hugeSize.Header(1);
    Library(hugeSize, 2);
    ListRecord(hugeSize, 1, 3, LARGEST);
    ArrayHeader(hugeSize, 3, LARGEST).Raw({0x0e}).Int32(LARGEST).Raw({0x0b});
    cases.push_back({"LargestSizeOfNulls", hugeSize.bytes, "record 0 of the record list is null"});

    StreamBytes sizePastCapacity;
    sizePastCapacity.Header(1);
    Library(sizePastCapacity, 2);
    ListRecord(sizePastCapacity, 1, 3, 5);
    ArrayHeader(sizePastCapacity, 3, 4).Raw({0x0d, 0x04}).Raw({0x0b});
    cases.push_back(
        {"SizePastCapacity", sizePastCapacity.bytes, "_size 5 of the record list is outside its capacity 4"});

    StreamBytes itemsAreAString;
    itemsAreAString.Header(1);
    Library(itemsAreAString, 2);
    ListRecord(itemsAreAString, 1, 3, 0);
    itemsAreAString.Raw({0x06}).Int32(3).String("x").Raw({0x0b});
    cases.push_back(
        {"ItemsAreAString", itemsAreAString.bytes, "expected an array of class StageInfo, found a string"});

    StreamBytes deep;
    deep.Header(1);
    for (int i = 0; i < 100; ++i) {
        deep.Raw({0x10}).Int32(i + 1).Int32(1);  // ArraySingleObject holding the next one in place
    }
    cases.push_back({"NestedTooDeep", deep.bytes, "nested deeper than 32"});
    return cases;
}

TEST(NrbfReader, RejectsMalformedStreamsNamingTheFault) {
    for (const MalformedCase& c : MalformedCases()) {
        SCOPED_TRACE(c.name);
        try {
            DeserializeStoredValue(c.bytes, StoredKind::RECORD_LIST);
            ADD_FAILURE() << "read";
        } catch (const nrbf::NrbfError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(NrbfReader, RejectsAStreamTruncatedAtAnyByte) {
    StageInfoPackage package;
    package.SetStageInfoList({Record("Stage101").Cleared().Best(1, 3).First(2, 5).Total(4),
                              Record(std::nullopt), Record("스테이지")});
    package.SetLatestUpdateTime("12/23/2026 06:15:02");
    for (const StoredValue& value :
         {StoredValue(package), StoredValue(std::string("KOR")), StoredValue(0.5f)}) {
        Bytes stream = SerializeStoredValue(value);
        while (stream.back() == 0) {  // drop the padding: MessageEnd (0x0B) is the last byte that is not zero
            stream.pop_back();
        }
        for (std::size_t length = 0; length < stream.size(); ++length) {
            const Bytes cut(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_THROW(DeserializeStoredValue(cut), nrbf::NrbfError) << "cut at " << length;
        }
        EXPECT_NO_THROW(DeserializeStoredValue(stream));
    }
}

TEST(NrbfReader, ARootOfAnotherKindNamesBoth) {
    struct Case {
        StoredValue stored;
        StoredKind expected;
        std::string message;
    };
    const Case cases[] = {
        {std::string("ENG"), StoredKind::RECORD_LIST,
         "expected a record list as the stored value, found a string"},
        {std::vector<StageInfo>{}, StoredKind::FLOAT,
         "expected a float as the stored value, found system class "
         "System.Collections.Generic.List`1[[StageInfo"},
        {0.5f, StoredKind::STRING, "expected a string as the stored value, found system class System.Single"},
        {std::vector<StageInfo>{}, StoredKind::PACKAGE,
         "expected a record package as the stored value, found system class System.Collections"},
    };
    for (const Case& c : cases) {
        try {
            DeserializeStoredValue(SerializeStoredValue(c.stored), c.expected);
            ADD_FAILURE() << c.message;
        } catch (const nrbf::NrbfError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(NrbfReader, ARootThatIsNoStoredKindIsAnError) {
    StreamBytes s;
    s.Header(1);
    Library(s, 2);
    s.Raw({0x05}).Int32(1).String("Unrelated").Int32(0).Int32(2).Raw({0x0b});
    EXPECT_THROW(
        {
            try {
                DeserializeStoredValue(s.bytes);
            } catch (const nrbf::NrbfError& error) {
                EXPECT_STREQ(
                    error.what(),
                    "the stored value is class Unrelated, which is not a record list, record package, "
                    "string or float");
                throw;
            }
        },
        nrbf::NrbfError);
}

}  // namespace
}  // namespace game

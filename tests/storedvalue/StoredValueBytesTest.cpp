// The writer against streams worked out by hand from the format's published description.
#include <gtest/gtest.h>

#include "game/storedvalue/StoredValue.h"
#include "tests/storedvalue/StageInfoTestUtil.h"
#include "tests/storedvalue/StreamBytes.h"
#include "tests/support/StageRecords.h"

namespace game {
namespace {

constexpr std::string_view LIBRARY = "Quadview, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view LIST_TYPE =
    "System.Collections.Generic.List`1[[StageInfo, Quadview, Version=0.0.0.0, Culture=neutral, "
    "PublicKeyToken=null]]";

// The working buffer is the stream, then zeros up to a capacity of 256 doubled as often as needed.
void ExpectWorkingBuffer(const std::vector<std::uint8_t>& buffer, const std::vector<std::uint8_t>& stream,
                         std::size_t capacity) {
    ASSERT_EQ(buffer.size(), capacity);
    EXPECT_EQ(std::vector<std::uint8_t>(buffer.begin(),
                                        buffer.begin() + static_cast<std::ptrdiff_t>(stream.size())),
              stream);
    for (std::size_t i = stream.size(); i < buffer.size(); ++i) {
        ASSERT_EQ(buffer[i], 0) << "padding byte " << i;
    }
}

// One record part a line, the reasoning beside its bytes.
// clang-format off
TEST(StoredValueBytes, StringRoot) {
    StreamBytes expected;
    expected.Header(1)                           // the root is object 1
        .Raw({0x06}).Int32(1)                    // BinaryObjectString, id 1: the root itself
        .String("ENG")                           // 03 'E' 'N' 'G'
        .Raw({0x0b});                            // MessageEnd
    ExpectWorkingBuffer(SerializeStoredValue(std::string("ENG")), expected.bytes, 256);
}

TEST(StoredValueBytes, BoxedFloatIsSystemSingleWithMValue) {
    StreamBytes expected;
    expected.Header(1)
        .Raw({0x04}).Int32(1)                    // SystemClassWithMembersAndTypes, id 1: no library record
        .String("System.Single")                 // the boxed float's class
        .Int32(1).String("m_value")              // one member
        .Raw({0x00})                             // its binary type: Primitive
        .Raw({0x0b})                             // its primitive type: Single (11)
        .Raw({0x00, 0x00, 0x00, 0x3f})           // 0.5f = 0x3F000000, little-endian
        .Raw({0x0b});                            // MessageEnd
    ExpectWorkingBuffer(SerializeStoredValue(0.5f), expected.bytes, 256);
}

TEST(StoredValueBytes, OneRecordList) {
    const StageInfo info = Record("Stage101").Cleared().Best(12.5f, 3).First(20.25f, 4).Total(5);

    StreamBytes expected;
    expected.Header(1)
        // _items is of the game's class, so the game's library takes the next id, 2, and its record
        // comes before the list's.
        .Raw({0x0c}).Int32(2).String(LIBRARY)
        // List<StageInfo> is a base-library class: no library id of its own, but its name carries ours.
        .Raw({0x04}).Int32(1).String(LIST_TYPE)
        .Int32(3).String("_items").String("_size").String("_version")
        .Raw({0x04, 0x00, 0x00})                 // Class, Primitive, Primitive
        .String("StageInfo[]").Int32(2)          // _items: class StageInfo[] of library 2
        .Raw({0x08, 0x08})                       // _size, _version: Int32
        .Raw({0x09}).Int32(3)                    // _items: MemberReference to the array, id 3, which follows
        .Int32(1)                                // _size
        .Int32(1)                                // _version: one Add
        .Raw({0x07}).Int32(3)                    // BinaryArray, id 3
        .Raw({0x00}).Int32(1).Int32(4)           // Single, rank 1, length 4: a list's first capacity
        .Raw({0x04}).String("StageInfo").Int32(2)  // items of class StageInfo, library 2
        .Raw({0x09}).Int32(4)                    // item 0: reference to the record, id 4
        .Raw({0x0d, 0x03})                       // items 1..3: ObjectNullMultiple256, 3 nulls
        // The record: its class's layout goes with its first instance.
        .Raw({0x05}).Int32(4).String("StageInfo")
        .Int32(7).String("stageName").String("isCleared").String("clearTime").String("firstClearTime")
        .String("usedItemNum").String("totalItemNum").String("firstUsedItemNum")
        .Raw({0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})  // String, then six Primitive
        .Raw({0x01, 0x0b, 0x0b, 0x08, 0x08, 0x08})        // Boolean, Single, Single, Int32 x3
        .Int32(2)                                // library 2
        .Raw({0x06}).Int32(5).String("Stage101") // stageName in place, taking the next id, 5
        .Raw({0x01})                             // isCleared
        .Raw({0x00, 0x00, 0x48, 0x41})           // 12.5f = 0x41480000
        .Raw({0x00, 0x00, 0xa2, 0x41})           // 20.25f = 0x41A20000
        .Int32(3).Int32(5).Int32(4)              // usedItemNum, totalItemNum, firstUsedItemNum
        .Raw({0x0b});                            // MessageEnd
    // 458 bytes: past the first 256, so one doubling.
    ExpectWorkingBuffer(SerializeStoredValue(std::vector<StageInfo>{info}), expected.bytes, 512);
}

TEST(StoredValueBytes, LaterRecordsReuseTheLayoutAndNullsAreSingleOrRuns) {
    const auto buffer =
        SerializeStoredValue(std::vector<StageInfo>{Record("A"), Record(std::nullopt), Record("C")});
    StreamBytes items;
    // Three records in a capacity of 4: references 4, 5, 6, then a single ObjectNull.
    items.Raw({0x09}).Int32(4).Raw({0x09}).Int32(5).Raw({0x09}).Int32(6).Raw({0x0a});
    StreamBytes second;
    // ClassWithId: record 5 with the layout of record 4; its null stageName is an ObjectNull.
    second.Raw({0x01}).Int32(5).Int32(4).Raw({0x0a}).Raw({0x00}).Int32(0).Int32(0).Int32(0).Int32(0).Int32(0);
    StreamBytes third;
    // Strings take their ids as they are written: record 4's name got 7, record 6's gets 8.
    third.Raw({0x01}).Int32(6).Int32(4).Raw({0x06}).Int32(8).String("C");

    const auto contains = [&](const StreamBytes& part) {
        return std::search(buffer.begin(), buffer.end(), part.bytes.begin(), part.bytes.end()) != buffer.end();
    };
    EXPECT_TRUE(contains(items));
    EXPECT_TRUE(contains(second));
    EXPECT_TRUE(contains(third));
}
// clang-format on

TEST(StoredValueBytes, NameLongerThan127BytesHasATwoByteLength) {
    StageInfo info;
    info.SetStageName(std::string(200, 'x'));
    const auto buffer = SerializeStoredValue(std::vector<StageInfo>{info});
    StreamBytes name;
    // 200 = 0b1'1001000: low seven bits with the continuation bit (0xC8), then 1.
    name.Raw({0x06}).Int32(5).Raw({0xc8, 0x01});
    const auto at = std::search(buffer.begin(), buffer.end(), name.bytes.begin(), name.bytes.end());
    ASSERT_NE(at, buffer.end());
    EXPECT_EQ(std::string(at + 7, at + 207), std::string(200, 'x'));
}

}  // namespace
}  // namespace game

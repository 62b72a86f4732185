/*
 * Builds the class names and member layouts of the stored .NET types, as fresh values on each call
 * with no shared state. The caller passes the library id, which belongs to one stream; the
 * comparison functions leave ids out, so a layout made with a filler id can still be compared. In
 * each layout memberNames and memberTypes match by position, and values are written and read by
 * those same positions.
 */
#include "game/storedvalue/StoredTypes.h"

namespace game::stored {
namespace {

// The closing comma ends the type name, so a list of StageInfoPackage does not match, while
// whatever library follows is accepted.
constexpr std::string_view LIST_PREFIX = "System.Collections.Generic.List`1[[StageInfo,";
constexpr std::string_view LIST_SUFFIX = "]]";

nrbf::MemberType Primitive(nrbf::PrimitiveType type) {
    return nrbf::MemberType::OfPrimitive(type);
}
nrbf::MemberType String() {
    return nrbf::MemberType::Of(nrbf::BinaryType::String);
}

}  // namespace

std::string StageInfoListName() {
    return std::string(LIST_PREFIX) + " " + std::string(LIBRARY_NAME) + std::string(LIST_SUFFIX);
}

bool IsStageInfoListName(std::string_view name) {
    return name.size() >= LIST_PREFIX.size() + LIST_SUFFIX.size() && name.starts_with(LIST_PREFIX) &&
           name.ends_with(LIST_SUFFIX);
}

nrbf::ClassLayout StageInfoLayout(std::int32_t libraryId) {
    using nrbf::PrimitiveType;
    return {.name = std::string(STAGE_INFO),
            .memberNames = {"stageName", "isCleared", "clearTime", "firstClearTime", "usedItemNum",
                            "totalItemNum", "firstUsedItemNum"},
            .memberTypes = {String(), Primitive(PrimitiveType::Boolean), Primitive(PrimitiveType::Single),
                            Primitive(PrimitiveType::Single), Primitive(PrimitiveType::Int32),
                            Primitive(PrimitiveType::Int32), Primitive(PrimitiveType::Int32)},
            .libraryId = libraryId};
}

// The list itself is a base-library class, hence no libraryId of its own; the id passed in serves
// only the StageInfo[] type of _items.
nrbf::ClassLayout StageInfoListLayout(std::int32_t libraryId) {
    return {.name = StageInfoListName(),
            .memberNames = {"_items", "_size", "_version"},
            .memberTypes = {nrbf::MemberType::OfClass(std::string(STAGE_INFO_ARRAY), libraryId),
                            Primitive(nrbf::PrimitiveType::Int32), Primitive(nrbf::PrimitiveType::Int32)},
            .libraryId = std::nullopt};
}

nrbf::ClassLayout StageInfoPackageLayout(std::int32_t libraryId) {
    return {.name = std::string(STAGE_INFO_PACKAGE),
            .memberNames = {"stageInfoList", "latestUpdateTime"},
            .memberTypes = {nrbf::MemberType::OfSystemClass(StageInfoListName()), String()},
            .libraryId = libraryId};
}

nrbf::ClassLayout SingleLayout() {
    return {.name = std::string(SINGLE),
            .memberNames = {"m_value"},
            .memberTypes = {Primitive(nrbf::PrimitiveType::Single)},
            .libraryId = std::nullopt};
}

// Two list names match even when their library parts differ; other names must be equal.
bool SameClassName(std::string_view a, std::string_view b) {
    return a == b || (IsStageInfoListName(a) && IsStageInfoListName(b));
}

// libraryId is left out because the number given to a library can differ between streams.
bool SameType(const nrbf::MemberType& a, const nrbf::MemberType& b) {
    return a.binaryType == b.binaryType && a.primitiveType == b.primitiveType &&
           SameClassName(a.className, b.className);
}

}  // namespace game::stored

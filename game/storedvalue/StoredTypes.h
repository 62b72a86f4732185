#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/storedvalue/NrbfRecords.h"

// The .NET types that stored values are made of, as the binary formatter describes them: their class
// names and member layouts, shared by the writer and the reader of stored values.
namespace game::stored {

// The game's script library. Readers find the game's classes by type name and never check this.
inline constexpr std::string_view LIBRARY_NAME =
    "Quadview, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view STAGE_INFO = "StageInfo";
inline constexpr std::string_view STAGE_INFO_ARRAY = "StageInfo[]";
inline constexpr std::string_view STAGE_INFO_PACKAGE = "StageInfoPackage";
inline constexpr std::string_view SINGLE = "System.Single";

// List<StageInfo>: a base-library class whose name carries the game library's full name.
std::string StageInfoListName();
// The same type whatever library the writer named.
bool IsStageInfoListName(std::string_view name);

nrbf::ClassLayout StageInfoLayout(std::int32_t libraryId);
// Members _items (StageInfo[] of the list's capacity), _size and _version.
nrbf::ClassLayout StageInfoListLayout(std::int32_t libraryId);
nrbf::ClassLayout StageInfoPackageLayout(std::int32_t libraryId);
// A boxed float.
nrbf::ClassLayout SingleLayout();

// Same type, whatever library ids and names the stream uses.
bool SameType(const nrbf::MemberType& a, const nrbf::MemberType& b);
bool SameClassName(std::string_view a, std::string_view b);

}  // namespace game::stored

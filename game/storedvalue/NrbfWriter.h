#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/storedvalue/NrbfRecords.h"

namespace game::nrbf {

// Writes records the way the .NET binary formatter does, into a buffer that grows as a .NET
// MemoryStream's does (256 bytes, then doubling), so that the working buffer, padding and all, is what
// the formatter would have left. Which records to write, in what order, is the caller's.
class NrbfWriter {
public:
    static constexpr std::int32_t ROOT_ID = 1;

    // Writes the header: root ROOT_ID, no remoting headers, format 1.0.
    NrbfWriter();

    // The next id of the sequence that libraries and objects share.
    std::int32_t NewId() { return nextId_++; }

    void WriteLibrary(std::int32_t id, std::string_view name);
    // The first instance of a class carries its layout; later ones refer to it with a ClassWithId.
    // The member values follow, written by the caller.
    void WriteClassRecord(std::int32_t id, const ClassLayout& layout);
    void WriteObjectString(std::int32_t id, std::string_view text);
    // A single array of rank 1; its items follow.
    void WriteArrayHeader(std::int32_t id, std::int32_t length, const MemberType& itemType);
    void WriteReference(std::int32_t id);
    // A run of null items, in the shortest record the formatter uses for its length.
    void WriteNulls(std::int32_t count);
    void WriteBoolean(bool value);
    void WriteInt32(std::int32_t value);
    void WriteSingle(float value);
    void WriteMessageEnd();

    // The stream followed by zeros up to the buffer's capacity.
    std::vector<std::uint8_t> TakeWorkingBuffer() &&;

private:
    void WriteByte(std::uint8_t value);
    void WriteRecordType(RecordType type) { WriteByte(static_cast<std::uint8_t>(type)); }
    void WriteString(std::string_view text);
    void WriteMemberType(const MemberType& type);
    void WriteAdditionalInfo(const MemberType& type);
    void Append(const std::uint8_t* data, std::size_t count);

    std::vector<std::uint8_t> buffer_;  // sized to the capacity, zero beyond length_
    std::size_t length_ = 0;
    std::int32_t nextId_ = ROOT_ID + 1;
    std::unordered_map<std::string, std::int32_t> layoutIds_;  // class name → id of its first instance
};

}  // namespace game::nrbf

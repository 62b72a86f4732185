/*
 * Builds a .NET binary formatter stream by appending records to one growing buffer. Construction
 * writes the stream header, so a caller adds records straight away, ends with WriteMessageEnd and
 * then takes the buffer. Each record starts with its type byte, and all bytes pass through Append,
 * which alone grows the buffer and moves length_. Record order and ids are not checked; layoutIds_
 * is the one memory of earlier records, used to shorten a repeated class.
 */
#include "game/storedvalue/NrbfWriter.h"

#include <cstring>

#include "engine/core/StdCompat.h"
#include "engine/core/Utf8.h"

namespace game::nrbf {
namespace {

constexpr std::size_t FIRST_CAPACITY = 256;
constexpr std::int32_t HEADER_ID_NONE = -1;

}  // namespace

NrbfWriter::NrbfWriter() {
    WriteRecordType(RecordType::SerializedStreamHeader);
    WriteInt32(ROOT_ID);
    WriteInt32(HEADER_ID_NONE);
    WriteInt32(1);  // major version
    WriteInt32(0);  // minor version
}

void NrbfWriter::WriteLibrary(std::int32_t id, std::string_view name) {
    WriteRecordType(RecordType::BinaryLibrary);
    WriteInt32(id);
    WriteString(name);
}

void NrbfWriter::WriteClassRecord(std::int32_t id, const ClassLayout& layout) {
    // try_emplace keeps an existing entry, so first->second stays the id of the first instance.
    // The key is the name alone, so a later layout of that name is not compared with the first.
    const auto [first, isNew] = layoutIds_.try_emplace(layout.name, id);
    if (!isNew) {
        WriteRecordType(RecordType::ClassWithId);
        WriteInt32(id);
        WriteInt32(first->second);
        return;
    }
    WriteRecordType(layout.libraryId ? RecordType::ClassWithMembersAndTypes
                                     : RecordType::SystemClassWithMembersAndTypes);
    WriteInt32(id);
    WriteString(layout.name);
    WriteInt32(static_cast<std::int32_t>(layout.memberNames.size()));
    for (const std::string& name : layout.memberNames) {
        WriteString(name);
    }
    // The type bytes of all members come before the extra data of any, so the two loops cannot be
    // merged. A String and an Int32 member give two type bytes, then one byte for the primitive
    // type.
    for (const MemberType& type : layout.memberTypes) {
        WriteByte(static_cast<std::uint8_t>(type.binaryType));
    }
    for (const MemberType& type : layout.memberTypes) {
        WriteAdditionalInfo(type);
    }
    if (layout.libraryId) {
        WriteInt32(*layout.libraryId);
    }
}

void NrbfWriter::WriteObjectString(std::int32_t id, std::string_view text) {
    WriteRecordType(RecordType::BinaryObjectString);
    WriteInt32(id);
    WriteString(text);
}

void NrbfWriter::WriteArrayHeader(std::int32_t id, std::int32_t length, const MemberType& itemType) {
    WriteRecordType(RecordType::BinaryArray);
    WriteInt32(id);
    WriteByte(static_cast<std::uint8_t>(ArrayType::Single));
    WriteInt32(1);  // rank
    WriteInt32(length);
    WriteMemberType(itemType);
}

void NrbfWriter::WriteReference(std::int32_t id) {
    WriteRecordType(RecordType::MemberReference);
    WriteInt32(id);
}

void NrbfWriter::WriteNulls(std::int32_t count) {
    if (count == 1) {
        WriteRecordType(RecordType::ObjectNull);
    } else if (count < 256) {
        // One byte holds runs of 2 to 255; 256 would wrap to 0 here, so it takes the four-byte
        // count.
        WriteRecordType(RecordType::ObjectNullMultiple256);
        WriteByte(static_cast<std::uint8_t>(count));
    } else {
        WriteRecordType(RecordType::ObjectNullMultiple);
        WriteInt32(count);
    }
}

void NrbfWriter::WriteBoolean(bool value) {
    WriteByte(value ? 1 : 0);
}

void NrbfWriter::WriteInt32(std::int32_t value) {
    // Shifting the bytes out makes the order low byte first on any host: 300 gives 2C 01 00 00.
    const auto bits = static_cast<std::uint32_t>(value);
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                                   static_cast<std::uint8_t>(bits >> 16),
                                   static_cast<std::uint8_t>(bits >> 24)};
    Append(bytes, sizeof bytes);
}

void NrbfWriter::WriteSingle(float value) {
    WriteInt32(std::bit_cast<std::int32_t>(value));
}

void NrbfWriter::WriteMessageEnd() {
    WriteRecordType(RecordType::MessageEnd);
}

std::vector<std::uint8_t> NrbfWriter::TakeWorkingBuffer() && {
    // Moves the whole vector without cutting it to length_, which is not reset, so the writer is
    // finished after this.
    return std::move(buffer_);
}

void NrbfWriter::WriteByte(std::uint8_t value) {
    Append(&value, 1);
}

// Length-prefixed UTF-8, the length in 7-bit groups, low group first.
void NrbfWriter::WriteString(std::string_view text) {
    // Checked before the length goes out, but the caller may already have written the record type
    // and id, so after the throw the buffer can hold a partial record.
    if (!engine::IsValidUtf8(text)) {
        throw NrbfError("cannot store text that is not valid UTF-8");
    }
    auto length = static_cast<std::uint32_t>(text.size());
    // A length of 300 goes out as AC 02: the low seven bits, 2C, with the high bit set to say more
    // follows, then 300 >> 7 = 2.
    while (length >= 0x80) {
        WriteByte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    WriteByte(static_cast<std::uint8_t>(length));
    Append(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

void NrbfWriter::WriteMemberType(const MemberType& type) {
    WriteByte(static_cast<std::uint8_t>(type.binaryType));
    WriteAdditionalInfo(type);
}

void NrbfWriter::WriteAdditionalInfo(const MemberType& type) {
    switch (type.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            WriteByte(static_cast<std::uint8_t>(type.primitiveType));
            break;
        case BinaryType::SystemClass:
            WriteString(type.className);
            break;
        case BinaryType::Class:
            WriteString(type.className);
            WriteInt32(type.libraryId);
            break;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
            break;
    }
}

void NrbfWriter::Append(const std::uint8_t* data, std::size_t count) {
    if (length_ + count > buffer_.size()) {
        // With 250 bytes used, 10 more need 260, so 256 doubles to 512. resize zero-fills the new
        // part, which keeps the padding zero.
        std::size_t capacity = buffer_.empty() ? FIRST_CAPACITY : buffer_.size();
        while (capacity < length_ + count) {
            capacity *= 2;
        }
        buffer_.resize(capacity);
    }
    std::memcpy(buffer_.data() + length_, data, count);
    length_ += count;
}

}  // namespace game::nrbf

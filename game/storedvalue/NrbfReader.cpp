/*
 * Parses an MS-NRBF byte stream into a Stream of objects and libraries keyed by id. One Parser
 * walks the bytes with a single forward cursor: the header comes first, then top-level records
 * until the MessageEnd. Objects written in place inside a member or array are read by recursion,
 * stored under their own id and replaced in the parent by a Reference, so the result is a flat map
 * and not a tree. Class layouts are remembered as they are met, because later records can reuse
 * them by id. Checks that need the whole stream, on libraries and the root, run last; a failure
 * throws NrbfError.
 */
#include "game/storedvalue/NrbfReader.h"

#include <string_view>

#include "engine/core/Utf8.h"

namespace game::nrbf {
namespace {

// Stored values nest four deep at most (package, list, array, record); this only stops a crafted
// stream from nesting records until the stack runs out.
constexpr int MAX_NESTING = 32;

// Accepts the codes RecordType names: 0 to 17, 21 and 22. Being known is not being supported: a
// MethodCall passes here and is refused later by name, while code 19 is refused as an unknown
// number.
bool IsKnown(std::uint8_t type) {
    return type <= static_cast<std::uint8_t>(RecordType::ArraySingleString) ||
           type == static_cast<std::uint8_t>(RecordType::MethodCall) ||
           type == static_cast<std::uint8_t>(RecordType::MethodReturn);
}

// The records that define an object with an id, and so may stand at top level or in place as a
// value. This list and the cases in ReadObjectRecord must stay in step: a type added only here
// ends in that switch's default and throws.
bool IsObjectRecord(RecordType type) {
    switch (type) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySingleObject:
            return true;
        default:
            return false;
    }
}

// Holds a view of the bytes, not a copy, so they must outlive the parser. One instance serves one
// Run, which moves the finished stream out.
class Parser {
public:
    explicit Parser(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Reads the header, then dispatches on each top-level record. MessageEnd is accepted only
    // here, between records; inside an object it is an error, since a value was still due.
    Stream Run() {
        ReadHeader();
        for (;;) {
            const std::size_t at = pos_;
            const RecordType type = ReadRecordType();
            if (type == RecordType::MessageEnd) {
                break;
            }
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
            } else if (IsObjectRecord(type)) {
                ReadObjectRecord(type);
            } else {
                FailAt(at, ToString(type) + " is not a record stored values use");
            }
        }
        // This has to wait until the records are read, since a class may name a library whose
        // BinaryLibrary record comes after it. The root check below waits for the same reason.
        CheckLibrariesExist();
        if (!stream_.objects.contains(stream_.rootId)) {
            FailAt(pos_, "the root object " + std::to_string(stream_.rootId) + " is not in the stream");
        }
        return std::move(stream_);
    }

private:
    [[noreturn]] void FailAt(std::size_t at, const std::string& what) const {
        throw NrbfError("MS-NRBF stream, byte " + std::to_string(at) + ": " + what);
    }

    // The subtraction cannot wrap, because pos_ moves forward only after a check that the bytes
    // are there.
    std::size_t Remaining() const { return bytes_.size() - pos_; }

    void Need(std::size_t count, std::string_view what) const {
        if (Remaining() < count) {
            FailAt(pos_, "the stream ends inside " + std::string(what));
        }
    }

    // Reads up to eight bytes, lowest first, and zero-extends them: the bytes 0x2C 0x01 give 0x2C
    // + (1 << 8) = 300. The cursor moves only after Need has passed, so an error reports where the
    // value began.
    std::uint64_t ReadLittleEndian(std::size_t size, std::string_view what) {
        Need(size, what);
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            value |= std::uint64_t{bytes_[pos_ + i]} << (8 * i);
        }
        pos_ += size;
        return value;
    }

    std::uint8_t ReadByte(std::string_view what) {
        return static_cast<std::uint8_t>(ReadLittleEndian(1, what));
    }

    // Narrowing through the unsigned type keeps the bit pattern, so FF FF FF FF reads as -1 and
    // callers can test for negative values.
    std::int32_t ReadInt32(std::string_view what) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadLittleEndian(4, what)));
    }

    // A count of things that each take at least one byte: more than the bytes left is a lie.
    std::int32_t ReadCount(std::string_view what) {
        const std::size_t at = pos_;
        const std::int32_t count = ReadInt32(what);
        // The negative test must come first: cast to size_t, -1 would turn into a huge number.
        // Passing this bounds what callers reserve from the count.
        if (count < 0 || static_cast<std::size_t>(count) > Remaining()) {
            FailAt(at, std::string(what) + " " + std::to_string(count) + " is negative or more than the " +
                           std::to_string(Remaining()) + " bytes left");
        }
        return count;
    }

    RecordType ReadRecordType() {
        const std::size_t at = pos_;
        const std::uint8_t type = ReadByte("a record type");
        // Checked before the cast, so code that switches on the result sees named enumerators
        // only.
        if (!IsKnown(type)) {
            FailAt(at, "unknown record type " + std::to_string(type));
        }
        return static_cast<RecordType>(type);
    }

    // Length-prefixed UTF-8: the length in 7-bit groups, low group first, at most five bytes.
    std::string ReadString(std::string_view what) {
        const std::size_t at = pos_;
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            const std::uint8_t b = ReadByte(what);
            // Four groups give 28 bits, so the fifth byte may add just three more. Its
            // continuation bit also makes it exceed 0x07, which is what ends the loop after five
            // bytes at most. As an ordinary case, AC 02 gives 0x2C | (2 << 7) = 300.
            if (i == 4 && b > 0x07) {
                FailAt(at, "the length of " + std::string(what) + " does not fit 31 bits");
            }
            length |= std::uint32_t{b & 0x7fu} << (7 * i);
            if ((b & 0x80) == 0) {
                break;
            }
        }
        // Tested before the string is built, as the constructor below reads length bytes straight
        // from the buffer.
        if (length > Remaining()) {
            FailAt(at,
                   "the length " + std::to_string(length) + " of " + std::string(what) + " is past the end");
        }
        std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        if (!engine::IsValidUtf8(text)) {
            FailAt(at, std::string(what) + " is not valid UTF-8");
        }
        pos_ += length;
        return text;
    }

    void ReadHeader() {
        if (ReadRecordType() != RecordType::SerializedStreamHeader) {
            FailAt(0, "the stream does not begin with a SerializedStreamHeader");
        }
        // Only noted for now: no object has been read yet, so Run checks at the end that this id
        // exists.
        stream_.rootId = ReadInt32("the header");
        ReadInt32("the header");  // header id: remoting headers, not used by stored values
        const std::int32_t major = ReadInt32("the header");
        const std::int32_t minor = ReadInt32("the header");
        if (major != 1 || minor != 0) {
            FailAt(1, "format version " + std::to_string(major) + "." + std::to_string(minor) +
                          ", expected 1.0");
        }
    }

    // Checks that an id is free but does not store it; the caller inserts right after. Objects and
    // libraries share one id space, so a library with id 2 rules out an object with id 2. Without
    // this check, emplace would silently keep the first entry and drop the second.
    void Register(std::size_t at, std::int32_t id) {
        if (stream_.objects.contains(id) || stream_.libraries.contains(id)) {
            FailAt(at, "id " + std::to_string(id) + " is used twice");
        }
    }

    void ReadLibrary() {
        const std::size_t at = pos_;
        const std::int32_t id = ReadInt32("a BinaryLibrary");
        std::string name = ReadString("a library name");
        Register(at, id);
        stream_.libraries.emplace(id, std::move(name));
    }

    void CheckLibrariesExist() const {
        for (const auto& [id, at] : libraryUses_) {
            if (!stream_.libraries.contains(id)) {
                FailAt(at, "library " + std::to_string(id) + " has no BinaryLibrary record");
            }
        }
    }

    // Notes the id with its offset instead of looking it up, so that CheckLibrariesExist can later
    // point at the place that used a library nobody declared.
    std::int32_t ReadLibraryId() {
        const std::size_t at = pos_;
        const std::int32_t id = ReadInt32("a library id");
        libraryUses_.emplace_back(id, at);
        return id;
    }

    // Pass true where values of the type follow as raw bytes, since the parser must know their
    // width to step over them. A PrimitiveArray passes false: its member value is a separate
    // record, so no width is needed here.
    PrimitiveType ReadPrimitiveType(bool fixedSizeOnly) {
        const std::size_t at = pos_;
        const std::uint8_t code = ReadByte("a primitive type");
        const auto type = static_cast<PrimitiveType>(code);
        if (code < 1 || code > 18 || code == 4) {
            FailAt(at, "unknown primitive type " + std::to_string(code));
        }
        if (fixedSizeOnly && !FixedSize(type)) {
            FailAt(at, "primitive type " + ToString(type) + " is not supported here");
        }
        return type;
    }

    // Reads the extra data a binary type carries, and nothing for the last four cases. The bytes
    // consumed must match the type exactly, or each later read would start at the wrong offset.
    MemberType ReadAdditionalInfo(BinaryType binaryType) {
        MemberType type = MemberType::Of(binaryType);
        switch (binaryType) {
            case BinaryType::Primitive:
                type.primitiveType = ReadPrimitiveType(true);
                break;
            case BinaryType::PrimitiveArray:
                type.primitiveType = ReadPrimitiveType(false);
                break;
            case BinaryType::SystemClass:
                type.className = ReadString("a class name");
                break;
            case BinaryType::Class:
                type.className = ReadString("a class name");
                type.libraryId = ReadLibraryId();
                break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray:
                break;
        }
        return type;
    }

    BinaryType ReadBinaryType() {
        const std::size_t at = pos_;
        const std::uint8_t code = ReadByte("a member type");
        if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            FailAt(at, "unknown member type " + std::to_string(code));
        }
        return static_cast<BinaryType>(code);
    }

    // ClassInfo followed by MemberTypeInfo: names, then all binary types, then their additional infos.
    std::shared_ptr<ClassLayout> ReadLayout(std::int32_t& objectId) {
        auto layout = std::make_shared<ClassLayout>();
        objectId = ReadInt32("a class record");
        layout->name = ReadString("a class name");
        const std::int32_t count = ReadCount("the member count");
        layout->memberNames.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            layout->memberNames.push_back(ReadString("a member name"));
        }
        // The types are collected first because their additional infos start only after the last
        // type byte. For members Int32 and String the bytes are 0, 1 and then 8, with nothing more
        // for the String.
        std::vector<BinaryType> binaryTypes;
        binaryTypes.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            binaryTypes.push_back(ReadBinaryType());
        }
        layout->memberTypes.reserve(static_cast<std::size_t>(count));
        for (const BinaryType binaryType : binaryTypes) {
            layout->memberTypes.push_back(ReadAdditionalInfo(binaryType));
        }
        return layout;
    }

    Primitive ReadPrimitive(PrimitiveType type) {
        const std::size_t at = pos_;
        // Dereferencing FixedSize relies on ReadPrimitiveType(true) having let through only types
        // that have a size. The value stays as raw bits, so a Double or a negative Int32 is still
        // to be converted by whoever reads it.
        const Primitive value{type, ReadLittleEndian(*FixedSize(type), "a primitive value")};
        if (type == PrimitiveType::Boolean && value.bits > 1) {
            FailAt(at, "a Boolean holds " + std::to_string(value.bits));
        }
        return value;
    }

    // A value that is a record of its own: a reference, a null (or, in an array, a run of nulls whose
    // length goes to nullRun) or an object written in place.
    Value ReadRecordValue(std::int32_t* nullRun) {
        // A library record may precede the value it belongs to. It is stored and the loop goes on
        // to the next record, so it neither counts as a value nor adds to the nesting.
        for (;;) {
            const std::size_t at = pos_;
            const RecordType type = ReadRecordType();
            switch (type) {
                case RecordType::BinaryLibrary:
                    ReadLibrary();
                    continue;
                case RecordType::MemberReference:
                    return Reference{ReadInt32("a MemberReference")};
                case RecordType::ObjectNull:
                    return Null{};
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    // A class member passes no nullRun, because a run would fill several members
                    // at once. Only ReadItems can take one.
                    if (nullRun == nullptr) {
                        FailAt(at, ToString(type) + " outside an array");
                    }
                    *nullRun = type == RecordType::ObjectNullMultiple256 ? ReadByte("a null run")
                                                                         : ReadInt32("a null run");
                    // A run of zero or fewer would leave the index in ReadItems standing still or
                    // moving back.
                    if (*nullRun < 1) {
                        FailAt(at, "a run of " + std::to_string(*nullRun) + " nulls");
                    }
                    return Null{};
                }
                default:
                    if (IsObjectRecord(type)) {
                        return Reference{ReadObjectRecord(type)};
                    }
                    FailAt(at, ToString(type) + " where a value was expected");
            }
        }
    }

    // Primitives are written bare, with no record type byte before them; everything else starts
    // with one. For those, the declared type is not compared with the record found.
    Value ReadValue(const MemberType& type, std::int32_t* nullRun) {
        if (type.binaryType == BinaryType::Primitive) {
            return ReadPrimitive(type.primitiveType);
        }
        return ReadRecordValue(nullRun);
    }

    // Values carry no names or types of their own, so the layout alone decides how many are read
    // and how. The layout is shared and must not change once instances point at it.
    ClassObject ReadMembers(std::shared_ptr<const ClassLayout> layout) {
        ClassObject object{.layout = std::move(layout), .values = {}};
        object.values.reserve(object.layout->memberTypes.size());
        for (const MemberType& type : object.layout->memberTypes) {
            object.values.push_back(ReadValue(type, nullptr));
        }
        return object;
    }

    ArrayObject ReadItems(MemberType itemType, std::int32_t length) {
        ArrayObject array{.itemType = std::move(itemType), .length = length, .items = {}};
        for (std::int32_t index = 0; index < length;) {
            const std::size_t at = pos_;
            // Stays 1 unless a null-run record overwrites it, so a single null and an ordinary
            // item both advance the index by one.
            std::int32_t nullRun = 1;
            Value value = ReadValue(array.itemType, &nullRun);
            // Comparing with what is left avoids the overflow that index + nullRun could cause.
            // With length 10 and index 7, a run of 3 fits and a run of 4 throws.
            if (nullRun > length - index) {
                FailAt(at, "a run of " + std::to_string(nullRun) + " nulls passes the end of an array of " +
                               std::to_string(length));
            }
            // Nulls leave a gap in the indexes: an item, a run of 3 nulls and an item give entries
            // 0 and 4.
            if (!std::holds_alternative<Null>(value)) {
                array.items.emplace_back(index, std::move(value));
            }
            index += nullRun;
        }
        return array;
    }

    ArrayObject ReadBinaryArray() {
        const std::size_t at = pos_;
        const auto arrayType = static_cast<ArrayType>(ReadByte("a BinaryArray"));
        const std::int32_t rank = ReadInt32("a BinaryArray");
        if (arrayType != ArrayType::Single || rank != 1) {
            FailAt(at, "only single arrays of rank 1 are stored; found array type " +
                           std::to_string(static_cast<int>(arrayType)) + " of rank " + std::to_string(rank));
        }
        // The length is not held against the bytes left, as ReadCount would do, because a short
        // null run can stand for many items. Nothing is reserved from it either.
        const std::size_t lengthAt = pos_;
        const std::int32_t length = ReadInt32("a BinaryArray");
        if (length < 0) {
            FailAt(lengthAt, "array length " + std::to_string(length));
        }
        MemberType itemType = ReadAdditionalInfo(ReadBinaryType());
        return ReadItems(std::move(itemType), length);
    }

    ArrayObject ReadArraySingleObject() {
        const std::size_t at = pos_;
        const std::int32_t length = ReadInt32("an ArraySingleObject");
        if (length < 0) {
            FailAt(at, "array length " + std::to_string(length));
        }
        return ReadItems(MemberType::Of(BinaryType::Object), length);
    }

    // Reads the record whose type byte was just consumed, stores the object and returns its id.
    // Members and items lead back here through ReadRecordValue, so objects written inside this one
    // are stored before it.
    std::int32_t ReadObjectRecord(RecordType type) {
        const std::size_t at = pos_ - 1;
        // Counts the calls now on the stack. An error leaves the count raised, which does no harm
        // since the exception ends the parse.
        if (++nesting_ > MAX_NESTING) {
            FailAt(at, "records nested deeper than " + std::to_string(MAX_NESTING));
        }
        std::int32_t id = 0;
        Object object;
        switch (type) {
            case RecordType::ClassWithId: {
                id = ReadInt32("a ClassWithId");
                const std::int32_t metadataId = ReadInt32("a ClassWithId");
                const auto found = layouts_.find(metadataId);
                // Unlike object references, a layout must already be known: without it the parser
                // cannot tell how many bytes the members take.
                if (found == layouts_.end()) {
                    FailAt(at, "ClassWithId refers to " + std::to_string(metadataId) +
                                   ", which is not an earlier class record");
                }
                object = ReadMembers(found->second);
                break;
            }
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: {
                std::shared_ptr<ClassLayout> layout = ReadLayout(id);
                // The library id follows the type infos, so it can be read only after the whole
                // layout and before the first member value.
                if (type == RecordType::ClassWithMembersAndTypes) {
                    layout->libraryId = ReadLibraryId();
                }
                // Goes in before the members are read, so that a member holding another instance
                // of the same class can already refer to this id with a ClassWithId.
                layouts_.emplace(id, layout);
                object = ReadMembers(std::move(layout));
                break;
            }
            case RecordType::BinaryObjectString:
                id = ReadInt32("a BinaryObjectString");
                object = StringObject{ReadString("a BinaryObjectString")};
                break;
            case RecordType::BinaryArray:
                id = ReadInt32("a BinaryArray");
                object = ReadBinaryArray();
                break;
            case RecordType::ArraySingleObject:
                id = ReadInt32("an ArraySingleObject");
                object = ReadArraySingleObject();
                break;
            default:
                FailAt(at, ToString(type) + " is not an object record");
        }
        // Runs after the contents are read, so an inner object that took this record's id is
        // caught as well.
        Register(at, id);
        stream_.objects.emplace(id, std::move(object));
        --nesting_;
        return id;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    int nesting_ = 0;
    Stream stream_;
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassLayout>> layouts_;  // by declaring object id
    std::vector<std::pair<std::int32_t, std::size_t>> libraryUses_;                 // id, byte offset
};

}  // namespace

Stream ReadStream(std::span<const std::uint8_t> bytes) {
    return Parser(bytes).Run();
}

}  // namespace game::nrbf

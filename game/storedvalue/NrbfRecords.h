#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

// The records of the .NET binary formatter's stream format (MS-NRBF) that stored values use, and the
// object graph a stream describes once its records are read.
namespace game::nrbf {

class NrbfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class ArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// The declared type of a class member or of an array's items.
struct MemberType {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitiveType = PrimitiveType::Null;  // Primitive and PrimitiveArray
    std::string className;                              // SystemClass and Class
    std::int32_t libraryId = 0;                         // Class

    static MemberType Of(BinaryType binaryType) {
        MemberType type;
        type.binaryType = binaryType;
        return type;
    }
    static MemberType OfPrimitive(PrimitiveType primitiveType) {
        MemberType type = Of(BinaryType::Primitive);
        type.primitiveType = primitiveType;
        return type;
    }
    static MemberType OfSystemClass(std::string className) {
        MemberType type = Of(BinaryType::SystemClass);
        type.className = std::move(className);
        return type;
    }
    static MemberType OfClass(std::string className, std::int32_t libraryId) {
        MemberType type = Of(BinaryType::Class);
        type.className = std::move(className);
        type.libraryId = libraryId;
        return type;
    }
};

struct ClassLayout {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
    std::optional<std::int32_t> libraryId;  // none for classes of the .NET base library
};

struct Null {};
struct Primitive {
    PrimitiveType type = PrimitiveType::Null;
    std::uint64_t bits = 0;  // the little-endian value, zero-extended
};
struct Reference {
    std::int32_t id = 0;
};
using Value = std::variant<Null, Primitive, Reference>;

struct StringObject {
    std::string text;
};
struct ClassObject {
    std::shared_ptr<const ClassLayout> layout;  // shared by every instance that reuses it (ClassWithId)
    std::vector<Value> values;                  // in the order of layout->memberNames
};
struct ArrayObject {
    MemberType itemType;
    std::int32_t length = 0;
    // Only the items that are not null, by ascending index: a run of nulls costs the stream five bytes
    // whatever its length, so storing nulls would let a short stream claim gigabytes.
    std::vector<std::pair<std::int32_t, Value>> items;
};
using Object = std::variant<StringObject, ClassObject, ArrayObject>;

struct Stream {
    std::int32_t rootId = 0;
    std::unordered_map<std::int32_t, Object> objects;
    std::unordered_map<std::int32_t, std::string> libraries;
};

// Byte size of a primitive of fixed size; none for Char and Decimal (variable) and Null and String
// (not primitives a member can hold).
std::optional<std::size_t> FixedSize(PrimitiveType type);

// Names for error messages.
std::string ToString(RecordType type);
std::string ToString(PrimitiveType type);
std::string ToString(const MemberType& type);
std::string Describe(const Object& object);

}  // namespace game::nrbf

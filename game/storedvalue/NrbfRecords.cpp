/*
 * Gives the record types their byte sizes and their readable names. FixedSize tells the stream
 * reader how many raw bytes a primitive takes and which primitives it must refuse. The ToString
 * overloads and Describe build the words for error messages, the broader ones calling the
 * narrower: an object is described through its item type, and that through its primitive type.
 * Everything here depends on its arguments alone, with no shared state.
 */
#include "game/storedvalue/NrbfRecords.h"

namespace game::nrbf {

// An empty result means the type cannot be read as a bare value; ReadPrimitiveType uses that to
// reject it before ReadPrimitive dereferences the size. A type given a size here is thereby
// accepted as a member or item, and its bytes are read as one little-endian number of at most
// eight bytes.
std::optional<std::size_t> FixedSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        // Listed by name and not left to a default, so that a compiler with switch warnings on can
        // point out an enumerator that was forgotten.
        case PrimitiveType::Char:
        case PrimitiveType::Decimal:
        case PrimitiveType::Null:
        case PrimitiveType::String:
            break;
    }
    return std::nullopt;
}

std::string ToString(RecordType type) {
    switch (type) {
        case RecordType::SerializedStreamHeader:
            return "SerializedStreamHeader";
        case RecordType::ClassWithId:
            return "ClassWithId";
        case RecordType::SystemClassWithMembers:
            return "SystemClassWithMembers";
        case RecordType::ClassWithMembers:
            return "ClassWithMembers";
        case RecordType::SystemClassWithMembersAndTypes:
            return "SystemClassWithMembersAndTypes";
        case RecordType::ClassWithMembersAndTypes:
            return "ClassWithMembersAndTypes";
        case RecordType::BinaryObjectString:
            return "BinaryObjectString";
        case RecordType::BinaryArray:
            return "BinaryArray";
        case RecordType::MemberPrimitiveTyped:
            return "MemberPrimitiveTyped";
        case RecordType::MemberReference:
            return "MemberReference";
        case RecordType::ObjectNull:
            return "ObjectNull";
        case RecordType::MessageEnd:
            return "MessageEnd";
        case RecordType::BinaryLibrary:
            return "BinaryLibrary";
        case RecordType::ObjectNullMultiple256:
            return "ObjectNullMultiple256";
        case RecordType::ObjectNullMultiple:
            return "ObjectNullMultiple";
        case RecordType::ArraySinglePrimitive:
            return "ArraySinglePrimitive";
        case RecordType::ArraySingleObject:
            return "ArraySingleObject";
        case RecordType::ArraySingleString:
            return "ArraySingleString";
        case RecordType::MethodCall:
            return "MethodCall";
        case RecordType::MethodReturn:
            return "MethodReturn";
    }
    // Reached only by a value that matches no enumerator, such as a cast of 19. The reader checks
    // codes before casting, so its own messages do not get here.
    return "unknown record type " + std::to_string(static_cast<int>(type));
}

std::string ToString(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
        case PrimitiveType::Null:
            return "Null";
        case PrimitiveType::String:
            return "String";
    }
    // The cast is needed because a scoped enum does not convert to a number by itself.
    return "unknown primitive type " + std::to_string(static_cast<int>(type));
}

// Names a declared type by its binary type and then by the one field that matters for it:
// PrimitiveArray with Int32 gives "Int32[]". The other fields hold defaults in that case and are
// ignored. The library id is left out, so classes of the same name from two libraries read alike.
std::string ToString(const MemberType& type) {
    switch (type.binaryType) {
        case BinaryType::Primitive:
            return ToString(type.primitiveType);
        case BinaryType::String:
            return "String";
        case BinaryType::Object:
            return "Object";
        case BinaryType::SystemClass:
            return "system class " + type.className;
        case BinaryType::Class:
            return "class " + type.className;
        case BinaryType::ObjectArray:
            return "Object[]";
        case BinaryType::StringArray:
            return "String[]";
        case BinaryType::PrimitiveArray:
            return ToString(type.primitiveType) + "[]";
    }
    return "unknown binary type " + std::to_string(static_cast<int>(type.binaryType));
}

// Gives a short phrase that fits into a sentence, naming the kind of object and not its contents.
// The layout pointer of a ClassObject must be set, since it is dereferenced unchecked.
std::string Describe(const Object& object) {
    struct Describer {
        std::string operator()(const StringObject&) const { return "a string"; }
        std::string operator()(const ClassObject& o) const {
            // Tests whether a library id is present, not its value, so a class whose library id is
            // 0 still counts as "class".
            return (o.layout->libraryId ? "class " : "system class ") + o.layout->name;
        }
        std::string operator()(const ArrayObject& o) const { return "an array of " + ToString(o.itemType); }
    };
    // The visitor has one overload for each alternative of Object, so adding an alternative
    // without one here fails to compile.
    return std::visit(Describer{}, object);
}

}  // namespace game::nrbf

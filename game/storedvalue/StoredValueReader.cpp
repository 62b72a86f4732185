// Reads stored values out of the object graph of a stream, as the .NET formatter would bind it to the
// game's types: members are found by name (extra members are ignored, as the formatter tolerates
// them), each member must have the declared type the game's class gives it, and every reference must
// lead to an object of the type the member needs.
#include <algorithm>

#include "engine/core/StdCompat.h"
#include "game/storedvalue/NrbfReader.h"
#include "game/storedvalue/StoredTypes.h"
#include "game/storedvalue/StoredValue.h"

namespace game {
namespace {

using nrbf::ClassLayout;
using nrbf::ClassObject;
using nrbf::NrbfError;
using nrbf::Object;
using nrbf::Value;

// Tells the kind from the root object alone: a string, or a class recognised by its name and by
// whether it has a library id. Members are not looked at here; BoundClass checks them when the
// value is read.
std::optional<StoredKind> KindOfRoot(const Object& root) {
    if (std::holds_alternative<nrbf::StringObject>(root)) {
        return StoredKind::STRING;
    }
    if (const auto* object = std::get_if<ClassObject>(&root)) {
        const ClassLayout& layout = *object->layout;
        // The boxed float and the list are base-library classes, so a library id rules them out
        // even when the name fits; the package below needs one.
        if (!layout.libraryId && layout.name == stored::SINGLE) {
            return StoredKind::FLOAT;
        }
        if (!layout.libraryId && stored::IsStageInfoListName(layout.name)) {
            return StoredKind::RECORD_LIST;
        }
        if (layout.libraryId && layout.name == stored::STAGE_INFO_PACKAGE) {
            return StoredKind::PACKAGE;
        }
    }
    return std::nullopt;
}

// A class object checked against the layout the game's type has; values by the expected member order.
class BoundClass {
public:
    BoundClass(const Object& object, const ClassLayout& expected) {
        const auto* found = std::get_if<ClassObject>(&object);
        // Only the presence of a library id is compared, as its number is local to the stream. The
        // null test comes first because the other two read through found.
        if (found == nullptr || !stored::SameClassName(found->layout->name, expected.name) ||
            found->layout->libraryId.has_value() != expected.libraryId.has_value()) {
            throw NrbfError("expected class " + expected.name + ", found " + nrbf::Describe(object));
        }
        const ClassLayout& layout = *found->layout;
        // Each expected member is searched by name, so the stream may order members differently or
        // hold more. If a name occurs twice, the first counts. With stream members _version,
        // _items, _size, the list's values_ point at positions 1, 2 and 0.
        for (std::size_t e = 0; e < expected.memberNames.size(); ++e) {
            const std::string& name = expected.memberNames[e];
            std::size_t f = 0;
            while (f < layout.memberNames.size() && layout.memberNames[f] != name) {
                ++f;
            }
            if (f == layout.memberNames.size()) {
                throw NrbfError("class " + expected.name + " has no member " + name);
            }
            if (!stored::SameType(layout.memberTypes[f], expected.memberTypes[e])) {
                throw NrbfError("member " + name + " of class " + expected.name + ": expected " +
                                ToString(expected.memberTypes[e]) + ", found " +
                                ToString(layout.memberTypes[f]));
            }
            // Points into the object's own values, so a BoundClass must not outlive the object it
            // was bound to.
            values_.push_back(&found->values[f]);
        }
    }

    const Value& operator[](std::size_t expectedIndex) const { return *values_[expectedIndex]; }

private:
    std::vector<const Value*> values_;
};

class StoredValueReader {
public:
    explicit StoredValueReader(const nrbf::Stream& stream) : stream_(stream) {}

    StoredValue Read(std::optional<StoredKind> expected) const {
        const Object& root = stream_.objects.at(stream_.rootId);
        const std::optional<StoredKind> kind = KindOfRoot(root);
        // An unrecognised root has no kind and so differs from any expected one; it fails here,
        // and the next check matters only when nothing was expected.
        if (expected && kind != expected) {
            throw NrbfError("expected " + ToString(*expected) + " as the stored value, found " +
                            nrbf::Describe(root));
        }
        if (!kind) {
            throw NrbfError("the stored value is " + nrbf::Describe(root) +
                            ", which is not a record list, record package, string or float");
        }
        switch (*kind) {
            case StoredKind::RECORD_LIST:
                return ReadList(root);
            case StoredKind::PACKAGE:
                return ReadPackage(root);
            case StoredKind::STRING:
                return std::get<nrbf::StringObject>(root).text;
            case StoredKind::FLOAT:
                // BoundClass checks that m_value is declared as a float before its bits are read.
                return Single(BoundClass(root, SINGLE_LAYOUT)[0]);
        }
        throw NrbfError("unknown stored kind");
    }

private:
    // Null for a null value; otherwise the object a reference leads to.
    const Object* Follow(const Value& value, const std::string& what) const {
        // What null means is left to the caller: String gives nullopt, ReadPackage leaves its list
        // unset, ReadList throws.
        if (std::holds_alternative<nrbf::Null>(value)) {
            return nullptr;
        }
        const auto* reference = std::get_if<nrbf::Reference>(&value);
        if (reference == nullptr) {
            throw NrbfError(what + " is a primitive where a reference was expected");
        }
        // The whole stream has been read by now, so a reference may lead to a record that came
        // after it.
        const auto found = stream_.objects.find(reference->id);
        if (found == stream_.objects.end()) {
            throw NrbfError(what + " refers to object " + std::to_string(reference->id) +
                            ", which is not in the stream");
        }
        return &found->second;
    }

    std::optional<std::string> String(const Value& value, const std::string& what) const {
        const Object* object = Follow(value, what);
        if (object == nullptr) {
            return std::nullopt;
        }
        const auto* text = std::get_if<nrbf::StringObject>(object);
        if (text == nullptr) {
            throw NrbfError(what + ": expected a string, found " + nrbf::Describe(*object));
        }
        return text->text;
    }

    // std::get throws std::bad_variant_access for anything but a primitive; callers pass members
    // that BoundClass has matched to a primitive type.
    static std::uint64_t Bits(const Value& value) { return std::get<nrbf::Primitive>(value).bits; }
    static bool Boolean(const Value& value) { return Bits(value) != 0; }
    // Keeps the low 32 bits and reads them as signed, so 0xFFFFFFFF is -1.
    static std::int32_t Int32(const Value& value) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(Bits(value)));
    }
    // Reinterprets the low 32 bits without converting the number, so 0x3F800000 is 1.0.
    static float Single(const Value& value) {
        return std::bit_cast<float>(static_cast<std::uint32_t>(Bits(value)));
    }

    // Serves both a root list and the list inside a package. _version must be present as an Int32,
    // but its value is not used.
    std::vector<StageInfo> ReadList(const Object& object) const {
        const BoundClass list(object, LIST_LAYOUT);
        const std::int32_t size = Int32(list[1]);
        const Object* itemsObject = Follow(list[0], "_items of the record list");
        if (itemsObject == nullptr) {
            throw NrbfError("_items of the record list is null");
        }
        const auto* items = std::get_if<nrbf::ArrayObject>(itemsObject);
        const auto itemType = nrbf::MemberType::OfClass(std::string(stored::STAGE_INFO), 0);
        // BoundClass checked only the declared type of _items; the reference itself can lead to
        // any object, so the array found is checked as well. The library id 0 above is a filler
        // that SameType ignores.
        if (items == nullptr || !stored::SameType(items->itemType, itemType)) {
            throw NrbfError("_items of the record list: expected an array of class StageInfo, found " +
                            nrbf::Describe(*itemsObject));
        }
        // _size may be below the array's length but not above it: with an array of 8, a _size of 5
        // passes and 9 throws.
        if (size < 0 || size > items->length) {
            throw NrbfError("_size " + std::to_string(size) + " of the record list is outside its capacity " +
                            std::to_string(items->length));
        }
        // items holds the non-null entries by ascending index, so the first `size` must be 0 .. size-1.
        // Only the entries the bytes held can be records; a larger _size fails on its first null.
        std::vector<StageInfo> records;
        // If _size is 1000000 and only 3 entries were held, room for 3 is reserved and the loop
        // throws at record 3.
        records.reserve(std::min(static_cast<std::size_t>(size), items->items.size()));
        for (std::int32_t i = 0; i < size; ++i) {
            const auto index = static_cast<std::size_t>(i);
            // Entries at 0 and 2 with a _size of 3 fail at i = 1, where the entry found has index
            // 2.
            if (index >= items->items.size() || items->items[index].first != i) {
                throw NrbfError("record " + std::to_string(i) + " of the record list is null");
            }
            const std::string what = "record " + std::to_string(i) + " of the record list";
            const Object* record = Follow(items->items[index].second, what);
            records.push_back(ReadStageInfo(*record, what));
        }
        return records;
    }

    StageInfo ReadStageInfo(const Object& object, const std::string& what) const {
        const BoundClass record(object, STAGE_INFO_LAYOUT);
        StageInfo info;
        // The positions follow the member order of StageInfoLayout, not that of the stream, so a
        // change there must be matched here. A null stageName is passed on as nullopt.
        info.SetStageName(String(record[0], "stageName of " + what));
        info.SetIsCleared(Boolean(record[1]));
        info.SetClearTime(Single(record[2]));
        info.SetFirstClearTime(Single(record[3]));
        info.SetUsedItemNum(Int32(record[4]));
        info.SetTotalItemNum(Int32(record[5]));
        info.SetFirstUsedItemNum(Int32(record[6]));
        return info;
    }

    // A null list or stamp (a package made but never filled) reads as empty: what an absent record
    // list and an absent stamp mean everywhere else.
    StageInfoPackage ReadPackage(const Object& object) const {
        const BoundClass package(object, PACKAGE_LAYOUT);
        StageInfoPackage result;
        if (const Object* list = Follow(package[0], "stageInfoList of the record package")) {
            result.SetStageInfoList(ReadList(*list));
        }
        // Unlike stageName, a null stamp becomes an empty string, so the result does not tell null
        // from empty.
        result.SetLatestUpdateTime(String(package[1], "latestUpdateTime of the record package").value_or(""));
        return result;
    }

    // The layouts the game's types have; library ids are not compared.
    const ClassLayout STAGE_INFO_LAYOUT = stored::StageInfoLayout(0);
    // Built once per reader, so a long list does not rebuild the layouts for each record.
    const ClassLayout LIST_LAYOUT = stored::StageInfoListLayout(0);
    const ClassLayout PACKAGE_LAYOUT = stored::StageInfoPackageLayout(0);
    const ClassLayout SINGLE_LAYOUT = stored::SingleLayout();
    const nrbf::Stream& stream_;
};

}  // namespace

StoredValue DeserializeStoredValue(std::span<const std::uint8_t> bytes, std::optional<StoredKind> expected) {
    const nrbf::Stream stream = nrbf::ReadStream(bytes);
    // The reader holds stream only by reference, and the local outlives it; strings are copied
    // out, so the result does not depend on stream.
    return StoredValueReader(stream).Read(expected);
}

}  // namespace game

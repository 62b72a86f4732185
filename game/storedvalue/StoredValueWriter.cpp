// Writes stored values with the records, ids and record order the .NET binary formatter uses: it
// numbers the root 1, gives a library its id when a record first needs it (so the library record
// comes before that record), writes a string in place when it first meets it, and writes a class
// instance or array met inside a record as a reference to a record that follows.
#include <bit>

#include "game/storedvalue/NrbfWriter.h"
#include "game/storedvalue/StoredTypes.h"
#include "game/storedvalue/StoredValue.h"

namespace game {
namespace {

using nrbf::NrbfWriter;

// The capacity a .NET List reaches by adding `count` items one by one: 0, then 4, doubling.
std::int32_t ListCapacity(std::size_t count) {
    return count == 0 ? 0 : static_cast<std::int32_t>(std::bit_ceil(std::max<std::size_t>(count, 4)));
}

class StoredValueWriter {
public:
    std::vector<std::uint8_t> Write(const StoredValue& value) && {
        std::visit([this](const auto& v) { WriteRoot(v); }, value);
        writer_.WriteMessageEnd();
        return std::move(writer_).TakeWorkingBuffer();
    }

private:
    void WriteRoot(const std::vector<StageInfo>& list) { WriteList(NrbfWriter::ROOT_ID, list); }

    void WriteRoot(const StageInfoPackage& package) {
        writer_.WriteClassRecord(NrbfWriter::ROOT_ID, stored::StageInfoPackageLayout(LibraryId()));
        const std::int32_t listId = writer_.NewId();
        writer_.WriteReference(listId);
        WriteStringMember(package.GetLatestUpdateTime());
        WriteList(listId, package.GetStageInfoList());
    }

    void WriteRoot(const std::string& text) { writer_.WriteObjectString(NrbfWriter::ROOT_ID, text); }

    void WriteRoot(float value) {
        writer_.WriteClassRecord(NrbfWriter::ROOT_ID, stored::SingleLayout());
        writer_.WriteSingle(value);
    }

    // The game's library record is written the first time a record refers to it.
    std::int32_t LibraryId() {
        if (libraryId_ == 0) {
            libraryId_ = writer_.NewId();
            writer_.WriteLibrary(libraryId_, stored::LIBRARY_NAME);
        }
        return libraryId_;
    }

    void WriteStringMember(const std::optional<std::string>& text) {
        if (text) {
            writer_.WriteObjectString(writer_.NewId(), *text);
        } else {
            writer_.WriteNulls(1);
        }
    }

    void WriteList(std::int32_t id, const std::vector<StageInfo>& list) {
        const std::int32_t libraryId = LibraryId();
        writer_.WriteClassRecord(id, stored::StageInfoListLayout(libraryId));
        const std::int32_t arrayId = writer_.NewId();
        const auto size = static_cast<std::int32_t>(list.size());
        writer_.WriteReference(arrayId);
        writer_.WriteInt32(size);
        writer_.WriteInt32(size);  // _version: a list built by `size` adds

        const std::int32_t capacity = ListCapacity(list.size());
        writer_.WriteArrayHeader(arrayId, capacity,
                                 nrbf::MemberType::OfClass(std::string(stored::STAGE_INFO), libraryId));
        std::vector<std::int32_t> recordIds;
        recordIds.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            recordIds.push_back(writer_.NewId());
            writer_.WriteReference(recordIds.back());
        }
        if (capacity > size) {
            writer_.WriteNulls(capacity - size);
        }
        const nrbf::ClassLayout layout = stored::StageInfoLayout(libraryId);
        for (std::size_t i = 0; i < list.size(); ++i) {
            WriteStageInfo(recordIds[i], list[i], layout);
        }
    }

    void WriteStageInfo(std::int32_t id, const StageInfo& info, const nrbf::ClassLayout& layout) {
        writer_.WriteClassRecord(id, layout);
        WriteStringMember(info.GetStageName());
        writer_.WriteBoolean(info.GetIsCleared());
        writer_.WriteSingle(info.GetClearTime());
        writer_.WriteSingle(info.GetFirstClearTime());
        writer_.WriteInt32(info.GetUsedItemNum());
        writer_.WriteInt32(info.GetTotalItemNum());
        writer_.WriteInt32(info.GetFirstUsedItemNum());
    }

    NrbfWriter writer_;
    std::int32_t libraryId_ = 0;
};

}  // namespace

std::vector<std::uint8_t> SerializeStoredValue(const StoredValue& value) {
    return StoredValueWriter().Write(value);
}

}  // namespace game

/*
 * Runs queued synchronisations between the stored stage records and a cloud saved game; the front
 * of syncs_ is the one in progress. A merge goes from RunSync through open and read to
 * CompareAndUpdate, which writes the merged list locally and then commits it, while a forced
 * request goes from the open straight to the commit. The service completions do their work inside
 * Step, so an exception ends the current request instead of blocking the queue. The request stays
 * at the front until EndSync pops it, so each path has to end there or return to RunSync after a
 * conflict.
 */
#include "game/progress/CloudSync.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/common/Preferences.h"
#include "game/progress/CloudMerge.h"
#include "game/progress/SaveAndLoad.h"
#include "game/storedvalue/StoredValue.h"

namespace game {

namespace {

std::string LocalDateTime() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "%x %X", &local);
    return buffer;
}

// Order does not count, because a merged list starts in cloud order: [A, B] here and [B, A] there
// are the same records. Lists of different length never match, and duplicates are paired one to
// one, so [A, A, B] differs from [A, B, B]. A field left out here can differ under an equal stamp
// without causing a merge.
bool SameRecords(const std::vector<StageInfo>& a, const std::vector<StageInfo>& b) {
    auto same = [](const StageInfo& x, const StageInfo& y) {
        return x.GetStageName() == y.GetStageName() && x.GetIsCleared() == y.GetIsCleared() &&
               x.GetClearTime() == y.GetClearTime() && x.GetFirstClearTime() == y.GetFirstClearTime() &&
               x.GetUsedItemNum() == y.GetUsedItemNum() && x.GetTotalItemNum() == y.GetTotalItemNum() &&
               x.GetFirstUsedItemNum() == y.GetFirstUsedItemNum();
    };
    return std::is_permutation(a.begin(), a.end(), b.begin(), b.end(), same);
}

// Both callers read the list and the stamp inside one write transaction, so that the two belong
// together.
std::vector<StageInfo> LocalRecords() {
    return SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY);
}

std::string LocalStamp() {
    return prefs::LATEST_UPDATE_TIME.Get();
}

}  // namespace

void CloudSync::OpenSavedGame(const std::string& fileName, bool showCloudNoti, Callback callback) {
    SyncRequest request;
    request.fileName = fileName;
    request.showCloudNoti = showCloudNoti;
    // An empty callback is left out, as calling an empty std::function in CompareAndUpdate would
    // throw.
    if (callback)
        request.callbacks.push_back(std::move(callback));
    QueueSync(std::move(request));
}

void CloudSync::ForceUpdateCloud(const std::string& fileName, std::vector<StageInfo> stageInfoList,
                                 std::string updateTime) {
    SyncRequest request;
    request.force = true;
    request.fileName = fileName;
    request.forcedList = std::move(stageInfoList);
    request.forcedTime = std::move(updateTime);
    QueueSync(std::move(request));
}

void CloudSync::QueueSync(SyncRequest request) {
    // A merge waiting for the same saved game will read the newest records anyway: join it.
    if (!request.force && syncs_.size() > 1) {
        // With more than one entry the back is a waiting request, never the running one, which may
        // already have read the records. Looking only at the back keeps the order: if a forced
        // overwrite waits there, a new merge goes behind it.
        SyncRequest& last = syncs_.back();
        if (!last.force && last.fileName == request.fileName) {
            last.showCloudNoti = last.showCloudNoti || request.showCloudNoti;
            for (auto& c : request.callbacks) last.callbacks.push_back(std::move(c));
            return;
        }
    }
    syncs_.push_back(std::move(request));
    if (syncs_.size() == 1)
        RunSync();
}

// Starts the front request without removing it. AfterCommit comes back here after a conflict, so
// the saved game is opened afresh while the request keeps its conflict count. A forced request
// then commits the same list again, still without reading or merging.
void CloudSync::RunSync() {
    const SyncRequest& request = syncs_.front();
    if (!services_->IsSignedIn())
        return EndSync();  // signed out while it waited
    if (request.force) {
        services_->OpenSavedGame(request.fileName, [this](ServiceStatus status, SavedGameHandle handle) {
            Step([&] { OnForceSavedDataOpened(status, handle); });
        });
        return;
    }
    services_->OpenSavedGame(request.fileName, [this](ServiceStatus status, SavedGameHandle handle) {
        Step([&] { OnSavedDataOpened(status, handle); });
    });
    engine::Log("OpenSavedGame");
}

// Destroys the front request, so references into it are dead afterwards and callers return at
// once. When the player is signed out, RunSync and EndSync call each other until the queue is
// empty.
void CloudSync::EndSync() {
    syncs_.pop_front();
    if (!syncs_.empty())
        RunSync();
}

void CloudSync::Step(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        // A preference file locked too long, say: this synchronisation stops, the next merges again.
        engine::LogError("Cloud synchronisation of " + syncs_.front().fileName + " stopped: " + error.what());
        EndSync();
    }
}

// With a limit of 8, the first eight conflicts each start another run and a ninth reaches `finish`
// as a failure. `finish` is not called for a commit that is retried; otherwise it runs before
// EndSync, while its request is still at the front.
CloudSync::Written CloudSync::AfterCommit(std::function<void(ServiceStatus)> finish) {
    return [this, finish](ServiceStatus status, const SavedGameHandle&) {
        Step([&] {
            SyncRequest& request = syncs_.front();
            if (status == ServiceStatus::CONFLICT && request.conflicts < MAX_MERGES_AFTER_CONFLICT) {
                // Another device committed since this one read: read its version and merge again.
                ++request.conflicts;
                engine::Log("OnSavedGameWritten: CONFLICT, the saved game " + request.fileName +
                            " moved on; merging again");
                return RunSync();
            }
            finish(status);
            EndSync();
        });
    };
}

void CloudSync::OnSavedDataOpened(ServiceStatus status, const SavedGameHandle& handle) {
    engine::Log(std::string("OnSavedDataOpened: ") + StatusName(status));
    if (status != ServiceStatus::SUCCESS)
        return EndSync();
    LoadGameData(handle);
}

void CloudSync::LoadGameData(const SavedGameHandle& handle) {
    // The handle is copied into the completion because the commit at the end of the run still
    // needs it.
    services_->ReadSavedGame(handle, [this, handle](ServiceStatus status, std::vector<uint8_t> bytes) {
        Step([&] { OnSavedGameDataRead(status, handle, bytes); });
    });
}

void CloudSync::OnSavedGameDataRead(ServiceStatus status, const SavedGameHandle& handle,
                                    const std::vector<uint8_t>& bytes) {
    engine::Log(std::string("OnSavedGameDataRead: ") + StatusName(status));
    if (status != ServiceStatus::SUCCESS)
        return EndSync();
    CompareAndUpdate(handle, bytes);
}

void CloudSync::CompareAndUpdate(const SavedGameHandle& handle, const std::vector<uint8_t>& cloudData) {
    const SyncRequest& request = syncs_.front();
    engine::Log("CompareAndUpdate - cloudData len: " + std::to_string(cloudData.size()));
    if (cloudData.empty()) {
        const bool showCloudNoti = request.showCloudNoti;
        return UploadLocal(handle, [this, showCloudNoti](ServiceStatus status) {
            OnSavedGameWritten(status, showCloudNoti);
        });
    }
    StageInfoPackage cloud;
    // A std::runtime_error is taken to mean unreadable bytes; another std::exception goes up to
    // Step and ends the run before anything is written.
    try {
        cloud = std::get<StageInfoPackage>(DeserializeStoredValue(cloudData, StoredKind::PACKAGE));
    } catch (const std::runtime_error& error) {
        return KeepUnreadable(handle, cloudData, error.what());
    }
    bool merged = false;
    MergedStageInfo result;
    std::string updateTime;
    // The records as stored now, merged and written back before any other game can write them.
    engine::Prefs::WriteTransaction([&] {
        const std::string localTime = LocalStamp();
        const std::vector<StageInfo> local = LocalRecords();
        // The stamp has one-second steps: two changes in one second share it, so equal stamps mean
        // "nothing to do" only when the records agree too.
        if (cloud.GetLatestUpdateTime() == localTime) {
            engine::Log("Same latest update time: " + localTime);
            if (SameRecords(local, cloud.GetStageInfoList()))
                return;
            engine::Log("CompareAndUpdate - same stamp, different records: merging");
        }
        result = MergeStageInfoLists(local, cloud.GetStageInfoList());
        // The merged list gets a new stamp, which is stored here and committed to the cloud
        // unchanged. After a successful commit both sides agree, and the next run can stop at the
        // comparison above.
        updateTime = SaveAndLoad::GetCurrentTime();
        UpdateLocalStageInfoList(result.finalStageInfoList, updateTime, result.isAllCleared,
                                 result.endingPlayed);
        merged = true;
    });
    // Both sides already agreed, so there is no notice, no callback and no commit.
    if (!merged)
        return EndSync();
    // Told once the records are committed, so a listener that reads them sees the merge.
    if (request.showCloudNoti)
        notices_(ServiceNotice::Key(CloudNotificationType::POSITIVE, "UPDATE_LOCAL"));
    // Runs before the commit: a callback tells that the local records changed, not that the cloud
    // took them. If a conflict leads to another merge, the callbacks run again.
    for (const Callback& callback : request.callbacks) callback();
    const bool showCloudNoti = request.showCloudNoti;
    UpdateCloudStageInfoList(result.finalStageInfoList, updateTime, handle,
                             AfterCommit([this, showCloudNoti](ServiceStatus status) {
                                 OnSavedGameWritten(status, showCloudNoti);
                             }));
}

// The saved game was never written, or held bytes now kept aside: it takes this device's records
// and stamp as they are. `written` tells the outcome.
void CloudSync::UploadLocal(const SavedGameHandle& handle, std::function<void(ServiceStatus)> written) {
    std::vector<StageInfo> local;
    std::string stamp;
    engine::Prefs::WriteTransaction([&] {
        local = LocalRecords();
        stamp = LocalStamp();
    });
    UpdateCloudStageInfoList(local, stamp, handle, AfterCommit(std::move(written)));
}

// The copy is committed first, and a failure up to that point ends the run with the original saved
// game untouched. The version in the name keeps copies apart: "save" at version 7 goes to
// "save.unreadable-7", and unreadable bytes at version 8 get a name of their own.
void CloudSync::KeepUnreadable(const SavedGameHandle& handle, const std::vector<uint8_t>& cloudData,
                               const std::string& error) {
    // Bytes we cannot read may be a newer game's: keep a copy under another name before the records
    // of this device take the saved game's place.
    const std::string aside = handle.name + SaveAndLoad::UNREADABLE_MARK + std::to_string(handle.version);
    engine::Log("CompareAndUpdate - the saved game " + handle.name + " does not read (" + error +
                "); keeping its bytes as " + aside);
    services_->OpenSavedGame(
        aside, [this, handle, cloudData, aside](ServiceStatus status, SavedGameHandle asideHandle) {
            Step([&] {
                if (status != ServiceStatus::SUCCESS) {
                    engine::Log(std::string("Set aside ") + aside + ": " + StatusName(status));
                    return EndSync();
                }
                // The bytes go in exactly as they were read, with a played time of 0.0 because
                // there are no records to add up. A conflict on this commit is not retried.
                services_->CommitSavedGame(
                    asideHandle, cloudData, "Unreadable saved game kept aside", 0.0,
                    [this, handle, aside](ServiceStatus committed, SavedGameHandle) {
                        Step([&] {
                            engine::Log(std::string("Set aside ") + aside + ": " + StatusName(committed));
                            if (committed != ServiceStatus::SUCCESS)
                                return EndSync();
                            // Told once both are true: the copy is kept, this device's records saved.
                            const bool showCloudNoti = syncs_.front().showCloudNoti;
                            // `handle` still stands for the version whose bytes were kept, so a
                            // conflict here starts the whole run again with a new read. The notice
                            // about unreadable data is shown whatever showCloudNoti says, while a
                            // failed upload respects it.
                            UploadLocal(handle, [this, showCloudNoti](ServiceStatus status) {
                                if (status != ServiceStatus::SUCCESS)
                                    return OnSavedGameWritten(status, showCloudNoti);
                                engine::Log("OnSavedGameWritten: Success");
                                notices_(ServiceNotice::Key(CloudNotificationType::NEGATIVE,
                                                            "CLOUD_DATA_UNREADABLE",
                                                            CloudNotificationLength::LONGER));
                            });
                        });
                    });
            });
        });
}

// Has to run inside the caller's transaction, so that the list, the stamp and the two flags change
// together. The flags are written both ways: a merged list without a cleared "Stage806" sets
// IS_KAV_ALL_CLEARED to 0.
void CloudSync::UpdateLocalStageInfoList(const std::vector<StageInfo>& finalStageInfoList,
                                         const std::string& updateTime, bool isAllCleared,
                                         bool endingPlayed) {
    SaveAndLoad::SaveSerialized(SaveAndLoad::STAGE_INFO_LIST_KEY, finalStageInfoList);
    prefs::LATEST_UPDATE_TIME.Set(updateTime);
    prefs::IS_KAV_ALL_CLEARED.Set(isAllCleared ? 1 : 0);
    prefs::ENDING_PLAYED.Set(endingPlayed ? 1 : 0);
    engine::Log("UpdateLocalStageInfoList: " + updateTime);
}

void CloudSync::UpdateCloudStageInfoList(const std::vector<StageInfo>& finalStageInfoList,
                                         const std::string& updateTime, const SavedGameHandle& handle,
                                         Written completion) {
    // Only cleared records count: cleared times of 12.5 and 30 beside an uncleared stage give
    // 42.5.
    double playedSeconds = 0.0;
    for (const StageInfo& record : finalStageInfoList)
        if (record.GetIsCleared())
            playedSeconds += record.GetClearTime();
    StageInfoPackage package;
    package.SetStageInfoList(finalStageInfoList);
    package.SetLatestUpdateTime(updateTime);
    services_->CommitSavedGame(
        handle, SerializeStoredValue(package), "Saved game at " + LocalDateTime(), playedSeconds,
        [completion](ServiceStatus status, SavedGameHandle written) { completion(status, written); });
    engine::Log("UpdateCloudStageInfoList: " + updateTime);
}

// Only reports the outcome, as AfterCommit ends the run. A CONFLICT that gets here has used up its
// retries and is told as a failed update.
void CloudSync::OnSavedGameWritten(ServiceStatus status, bool showCloudNoti) {
    if (status == ServiceStatus::SUCCESS) {
        engine::Log("OnSavedGameWritten: Success");
        if (showCloudNoti)
            notices_(ServiceNotice::Key(CloudNotificationType::POSITIVE, "UPDATE_CLOUD_SUCCESS"));
        return;
    }
    engine::Log(std::string("OnSavedGameWritten: ") + StatusName(status));
    if (showCloudNoti)
        notices_(ServiceNotice::Key(CloudNotificationType::NEGATIVE, "UPDATE_CLOUD_FAILED"));
}

void CloudSync::OnForceSavedDataOpened(ServiceStatus status, const SavedGameHandle& handle) {
    if (status != ServiceStatus::SUCCESS) {
        notices_(ServiceNotice::Text(CloudNotificationType::NEGATIVE, "Failed to open cloud data"));
        return EndSync();
    }
    // The forced list stays in the request instead of being moved out, since a conflict commits it
    // again.
    const SyncRequest& request = syncs_.front();
    UpdateCloudStageInfoList(
        request.forcedList, request.forcedTime, handle, AfterCommit([this](ServiceStatus written) {
            notices_(written == ServiceStatus::SUCCESS
                         ? ServiceNotice::Text(CloudNotificationType::POSITIVE, "Force cloud update succeed")
                         : ServiceNotice::Text(CloudNotificationType::NEGATIVE, "Force cloud update failed"));
        }));
}

}  // namespace game

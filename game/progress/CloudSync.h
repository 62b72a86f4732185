#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/progress/ServiceNotice.h"
#include "game/records/StageInfo.h"
#include "game/services/GameServices.h"

namespace game {

// Keeps the stored records and the cloud saved game in step: open → read → merge → local write and
// cloud commit, each step going on in the completion of the one before.
//
// Synchronisations run one at a time: one asked for while another runs waits its turn (joined with
// any other waiting one for the same saved game). The merge reads, merges and writes the record list
// inside one write transaction of the preference file, so another game on the same file cannot slip
// a clear in between; a commit the service refuses because the saved game moved on since it was
// read (CONFLICT) is read and merged again. Whatever the interleaving, both sides end with every
// clear either side had.
//
// Cloud bytes that do not read as records are kept under "<name>.unreadable-<version>" (a saved
// game quadview-store restore knows) before this device's records are written over them.
class CloudSync {
public:
    using Callback = std::function<void()>;

    // How often a commit refused for a newer version is merged again before the synchronisation
    // gives up (the next one merges again).
    static constexpr int MAX_MERGES_AFTER_CONFLICT = 8;

    CloudSync(std::shared_ptr<GameServices> services, ServiceNoticeSink notices)
        : services_(std::move(services)), notices_(std::move(notices)) {}

    // Synchronises the stored records with the saved game `fileName`. `callback` runs only when the
    // merge rewrote the local records.
    void OpenSavedGame(const std::string& fileName, bool showCloudNoti, Callback callback);
    // Overwrites the saved game with `stageInfoList` and `updateTime`, without merging.
    void ForceUpdateCloud(const std::string& fileName, std::vector<StageInfo> stageInfoList,
                          std::string updateTime);

    // Synchronisations waiting behind the running one, and whether one runs.
    size_t WaitingSyncs() const { return syncs_.empty() ? 0 : syncs_.size() - 1; }
    bool SyncRunning() const { return !syncs_.empty(); }

private:
    struct SyncRequest {
        bool force = false;
        std::string fileName;
        bool showCloudNoti = false;
        std::vector<Callback> callbacks;
        std::vector<StageInfo> forcedList;  // force only
        std::string forcedTime;
        int conflicts = 0;
    };
    using Written = std::function<void(ServiceStatus, const SavedGameHandle&)>;

    void QueueSync(SyncRequest request);
    void RunSync();
    void EndSync();
    // Runs a step of the running synchronisation; one that throws ends it, so the next can run.
    void Step(const std::function<void()>& step);
    // The completion of a commit: a refusal for a newer version merges again, anything else ends.
    Written AfterCommit(std::function<void(ServiceStatus)> finish);

    void OnSavedDataOpened(ServiceStatus status, const SavedGameHandle& handle);
    void LoadGameData(const SavedGameHandle& handle);
    void OnSavedGameDataRead(ServiceStatus status, const SavedGameHandle& handle,
                             const std::vector<uint8_t>& bytes);
    void CompareAndUpdate(const SavedGameHandle& handle, const std::vector<uint8_t>& cloudData);
    void UpdateLocalStageInfoList(const std::vector<StageInfo>& finalStageInfoList,
                                  const std::string& updateTime, bool isAllCleared, bool endingPlayed);
    void UpdateCloudStageInfoList(const std::vector<StageInfo>& finalStageInfoList,
                                  const std::string& updateTime, const SavedGameHandle& handle,
                                  Written completion);
    void OnSavedGameWritten(ServiceStatus status, bool showCloudNoti);
    void OnForceSavedDataOpened(ServiceStatus status, const SavedGameHandle& handle);
    void KeepUnreadable(const SavedGameHandle& handle, const std::vector<uint8_t>& cloudData,
                        const std::string& error);
    void UploadLocal(const SavedGameHandle& handle, std::function<void(ServiceStatus)> written);

    std::shared_ptr<GameServices> services_;
    ServiceNoticeSink notices_;
    std::deque<SyncRequest> syncs_;  // the front one runs
};

}  // namespace game

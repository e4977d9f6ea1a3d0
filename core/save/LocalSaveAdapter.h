#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contracts/servertime/IServerTimeManager.h"
#include "core/files/IFilesManager.h"
#include "core/save/IPrimarySaveAdapter.h"
#include "core/save/ISaveModuleConfig.h"
#include "core/save/LocalSnapshotStore.h"
#include "core/save/SaveAdapterState.h"

namespace ZazeZode::Core {

// Keeps the states on the device: every save is a new, complete snapshot folder, and the
// "current" pointer moves to it only once all of it is written and its journal flushed, so
// neither an interrupted save nor a power cut damages the one before. Reads the snapshot "current"
// names, else the newest complete one, else the older flat layout of state files directly in
// the save folder. When snapshots were saved but none can be read, Init fails rather than
// take the folder for a first launch.
class LocalSaveAdapter : public IPrimarySaveAdapter {
public:
    using Result = Common::Utils::AsyncResult<>;

    static constexpr int SnapshotsRetain = 3;

    // serverTime may be null: the saves are then stamped 0.
    LocalSaveAdapter(std::shared_ptr<SaveAdapterState> state,
                     std::shared_ptr<IFilesManager> filesManager,
                     std::shared_ptr<IServerTimeManager> serverTime,
                     std::shared_ptr<const ISaveModuleConfig> config,
                     LocalSnapshotStore::Clock clock = {});

    Platform::Task<Result> Init() override;

    bool IsFirstLaunch() const override { return isFirstLaunch_; }
    std::int64_t LastSaveTime() const override { return state_->LastSaveTime; }
    std::int64_t FirstLaunchTime() const { return state_->FirstLaunchTime; }
    const std::string& DataPath() const { return dataPath_; }
    // The snapshot states were read from, or the last one written.
    const std::optional<std::string>& ActiveSnapshotId() const { return activeId_; }
    // Null before Init.
    LocalSnapshotStore* SnapshotStore() const { return snapshotStore_.get(); }

    Platform::Task<SaveTexts> LoadAsync(std::vector<std::string> keys,
                                        Platform::CancellationToken cancellationToken) override;
    Result Save(const SaveTexts& saves) override;
    // Writes at once, like Save.
    Platform::Task<Result> SaveAsync(SaveTexts saves,
                                     Platform::CancellationToken cancellationToken) override;

    std::string GetStatePath(const std::string& key) const;
    std::string GetDecodedStatePath(const std::string& key) const;

private:
    std::int64_t ServerTime() const;

    std::shared_ptr<SaveAdapterState> state_;
    std::shared_ptr<IFilesManager> filesManager_;
    std::shared_ptr<IServerTimeManager> serverTime_;
    std::shared_ptr<const ISaveModuleConfig> config_;
    LocalSnapshotStore::Clock clock_;
    std::unique_ptr<LocalSnapshotStore> snapshotStore_;
    std::string dataPath_;
    std::optional<std::string> activeId_;
    // The snapshot restored at Init, until a save of this run has written a newer one.
    std::optional<std::string> restoredId_;
    bool isFirstLaunch_ = true;
};

}  // namespace ZazeZode::Core

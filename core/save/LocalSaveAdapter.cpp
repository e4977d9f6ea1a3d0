#include "core/save/LocalSaveAdapter.h"

#include <utility>

#include "core/files/FileErrorCodes.h"
#include "core/save/SecretMembers.h"
#include "platform/async/RunOnThreadPool.h"
#include "platform/async/WhenAll.h"
#include "platform/log/Log.h"

namespace ZazeZode::Core {

namespace {

const std::string Tag = Platform::LogTag("LocalSaveAdapter");

// Save keys are class names; anything else must not reach a path (nor break a journal line).
bool IsSafeKey(const std::string& key) {
    return !key.empty() && key.find_first_of("/\n") == std::string::npos && key != "." &&
           key != "..";
}

}  // namespace

LocalSaveAdapter::LocalSaveAdapter(std::shared_ptr<SaveAdapterState> state,
                                   std::shared_ptr<IFilesManager> filesManager,
                                   std::shared_ptr<IServerTimeManager> serverTime,
                                   std::shared_ptr<const ISaveModuleConfig> config,
                                   LocalSnapshotStore::Clock clock)
    : state_(std::move(state)),
      filesManager_(std::move(filesManager)),
      serverTime_(std::move(serverTime)),
      config_(std::move(config)),
      clock_(std::move(clock)) {}

std::int64_t LocalSaveAdapter::ServerTime() const {
    return serverTime_ ? static_cast<std::int64_t>(serverTime_->ValidationTime()) : 0;
}

Platform::Task<LocalSaveAdapter::Result> LocalSaveAdapter::Init() {
    dataPath_ = filesManager_->GetDataPath(config_->SaveFolder());
    snapshotStore_ = std::make_unique<LocalSnapshotStore>(filesManager_, dataPath_, clock_);
    snapshotStore_->RequireStates({state_->SaveKey()});
    activeId_ = snapshotStore_->FindActiveId();
    restoredId_ = activeId_;
    if (!activeId_ && snapshotStore_->HasCommittedSnapshots()) {
        // Saves were made but none can be read: not a first launch, whatever else is there,
        // and nothing is touched.
        co_return Result::Failure(FileErrorCodes::IOError,
                                  Tag + "No snapshot in " + dataPath_ + " can be read");
    }
    // Snapshots newer than the one restored stay until a save has written a newer one.
    snapshotStore_->CleanupSnapshots(SnapshotsRetain, restoredId_);
    const std::string path = GetStatePath(state_->SaveKey());
    isFirstLaunch_ = !activeId_ && !filesManager_->ExistsFile(path);
    if (isFirstLaunch_) {
        state_->FirstLaunchTime = ServerTime();
    } else {
        Common::Utils::AsyncResult<std::string> text =
            activeId_ ? snapshotStore_->LoadState(*activeId_, state_->SaveKey())
                      : filesManager_->LoadEncodeFile(path);
        if (!text.Success()) co_return Result(text);
        state_->Deserialize(text.Result());
    }
    co_await state_->Init();
    co_return Result();
}

std::string LocalSaveAdapter::GetStatePath(const std::string& key) const {
    return activeId_ ? snapshotStore_->GetStatePathInSnapshot(*activeId_, key)
                     : snapshotStore_->GetFlatStatePath(key);
}

std::string LocalSaveAdapter::GetDecodedStatePath(const std::string& key) const {
    return GetStatePath(key) + ".json";
}

Platform::Task<SaveTexts> LocalSaveAdapter::LoadAsync(
    std::vector<std::string> keys, Platform::CancellationToken cancellationToken) {
    std::vector<std::string> loadedKeys;
    std::vector<Platform::Task<Common::Utils::AsyncResult<std::string>>> loads;
    // Verified whole when the snapshot was chosen.
    std::string ignored;
    const std::shared_ptr<const SnapshotJournal> journal =
        activeId_ ? snapshotStore_->ReadJournal(*activeId_, ignored) : nullptr;
    for (std::string& key : keys) {
        if (!IsSafeKey(key)) {
            Platform::Log::Error(Tag + "Not a save key: " + key);
            continue;
        }
        std::string path = GetStatePath(key);
        const bool journaled = journal && journal->Find(key + LocalSnapshotStore::StateExtension);
        if (!journaled && !filesManager_->ExistsFile(path)) {
            if (!isFirstLaunch_) {
                Platform::Log::Error(Tag + "State " + key + " has no file in " +
                                     activeId_.value_or(dataPath_) + "; it starts at its defaults");
            }
            continue;
        }
        if (journaled) {
            // The worker may still run after a cancelled load has ended: it owns what it reads.
            loads.push_back(Platform::RunOnThreadPool(
                [files = filesManager_, journal, id = *activeId_, path = std::move(path)] {
                    return LocalSnapshotStore::LoadState(*files, journal.get(), id, path);
                },
                cancellationToken));
        } else {
            loads.push_back(filesManager_->LoadEncodeFileAsync(std::move(path), cancellationToken));
        }
        loadedKeys.push_back(std::move(key));
    }
    std::vector<Common::Utils::AsyncResult<std::string>> texts =
        co_await Platform::WhenAll(std::move(loads));
    snapshotStore_->ForgetJournal();
    SaveTexts result;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].Success()) {
            result.emplace(std::move(loadedKeys[i]), std::move(texts[i]).Result());
        } else {
            Platform::Log::Error(Tag + "State " + loadedKeys[i] +
                                 " cannot be read: " + texts[i].ToString());
        }
    }
    co_return result;
}

LocalSaveAdapter::Result LocalSaveAdapter::Save(const SaveTexts& saves) {
    if (!snapshotStore_) return Result::Failure(-1, Tag + "Save before Init");
    Result folder = filesManager_->CreateDirectory(dataPath_);
    if (!folder.Success()) return folder;
    std::vector<std::string> fileNames{state_->SaveKey() + LocalSnapshotStore::StateExtension};
    for (const auto& [key, text] : saves) {
        if (!IsSafeKey(key)) return Result::Failure(-1, Tag + "Not a save key: " + key);
        if (key != state_->SaveKey()) fileNames.push_back(key + LocalSnapshotStore::StateExtension);
    }
    Common::Utils::AsyncResult<std::string> begun =
        snapshotStore_->BeginSnapshot(SnapshotsRetain, fileNames, restoredId_);
    if (!begun.Success()) return Result(begun);
    const std::string& id = begun.Result();
    std::vector<LocalSnapshotStore::StateText> states;
    states.reserve(saves.size() + 1);
    for (const auto& [key, text] : saves) {
        if (key == state_->SaveKey()) continue;
        // A state with a secret is private to the user, and whole or absent.
        if (SecretMembers::IsNamedIn(text)) {
            Result saved = filesManager_->SecureSavePrivateEncodeFile(
                snapshotStore_->GetStatePathInSnapshot(id, key), text);
            if (!saved.Success()) return saved;
            continue;
        }
        states.push_back({key, text});
    }
    state_->LastSaveTime = ServerTime();
    const std::string adapterText = state_->Serialize();
    states.push_back({state_->SaveKey(), adapterText});
    // Every state on the disk before the manifest says the snapshot is whole, so that a power
    // cut loses at most this save.
    Result saved = snapshotStore_->WriteStates(id, states);
    if (!saved.Success()) return saved;
    Result committed = snapshotStore_->Commit(id);
    if (!committed.Success()) return committed;
    activeId_ = id;
    restoredId_.reset();
    snapshotStore_->CleanupSnapshots(SnapshotsRetain);
    return {};
}

Platform::Task<LocalSaveAdapter::Result> LocalSaveAdapter::SaveAsync(
    SaveTexts saves, Platform::CancellationToken cancellationToken) {
    if (cancellationToken.IsCancellationRequested()) co_return Result();
    co_return Save(saves);
}

}  // namespace ZazeZode::Core

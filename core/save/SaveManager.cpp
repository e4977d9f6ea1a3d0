#include "core/save/SaveManager.h"

#include <exception>
#include <limits>
#include <map>
#include <utility>

#include "core/save/IReadableSaveAdapter.h"
#include "core/save/IWritableSaveAdapter.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/WhenAll.h"
#include "platform/log/Log.h"

namespace ZazeZode::Core {

namespace {

const std::string Tag = Platform::LogTag("SaveManager");

}  // namespace

SaveManager::SaveManager(std::vector<std::shared_ptr<ISavable>> savables,
                         std::vector<std::shared_ptr<ISaveAdapter>> adapters,
                         std::vector<std::shared_ptr<ISaveSuppressor>> suppressors)
    : savables_(std::move(savables)),
      adapters_(std::move(adapters)),
      suppressors_(std::move(suppressors)) {}

SaveManager::SaveManager(Platform::IObjectResolver& resolver)
    : SaveManager(resolver.ResolveAll<ISavable>(), resolver.ResolveAll<ISaveAdapter>(),
                  resolver.ResolveAll<ISaveSuppressor>()) {}

Platform::Task<SaveManager::Result> SaveManager::Init() {
    Platform::Task<Result> restore = Restore();
    Result result = co_await std::move(restore);
    restoreResult_ = result;
    if (!result.Success()) {
        Platform::Log::Error(Tag + "Nothing will be saved until the saved game is restored: " +
                             result.ErrorMessage());
    }
    co_return result;
}

Platform::Task<SaveManager::Result> SaveManager::Restore() {
    // Two states under one key would overwrite each other's file.
    std::map<std::string, std::size_t> keys;
    for (std::size_t i = 0; i < savables_.size(); ++i) {
        auto [it, added] = keys.emplace(savables_[i]->SaveKey(), i);
        if (!added) {
            co_return Result::Failure(NoAdapterErrorCode,
                                      Tag + "Two saved states share the save key " + it->first);
        }
    }

    IReadableSaveAdapter* chosen = nullptr;
    std::int64_t bestTime = std::numeric_limits<std::int64_t>::min();
    for (const std::shared_ptr<ISaveAdapter>& adapter : adapters_) {
        Result result = co_await adapter->Init();
        if (!result.Success()) {
            co_return Result::Failure(RestoreErrorCode,
                                      Tag + "Restore failed: " + result.ErrorMessage());
        }
        auto* readable = dynamic_cast<IReadableSaveAdapter*>(adapter.get());
        if (readable && readable->LastSaveTime() > bestTime) {
            chosen = readable;
            bestTime = readable->LastSaveTime();
        }
    }
    if (!chosen) {
        co_return Result::Failure(NoAdapterErrorCode, Tag + "Save Adapters have not find!");
    }
    if (chosen->IsFirstLaunch()) {
        for (const std::shared_ptr<ISavable>& savable : savables_) savable->SetChanged(true);
    }

    std::vector<std::string> saveKeys;
    saveKeys.reserve(savables_.size());
    for (const std::shared_ptr<ISavable>& savable : savables_) {
        saveKeys.push_back(savable->SaveKey());
    }
    serializedSavables_ = co_await chosen->LoadAsync(std::move(saveKeys), {});

    std::vector<Platform::Task<>> restores;
    for (const std::shared_ptr<ISavable>& savable : savables_) {
        auto found = serializedSavables_.find(savable->SaveKey());
        if (found != serializedSavables_.end()) {
            restores.push_back(savable->DeserializeAsync(found->second, {}));
        } else {
            savable->SetChanged(true);
        }
    }
    co_await Platform::WhenAll(std::move(restores));

    std::vector<Platform::Task<>> inits;
    for (const std::shared_ptr<ISavable>& savable : savables_) inits.push_back(savable->Init());
    co_await Platform::WhenAll(std::move(inits));

    isFirstLaunch_ = chosen->IsFirstLaunch();
    co_return Result();
}

bool SaveManager::IsSuppressed() const {
    for (const std::shared_ptr<ISaveSuppressor>& suppressor : suppressors_) {
        if (suppressor->IsSaveSuppressed()) return true;
    }
    return false;
}

void SaveManager::Keep(ISavable& savable, std::uint64_t version, std::string text) {
    serializedSavables_[savable.SaveKey()] = std::move(text);
    // A change made while the text was being written is still to be saved.
    if (savable.ChangeVersion() == version) savable.SetChanged(false);
}

bool SaveManager::MayWrite() {
    if (IsRestored()) return true;
    std::string cause = "the saved game was not restored";
    if (restoreResult_) cause += " (" + restoreResult_->ErrorMessage() + ")";
    Fail(Result::Failure(NotRestoredErrorCode, Tag + "Save refused, nothing written: " + cause));
    return false;
}

void SaveManager::Fail(Result result) {
    Platform::Log::Error(result.ErrorMessage());
    lastSaveResult_ = result;
    onSaveFailed_.OnNext(result);
}

void SaveManager::Save() {
    if (IsSuppressed()) return;
    if (!MayWrite()) return;
    if (saveCancellationSource_) {
        saveCancellationSource_->Cancel();
        saveCancellationSource_.reset();
    }
    for (const std::shared_ptr<ISavable>& savable : savables_) {
        if (!savable->IsChanged()) continue;
        const std::uint64_t version = savable->ChangeVersion();
        try {
            Keep(*savable, version, savable->Serialize());
        } catch (const std::exception& error) {
            // The last good text goes out instead, and the state stays changed.
            Platform::Log::Error(Tag + "Serialize " + savable->SaveKey() +
                                 " failed: " + error.what());
        }
    }
    Result outcome;
    for (const std::shared_ptr<ISaveAdapter>& adapter : adapters_) {
        if (auto* writable = dynamic_cast<IWritableSaveAdapter*>(adapter.get())) {
            Result result = writable->Save(serializedSavables_);
            if (!result.Success() && outcome.Success()) outcome = result;
        }
    }
    if (outcome.Success()) {
        lastSaveResult_ = outcome;
    } else {
        Fail(Result::Failure(outcome.ErrorCode().value_or(NoAdapterErrorCode),
                             Tag + "Save failed: " + outcome.ErrorMessage()));
    }
}

Platform::Task<> SaveManager::SerializeChanged(std::shared_ptr<ISavable> savable,
                                               Platform::CancellationToken token) {
    const std::uint64_t version = savable->ChangeVersion();
    std::string text;
    try {
        text = co_await savable->SerializeAsync(token);
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    } catch (const std::exception& error) {
        Platform::Log::Error(Tag + "SerializeAsync " + savable->SaveKey() +
                             " failed: " + error.what());
        try {
            text = savable->Serialize();
        } catch (const std::exception& again) {
            Platform::Log::Error(Tag + "Serialize " + savable->SaveKey() +
                                 " failed: " + again.what());
            co_return;
        }
    }
    if (token.IsCancellationRequested()) co_return;
    Keep(*savable, version, std::move(text));
}

Platform::Task<> SaveManager::SaveAsync() {
    if (IsSuppressed()) co_return;
    if (!MayWrite()) co_return;
    if (saveCancellationSource_) saveCancellationSource_->Cancel();
    saveCancellationSource_.emplace();
    const Platform::CancellationToken token = saveCancellationSource_->Token();

    std::vector<Platform::Task<>> serialising;
    for (const std::shared_ptr<ISavable>& savable : savables_) {
        if (savable->IsChanged()) serialising.push_back(SerializeChanged(savable, token));
    }
    co_await Platform::WhenAll(std::move(serialising));
    if (token.IsCancellationRequested()) co_return;

    std::vector<Platform::Task<Result>> writes;
    for (const std::shared_ptr<ISaveAdapter>& adapter : adapters_) {
        if (auto* writable = dynamic_cast<IWritableSaveAdapter*>(adapter.get())) {
            writes.push_back(writable->SaveAsync(serializedSavables_, token));
        }
    }
    std::vector<Result> results = co_await Platform::WhenAll(std::move(writes));
    if (token.IsCancellationRequested()) co_return;
    for (const Result& result : results) {
        if (!result.Success()) {
            Fail(Result::Failure(result.ErrorCode().value_or(NoAdapterErrorCode),
                                 Tag + "Save failed: " + result.ErrorMessage()));
            co_return;
        }
    }
    lastSaveResult_ = Result();
}

}  // namespace ZazeZode::Core

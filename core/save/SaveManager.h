#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/contracts/save/ISaveManager.h"
#include "core/contracts/save/ISaveSuppressor.h"
#include "core/save/ISavable.h"
#include "core/save/ISaveAdapter.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/di/IObjectResolver.h"
#include "platform/reactive/Subject.h"

namespace ZazeZode::Core {

// Restores every saved state at start from the adapter with the latest save, and writes the
// texts of all states to every writable adapter on request. Changed states are serialised
// anew, the others go out from their last text. A state's changed flag is cleared only once
// its new text is kept, so a failed or cancelled serialisation is retried at the next save.
//
// Until Init has succeeded every save is refused and writes nothing: the states then hold
// defaults, and writing them would bury the progress that could not be read. Every refused or
// failed save is logged with its cause and published on OnSaveFailed.
class SaveManager : public ISaveManager {
public:
    using Result = Common::Utils::AsyncResult<>;

    static constexpr std::int64_t NoAdapterErrorCode = -1;
    // An adapter could not restore the saved game.
    static constexpr std::int64_t RestoreErrorCode = -20;
    // A save asked for while the states are not restored.
    static constexpr std::int64_t NotRestoredErrorCode = -21;

    SaveManager(std::vector<std::shared_ptr<ISavable>> savables,
                std::vector<std::shared_ptr<ISaveAdapter>> adapters,
                std::vector<std::shared_ptr<ISaveSuppressor>> suppressors);
    // Every state, adapter and suppressor of the container.
    explicit SaveManager(Platform::IObjectResolver& resolver);

    Platform::Task<Result> Init() override;
    bool IsFirstLaunch() const override { return isFirstLaunch_; }
    void Save() override;
    Platform::Task<> SaveAsync() override;

    // The latest text of each state, by save key.
    const SaveTexts& SerializedSavables() const { return serializedSavables_; }
    // The outcome of the last save asked for that was not suppressed; success before any.
    Result LastSaveResult() const override { return lastSaveResult_; }
    // None before Init has run; then the outcome of the last Init.
    const std::optional<Result>& RestoreResult() const { return restoreResult_; }
    bool IsRestored() const { return restoreResult_ && restoreResult_->Success(); }
    // Each save that was refused or could not be written, with its cause.
    Platform::Observable<Result> OnSaveFailed() const { return onSaveFailed_.AsObservable(); }

private:
    Platform::Task<Result> Restore();
    bool IsSuppressed() const;
    // False, with the refusal recorded, while the states are not restored.
    bool MayWrite();
    void Fail(Result result);
    // Serialises on the worker pool; keeps the text and clears the flag unless cancelled.
    Platform::Task<> SerializeChanged(std::shared_ptr<ISavable> savable,
                                      Platform::CancellationToken token);
    void Keep(ISavable& savable, std::uint64_t version, std::string text);

    std::vector<std::shared_ptr<ISavable>> savables_;
    std::vector<std::shared_ptr<ISaveAdapter>> adapters_;
    std::vector<std::shared_ptr<ISaveSuppressor>> suppressors_;
    SaveTexts serializedSavables_;
    std::optional<Platform::CancellationTokenSource> saveCancellationSource_;
    Result lastSaveResult_;
    std::optional<Result> restoreResult_;
    Platform::Subject<Result> onSaveFailed_;
    bool isFirstLaunch_ = false;
};

}  // namespace ZazeZode::Core

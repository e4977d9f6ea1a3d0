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

namespace ZazeZode::Core {

// Restores every saved state at start from the adapter with the latest save, and writes the
// texts of all states to every writable adapter on request. Changed states are serialised
// anew, the others go out from their last text. A state's changed flag is cleared only once
// its new text is kept, so a failed or cancelled serialisation is retried at the next save.
class SaveManager : public ISaveManager {
public:
    using Result = Common::Utils::AsyncResult<>;

    static constexpr std::int64_t NoAdapterErrorCode = -1;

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
    // The outcome of the last save that reached the adapters.
    const Result& LastSaveResult() const { return lastSaveResult_; }

private:
    bool IsSuppressed() const;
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
    bool isFirstLaunch_ = false;
};

}  // namespace ZazeZode::Core

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/utils/AsyncResult.h"
#include "core/contracts/app/IManager.h"
#include "core/contracts/app/IReinitable.h"
#include "platform/async/Task.h"
#include "platform/di/IObjectResolver.h"

namespace ZazeZode::Core {

// Runs one start-up step over every manager, one at a time in registration order, and stops
// at the first failure. Managers that succeeded in an earlier run of the same step are
// skipped, or run again through IReinitable. A manager that throws counts as a failure with
// code -1, so a start-up step always ends with a result.
class ManagerInitializer {
public:
    using Result = Common::Utils::AsyncResult<>;
    using InitFunc = std::function<Platform::Task<Result>(IManager&)>;
    using ReinitFunc = std::function<Platform::Task<Result>(IReinitable&)>;

    static constexpr std::int64_t ExceptionErrorCode = -1;

    // Every IManager of the container, in registration order.
    explicit ManagerInitializer(Platform::IObjectResolver& resolver);
    explicit ManagerInitializer(std::vector<std::shared_ptr<IManager>> managers);

    Platform::Task<Result> Init();
    Platform::Task<Result> PostInit();

    // The common loop; initedManagers is the list of the step (one of the two below).
    Platform::Task<Result> InitProcess(InitFunc initFunc, ReinitFunc reinitFunc,
                                       std::vector<std::shared_ptr<IManager>>* initedManagers,
                                       std::string logTag);

    const std::vector<std::shared_ptr<IManager>>& Managers() const { return managers_; }
    const std::vector<std::shared_ptr<IManager>>& InitedManagers() const { return initedManagers_; }
    const std::vector<std::shared_ptr<IManager>>& PostInitedManagers() const {
        return postInitedManagers_;
    }

private:
    std::vector<std::shared_ptr<IManager>> managers_;
    std::vector<std::shared_ptr<IManager>> initedManagers_;
    std::vector<std::shared_ptr<IManager>> postInitedManagers_;
};

}  // namespace ZazeZode::Core

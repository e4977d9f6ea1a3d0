#include "core/app/ManagerInitializer.h"

#include <algorithm>
#include <exception>

#include "core/contracts/RuntimeClassName.h"
#include "platform/log/Log.h"

namespace ZazeZode::Core {

namespace {

const std::string kTag = Platform::LogTag("ManagerInitializer");

using Result = ManagerInitializer::Result;

// The step's task, with a throw (before or after its first suspension) made a failure.
template <class Object, class Func>
Platform::Task<Result> RunGuarded(Func func, Object* object, std::string className,
                                  std::string logTag) {
    std::string message;
    try {
        Platform::Task<Result> step = func(*object);
        co_return co_await step;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        message = "unknown exception";
    }
    Platform::Log::Error(kTag + logTag + " of " + className + " threw: " + message);
    co_return Result::Failure(ManagerInitializer::ExceptionErrorCode, message);
}

}  // namespace

ManagerInitializer::ManagerInitializer(Platform::IObjectResolver& resolver)
    : managers_(resolver.ResolveAll<IManager>()) {}

ManagerInitializer::ManagerInitializer(std::vector<std::shared_ptr<IManager>> managers)
    : managers_(std::move(managers)) {}

Platform::Task<Result> ManagerInitializer::Init() {
    return InitProcess([](IManager& manager) { return manager.Init(); },
                       [](IReinitable& manager) { return manager.RetryInit(); }, &initedManagers_,
                       "Init");
}

Platform::Task<Result> ManagerInitializer::PostInit() {
    return InitProcess([](IManager& manager) { return manager.PostInit(); },
                       [](IReinitable& manager) { return manager.RetryPostInit(); },
                       &postInitedManagers_, "PostInit");
}

Platform::Task<Result> ManagerInitializer::InitProcess(
    InitFunc initFunc, ReinitFunc reinitFunc,
    std::vector<std::shared_ptr<IManager>>* initedManagers, std::string logTag) {
    // A copy: a manager's step may not change whom this run visits.
    const std::vector<std::shared_ptr<IManager>> managers = managers_;
    for (const std::shared_ptr<IManager>& manager : managers) {
        const std::string className = RuntimeClassNameOf(*manager);
        Result result;
        const bool inited = std::find(initedManagers->begin(), initedManagers->end(), manager) !=
                            initedManagers->end();
        if (inited) {
            auto* reinitable = dynamic_cast<IReinitable*>(manager.get());
            if (reinitable == nullptr) {
                Platform::Log::Info("Skip ReInit of " + className);
                continue;
            }
            Platform::Log::Info("Start ReInit of " + className);
            Platform::Task<Result> step = RunGuarded(reinitFunc, reinitable, className, "ReInit");
            result = co_await step;
        } else {
            Platform::Log::Info("Start " + logTag + " of " + className);
            Platform::Task<Result> step = RunGuarded(initFunc, manager.get(), className, logTag);
            result = co_await step;
            if (result.Success()) {
                initedManagers->push_back(manager);
            }
        }
        if (!result.Success()) {
            Platform::Log::Error(fmt::format("[{0}] {1}", className, result.ToString()));
            co_return result;
        }
    }
    co_return Result();
}

}  // namespace ZazeZode::Core

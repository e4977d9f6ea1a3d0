#include "core/configs/BaseConfig.h"

#include "common/reactive/SafeTask.h"
#include "core/contracts/RuntimeClassName.h"
#include "platform/json/Json.h"

namespace ZazeZode::Core {

void BaseConfig::LoadFromJSON(std::string_view text) {
    Platform::Json::Populate(*this, text);
}

Platform::Task<> BaseConfig::LoadFromJSONAsync(std::string text) {
    // Only this config is touched on the worker, and nothing reads it before loading ends.
    // Named, not built in the co_await operand: g++ 12 would destroy it twice there.
    auto load = [this, text = std::move(text)] { LoadFromJSON(text); };
    co_await Common::Utils::SafeTask::RunOnThreadPool(std::move(load));
}

std::string BaseConfig::ClassName() const {
    return RuntimeClassNameOf(*this);
}

}  // namespace ZazeZode::Core

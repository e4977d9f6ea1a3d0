#include "debug/module/DebugCodesAdapter.h"

#include <stdexcept>
#include <utility>

namespace ZazeZode::Modules::Debug {

DebugCodesAdapter::DebugCodesAdapter(std::shared_ptr<Core::IDebugManager> debugManager,
                                     std::shared_ptr<Core::ISaveManager> saveManager)
    : debugManager_(std::move(debugManager)), saveManager_(std::move(saveManager)) {}

DebugCodesAdapter::DebugCodesAdapter(Platform::IObjectResolver& resolver)
    : DebugCodesAdapter(resolver.Resolve<Core::IDebugManager>(),
                        resolver.ResolveOptional<Core::ISaveManager>()) {}

Platform::Task<Core::ICodesAdapter::Results> DebugCodesAdapter::ApplyCodeReward(
    Platform::JsonValue data) {
    if (!data.is_object() || !data.contains(DebugKey)) co_return Results();
    const Platform::JsonValue& value = data.at(DebugKey);
    if (!value.is_boolean()) {
        throw std::invalid_argument("the code's \"debug\" is not a boolean");
    }
    debugManager_->SetDebugState(value.get<bool>());
    if (saveManager_) saveManager_->Save();
    co_return Results();
}

}  // namespace ZazeZode::Modules::Debug

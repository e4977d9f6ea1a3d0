#include "debug/module/DebugManager.h"

#include <utility>

namespace ZazeZode::Modules::Debug {

DebugManager::DebugManager(std::shared_ptr<DebugState> state,
                           std::shared_ptr<const DebugModuleConfig> config)
    : state_(std::move(state)), config_(std::move(config)) {}

DebugManager::DebugManager(Platform::IObjectResolver& resolver)
    : DebugManager(resolver.Resolve<DebugState>(), resolver.Resolve<DebugModuleConfig>()) {}

Platform::Task<Common::Utils::AsyncResult<>> DebugManager::Init() {
    SetDebugState(config_->IsEnabledByDefault() || state_->IsEnabled());
    co_return Common::Utils::AsyncResult<>();
}

void DebugManager::SetDebugState(bool enabled) {
    state_->SetEnabled(enabled);
    onStateChanged_.OnNext(enabled);
}

}  // namespace ZazeZode::Modules::Debug

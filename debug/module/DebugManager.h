#pragma once

#include <memory>

#include "core/contracts/debug/IDebugManager.h"
#include "debug/module/DebugModuleConfig.h"
#include "debug/module/DebugState.h"
#include "platform/di/IObjectResolver.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Debug {

// The debug menu's on/off switch, kept in DebugState. It does not save: a change reaches the
// disk with the next save.
class DebugManager final : public Core::IDebugManager {
    BUNKER_TYPE("ZazeZode.Modules.Debug", DebugManager, "ZazeZode.Modules.Debug")

public:
    DebugManager(std::shared_ptr<DebugState> state,
                 std::shared_ptr<const DebugModuleConfig> config);
    explicit DebugManager(Platform::IObjectResolver& resolver);

    // On when the config's default or the saved flag says so; the flag is written either
    // way, so an on default stays on in later runs. Never fails.
    Platform::Task<Common::Utils::AsyncResult<>> Init() override;

    Platform::Observable<bool> OnStateChanged() const override {
        return onStateChanged_.AsObservable();
    }
    bool IsEnabled() const override { return state_->IsEnabled(); }
    void SetDebugState(bool enabled) override;

private:
    std::shared_ptr<DebugState> state_;
    std::shared_ptr<const DebugModuleConfig> config_;
    Platform::Subject<bool> onStateChanged_;
};

}  // namespace ZazeZode::Modules::Debug

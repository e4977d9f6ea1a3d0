#pragma once

#include <memory>

#include "core/contracts/debug/IDebugManager.h"
#include "debug/module/DebugModuleConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Debug {

// Keeps the debug menu object in line with the manager's switch: while on, one object made
// from the config's template, named "[DEBUG]", in the persistent scene of the controller's
// own scene, so scene loads keep it; turned off, it is destroyed at once, and turned on again
// a new one starts from its defaults.
class DebugController final : public Platform::Component {
    BUNKER_TYPE("ZazeZode.Modules.Debug", DebugController, "ZazeZode.Modules.Debug")

public:
    static constexpr const char* MenuName = "[DEBUG]";

    // From the root container, whose child the menu's scope becomes.
    void Inject(Platform::IObjectResolver& resolver) override;

    // Turns the switch over; nothing in the game calls it.
    void ToggleDebug();
    // The menu object, or null.
    Platform::Node* DebugBehaviour() const { return debugBehaviour_.Get(); }

protected:
    void OnDestroy() override;

private:
    void UpdateState();
    void CreateDebug();
    void DestroyDebug();

    Platform::CompositeDisposable disp_;
    std::shared_ptr<Core::IDebugManager> debugManager_;
    std::shared_ptr<const DebugModuleConfig> config_;
    std::weak_ptr<Platform::IObjectResolver> root_;
    Platform::NodeRef debugBehaviour_;
};

}  // namespace ZazeZode::Modules::Debug

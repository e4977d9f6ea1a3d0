#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/ScalePreferences.h"

namespace ZazeZode::UI {

// Writes the start-up match value into the canvas scaler beside it, then removes itself.
class ScaleSetup final : public Platform::Component {
    BUNKER_TYPE("ZazeZode.UI", ScaleSetup, "ZazeZode.UI")

public:
    void Inject(Platform::IObjectResolver& resolver) override;

protected:
    // Injection may run while the tree walks this node's components, so the removal waits
    // for the first wake.
    void Awake() override;

private:
    std::shared_ptr<ScalePreferences> scalePreferences_;
};

}  // namespace ZazeZode::UI

#pragma once

#include <memory>

#include "core/contracts/screens/IScreenSystem.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Component.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// A component on a screen's view whose action methods are tutorial steps. Each concrete class
// enters the action registry with its methods, under the names the design data uses.
class BaseTutorialAction : public Platform::Component {
public:
    void Inject(Platform::IObjectResolver& resolver) override {
        screenSystem_ = resolver.ResolveOptional<Core::IScreenSystem>();
    }

protected:
    // Null before injection or once the screen system is gone.
    std::shared_ptr<Core::IScreenSystem> ScreenSystem() const { return screenSystem_.lock(); }

private:
    // The system keeps its screens; their components do not keep the system.
    std::weak_ptr<Core::IScreenSystem> screenSystem_;
};

}  // namespace ZazeZode::Modules::Tutorial::Screens

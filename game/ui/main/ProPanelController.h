#pragma once

#include <memory>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/UIButton.h"

namespace ZazeZode::Core {
class IScreenSystem;
}
namespace ZazeZode::UI {
class ScreenDisposables;
}
namespace Tarnwell::Game::Economy {
class IAvailabilityManager;
}

namespace Tarnwell::Game::UI::Main {

// The Pro panel of a screen: shown once the first station's purchase has opened its feature;
// its button opens the store in place of the screen. The feature is read at each Init only.
class ProPanelController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Main", ProPanelController, "Tarnwell.Game")

public:
    Platform::NodeRef container;
    Platform::ComponentRef<ZazeZode::UI::UIButton> button;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Completes at once; the click is followed until the screen starts hiding.
    Platform::Task<> Init();
    // Ends the screen's subscriptions, shows the store and then closes the screen it was on.
    Platform::Task<> OpenStore();

private:
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    std::shared_ptr<Economy::IAvailabilityManager> availabilityManager_;
};

}  // namespace Tarnwell::Game::UI::Main

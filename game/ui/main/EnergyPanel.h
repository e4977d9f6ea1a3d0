#pragma once

#include <memory>
#include <vector>

#include "core/contracts/screens/IScreenSystem.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/ui/main/EnergyController.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/RectTransform.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Main {

// The row of energy counters at the top of the main screen: one per energy of the design data,
// in its order, with separators between them, and an info button that opens the energy
// production screen.
class EnergyPanel : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Main", EnergyPanel, "Tarnwell.Game")

public:
    Platform::ComponentRef<EnergyController> energyItemTemplate;
    Platform::NodeRef separatorTemplate;
    Platform::ComponentRef<Platform::RectTransform> content;
    Platform::ComponentRef<ZazeZode::UI::UIButton> infoButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Once, when the main screen's view is made.
    void Init();
    // On every show of the main screen: the info button's subscription lasts until it hides.
    void Show();
    void OnInfoClicked();

    const std::vector<EnergyController*>& Energies() const { return energies_; }

protected:
    void OnDestroy() override { infoSubscriptions_.Clear(); }

private:
    Platform::IObjectResolver* resolver_ = nullptr;
    std::shared_ptr<Economy::EnergyManager> energyManager_;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    std::vector<EnergyController*> energies_;
    // Outside a screen the button's subscription lasts until the next show.
    Platform::CompositeDisposable infoSubscriptions_;
};

}  // namespace Tarnwell::Game::UI::Main

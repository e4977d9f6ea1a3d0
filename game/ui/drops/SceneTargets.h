#pragma once

#include <memory>

#include "game/ui/main/EnergyPanel.h"
#include "game/ui/rewards/CurrenciesContainer.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Node.h"

namespace Platform {
class IObjectResolver;
}

namespace Tarnwell::Game::UI {

// Where granted icons land: the first currency container, energy panel and bunker score
// anchor of the loaded scenes, each kept and searched again once the kept one is gone or hidden.
// One for the run, shared by every creator.
class SceneTargets {
public:
    explicit SceneTargets(Platform::IObjectResolver& resolver) : resolver_(resolver) {}

    CurrenciesContainer* Currencies();
    Main::EnergyPanel* Energies();
    // The bunker's level bar on the main screen; none without a loaded board.
    Platform::Node* ScoreAnchor();

private:
    Platform::IObjectResolver& resolver_;
    Platform::ComponentRef<CurrenciesContainer> currencies_;
    Platform::ComponentRef<Main::EnergyPanel> energies_;
};

}  // namespace Tarnwell::Game::UI

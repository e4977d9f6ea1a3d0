#pragma once

#include <memory>

#include "game/data/keys/EnergyKey.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/upgrades/UpgradesManager.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Main {

// A bar of an energy's amount against its maximum pool, in the energy's colour. An amount past
// the pool keeps the bar full; an empty pool shows an empty bar.
class EnergySlider : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Main", EnergySlider, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::Slider> slider;
    Platform::ComponentRef<Platform::CanvasImage> fillImage;

    void VisitFields(Platform::FieldVisitor& fields) override {
        fields("slider", slider)("fillImage", fillImage);
    }
    void Inject(Platform::IObjectResolver& resolver) override;

    // Follows the energy and the upgrades for the life of the bar.
    void Init(const ZazeZode::Game::EnergyKey& key);
    void ChangeAmount(const ZazeZode::Game::EnergyKey& key);

    const ZazeZode::Game::EnergyKey& EnergyKey() const { return energyKey_; }

protected:
    void OnDestroy() override { subscriptions_.Clear(); }

private:
    ZazeZode::Game::EnergyKey energyKey_;
    std::shared_ptr<Economy::EnergyManager> energyManager_;
    std::shared_ptr<Economy::UpgradesManager> upgradesManager_;
    Platform::CompositeDisposable subscriptions_;
};

}  // namespace Tarnwell::Game::UI::Main

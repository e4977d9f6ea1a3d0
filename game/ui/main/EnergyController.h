/*
 * Declares a counter that gets its managers in Inject, is bound to one energy by Init and follows
 * manager events until OnDestroy.
 */
#pragma once

#include <memory>

#include "game/data/energy/EnergyData.h"
#include "game/data/keys/EnergyKey.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/upgrades/UpgradesManager.h"
#include "game/ui/items/EnergySlider.h"
#include "platform/async/Task.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/Vector3.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/AddressableImage.h"

namespace Platform {
// A forward declaration is enough, since the class holds just a shared pointer to it.
class TweenManager;
}

namespace Tarnwell::Game::UI::Main {

// One energy counter of the energy panel: icon, amount, bar, and a locked look while the
// energy is not open yet. Flying energy icons make it pulse when they land.
class EnergyController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Main", EnergyController, "Tarnwell.Game")

public:
    // ChangeAmount hands this to ToPrettyString with the amount.
    static constexpr const char* amountFormat = "{0:0.#}{1}";

    Platform::ComponentRef<ZazeZode::UI::AddressableImage> icon;
    Platform::ComponentRef<Platform::TextLabel> amountText;
    Platform::ComponentRef<EnergySlider> energySlider;
    // UpdateAvailable switches this and openedState in opposite ways, so one of the two looks
    // shows at a time.
    Platform::NodeRef lockedState;
    Platform::NodeRef openedState;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // May be called again with another key: the data, the look and the subscriptions are all
    // replaced.
    Platform::Task<> Init(ZazeZode::Game::EnergyKey key);
    Platform::Task<> PulsationAnim();
    void UpdateAvailable();
    // Does nothing for a key other than the bound one, so events can be passed on unfiltered.
    void ChangeAmount(const ZazeZode::Game::EnergyKey& key);

    // Holds a default key until Init has run.
    const ZazeZode::Game::EnergyKey& EnergyKey() const { return energyKey_; }

protected:
    void Awake() override;
    // The handlers capture a plain this, so they must end with the component.
    void OnDestroy() override { subscriptions_.Clear(); }

private:
    // The managers are optional; each use checks for null first.
    std::shared_ptr<Economy::EnergyManager> energyManager_;
    std::shared_ptr<Economy::UpgradesManager> upgradesManager_;
    std::shared_ptr<Economy::AvailabilityManager> availabilityManager_;
    std::shared_ptr<Platform::TweenManager> tweens_;
    Platform::Vector3 originalScale_ = Platform::Vector3::One();
    // Not owned, and null until Init finds a row.
    const ZazeZode::Game::EnergyData* energyData_ = nullptr;
    ZazeZode::Game::EnergyKey energyKey_;
    Platform::CompositeDisposable subscriptions_;
};

}  // namespace Tarnwell::Game::UI::Main

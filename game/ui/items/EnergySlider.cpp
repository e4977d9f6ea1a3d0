/*
 * Keeps a bar in step with one energy: Init picks the energy and subscribes, and ChangeAmount
 * recomputes the fill on each event.
 */
#include "game/ui/items/EnergySlider.h"

#include "game/ui/items/BarRatio.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI::Main {

void EnergySlider::Inject(Platform::IObjectResolver& resolver) {
    energyManager_ = resolver.ResolveOptional<Economy::EnergyManager>();
    upgradesManager_ = resolver.ResolveOptional<Economy::UpgradesManager>();
}

void EnergySlider::Init(const ZazeZode::Game::EnergyKey& key) {
    energyKey_ = key;
    if (!energyManager_) return;
    if (const ZazeZode::Game::EnergyData* row = energyManager_->GetEnergyData(key)) {
        if (Platform::CanvasImage* fill = fillImage.Get()) fill->SetColor(row->Color);
    }
    ChangeAmount(key);
    // Cleared first, so a repeated Init does not leave handlers from the previous call.
    subscriptions_.Clear();
    subscriptions_.Add(energyManager_->OnEnergyChanged().Subscribe(
        [this](const Economy::EnergyChangeInfo& change) { ChangeAmount(change.EnergyKey); }));
    if (upgradesManager_) {
        // An upgrade may change the maximum pool without changing the amount, so the ratio is
        // computed again.
        subscriptions_.Add(upgradesManager_->OnBuyUpgrade().Subscribe(
            [this](const std::string&) { ChangeAmount(energyKey_); }));
    }
}

void EnergySlider::ChangeAmount(const ZazeZode::Game::EnergyKey& key) {
    // Changes of other energies arrive here too and are dropped. An amount of 30 in a pool of 120
    // sets 0.25.
    if (!energyManager_ || key != energyKey_) return;
    if (Platform::Slider* bar = slider.Get()) {
        bar->SetValue(
            BarRatio(energyManager_->GetEnergyAmount(key), energyManager_->CalculateMaxPool(key)));
    }
}

}  // namespace Tarnwell::Game::UI::Main

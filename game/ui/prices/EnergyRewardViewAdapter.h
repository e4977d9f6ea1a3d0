/*
 * Adapts an energy reward to the common view interface. Inject provides the manager, Init uses it
 * to find the description, and only then are the getters ready to be called.
 */
#pragma once

#include <memory>
#include <string>

#include "game/data/energy/EnergyData.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/rewards/EnergyReward.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/ui/prices/BaseEconomyEntityViewAdapter.h"

namespace Tarnwell::Game::UI {

// An energy: a fixed amount, or a share of the current pool (kept with its fraction).
class EnergyRewardViewAdapter final
    : public BaseEconomyEntityViewAdapter<ZazeZode::Game::EnergyReward> {
public:
    using BaseEconomyEntityViewAdapter::BaseEconomyEntityViewAdapter;

    void Inject(Platform::IObjectResolver& resolver) override;
    void Init() override;
    Platform::AssetReference GetIcon() const override;
    std::string GetAmount() const override;
    std::string GetCurrentAmount() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;

private:
    std::shared_ptr<Economy::EnergyManager> energyManager_;
    // Points into the energy's data and is not owned here, so that data must outlive the adapter.
    // Null when the energy or its description is not found.
    const ZazeZode::Game::DescriptionComponent* description_ = nullptr;
};

}  // namespace Tarnwell::Game::UI

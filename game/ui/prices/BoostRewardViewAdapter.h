/*
 * Presents a boost reward through the common adapter interface. The order is Inject, Init, then
 * the getters: Init needs the config that Inject resolves, and the getters need the boost that
 * Init finds.
 */
#pragma once

#include <memory>
#include <string>

#include "game/data/boosts/BoostData.h"
#include "game/data/boosts/BoostsConfig.h"
#include "game/data/rewards/BoostReward.h"
#include "game/ui/prices/BaseEconomyEntityViewAdapter.h"

namespace Tarnwell::Game::UI {

// A boost: its icon, its buffs' values, its name and its description with the first value.
class BoostRewardViewAdapter final
    : public BaseEconomyEntityViewAdapter<ZazeZode::Adapters::Modules::Economy::BoostReward> {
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
    std::shared_ptr<ZazeZode::Game::BoostsConfig> config_;
    // Looked up once in Init and kept; null when there is no such boost, which the getters answer
    // with empty values.
    std::shared_ptr<ZazeZode::Game::BoostData> boost_;
};

}  // namespace Tarnwell::Game::UI

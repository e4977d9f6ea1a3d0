/*
 * Declares the open condition's adapter, whose icon and texts come from one config row that Init
 * finds by the reward's key.
 */
#pragma once

#include <memory>
#include <string>

#include "game/data/conditions/OpenConditionsConfig.h"
#include "game/data/rewards/OpenConditionReward.h"
#include "game/ui/prices/BaseEconomyEntityViewAdapter.h"

namespace Tarnwell::Game::UI {

// A feature that opens: its icon and texts.
class OpenConditionRewardViewAdapter final
    : public BaseEconomyEntityViewAdapter<ZazeZode::Game::OpenConditionReward> {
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
    std::shared_ptr<ZazeZode::Game::OpenConditionsConfig> config_;
    // Not owned: it is reached through config_ and is null before Init or when the key finds no
    // row, which the getters turn into empty values.
    const ZazeZode::Game::OpenConditionData* condition_ = nullptr;
};

}  // namespace Tarnwell::Game::UI

/*
 * Declares the score reward's adapter, which holds two shared services and stores no lookup
 * result, so a getter asked again can give a newer answer.
 */
#pragma once

#include <memory>
#include <string>

#include "game/board/model/progression/ProgressionManager.h"
#include "game/data/rewards/KrakenScoreReward.h"
#include "game/data/view/StatsViewConfig.h"
#include "game/ui/prices/BaseEconomyEntityViewAdapter.h"

namespace Tarnwell::Game::UI {

// Bunker score: the count before any buff, and the current score.
class KrakenScoreRewardViewAdapter final
    : public BaseEconomyEntityViewAdapter<ZazeZode::Game::KrakenScoreReward> {
public:
    using BaseEconomyEntityViewAdapter::BaseEconomyEntityViewAdapter;

    void Inject(Platform::IObjectResolver& resolver) override;
    // Has nothing to prepare, as the getters do their own lookups.
    void Init() override;
    Platform::AssetReference GetIcon() const override;
    std::string GetAmount() const override;
    std::string GetCurrentAmount() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;

private:
    // Both services are set by Inject, which has to come before GetIcon and GetCurrentAmount.
    std::shared_ptr<ZazeZode::Game::StatsViewConfig> statsView_;
    std::shared_ptr<Board::ProgressionManager> progression_;
};

}  // namespace Tarnwell::Game::UI

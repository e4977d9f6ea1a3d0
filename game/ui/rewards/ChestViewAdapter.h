/*
 * Adapts a chest reward to the common economy view. Inject must run before Init, and Init before
 * the icon and title are asked for; the amounts and the description are always empty.
 */
#pragma once

#include <memory>
#include <string>

#include "game/data/chests/ChestsConfig.h"
#include "game/data/rewards/ChestReward.h"
#include "game/ui/prices/BaseEconomyEntityViewAdapter.h"

namespace Tarnwell::Game::UI {

// A chest: its look and its name.
class ChestViewAdapter final : public BaseEconomyEntityViewAdapter<ZazeZode::Game::ChestReward> {
public:
    using BaseEconomyEntityViewAdapter::BaseEconomyEntityViewAdapter;

    void Inject(Platform::IObjectResolver& resolver) override;
    void Init() override;
    Platform::AssetReference GetIcon() const override;
    std::string GetAmount() const override { return {}; }
    std::string GetCurrentAmount() const override { return {}; }
    std::string GetTitle() const override;
    std::string GetDescription() const override { return {}; }

private:
    std::shared_ptr<ZazeZode::Game::ChestsConfig> config_;
    // Obtained from config_ and not owned here; null before Init and for an unknown key.
    const ZazeZode::Game::ChestData* chestData_ = nullptr;
};

}  // namespace Tarnwell::Game::UI

/*
 * Declares the equipment reward's adapter, which takes the icon from a config lookup made in Init
 * and the count straight from the reward, so the count does not depend on that lookup.
 */
#pragma once

#include <memory>
#include <string>

#include "game/data/equipment/PeaceEquipmentsConfig.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/rewards/PeaceEquipmentReward.h"
#include "game/ui/prices/BaseEconomyEntityViewAdapter.h"

namespace Tarnwell::Game::UI {

// A piece of bunker equipment: its icon and the count.
class PeaceEquipmentRewardViewAdapter final
    : public BaseEconomyEntityViewAdapter<ZazeZode::Game::PeaceEquipmentReward> {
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
    std::shared_ptr<ZazeZode::Game::PeaceEquipmentsConfig> config_;
    // Not owned: it belongs to a row of config_, and it is null before Init or when the lookup
    // finds nothing.
    const ZazeZode::Game::DescriptionComponent* description_ = nullptr;
};

}  // namespace Tarnwell::Game::UI

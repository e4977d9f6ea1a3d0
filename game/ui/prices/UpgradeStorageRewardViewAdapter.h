/*
 * Adapts a storage upgrade reward to the view interface of the base adapter, with Init caching
 * what the icon, title and description getters read later.
 */
#pragma once

#include <memory>
#include <string>

#include "game/board/model/items/IItemStorageService.h"
#include "game/data/merge/MergeItemData.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "game/data/rewards/UpgradeSotrageReward.h"
#include "game/ui/prices/BaseEconomyEntityViewAdapter.h"

namespace Tarnwell::Game::UI {

// A storage upgrade: the storage item's look and name.
class UpgradeStorageRewardViewAdapter final
    : public BaseEconomyEntityViewAdapter<ZazeZode::Game::UpgradeSotrageReward> {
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
    std::shared_ptr<Board::IItemStorageService> itemStorage_;
    // Both pointers are borrowed from the item data that Init finds, so they are valid only as
    // long as that data lives. They are null until an item with the component is found, and the
    // getters test for that.
    const ZazeZode::Game::DescriptionComponent* description_ = nullptr;
    const ZazeZode::Game::MergeItemViewComponent* view_ = nullptr;
};

}  // namespace Tarnwell::Game::UI

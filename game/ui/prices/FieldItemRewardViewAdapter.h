/*
 * Declares the item reward's adapter, which resolves its services in Inject, looks the item up in
 * Init and answers the getters from what was found.
 */
#pragma once

#include <memory>
#include <string>

#include "game/board/model/items/IItemStorageService.h"
#include "game/board/model/merge/MergeManager.h"
#include "game/data/merge/MergeItemData.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/rewards/ItemReward.h"
#include "game/ui/prices/BaseEconomyEntityViewAdapter.h"

namespace Tarnwell::Game::UI {

// A board item: its look, its grade (not the count) and its name.
class FieldItemRewardViewAdapter final
    : public BaseEconomyEntityViewAdapter<ZazeZode::Game::ItemReward> {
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
    std::shared_ptr<Board::MergeManager> mergeManager_;
    // Not owned: Init takes it from the storage service, and it is null before Init or when the
    // key finds no item.
    const ZazeZode::Game::MergeItemData* item_ = nullptr;
    // A component of item_, so it is null whenever item_ is, and it must be looked up again
    // together with it.
    const ZazeZode::Game::DescriptionComponent* description_ = nullptr;
};

}  // namespace Tarnwell::Game::UI

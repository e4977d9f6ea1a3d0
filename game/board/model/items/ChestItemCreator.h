#pragma once

#include <optional>

#include "game/board/model/chests/IChestsManager.h"
#include "game/board/model/items/ItemCreatorOf.h"
#include "game/data/merge/infos/ChestItemInfo.h"
#include "platform/di/Lazy.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

// Makes chests, each with the uses of its kind. The chests manager is found on first use:
// it makes items itself, so it cannot be built before the creators.
class ChestItemCreator final : public ItemCreatorOf<ZazeZode::Game::ChestItemInfo> {
    BUNKER_TYPE("Tarnwell.Game.Board", ChestItemCreator, "Tarnwell.Game")

public:
    explicit ChestItemCreator(Platform::IObjectResolver& resolver)
        : ItemCreatorOf(resolver), chestsManager_(resolver.ResolveLazy<IChestsManager>()) {}

    std::optional<ItemSaveData> Create(const ZazeZode::Game::MergeItemData& itemData) override {
        std::optional<ItemSaveData> item = ItemCreatorOf::Create(itemData);
        if (item) chestsManager_->AddChestItem(item->Id);
        return item;
    }

private:
    Platform::Lazy<IChestsManager> chestsManager_;
};

}  // namespace Tarnwell::Game::Board

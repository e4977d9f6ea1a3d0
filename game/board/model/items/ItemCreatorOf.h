#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "game/board/model/items/IItemCreator.h"
#include "game/board/model/items/ItemStorageService.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::Board {

// The creator of the kinds whose item info is a TInfo, or of a class derived from it: it
// registers the item with the item registry.
template <class TInfo>
class ItemCreatorOf : public IItemCreator {
public:
    explicit ItemCreatorOf(Platform::IObjectResolver& resolver)
        : itemStorage_(resolver.Resolve<ItemStorageService>()) {}

    bool IsCompatible(const ZazeZode::Game::MergeItemData& itemData) const override {
        return dynamic_cast<const TInfo*>(itemStorage_->GetItemInfo(itemData.Id())) != nullptr;
    }

    std::optional<ItemSaveData> Create(const ZazeZode::Game::MergeItemData& itemData) override {
        if (!IsCompatible(itemData)) return std::nullopt;
        return itemStorage_->AddItem(itemData.Id());
    }

private:
    std::shared_ptr<ItemStorageService> itemStorage_;
};

}  // namespace Tarnwell::Game::Board

#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/contracts/economy/IPrice.h"
#include "core/contracts/screens/IScreenParams.h"
#include "game/data/keys/MergeItemKey.h"
#include "game/data/store/IShopItemData.h"

namespace Tarnwell::Game::UI {

// The purchase of a storage's next level from the store: the store item that sells it, the
// storage kind and the price the store card computed.
struct ConfirmBuyStorageScreenParams final : ZazeZode::Core::IScreenParams {
    using Prices = std::vector<std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IPrice>>;

    ConfirmBuyStorageScreenParams(std::shared_ptr<ZazeZode::Game::IShopItemData> shopItemData,
                                  ZazeZode::Game::MergeItemKey itemKey,
                                  std::shared_ptr<Prices> price)
        : ShopItemData(std::move(shopItemData)),
          ItemKey(std::move(itemKey)),
          Price(std::move(price)) {}

    std::shared_ptr<ZazeZode::Game::IShopItemData> ShopItemData;
    ZazeZode::Game::MergeItemKey ItemKey;
    // Compared by reference.
    std::shared_ptr<Prices> Price;

    friend bool operator==(const ConfirmBuyStorageScreenParams&,
                           const ConfirmBuyStorageScreenParams&) = default;
};

}  // namespace Tarnwell::Game::UI

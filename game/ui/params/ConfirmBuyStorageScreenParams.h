/*
 * Hands a storage's shop row, item key and prices to the screen that confirms the purchase, moving
 * its by-value arguments into the record.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/contracts/economy/IPrice.h"
#include "core/contracts/screens/IScreenParams.h"
#include "game/data/keys/MergeItemKey.h"
#include "game/data/store/StoreShopItemData.h"

namespace Tarnwell::Game::UI {

// The storage to buy or upgrade: its store row, its kind and the price offered.
struct ConfirmBuyStorageScreenParams final : ZazeZode::Core::IScreenParams {
    using Prices = std::vector<std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IPrice>>;

    ConfirmBuyStorageScreenParams(std::shared_ptr<ZazeZode::Game::StoreShopItemData> shopItemData,
                                  ZazeZode::Game::MergeItemKey itemKey, Prices price)
        : ShopItemData(std::move(shopItemData)),
          ItemKey(std::move(itemKey)),
          Price(std::move(price)) {}

    // Shared, like each entry of Price: the record keeps them alive without copying them, so a
    // change made through another owner shows here too.
    std::shared_ptr<ZazeZode::Game::StoreShopItemData> ShopItemData;
    ZazeZode::Game::MergeItemKey ItemKey;
    Prices Price;
};

}  // namespace Tarnwell::Game::UI

/*
 * Fills its section from the AdsSkipItems entries of the store state and starts a currency counter
 * beside them. Init starts the counter first and then waits for the common container start.
 */
#pragma once

#include "game/ui/rewards/CurrencyItem.h"
#include "game/ui/store/BaseItemsContainerOf.h"
#include "game/ui/store/BaseStoreItemController.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI {

// The ad-skip ticket packs, beside the counter of tickets owned.
class SkipAdsContainer final : public BaseItemsContainerOf<BaseStoreItemController> {
    BUNKER_TYPE("Tarnwell.Game.UI", SkipAdsContainer, "Tarnwell")

public:
    Platform::ComponentRef<CurrencyItem> currencyItem;

    void VisitFields(Platform::FieldVisitor& fields) override {
        BaseItemsContainerOf::VisitFields(fields);
        fields("currencyItem", currencyItem);
    }
    Platform::Task<> Init() override {
        // Keeps the container alive until the awaited base start has finished.
        std::shared_ptr<Platform::Component> keep = shared_from_this();
        // The counter is optional: without it the cards are still started.
        if (CurrencyItem* counter = currencyItem.Get()) counter->Init();
        Platform::Task<> start = BaseItemsContainerOf::Init();
        co_await std::move(start);
    }
    Platform::Task<> CreateItems() override {
        CreateItemsFrom(GetStoreState().AdsSkipItems(), {});
        co_return;
    }
};

}  // namespace Tarnwell::Game::UI

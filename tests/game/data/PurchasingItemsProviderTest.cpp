// The game's products for the purchasing module: the real-money store rows, then the offers
// that can be sold.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/store/PurchasingItemsProvider.h"
#include "game/data/store/StoreConfig.h"
#include "tests/game/data/DataTestSupport.h"

namespace ZazeZode::Game::Tests {
namespace {

// An empty fixture that borrows the loading helpers and the captured log of DataTest and gives
// this suite its own name.
class PurchasingItemsProviderTest : public DataTest {};

TEST_F(PurchasingItemsProviderTest, TheStoresProductsComeFirstThenTheOffers) {
    auto store = std::make_shared<StoreConfig>();
    ASSERT_TRUE(LoadAndInit(*store, R"({
        "SubscriptionItem": {"id": "sub", "iap": "pro"},
        "RealItems": [{"id": "pack", "iap": "gems"}],
        "PreRegistrationItem": {"id": "pre", "iap": "gift"}})")
                    .Success());
    auto offers = std::make_shared<OffersConfig>();
    ASSERT_TRUE(LoadAndInit(*offers, R"({"Offers": [
        {"id": "starter", "iap": "offer.starter", "OfferRewards": [
            {"$type": "ZazeZode.Game.KrakenScoreReward, ZazeZode.Game", "Count": 1}]},
        {"id": "empty", "iap": "offer.empty"}]})")
                    .Success());
    // Stores go in as a list and the offers as one pointer, so the provider can join several
    // stores with a single set of offers.
    const PurchasingItemsProvider provider({store}, offers);
    std::vector<std::string> sold;
    // The result is kept in a local because the loop walks the list inside it, and it is tested
    // before being dereferenced.
    const auto items = provider.GetPurchaseItems();
    ASSERT_TRUE(items);
    for (const auto& item : *items) sold.push_back(item->IapName());
    // The first three follow the store's order of subscription, real rows and pre-registration,
    // and "offer.empty" is missing because its row lists no OfferRewards.
    EXPECT_EQ(sold, (std::vector<std::string>{"pro", "gems", "gift", "offer.starter"}))
        << "an offer that cannot be sold is left out";
    // No stores and a null offers pointer still give a present but empty list, not a failure.
    EXPECT_TRUE(PurchasingItemsProvider({}, nullptr).GetPurchaseItems().value().empty());
}

}  // namespace
}  // namespace ZazeZode::Game::Tests

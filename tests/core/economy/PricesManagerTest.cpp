// The prices manager: a list is paid all or nothing, a real-money price is paid only on its
// own, and every price goes to the first processor compatible with its class.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/economy/PricesManager.h"
#include "platform/log/LogCapture.h"
#include "tests/core/economy/EconomyFakes.h"
#include "tests/support/LoopFixture.h"

namespace {

using namespace EconomyFakes;
using ZazeZode::Modules::Economy::PricesManager;
using Prices = std::vector<std::shared_ptr<Economy::IPrice>>;

class PricesManagerTest : public TestSupport::LoopTest {
protected:
    PricesManagerTest() : manager_({store_, wallet_}) {}

    bool Pay(const Prices& prices) {
        Platform::Task<bool> paid = manager_.PayPrices(prices, "buy_station");
        EXPECT_TRUE(paid.IsCompleted());
        return paid.Result();
    }

    std::shared_ptr<StoreProcessor> store_ = std::make_shared<StoreProcessor>();
    std::shared_ptr<WalletProcessor<Coins>> wallet_ = std::make_shared<WalletProcessor<Coins>>();
    PricesManager manager_;
    Platform::LogCapture log_;
};

std::shared_ptr<Economy::IPrice> C(int amount) {
    return std::make_shared<Coins>(amount);
}

TEST_F(PricesManagerTest, AListIsPaidWhollyOrNotAtAll) {
    const auto product = std::make_shared<Product>();
    const struct {
        const char* name;
        Prices prices;
        std::vector<int> refused;
        bool answer;
        std::vector<std::string> paid;
        int bought;
        const char* logged;
    } cases[] = {
        {"an empty list", {}, {}, true, {}, 0, nullptr},
        {"two affordable prices",
         {C(3), C(4)},
         {},
         true,
         {"Coins 3 for buy_station", "Coins 4 for buy_station"},
         0,
         nullptr},
        {"a missing price costs nothing",
         {nullptr, C(3)},
         {},
         true,
         {"Coins 3 for buy_station"},
         0,
         nullptr},
        {"the last price is too dear",
         {C(3), C(20)},
         {},
         false,
         {},
         0,
         "[PricesManager] Cannot pay Coins 20 of [Coins 3, Coins 20] (buy_station); nothing is "
         "paid"},
        {"a payment refused after its check",
         {C(3), C(4), C(2)},
         {4},
         false,
         {"Coins 3 for buy_station"},
         0,
         "[PricesManager] Payment of Coins 4 of [Coins 3, Coins 4, Coins 2] (buy_station) failed "
         "after its check; the rest is not paid"},
        {"a real-money price alone", {product}, {}, true, {}, 1, nullptr},
        {"a real-money price with another",
         {C(3), product},
         {},
         false,
         {},
         0,
         "[PricesManager] A real-money price is paid on its own, never with other prices; "
         "refused [Coins 3, Product] (buy_station)"},
        {"a price no processor takes",
         {C(3), std::make_shared<Unknown>()},
         {},
         false,
         {},
         0,
         "Not Found Compatible Processor:Unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log_.Clear();
        wallet_->wallet = 10;
        wallet_->refused = c.refused;
        wallet_->paid.clear();
        store_->bought = 0;
        EXPECT_EQ(manager_.CheckCanPayPrices(c.prices), c.answer || !c.refused.empty());
        EXPECT_EQ(Pay(c.prices), c.answer);
        EXPECT_EQ(wallet_->paid, c.paid);
        EXPECT_EQ(store_->bought, c.bought);
        if (c.logged) {
            EXPECT_TRUE(log_.Contains(c.logged))
                << ::testing::PrintToString(log_.Texts(Platform::LogLevel::Error))
                << ::testing::PrintToString(log_.Texts(Platform::LogLevel::Warning));
        }
    }
}

TEST_F(PricesManagerTest, SinglePricesFollowTheSameRules) {
    EXPECT_TRUE(manager_.CheckCanPayPrice(nullptr));
    EXPECT_TRUE(manager_.CheckCanPayPrice(C(10)));
    EXPECT_FALSE(manager_.CheckCanPayPrice(C(11)));
    EXPECT_FALSE(manager_.CheckCanPayPrice(std::make_shared<Unknown>()));
    Platform::Task<bool> paid = manager_.PayPrice(C(10), "upgrade_storage");
    ASSERT_TRUE(paid.IsCompleted());
    EXPECT_TRUE(paid.Result());
    EXPECT_EQ(wallet_->paid, std::vector<std::string>{"Coins 10 for upgrade_storage"});
    // The wallet is empty now: a single payment is not tested first, it is the processor's.
    EXPECT_FALSE(manager_.CheckCanPayPrice(C(1)));

    const std::shared_ptr<Economy::IPrice> coins = C(2);
    EXPECT_EQ(manager_.CachePrice(coins), coins);
    EXPECT_EQ(manager_.CachePrice(std::make_shared<Product>()), nullptr);
    EXPECT_EQ(manager_.CachePrice(std::make_shared<Unknown>()), nullptr);
}

TEST_F(PricesManagerTest, EachClassGoesToTheFirstProcessorCompatibleWithIt) {
    // The gold processor is registered first and takes only gold; plain coins pass on to the
    // next, which takes gold too but is never asked for it.
    auto gold = std::make_shared<WalletProcessor<GoldCoins>>();
    auto coins = std::make_shared<WalletProcessor<Coins>>();
    PricesManager manager({gold, coins});
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const Prices prices{std::make_shared<GoldCoins>(1), C(2), std::make_shared<GoldCoins>(3)};
        Platform::Task<bool> paid = manager.PayPrices(prices, "merchant_item");
        ASSERT_TRUE(paid.IsCompleted());
        EXPECT_TRUE(paid.Result());
    }
    EXPECT_EQ(gold->paid.size(), 4U);
    EXPECT_EQ(coins->paid,
              (std::vector<std::string>{"Coins 2 for merchant_item", "Coins 2 for merchant_item"}));
}

}  // namespace

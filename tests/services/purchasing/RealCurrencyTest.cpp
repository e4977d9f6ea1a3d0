// A real-money price: paying it buys the product through the purchasing facade; it is read
// from the design data as a price record and never merges with another.

#include <gtest/gtest.h>

#include <memory>

#include "platform/json/Json.h"
#include "platform/log/LogCapture.h"
#include "services/purchasing/PurchasingManager.h"
#include "services/purchasing/PurchasingModuleConfig.h"
#include "services/purchasing/RealCurrency.h"
#include "services/purchasing/RealCurrencyProcessor.h"
#include "tests/services/purchasing/PurchasingFakes.h"
#include "tests/support/LoopFixture.h"

namespace {

using namespace PurchasingTests;
using ZazeZode::Adapters::Modules::Economy::IPrice;

// A price that is not a RealCurrency, used to show that the processor and the price itself turn
// down foreign kinds.
class OtherPrice final : public IPrice {
public:
    bool IsIdentityEquals(const std::shared_ptr<IEconomyEntity>&) const override { return false; }
    bool TryToCombine(const std::shared_ptr<IEconomyEntity>&) override { return false; }
};

class RealCurrencyTest : public TestSupport::LoopTest {
protected:
    // Runs the loop until the payment has been answered; false covers both a failed purchase and a
    // price of the wrong kind.
    bool Pay(RealCurrencyProcessor& processor, std::shared_ptr<IPrice> price) {
        Platform::Task<bool> paid = processor.PayPrice(std::move(price), "store");
        EXPECT_TRUE(RunUntil([&] { return paid.IsCompleted(); }));
        return paid.Result();
    }

    Platform::LogCapture log_;
    std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
};

TEST_F(RealCurrencyTest, PayingBuysTheProductAndAnswersWhetherItWasBought) {
    struct Case {
        const char* name;
        bool adapterUp;
        bool paid;
        const char* error;
    };
    // In the second row the processor's log line wraps the code and message of the facade's
    // result, so the cause can still be read there.
    const Case cases[] = {
        {"bought", true, true, nullptr},
        {"no adapter", false, false,
         "Не удалось совершить покупку, код: -1, сообщение: The purchase adapter is unavailable, "
         "index selected adapter: 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.Clear();
        auto adapter = std::make_shared<FakeAdapter>(journal_);
        if (!c.adapterUp) adapter->initResult = Result<>::Failure(-1, "down");
        // Without the optional arguments the manager runs on its default connectivity check and
        // save source.
        auto manager = std::make_shared<PurchasingManager>(
            std::vector<std::shared_ptr<IPurchasingAdapter>>{adapter},
            std::vector<std::shared_ptr<IPurchasingItemsProvider>>{});
        bool granted = false;
        // More than an observer: a purchase that nobody grants is answered as failed, so the
        // "bought" row needs this subscription.
        Platform::Disposable grants =
            manager->OnPurchaseSucceeded().Subscribe([&](const auto&) { granted = true; });
        // Init alone brings the adapter up; the purchase does not need PostInit.
        Platform::Task<Result<>> init = manager->Init();
        ASSERT_TRUE(RunUntil([&] { return init.IsCompleted(); }));
        RealCurrencyProcessor processor(manager);
        auto price = std::make_shared<RealCurrency>();
        price->Init("id", "Gems");
        EXPECT_EQ(Pay(processor, price), c.paid);
        EXPECT_EQ(granted, c.paid) << "the goods came through the facade before the answer";
        if (c.error) {
            EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, c.error));
        }
        // Refused in both rows, so a working adapter makes no difference to a price of another
        // kind.
        EXPECT_FALSE(Pay(processor, std::make_shared<OtherPrice>()));
    }
}

TEST_F(RealCurrencyTest, ItIsARealMoneyPriceOfItsOwnKind) {
    // None of the calls below needs the purchasing facade, so the processor is given none.
    RealCurrencyProcessor processor(nullptr);
    auto a = std::make_shared<RealCurrency>();
    auto b = std::make_shared<RealCurrency>();
    auto other = std::make_shared<OtherPrice>();
    EXPECT_TRUE(processor.IsCompatible(a));
    EXPECT_FALSE(processor.IsCompatible(other));
    EXPECT_TRUE(processor.CheckCanPayPrice(a));
    EXPECT_EQ(processor.CacheEntity(a), a);
    // Identity is decided by kind and not by product, yet two such prices still refuse to combine,
    // as checked below.
    EXPECT_TRUE(a->IsIdentityEquals(b)) << "whatever the product";
    EXPECT_FALSE(a->IsIdentityEquals(other));
    EXPECT_FALSE(a->IsIdentityEquals(nullptr));
    EXPECT_FALSE(a->TryToCombine(b));
    EXPECT_TRUE(a->Validate());
}

TEST_F(RealCurrencyTest, ThePriceIsReadFromTheDesignDataByItsTag) {
    // Has to run before the JSON is read: the field is declared as the interface, and the
    // registered "$type" tag selects the class to create.
    PurchasingModuleConfig::RegisterTypes();
    struct Holder {
        std::shared_ptr<IPrice> Price;
        void VisitFields(Platform::JsonFields& fields) { fields("Price", Price); }
    } holder;
    // The number 2 in "product_type" is read as ProductType::Subscription.
    Platform::Json::Populate(holder, R"({"Price": {
        "$type": "ZazeZode.Modules.Purchasing.RealCurrency, ZazeZode.Modules.Purchasing",
        "id": "pro", "name": "Pro", "product_type": 2, "iap": "bunker.pro", "default_price": "$4.99"}})");
    auto price = std::dynamic_pointer_cast<RealCurrency>(holder.Price);
    ASSERT_TRUE(price);
    EXPECT_EQ(price->IapName(), "bunker.pro");
    EXPECT_EQ(price->Type(), ProductType::Subscription);
    // No store has supplied a price here, so the default price from the data is returned.
    EXPECT_EQ(price->LocalizedPrice(), "$4.99");
}

}  // namespace

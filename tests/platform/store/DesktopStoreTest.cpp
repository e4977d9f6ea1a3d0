// The desktop test store: purchases answered by its settings, orders kept across restarts in
// its order book, payments that clear later, confirmations, and the faults tests drive.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/log/LogCapture.h"
#include "platform/store/DesktopStore.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/Support.h"

namespace {

using namespace Platform;

StoreListing Listing(std::string id, StoreProductType type) {
    StoreListing listing;
    listing.Id = std::move(id);
    listing.Type = type;
    listing.Title = listing.Id;
    listing.PriceText = "$1.99";
    listing.Price = 1.99;
    return listing;
}

DesktopStoreSettings Settings(const std::filesystem::path& orders) {
    DesktopStoreSettings settings;
    settings.Listings = {Listing("gems", StoreProductType::Consumable),
                         Listing("boost", StoreProductType::NonConsumable),
                         Listing("pro", StoreProductType::Subscription)};
    settings.Listings[2].SubscriptionPeriod = "P1W";
    settings.OrdersPath = orders;
    return settings;
}

// Everything the store answered, in order.
struct Answers {
    std::vector<std::shared_ptr<const StoreProduct>> products;
    std::optional<StoreFailure> productsFailed;
    std::optional<StoreOrderLists> purchases;
    std::optional<StoreFailure> purchasesFailed;
    std::vector<StoreOrderPtr> pending;
    std::vector<StoreOrderPtr> deferred;
    std::vector<StoreOrderPtr> confirmed;
    std::vector<PurchaseFailure> failed;
    std::vector<StoreFailure> disconnected;
};

class DesktopStoreTest : public TestSupport::LoopTest {
protected:
    std::filesystem::path OrdersPath() const { return dir_.Path() / "store" / "orders.json"; }

    // A store started as the app starts it: services, connection, products, purchases.
    std::shared_ptr<DesktopStore> Start(DesktopStoreSettings settings) {
        auto store = std::make_shared<DesktopStore>(std::move(settings));
        answers_ = std::make_shared<Answers>();
        std::shared_ptr<Answers> a = answers_;
        subscriptions_.clear();
        subscriptions_.push_back(store->ProductsFetched().Subscribe(
            [a](const std::vector<std::shared_ptr<const StoreProduct>>& p) { a->products = p; }));
        subscriptions_.push_back(store->ProductFetchFailed().Subscribe(
            [a](const StoreFailure& f) { a->productsFailed = f; }));
        subscriptions_.push_back(store->PurchasesFetched().Subscribe(
            [a](const StoreOrderLists& l) { a->purchases = l; }));
        subscriptions_.push_back(store->PurchasesFetchFailed().Subscribe(
            [a](const StoreFailure& f) { a->purchasesFailed = f; }));
        subscriptions_.push_back(store->PurchasePending().Subscribe(
            [a](const StoreOrderPtr& o) { a->pending.push_back(o); }));
        subscriptions_.push_back(store->PurchaseDeferred().Subscribe(
            [a](const StoreOrderPtr& o) { a->deferred.push_back(o); }));
        subscriptions_.push_back(store->PurchaseConfirmed().Subscribe(
            [a](const StoreOrderPtr& o) { a->confirmed.push_back(o); }));
        subscriptions_.push_back(store->PurchaseFailed().Subscribe(
            [a](const PurchaseFailure& f) { a->failed.push_back(f); }));
        subscriptions_.push_back(store->StoreDisconnected().Subscribe(
            [a](const StoreFailure& f) { a->disconnected.push_back(f); }));
        Task<> services = store->StartServices("production");
        Task<> connect = store->Connect();
        Frames(2);
        EXPECT_TRUE(services.IsCompletedSuccessfully());
        EXPECT_TRUE(connect.IsCompletedSuccessfully());
        store->FetchProducts({{"gems", StoreProductType::Consumable},
                              {"boost", StoreProductType::NonConsumable},
                              {"pro", StoreProductType::Subscription},
                              {"unlisted", StoreProductType::Consumable}});
        Frame();
        store->FetchPurchases();
        Frame();
        return store;
    }

    std::shared_ptr<const StoreProduct> Product(const std::string& id) const {
        for (const auto& product : answers_->products) {
            if (product->Id() == id) return product;
        }
        return nullptr;
    }

    LogCapture log_;
    TestSupport::TempDir dir_;
    std::shared_ptr<Answers> answers_;
    std::vector<Disposable> subscriptions_;
};

TEST_F(DesktopStoreTest, EachOutcomeAnswersAPurchaseItsOwnWay) {
    struct Case {
        PurchaseOutcome outcome;
        std::size_t pending, deferred;
        const char* failure;
        const char* keptState;  // the order book's entry, or none
    };
    const Case cases[] = {
        {PurchaseOutcome::Succeed, 1, 0, nullptr, DesktopOrderRecord::Pending},
        {PurchaseOutcome::Pending, 0, 1, nullptr, DesktopOrderRecord::Deferred},
        {PurchaseOutcome::Fail, 0, 0, "PaymentDeclined", nullptr},
        {PurchaseOutcome::Cancel, 0, 0, "UserCancelled", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.outcome));
        std::filesystem::remove_all(dir_.Path() / "store");
        DesktopStoreSettings settings = Settings(OrdersPath());
        settings.Outcome = c.outcome;
        std::shared_ptr<DesktopStore> store = Start(settings);
        store->Purchase(Product("gems"));
        EXPECT_TRUE(answers_->pending.empty() && answers_->failed.empty())
            << "the answer waits for a frame";
        Frames(2);
        EXPECT_EQ(answers_->pending.size(), c.pending);
        EXPECT_EQ(answers_->deferred.size(), c.deferred);
        if (c.failure) {
            ASSERT_EQ(answers_->failed.size(), 1u);
            EXPECT_EQ(answers_->failed[0].Failure.Reason, c.failure);
            EXPECT_EQ(answers_->failed[0].Order->FirstProductId(), "gems");
        } else {
            EXPECT_TRUE(answers_->failed.empty());
        }
        const DesktopOrderBook reread(OrdersPath());
        if (c.keptState) {
            ASSERT_EQ(reread.Records().size(), 1u);
            EXPECT_EQ(reread.Records()[0].State, c.keptState);
            EXPECT_EQ(reread.Records()[0].TransactionId, "DESKTOP.000001");
        } else {
            EXPECT_TRUE(reread.Records().empty());
        }
    }
}

TEST_F(DesktopStoreTest, ProductsComeFromTheListingWithTheirDetails) {
    std::shared_ptr<DesktopStore> store = Start(Settings(OrdersPath()));
    ASSERT_EQ(answers_->products.size(), 3u) << "an unlisted product is not returned";
    std::shared_ptr<const StoreProduct> pro = Product("pro");
    ASSERT_TRUE(pro && pro->Metadata && pro->DetailsJson);
    EXPECT_EQ(pro->Metadata->LocalizedPriceString, "$1.99");
    EXPECT_EQ(pro->Metadata->IsoCurrencyCode, "USD");
    EXPECT_TRUE(pro->AvailableToPurchase);
    EXPECT_NE(pro->DetailsJson->find(R"("subscriptionPeriod":"P1W")"), std::string::npos)
        << *pro->DetailsJson;
    EXPECT_NE(pro->DetailsJson->find(R"("price_amount_micros":1990000)"), std::string::npos)
        << *pro->DetailsJson;
}

TEST_F(DesktopStoreTest, APaidOrderWaitsForItsConfirmationAcrossARestart) {
    {
        std::shared_ptr<DesktopStore> store = Start(Settings(OrdersPath()));
        store->Purchase(Product("gems"));
        Frames(2);
        ASSERT_EQ(answers_->pending.size(), 1u);
    }
    std::shared_ptr<DesktopStore> store = Start(Settings(OrdersPath()));
    ASSERT_TRUE(answers_->purchases && answers_->purchases->Pending);
    ASSERT_EQ(answers_->purchases->Pending->size(), 1u);
    const StoreOrderPtr order = answers_->purchases->Pending->front();
    EXPECT_EQ(order->FirstProductId(), "gems");
    EXPECT_FALSE(order->Info.Receipt.empty());

    store->ConfirmOrder(order);
    Frame();
    ASSERT_EQ(answers_->confirmed.size(), 1u);
    EXPECT_EQ(store->OrderBook().Records()[0].State, DesktopOrderRecord::Consumed);
    EXPECT_THROW(store->ConfirmOrder(order), std::logic_error) << "confirmed once only";
    Start(Settings(OrdersPath()));
    EXPECT_TRUE(answers_->purchases->Pending->empty());
    EXPECT_TRUE(answers_->purchases->Confirmed->empty()) << "a used-up consumable is not listed";
}

TEST_F(DesktopStoreTest, AWaitingPaymentClearsWhenTheStoreNextStarts) {
    DesktopStoreSettings settings = Settings(OrdersPath());
    settings.Outcome = PurchaseOutcome::Pending;
    {
        std::shared_ptr<DesktopStore> store = Start(settings);
        store->Purchase(Product("gems"));
        Frames(2);
        ASSERT_EQ(answers_->deferred.size(), 1u);
    }
    Start(settings);
    EXPECT_TRUE(answers_->purchases->Deferred->empty());
    ASSERT_EQ(answers_->purchases->Pending->size(), 1u);
    EXPECT_EQ(answers_->purchases->Pending->front()->Info.TransactionId, "DESKTOP.000001");

    settings.ClearDeferredPayments = false;
    std::shared_ptr<DesktopStore> store = Start(settings);
    store->Purchase(Product("gems"));
    Frames(2);
    ASSERT_EQ(answers_->deferred.size(), 1u);
    store->ClearDeferredPayments();
    Frame();
    ASSERT_EQ(answers_->pending.size(), 1u) << "cleared while the app runs: delivered at once";
    EXPECT_EQ(answers_->pending[0]->Info.TransactionId, "DESKTOP.000002");
}

TEST_F(DesktopStoreTest, AnOwnedProductIsNotSoldAgainAndStaysListed) {
    std::shared_ptr<DesktopStore> store = Start(Settings(OrdersPath()));
    for (const char* id : {"boost", "pro"}) {
        SCOPED_TRACE(id);
        answers_->pending.clear();
        answers_->failed.clear();
        store->Purchase(Product(id));
        Frames(2);
        ASSERT_EQ(answers_->pending.size(), 1u);
        store->ConfirmOrder(answers_->pending[0]);
        store->Purchase(Product(id));
        Frames(2);
        ASSERT_EQ(answers_->failed.size(), 1u);
        EXPECT_EQ(answers_->failed[0].Failure.Reason, "DuplicateTransaction");
    }
    ASSERT_EQ(store->Orders().size(), 2u);
    EXPECT_EQ(store->Orders()[1]->Cart[0].Product->Definition->Type,
              StoreProductType::Subscription);
    Start(Settings(OrdersPath()));
    EXPECT_EQ(answers_->purchases->Confirmed->size(), 2u);
}

TEST_F(DesktopStoreTest, AGrantedOrderIsSeenAsConfirmedAtTheNextFetch) {
    std::shared_ptr<DesktopStore> store = Start(Settings(OrdersPath()));
    EXPECT_FALSE(store->GrantOrder("unlisted"));
    EXPECT_TRUE(store->GrantOrder("boost"));
    store->FetchPurchases();
    Frame();
    ASSERT_EQ(answers_->purchases->Confirmed->size(), 1u);
    EXPECT_EQ(answers_->purchases->Confirmed->front()->FirstProductId(), "boost");
}

TEST_F(DesktopStoreTest, FaultsFailTheirStepsWithTheirTexts) {
    DesktopStoreSettings settings = Settings(OrdersPath());
    settings.ProductsError = "no products today";
    settings.PurchasesError = "no orders today";
    settings.DisconnectMessage = "cable cut";
    Start(settings);
    ASSERT_TRUE(answers_->productsFailed);
    EXPECT_EQ(answers_->productsFailed->Message, "no products today");
    ASSERT_TRUE(answers_->purchasesFailed);
    EXPECT_EQ(answers_->purchasesFailed->Message, "no orders today");
    ASSERT_EQ(answers_->disconnected.size(), 1u);
    EXPECT_EQ(answers_->disconnected[0].Message, "cable cut");

    settings = Settings(OrdersPath());
    settings.ServicesError = "services down";
    settings.ConnectError = "no store";
    auto store = std::make_shared<DesktopStore>(settings);
    Task<> services = store->StartServices("production");
    Task<> connect = store->Connect();
    EXPECT_EQ(services.Status(), TaskStatus::Faulted);
    EXPECT_EQ(connect.Status(), TaskStatus::Faulted);
    EXPECT_THROW(services.Result(), std::runtime_error);
    EXPECT_THROW(connect.Result(), std::runtime_error);
}

TEST_F(DesktopStoreTest, ADamagedOrdersFileIsReportedAndKeptBesideTheNewOne) {
    std::filesystem::create_directories(OrdersPath().parent_path());
    std::ofstream(OrdersPath()) << R"({"orders": [{"transaction_id": 5}]})";
    std::shared_ptr<DesktopStore> store = Start(Settings(OrdersPath()));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "starting without orders"));
    EXPECT_TRUE(answers_->purchases->Pending->empty());
    store->Purchase(Product("gems"));
    Frames(2);
    std::ifstream kept(OrdersPath().string() + ".damaged");
    std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, R"({"orders": [{"transaction_id": 5}]})");
    EXPECT_EQ(DesktopOrderBook(OrdersPath()).Records().size(), 1u);
}

TEST_F(DesktopStoreTest, TheSettingsTextGivesTheListingAndTheAnswer) {
    struct Case {
        const char* text;
        bool ok;
        PurchaseOutcome outcome;
    };
    const Case cases[] = {
        {R"({"purchase_outcome": "Cancel", "products": [{"id": "a", "type": 2}]})", true,
         PurchaseOutcome::Cancel},
        {R"({"purchase_outcome": "Maybe"})", false, PurchaseOutcome::Succeed},
        {R"({"products": 3})", false, PurchaseOutcome::Succeed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(dir_.Path() / DesktopStoreSettings::FileName) << c.text;
        DesktopStoreSettings settings;
        std::string error;
        EXPECT_EQ(DesktopStoreSettings::Load(dir_.Path(), settings, error), c.ok) << error;
        EXPECT_EQ(settings.Outcome, c.outcome);
        if (c.ok) {
            ASSERT_EQ(settings.Listings.size(), 1u);
            EXPECT_EQ(settings.Listings[0].Type, StoreProductType::Subscription);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
    std::filesystem::remove(dir_.Path() / DesktopStoreSettings::FileName);
    DesktopStoreSettings none;
    std::string error;
    EXPECT_TRUE(DesktopStoreSettings::Load(dir_.Path(), none, error));
    EXPECT_TRUE(none.Listings.empty());
}

}  // namespace

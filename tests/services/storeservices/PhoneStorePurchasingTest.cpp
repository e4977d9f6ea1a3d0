// Purchasing through the phone-store adapter over the desktop test store: purchases as the
// store answers them, orders completed after a restart, an order delivered again granted
// once, subscriptions, product details, receipts, and the adapter's exact result texts.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/json/Json.h"
#include "platform/log/LogCapture.h"
#include "services/storeservices/PhoneStorePurchaseAnswer.h"
#include "services/storeservices/PhoneStoreReceipt.h"
#include "tests/services/storeservices/StoreRun.h"

namespace {

using namespace StoreTests;
using Platform::LogLevel;
using Platform::PurchaseOutcome;

// The order file outlives a Run, so building another Run over the same data plays the part of an
// app restart.
class PhoneStorePurchasingTest : public StoreFixture {
protected:
    Platform::LogCapture log_;
};

class RecordingAnalytics final : public Purchasing::IPurchaseAnalytics {
public:
    void Purchase(const std::string& signature, const std::optional<std::string>& transactionId,
                  const Platform::JsonValue& data, const std::string& payload,
                  const std::string& productId, double price) override {
        // Condenses a report to one comparable line. std::to_string prints six decimals, so 1.99
        // appears as "1.990000"; "signed" requires both a signature and a payload.
        calls.push_back(productId + " " + std::to_string(price) + " " +
                        Platform::Json::Serialize(data) + (transactionId ? " id" : " no id") +
                        (signature.empty() || payload.empty() ? " unsigned" : " signed"));
    }
    std::vector<std::string> calls;
};

TEST_F(PhoneStorePurchasingTest, APurchaseEndsAsTheStoreAnswersIt) {
    struct Case {
        PurchaseOutcome outcome;
        const char* message;  // none: bought
        // Expected state of the first order in the store's book; "none" means that no order was
        // recorded.
        const char* order;
    };
    const Case cases[] = {
        {PurchaseOutcome::Succeed, nullptr, Platform::DesktopOrderRecord::Consumed},
        {PurchaseOutcome::Fail, "[Phone Store Purchasing] Purchase failed or cancel", "none"},
        {PurchaseOutcome::Cancel, "[Phone Store Purchasing] Purchase failed or cancel", "none"},
        {PurchaseOutcome::Pending, "[Phone Store Purchasing] Purchase is pending",
         Platform::DesktopOrderRecord::Deferred},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Platform::ToString(c.outcome));
        // Removes the orders of the previous row, so that index 0 is the order made in this one.
        std::filesystem::remove_all(data_.Path() / "store");
        settings_.Outcome = c.outcome;
        std::unique_ptr<Run> run = Started();
        const Result<> bought = Buy(*run, "gems");
        if (c.message) {
            EXPECT_EQ(bought, Result<>::Failure(-1, c.message));
            EXPECT_EQ(run->grants["gems"], 0);
        } else {
            EXPECT_TRUE(bought.Success()) << bought.ToString();
            EXPECT_EQ(run->grants["gems"], 1);
        }
        // The state is read a little after the purchase has answered, which gives the confirmation
        // time to reach the order book.
        Frames(2);
        EXPECT_EQ(OrderState(0), c.order);
    }
}

// Two ways to leave an order open: the payment has not cleared yet, or it was paid and the goods
// were declined. In both, the next start has to grant the goods without a new purchase.
TEST_F(PhoneStorePurchasingTest, AnOrderLeftPendingIsGrantedAfterARestart) {
    struct Case {
        const char* name;
        PurchaseOutcome outcome;
        bool declineInFirstRun;
    };
    const Case cases[] = {{"a payment that cleared later", PurchaseOutcome::Pending, false},
                          {"goods the first run could not grant", PurchaseOutcome::Succeed, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole data folder goes here, not just its store folder, so it has to be created
        // again.
        std::filesystem::remove_all(data_.Path());
        std::filesystem::create_directories(data_.Path());
        settings_.Outcome = c.outcome;
        {
            std::unique_ptr<Run> first = Started();
            // Declared outside the condition so that the handler is still subscribed during Buy,
            // and after the run so that it is released first.
            Platform::Disposable declining;
            if (c.declineInFirstRun) {
                declining = first->manager->OnPurchaseSucceeded().Subscribe(
                    [&](const auto&) { first->manager->DeclineDelivery("full board"); });
            }
            EXPECT_FALSE(Buy(*first, "gems").Success());
            Frames(2);
            // The open state differs between the rows, so the check is only that the order has not
            // been closed.
            EXPECT_NE(OrderState(0), Platform::DesktopOrderRecord::Consumed);
        }
        // Leaves only messages of the second run, so the line found below must come from its
        // start.
        log_.Clear();
        std::unique_ptr<Run> second = Started();
        // Nothing is bought in this run; the one grant comes from the order left open.
        EXPECT_EQ(second->grants["gems"], 1);
        EXPECT_TRUE(
            log_.Contains(LogLevel::Info, "[Purchasing] Pending purchase succeeded: Item gems"));
        Frames(2);
        EXPECT_EQ(OrderState(0), Platform::DesktopOrderRecord::Consumed);
        // A further start shows that the order, now consumed, is not handed out again.
        std::unique_ptr<Run> third = Started();
        EXPECT_EQ(third->grants["gems"], 0) << "granted once";
    }
}

TEST_F(PhoneStorePurchasingTest, AnOrderDeliveredAgainIsConfirmedWithoutASecondGrant) {
    {
        std::unique_ptr<Run> first = Started();
        ASSERT_TRUE(Buy(*first, "gems").Success());
        Frames(2);
    }
    // The confirmation never reached the store: it hands the same order over again.
    Platform::DesktopOrderBook book(settings_.OrdersPath);
    std::string error;
    ASSERT_TRUE(book.SetState("DESKTOP.000001", Platform::DesktopOrderRecord::Pending, error));
    log_.Clear();
    std::unique_ptr<Run> second = Started();
    // The order is recognized by its id as already granted, so it brings no goods even though the
    // store offers it as pending.
    EXPECT_EQ(second->grants["gems"], 0);
    EXPECT_TRUE(log_.Contains(
        LogLevel::Info, "[Phone Store Purchasing] The order DESKTOP.000001 was granted before"));
    Frames(2);
    // Recognizing the order is not enough: it also has to be confirmed again, or it would stay
    // open at the store.
    EXPECT_EQ(OrderState(0), Platform::DesktopOrderRecord::Consumed);

    // The same while the app runs: a payment that clears is delivered, and again once more.
    settings_.Outcome = PurchaseOutcome::Pending;
    // Keeps the payment from clearing by itself, so the test decides when that happens.
    settings_.ClearDeferredPayments = false;
    std::unique_ptr<Run> third = Started();
    EXPECT_FALSE(Buy(*third, "gems").Success());
    third->store->ClearDeferredPayments();
    Frames(3);
    // The purchase call had already failed as pending; the goods arrive later, through the store's
    // own delivery.
    EXPECT_EQ(third->grants["gems"], 1);
    // Ends the run before its order file is changed from outside.
    third.reset();
    Platform::DesktopOrderBook reread(settings_.OrdersPath);
    // Puts the second order back to unpaid, so that the same id can clear a second time in the
    // next run.
    ASSERT_TRUE(reread.SetState("DESKTOP.000002", Platform::DesktopOrderRecord::Deferred, error));
    std::unique_ptr<Run> fourth = Started();
    fourth->store->ClearDeferredPayments();
    Frames(3);
    // The knowledge of the earlier grant survived the restart, so the repeated delivery counts for
    // nothing.
    EXPECT_EQ(fourth->grants["gems"], 0);
}

TEST_F(PhoneStorePurchasingTest, ABoughtSubscriptionIsActiveAfterARestoreAndCannotBeBoughtTwice) {
    std::unique_ptr<Run> run = Started();
    EXPECT_TRUE(run->manager->ActiveSubscriptions().empty());
    int changes = 0;
    // Subscribed only after the start, so the count covers the purchases and the restore below.
    Platform::Disposable counting =
        run->manager->OnActiveSubscriptionsChanged().Subscribe([&] { ++changes; });
    ASSERT_TRUE(Buy(*run, "pro").Success());
    ASSERT_TRUE(Buy(*run, "boost").Success());
    Frames(2);
    // The store has no restore of its own, so this succeeds with only a log line. The subscription
    // check that follows makes "pro" show up as active.
    EXPECT_TRUE(Await(run->manager->RestorePurchases()).Success());
    EXPECT_TRUE(log_.Contains(
        LogLevel::Info,
        "[Phone Store Purchasing] The phone store has no purchasing restore function."));
    EXPECT_EQ(run->manager->ActiveSubscriptions(), std::vector<std::string>{"pro"});
    EXPECT_EQ(changes, 1);
    // An active subscription is refused with its own message instead of being charged again.
    EXPECT_EQ(Buy(*run, "pro"),
              Result<>::Failure(-1, "[Phone Store Purchasing] Subscription already exists"));

    std::unique_ptr<Run> next = Started();
    // The new run finds the subscription during its start, without a restore.
    EXPECT_EQ(next->manager->ActiveSubscriptions(), std::vector<std::string>{"pro"});
    const auto nonConsumed = next->manager->GetNonConsumedItems();
    ASSERT_EQ(nonConsumed.Result().size(), 1u) << "the subscription is not offered";
    EXPECT_EQ(nonConsumed.Result()[0]->IapName(), "boost");
    // Both orders were confirmed in the first run, so nothing is left to grant. Counts cannot
    // cancel out, so a sum of 0 means 0 for both.
    EXPECT_EQ(next->grants["pro"] + next->grants["boost"], 0);
}

TEST_F(PhoneStorePurchasingTest, ProductsGetTheStoresPricesAndSubscriptionDetails) {
    std::unique_ptr<Run> run = Started();
    // The localized texts and subscription details are read through the concrete item class, hence
    // the casts.
    auto pro = std::dynamic_pointer_cast<Purchasing::PurchaseItem>(Find(*run, "pro"));
    auto gems = std::dynamic_pointer_cast<Purchasing::PurchaseItem>(Find(*run, "gems"));
    auto missing = std::dynamic_pointer_cast<Purchasing::PurchaseItem>(Find(*run, "missing"));
    EXPECT_EQ(gems->LocalizedPrice(), "$1.99");
    EXPECT_EQ(gems->LocalizedTitle(), "Title of gems");
    EXPECT_EQ(gems->LocalizedCurrency(), "USD");
    // An item the store does not list keeps its price from the configuration and causes an error
    // in the log, but it does not make the start fail.
    EXPECT_EQ(missing->LocalizedPrice(), "$9.99") << "the configured price stays";
    EXPECT_TRUE(log_.Contains(LogLevel::Error,
                              "[Phone Store Purchasing] Not found product in store: missing;"));
    EXPECT_EQ(pro->SubscriptionPeriod(), "P1W");
    EXPECT_EQ(pro->TrialSubPeriod(), "P3D");
    EXPECT_EQ(pro->IntroductoryPriceNumberOfPeriods(), 2);
    EXPECT_DOUBLE_EQ(pro->IntroductoryPrice(), 0.99);
    EXPECT_EQ(pro->IntroductoryPriceLocale(), "USD");
    EXPECT_EQ(pro->NumberOfUnits(), -1);
    EXPECT_EQ(pro->UnitType(), Purchasing::UnitType::None);
}

// Absent fields stay empty or 0, and unknown ones are skipped even when nested, so a change in the
// store's data does not break the reading.
TEST(PhoneStoreDetailsTest, TheStoresProductDetailsAreReadLeniently) {
    struct Case {
        const char* json;
        const char* period;
        const char* trial;
        int cycles;
        double micros;
        const char* currency;
    };
    const Case cases[] = {
        {R"({"subscriptionPeriod":"P1M","freeTrialPeriod":"P1W","introductoryPriceCycles":3,
            "introductoryPriceAmountMicros":1490000,"price_currency_code":"EUR","title":"x"})",
         "P1M", "P1W", 3, 1490000, "EUR"},
        {R"({"subscriptionPeriod":"P1Y","unknown":{"deep":[1,2]}})", "P1Y", "", 0, 0, ""},
        {R"({})", "", "", 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        PhoneStorePriceMetadata details;
        Platform::Json::Populate(details, c.json);
        EXPECT_EQ(details.SubscriptionPeriod, c.period);
        EXPECT_EQ(details.FreeTrialPeriod, c.trial);
        EXPECT_EQ(details.IntroductoryPriceCycles, c.cycles);
        // The amount is kept as sent, without scaling: 1490000 stays 1490000 at this level.
        EXPECT_DOUBLE_EQ(details.IntroductoryPriceAmountMicros, c.micros);
        EXPECT_EQ(details.PriceCurrencyCode, c.currency);
    }
}

TEST_F(PhoneStorePurchasingTest, TheAdaptersFailuresCarryTheirExactTexts) {
    struct Case {
        const char* name;
        // Applied to a copy of the working settings, so a row contains its own fault and no other.
        std::function<void(Platform::DesktopStoreSettings&)> fault;
        const char* initError;
    };
    // The first four faults stop the adapter's Init. An empty listing lets Init pass and shows up
    // only when the metadata is updated, hence the different wording.
    const Case cases[] = {
        {"products", [](auto& s) { s.ProductsError = "catalogue down"; },
         "[Purchasing] Initialization error PhoneStorePurchasingAdapter, code: -1, message: "
         "Product fetch failed: catalogue down"},
        {"purchases", [](auto& s) { s.PurchasesError = "orders down"; },
         "[Purchasing] Initialization error PhoneStorePurchasingAdapter, code: -1, message: Store "
         "fetch failed: orders down"},
        {"disconnect", [](auto& s) { s.DisconnectMessage = "cable cut"; },
         "[Purchasing] Initialization error PhoneStorePurchasingAdapter, code: -1, message: Store "
         "disconnected: message:cable cut"},
        {"connect", [](auto& s) { s.ConnectError = "no store"; },
         "[Purchasing] Initialization error PhoneStorePurchasingAdapter, code: -1, message: no "
         "store"},
        {"empty listing", [](auto& s) { s.Listings.clear(); },
         "[Purchasing] Failed to update purchase metadata, code: -1, message: Not found products "
         "in store"},
    };
    const Platform::DesktopStoreSettings healthy = settings_;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.Clear();
        // Without this reset the faults of earlier rows would pile up, and an earlier one could
        // hide the one being tested.
        settings_ = healthy;
        c.fault(settings_);
        // The run is dropped at once; only what its start wrote to the log matters.
        Started();
        EXPECT_TRUE(log_.Contains(LogLevel::Error, c.initError)) << c.initError;
    }
    // Takes back the last row's empty listing, which would leave nothing to buy below.
    settings_ = healthy;

    // Never initialized, so the adapter has no store to ask and must answer with a failure of its
    // own.
    std::unique_ptr<Run> unstarted = NewRun();
    EXPECT_EQ(Await(unstarted->adapter->UpdateProductsMetadata()),
              Result<>::Failure(-1, "Store controller is null"));

    // A dialog that stays open until the test answers it, which keeps a purchase in progress for
    // as long as needed.
    auto dialog = std::make_shared<HeldDialog>();
    std::unique_ptr<Run> run = Started(dialog);
    const Result<> unavailable = Result<>::Failure(-1, "Product is not available to purchase");
    EXPECT_EQ(Buy(*run, "hidden"), unavailable);
    EXPECT_EQ(Buy(*run, "missing"), unavailable);
    // Deliberately not awaited: the purchase hangs at the dialog while a second one for the same
    // item is tried.
    Platform::Task<Result<>> first = run->manager->PurchaseItem(Find(*run, "gems"));
    EXPECT_EQ(Buy(*run, "gems"), Result<>::Failure(-1, "Product is already being processed"));
    EXPECT_FALSE(first.IsCompleted());
    // Answering the dialog completes the first purchase, which shows that the refused second
    // attempt did not disturb it.
    dialog->answer.TrySetResult(PurchaseOutcome::Succeed);
    EXPECT_TRUE(Await(std::move(first)).Success()) << "the first goes on";
}

TEST_F(PhoneStorePurchasingTest, AnswersCarryTheReceiptAndOnlyRealPurchasesAreReported) {
    auto analytics = std::make_shared<RecordingAnalytics>();
    // Set before a run is started, so that the runs below report to this recorder.
    analytics_ = analytics;
    for (bool test : {true, false}) {
        SCOPED_TRACE(test ? "test environment" : "real purchase");
        settings_.TestEnvironment = test;
        std::unique_ptr<Run> run = Started();
        ASSERT_TRUE(Buy(*run, "gems").Success());
        Frames(2);
    }
    // Two purchases were made but only one is reported, the one outside the test environment. It
    // is signed and comes without a transaction id.
    EXPECT_EQ(analytics->calls,
              std::vector<std::string>{R"(gems 1.990000 {"source":"Phone Store"} no id signed)"});

    // Pending orders read back from the store: their answers come from their receipts.
    settings_.Outcome = PurchaseOutcome::Pending;
    // Lets the two payments below clear, so that the next run finds them as pending orders.
    settings_.ClearDeferredPayments = true;
    {
        std::unique_ptr<Run> run = Started();
        EXPECT_FALSE(Buy(*run, "gems").Success());
        EXPECT_FALSE(Buy(*run, "boost").Success());
    }
    // Two orders from the loop above and two from the last run, so index 2 is "gems" and index 3
    // is "boost".
    ASSERT_EQ(Platform::DesktopOrderBook(settings_.OrdersPath).Records().size(), 4u);
    // One receipt went missing, the other was damaged.
    std::string text;
    {
        std::ifstream file(settings_.OrdersPath);
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    Platform::JsonValue orders = Platform::Json::Parse(text);
    // The two defects are treated differently: an order with an empty receipt is still accepted
    // without receipt data, while one with an unreadable receipt is refused.
    orders["orders"][2]["receipt"] = "";
    orders["orders"][3]["receipt"] = "not a receipt";
    std::ofstream(settings_.OrdersPath) << Platform::Json::Serialize(orders, 2);

    // The adapter is used directly, without the manager, so that its list of pending orders and
    // their answers can be inspected.
    std::unique_ptr<Run> run = NewRun();
    ASSERT_TRUE(Await(run->adapter->Init(run->items)).Success());
    const auto pending = Await(run->adapter->ProcessPendingPurchases());
    ASSERT_TRUE(pending.Success());
    ASSERT_EQ(pending.Result().size(), 1u) << "the damaged receipt is not accepted";
    const auto* answer =
        dynamic_cast<const PhoneStorePurchaseAnswer*>(pending.Result()[0].Answer.get());
    ASSERT_NE(answer, nullptr);
    // With no receipt there is no signature and no response data. The transaction id is still
    // there, namely that of the third order.
    EXPECT_FALSE(answer->Signature());
    EXPECT_FALSE(answer->ResponseData());
    EXPECT_EQ(answer->ToString(),
              "PhoneStorePurchaseAnswer { IsSandbox = False, Signature = , ResponseData = , "
              "TransactionId = DESKTOP.000003 }");
    EXPECT_EQ(*answer,
              PhoneStorePurchaseAnswer(false, std::nullopt, std::nullopt, "DESKTOP.000003"));
    // An answer of the plain base kind is unequal even with the same sandbox flag.
    EXPECT_FALSE(*answer == Purchasing::PurchaseAnswer(false)) << "compared with its kind";
    // The expected text stops at the colon, so the reader's own description of the damage is not
    // tied down.
    EXPECT_TRUE(log_.Contains(LogLevel::Error,
                              "[Phone Store Purchasing] The pending order of boost was not "
                              "accepted, code: -1, message: [Phone Store Purchasing] The receipt "
                              "cannot be read:"));
}

}  // namespace

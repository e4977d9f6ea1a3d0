// The purchasing facade: which adapter serves, what every operation does without one, the
// order of report, grant, save and confirmation of a paid order, and adapters that throw.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "services/purchasing/PurchasingManager.h"
#include "tests/services/purchasing/PurchasingFakes.h"
#include "tests/support/LoopFixture.h"

namespace {

using namespace PurchasingTests;
using Platform::LogLevel;

// Expected error text of the calls made without a working adapter. The index in it stays 0 even
// when two adapters were passed in and both failed.
constexpr const char* kNoAdapter = "The purchase adapter is unavailable, index selected adapter: 0";

// The fakes made here write to one shared journal, so the order of steps across adapter,
// analytics, granting and saving can be compared as a single list of strings.
class PurchasingManagerTest : public TestSupport::LoopTest {
protected:
    // A new adapter per call, but on the same journal, so the entries of two adapters cannot be
    // told apart there.
    std::shared_ptr<FakeAdapter> Adapter() { return std::make_shared<FakeAdapter>(journal_); }

    // Builds a manager on fakes and subscribes the handler that plays the game's side of a
    // delivery. Without that subscription a paid order counts as not granted.
    std::shared_ptr<PurchasingManager> Manager(
        std::vector<std::shared_ptr<IPurchasingAdapter>> adapters, bool reachable = true,
        std::vector<std::shared_ptr<IPurchasingItemsProvider>> providers = {}) {
        // The last argument is a factory. Its JournalSaves is created once, when the lambda is
        // built, and the same object is handed out on later calls.
        auto manager = std::make_shared<PurchasingManager>(
            std::move(adapters), std::move(providers),
            std::make_shared<FixedReachability>(reachable),
            [saves = std::make_shared<JournalSaves>(journal_)] { return saves; });
        // Kept in a member because the subscription has to last beyond this function; a test can
        // also dispose of it to leave the manager without anyone who grants.
        granted_ = manager->OnPurchaseSucceeded().Subscribe(
            [this, manager](const std::shared_ptr<IPurchaseItem>& item) {
                journal_->push_back("Granted " + item->Name());
                // Declining happens inside the handler, while the manager is still delivering the
                // item. The "Granted" entry is already written by then, so a declined order leaves
                // it in the journal too.
                if (decline_) manager->DeclineDelivery("no slot for it");
            });
        return manager;
    }

    // Runs the loop until the task is done and returns its result, so a test can write
    // asynchronous calls one after another.
    template <class T>
    T Await(Platform::Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // Runs the two start phases in their required order. Both are expected to succeed even when no
    // adapter came up; such a failure shows in the log and in the results of later calls.
    void Start(PurchasingManager& manager) {
        EXPECT_TRUE(Await(manager.Init()).Success());
        EXPECT_TRUE(Await(manager.PostInit()).Success());
    }

    Platform::LogCapture log_;
    std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
    Platform::Disposable granted_;
    // Read at the moment of a grant, not at subscription, so a test may set it after Manager() has
    // returned.
    bool decline_ = false;
};

TEST_F(PurchasingManagerTest, WithoutAWorkingAdapterEveryOperationFailsWithTheIndex) {
    struct Case {
        const char* name;
        bool reachable;
        bool adapterFails;
        // The complete error log after start, in order, not just texts that must occur somewhere
        // in it.
        std::vector<const char*> errors;
    };
    // Without a network there is one error for the skipped initialization and one for pending
    // purchases. With a network and two failing adapters there are five: one per adapter, then
    // metadata, subscriptions and pending purchases.
    const Case cases[] = {
        {"no network",
         false,
         false,
         {"[Purchasing] There is no internet connection, so purchases will not be initialized",
          "[Purchasing] Pending Purchases error, code: -1, message: The purchase adapter is "
          "unavailable, index selected adapter: 0"}},
        {"every adapter fails",
         true,
         true,
         {"[Purchasing] Initialization error FakeAdapter, code: 7, message: down",
          "[Purchasing] Initialization error FakeAdapter, code: 7, message: down",
          "[Purchasing] Failed to update purchase metadata, code: -1, message: The purchase "
          "adapter is unavailable, index selected adapter: 0",
          "[Purchasing] Failed to check active subscriptions, code: -1, message: The purchase "
          "adapter is unavailable, index selected adapter: 0",
          "[Purchasing] Pending Purchases error, code: -1, message: The purchase adapter is "
          "unavailable, index selected adapter: 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log and the journal belong to the fixture and outlast a row; without clearing, the
        // second row would also see the errors of the first.
        log_.Clear();
        journal_->clear();
        std::shared_ptr<FakeAdapter> first = Adapter();
        std::shared_ptr<FakeAdapter> second = Adapter();
        for (auto& adapter : {first, second}) {
            if (c.adapterFails) adapter->initResult = Result<>::Failure(7, "down");
        }
        std::shared_ptr<PurchasingManager> manager = Manager({first, second}, c.reachable);
        Start(*manager);
        const std::vector<std::string> errors = log_.Texts(LogLevel::Error);
        EXPECT_EQ(errors, std::vector<std::string>(c.errors.begin(), c.errors.end()));
        EXPECT_TRUE(manager->ActiveSubscriptions().empty());
        // An empty subscription list alone could mean that the player has none. This flag tells
        // that apart from a check that never took place.
        EXPECT_FALSE(manager->ActiveSubscriptionsChecked()) << "the store was never asked";

        const Result<> noAdapter = Result<>::Failure(-1, kNoAdapter);
        EXPECT_EQ(Await(manager->PurchaseItem(Item("gems"))), noAdapter);
        EXPECT_EQ(Await(manager->RestorePurchases()), noAdapter);
        EXPECT_EQ(Await(manager->UpdateProductsMetadata()), noAdapter);
        EXPECT_EQ(Await(manager->CheckForActiveSubscriptions()), noAdapter);
        EXPECT_EQ(Await(manager->ProcessPendingPurchases()), noAdapter);
        // This operation answers directly, without a task. Its failed result still holds a
        // readable, empty list.
        const auto nonConsumed = manager->GetNonConsumedItems();
        EXPECT_EQ(nonConsumed.ErrorMessage(), kNoAdapter);
        EXPECT_TRUE(nonConsumed.Result().empty());
        // An empty journal passes as well, which covers the row without a network. Anything but
        // "Init" would mean that an operation was passed on to an adapter that had not started.
        for (const std::string& call : *journal_) {
            EXPECT_EQ(call, "Init") << "only Init reaches an adapter that is not up";
        }
    }
}

// Three providers give two items, no list at all, and one item. The missing list is skipped and
// the rest joined in provider order, so the adapter gets 2 + 0 + 1 = 3 items.
TEST_F(PurchasingManagerTest, EveryProvidersItemsReachEachAdapterInOrder) {
    std::shared_ptr<FakeAdapter> adapter = Adapter();
    std::shared_ptr<IPurchaseItem> a = Item("a");
    std::shared_ptr<IPurchaseItem> b = Item("b");
    std::shared_ptr<PurchasingManager> manager =
        Manager({adapter}, true,
                {std::make_shared<FixedProvider>(std::vector{a, b}),
                 std::make_shared<FixedProvider>(std::nullopt),
                 std::make_shared<FixedProvider>(std::vector{a})});
    Start(*manager);
    // Shared pointers compare by address, so this also proves that the adapter gets the providers'
    // own objects and not copies.
    EXPECT_EQ(adapter->initItems, (std::vector{a, b, a})) << "duplicates stay";
}

// An exception from an adapter is turned into a failed result with code -1 and the exception's
// text. It neither reaches the caller nor stops the next adapter from being started.
TEST_F(PurchasingManagerTest, AnAdapterThatThrowsFailsOnlyItsOwnCall) {
    std::shared_ptr<FakeAdapter> broken = Adapter();
    broken->throwOnInit = true;
    std::shared_ptr<FakeAdapter> working = Adapter();
    std::shared_ptr<PurchasingManager> manager = Manager({broken, working});
    Start(*manager);
    // A throwing Init leaves two errors: this one names the exception, and the next is the line
    // that an ordinary failed Init produces too.
    EXPECT_TRUE(log_.Contains(LogLevel::Error,
                              "[Purchasing] Init of FakeAdapter failed with an exception: "
                              "adapter broke"));
    EXPECT_TRUE(log_.Contains(LogLevel::Error,
                              "[Purchasing] Initialization error FakeAdapter, code: -1, message: "
                              "adapter broke"));
    // Must stop the test on failure, because the next line reads element 0.
    ASSERT_EQ(manager->ActiveAdapters().size(), 1u);
    EXPECT_EQ(manager->ActiveAdapters()[0], working);

    working->throwOnPurchase = true;
    EXPECT_EQ(Await(manager->PurchaseItem(Item("gems"))), Result<>::Failure(-1, "purchase broke"));
    EXPECT_TRUE(Await(manager->RestorePurchases()).Success()) << "the next call works again";
}

TEST_F(PurchasingManagerTest, APaidPurchaseIsReportedGrantedSavedThenFinished) {
    std::shared_ptr<FakeAdapter> adapter = Adapter();
    std::shared_ptr<PurchasingManager> manager = Manager({adapter});
    Start(*manager);
    // Starting up writes its own entries; from here on the journal holds the purchase alone.
    journal_->clear();
    EXPECT_TRUE(Await(manager->PurchaseItem(Item("gems"))).Success());
    // Saving has to come before FinishPurchase. If the app ended between the two, the order would
    // still be open at the store, whereas the opposite order could close it with the goods
    // unsaved.
    EXPECT_EQ(*journal_, (Journal{"PurchaseItem gems", "Analytics gems", "Granted gems", "Save",
                                  "FinishPurchase gems"}));
}

TEST_F(PurchasingManagerTest, AnOrderWhoseGoodsWereNotGrantedIsNeitherSavedNorFinished) {
    struct Case {
        const char* name;
        bool subscribed;
        bool declines;
        const char* reason;
    };
    // A handler that declines and the lack of any handler give the caller the same error. Only the
    // reason in the warning differs: the handler's own words in the first row, the manager's in
    // the second.
    const Case cases[] = {{"declined", true, true, "no slot for it"},
                          {"nobody grants", false, false, "nothing grants purchases"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<FakeAdapter> adapter = Adapter();
        std::shared_ptr<PurchasingManager> manager = Manager({adapter});
        if (!c.subscribed) granted_.Dispose();
        decline_ = c.declines;
        Start(*manager);
        journal_->clear();
        log_.Clear();
        const Result<> result = Await(manager->PurchaseItem(Item("gems")));
        EXPECT_EQ(result, Result<>::Failure(-1, "The goods of gems were not granted"));
        // Only the absence of these two entries is checked, since "Granted gems" is present in the
        // declined row and missing in the other.
        for (const std::string& call : *journal_) {
            EXPECT_NE(call, "Save");
            EXPECT_NE(call, "FinishPurchase gems");
        }
        EXPECT_TRUE(log_.Contains(LogLevel::Warning,
                                  std::string("[Purchasing] The goods of gems were not granted (") +
                                      c.reason + "); the order stays open at the store"));
    }
}

TEST_F(PurchasingManagerTest, AFailedPurchaseGrantsAndReportsNothing) {
    std::shared_ptr<FakeAdapter> adapter = Adapter();
    // The adapter's code and message are expected to reach the caller unchanged.
    adapter->purchaseResult = Result<std::shared_ptr<const PurchaseAnswer>>::Failure(-1, "cancel");
    std::shared_ptr<PurchasingManager> manager = Manager({adapter});
    Start(*manager);
    journal_->clear();
    EXPECT_EQ(Await(manager->PurchaseItem(Item("gems"))), Result<>::Failure(-1, "cancel"));
    // The whole journal is compared, so a report, grant, save or confirmation after the failure
    // would show up here.
    EXPECT_EQ(*journal_, Journal{"PurchaseItem gems"});
}

TEST_F(PurchasingManagerTest, PendingOrdersAreGrantedInOrderWithoutAReport) {
    std::shared_ptr<FakeAdapter> adapter = Adapter();
    auto answer = std::make_shared<PurchaseAnswer>(false);
    adapter->pending = {{Item("first"), answer}, {Item("second"), answer}};
    std::shared_ptr<PurchasingManager> manager = Manager({adapter});
    // The two phases run separately here so that the journal can be cleared between them; pending
    // orders are handled in PostInit.
    EXPECT_TRUE(Await(manager->Init()).Success());
    journal_->clear();
    EXPECT_TRUE(Await(manager->PostInit()).Success());
    // The first order is granted, saved and finished before the second is touched, so there is one
    // save per order and not one for the batch.
    EXPECT_EQ(*journal_,
              (Journal{"ProcessPendingPurchases", "Granted first", "Save", "FinishPurchase first",
                       "Granted second", "Save", "FinishPurchase second"}));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "[Purchasing] Pending purchase succeeded: first"));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "[Purchasing] Pending purchase succeeded: second"));

    // One the store delivers by itself, while the app runs, is granted the same way.
    journal_->clear();
    adapter->delivered.OnNext(PurchaseCompletion{Item("late"), answer});
    // A delivery pushed by the store returns no task to wait for, so the loop is given one frame
    // to work through it.
    Frame();
    EXPECT_EQ(*journal_, (Journal{"Granted late", "Save", "FinishPurchase late"}));
}

TEST_F(PurchasingManagerTest, ARestoreGivesItsOwnResultAndASubscriptionCheckOnlyUpdatesOnSuccess) {
    struct Case {
        const char* name;
        Result<> restore;
        bool checkFails;
    };
    const Case cases[] = {{"both work", Result<>(), false},
                          {"the check fails", Result<>(), true},
                          {"the restore fails", Result<>::Failure(3, "no restore"), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<FakeAdapter> adapter = Adapter();
        adapter->restoreResult = c.restore;
        // The answers are used up in order: the first by the check at start, the second by the one
        // that follows the restore.
        adapter->subscriptionChecks = {std::vector<std::string>{"pro"}};
        adapter->subscriptionChecks.push_back(
            c.checkFails
                ? Result<std::vector<std::string>>::Failure(4, "check down")
                : Result<std::vector<std::string>>(std::vector<std::string>{"pro", "vip"}));
        std::shared_ptr<PurchasingManager> manager = Manager({adapter});
        int changes = 0;
        // Subscribed before Start, so the change from an empty list to "pro" is counted as the
        // first.
        Platform::Disposable counting =
            manager->OnActiveSubscriptionsChanged().Subscribe([&] { ++changes; });
        Start(*manager);
        EXPECT_EQ(manager->ActiveSubscriptions(), std::vector<std::string>{"pro"});
        EXPECT_TRUE(manager->ActiveSubscriptionsChecked());
        EXPECT_EQ(changes, 1);
        // The restore's result stands alone: a failing check does not spoil it, and a failing
        // restore does not prevent the check. In the third row the call fails with code 3 and the
        // list still becomes "pro, vip".
        EXPECT_EQ(Await(manager->RestorePurchases()), c.restore);
        const std::vector<std::string> expected =
            c.checkFails ? std::vector<std::string>{"pro"} : std::vector<std::string>{"pro", "vip"};
        EXPECT_EQ(manager->ActiveSubscriptions(), expected);
        // One change comes from the start and another from a successful check after the restore. A
        // failed check keeps the old list and notifies nobody, so the count stays at 1.
        EXPECT_EQ(changes, c.checkFails ? 1 : 2);
        if (c.checkFails) {
            EXPECT_TRUE(log_.Contains(LogLevel::Error,
                                      "[Purchasing] Error while checking for active "
                                      "subscriptions, code: 4, message: check down"));
        } else {
            EXPECT_TRUE(
                log_.Contains(LogLevel::Info, "[Purchasing] Active subscriptions: pro, vip"));
        }
    }
}

}  // namespace

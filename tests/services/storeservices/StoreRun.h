/*
 * Builds purchasing runs under a main-loop fixture and waits for their tasks by pumping that loop.
 * The constructor sets up the catalogue; NewRun makes the files, store, adapter and manager in
 * dependency order and subscribes the grant counter, and Started goes on to Init and PostInit.
 * Settings and the data folder belong to the fixture and carry over between runs, while item
 * objects and grant counts belong to a Run and start afresh.
 */
#pragma once
// One run of the app's purchasing over the desktop test store: the store, the phone-store
// adapter and the purchasing manager, with the files of one data folder, so a test can stop
// a run and start the next over the same orders. Every grant is counted by product.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/files/LocalFilesManager.h"
#include "platform/async/CompletionSource.h"
#include "platform/store/DesktopStore.h"
#include "services/purchasing/PurchasingManager.h"
#include "services/storeservices/PhoneStorePurchasingAdapter.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/Support.h"

namespace StoreTests {

using namespace ZazeZode::Modules;
using namespace ZazeZode::Modules::StoreServices;
template <class T = void>
using Result = ZazeZode::Common::Utils::AsyncResult<T>;

inline Platform::StoreListing Listing(std::string id, Platform::StoreProductType type) {
    Platform::StoreListing listing;
    listing.Id = std::move(id);
    listing.Type = type;
    // Built from listing.Id because id has been moved from by now.
    listing.Title = "Title of " + listing.Id;
    listing.PriceText = "$1.99";
    listing.Price = 1.99;
    return listing;
}

inline std::shared_ptr<Purchasing::PurchaseItem> Item(std::string iap,
                                                      Purchasing::ProductType type) {
    auto item = std::make_shared<Purchasing::PurchaseItem>();
    // The name is set before iap is moved into the item on the next line; swapping the two would
    // read a moved-from string.
    item->SetName("Item " + iap);
    item->SetIapName(std::move(iap));
    item->SetType(type);
    item->SetDefaultPrice("$9.99");
    item->SetDollarEquivalent(1.99);
    return item;
}

// A purchase dialog that answers only when told.
class HeldDialog final : public Platform::IPurchaseDialog {
public:
    Platform::Task<Platform::PurchaseOutcome> Ask(const Platform::StoreListing&) override {
        co_return co_await answer.GetTask();
    }
    Platform::CompletionSource<Platform::PurchaseOutcome> answer;
};

class StoreFixture : public TestSupport::LoopTest {
protected:
    struct Run {
        std::shared_ptr<Platform::DesktopStore> store;
        std::shared_ptr<PhoneStorePurchasingAdapter> adapter;
        std::shared_ptr<Purchasing::PurchasingManager> manager;
        std::vector<std::shared_ptr<Purchasing::IPurchaseItem>> items;
        std::map<std::string, int> grants;
        // Last member, so destroyed first: its callback writes into grants through a raw Run
        // pointer.
        Platform::Disposable counting;
    };

    StoreFixture() {
        settings_.Listings = {Listing("gems", Platform::StoreProductType::Consumable),
                              Listing("boost", Platform::StoreProductType::NonConsumable),
                              Listing("pro", Platform::StoreProductType::Subscription),
                              Listing("hidden", Platform::StoreProductType::Consumable)};
        // The indexes follow the list above: 2 is pro and 3 is hidden, so reordering the listings
        // moves these settings to another product. The periods are ISO 8601 durations, P1W being
        // one week and P3D three days.
        settings_.Listings[2].SubscriptionPeriod = "P1W";
        settings_.Listings[2].FreeTrialPeriod = "P3D";
        settings_.Listings[2].IntroductoryPriceCycles = 2;
        settings_.Listings[2].IntroductoryPriceMicros = 990000;
        settings_.Listings[3].Available = false;
        settings_.OrdersPath = Platform::DesktopStoreSettings::OrdersPathIn(data_.Path());
        // The item hidden has a listing marked unavailable, and missing has no listing at all, so
        // tests can tell the two cases apart.
        items_ = {Item("gems", Purchasing::ProductType::Consumable),
                  Item("boost", Purchasing::ProductType::NonConsumable),
                  Item("pro", Purchasing::ProductType::Subscription),
                  Item("hidden", Purchasing::ProductType::Consumable),
                  Item("missing", Purchasing::ProductType::Consumable)};
    }

    // A new run of the app over the same data folder, with items new from the design data.
    std::unique_ptr<Run> NewRun(std::shared_ptr<Platform::IPurchaseDialog> dialog = nullptr) {
        auto run = std::make_unique<Run>();
        auto files = std::make_shared<ZazeZode::Core::LocalFilesManager>(
            nullptr, ZazeZode::Core::LocalFilesSettings::FromDataDir(data_.Path()));
        EXPECT_TRUE(Await(files->Init()).Success());
        run->store = std::make_shared<Platform::DesktopStore>(settings_, std::move(dialog));
        run->adapter = std::make_shared<PhoneStorePurchasingAdapter>(
            run->store, std::make_shared<PhoneStorePurchasingAnalyticsAdapter>(analytics_),
            std::make_shared<Purchasing::GrantedTransactions>(files));
        // Only the product id and type are carried over; name and prices come from Item again, so
        // a price changed in items_ does not reach the run.
        for (const auto& item : items_) run->items.push_back(Item(item->IapName(), item->Type()));
        run->manager = std::make_shared<Purchasing::PurchasingManager>(
            std::vector<std::shared_ptr<Purchasing::IPurchasingAdapter>>{run->adapter},
            std::vector<std::shared_ptr<Purchasing::IPurchasingItemsProvider>>{
                std::make_shared<Provider>(run->items)});
        // The callback keeps this pointer, which stays valid because the Run is on the heap and
        // only its unique_ptr moves. Subscribing here, before Init, lets grants made during
        // start-up be counted.
        Run* raw = run.get();
        run->counting = run->manager->OnPurchaseSucceeded().Subscribe(
            [raw](const std::shared_ptr<Purchasing::IPurchaseItem>& item) {
                ++raw->grants[item->IapName()];
            });
        return run;
    }

    std::unique_ptr<Run> Started(std::shared_ptr<Platform::IPurchaseDialog> dialog = nullptr) {
        std::unique_ptr<Run> run = NewRun(std::move(dialog));
        // EXPECT rather than ASSERT, since gtest's ASSERT macros need a function returning void.
        EXPECT_TRUE(Await(run->manager->Init()).Success());
        EXPECT_TRUE(Await(run->manager->PostInit()).Success());
        return run;
    }

    Result<> Buy(Run& run, const std::string& iap) {
        // Waits for the purchase to end, so with an unanswered HeldDialog call PurchaseItem on the
        // manager directly and answer before awaiting.
        return Await(run.manager->PurchaseItem(Find(run, iap)));
    }

    std::shared_ptr<Purchasing::IPurchaseItem> Find(Run& run, const std::string& iap) {
        for (const auto& item : run.items) {
            if (item->IapName() == iap) return item;
        }
        ADD_FAILURE() << "no item " << iap;
        return nullptr;
    }

    std::string OrderState(std::size_t index) const {
        const Platform::DesktopOrderBook book(settings_.OrdersPath);
        return index < book.Records().size() ? book.Records()[index].State : "none";
    }

    template <class T>
    T Await(Platform::Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    class Provider final : public Purchasing::IPurchasingItemsProvider {
    public:
        explicit Provider(std::vector<std::shared_ptr<Purchasing::IPurchaseItem>> items)
            : items_(std::move(items)) {}
        std::optional<std::vector<std::shared_ptr<Purchasing::IPurchaseItem>>> GetPurchaseItems()
            const override {
            // Copies the vector but not the items, so the manager works on the same objects that
            // Find searches.
            return items_;
        }

    private:
        std::vector<std::shared_ptr<Purchasing::IPurchaseItem>> items_;
    };

    TestSupport::TempDir data_;
    Platform::DesktopStoreSettings settings_;
    std::vector<std::shared_ptr<Purchasing::PurchaseItem>> items_;
    // Null unless a derived test sets it before NewRun, which passes it to the adapter's
    // analytics.
    std::shared_ptr<Purchasing::IPurchaseAnalytics> analytics_;
};

}  // namespace StoreTests

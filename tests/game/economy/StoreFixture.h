/*
 * Prepares economy tests in two stages: SetUp loads the design data and puts in a scripted random
 * generator, then Start builds a new clock, adapter, container and managers over that data, so one
 * test can restart the store several times. The builders in StoreData write a reward as the
 * currency "rune-" plus the row's id, and JournalRewards cuts that prefix off again, which is how
 * a journal line names its row. The doubles keep a reference to the fixture's journal, so the
 * journal has to outlive them. Whatever a start should meet, such as draws, open features, pending
 * orders or another config, has to be set before Start is called.
 */
#pragma once
// The store in its own container over small design data of its own, on a hand-driven loop and
// clock: the real offers and purchasing managers (the purchasing one over a scripted store
// adapter), and doubles of the rewards, the saves and feature availability. Grants, offer
// ends, purchases, receipts, saves and the adapter's confirmations go into one journal, in order.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/random/RandomUtils.h"
#include "common/random/ScriptedRandomGenerator.h"
#include "core/composition/Registry.h"
#include "core/contracts/economy/IRewardsManager.h"
#include "core/contracts/save/ISaveManager.h"
#include "game/data/GameDataRegistration.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/data/offers/OffersConfig.h"
#include "game/data/rewards/Currency.h"
#include "game/data/store/PurchasingItemsProvider.h"
#include "game/data/store/StoreConfig.h"
#include "game/economy/availability/IAvailabilityManager.h"
#include "game/economy/offers/OffersManager.h"
#include "game/economy/offers/OffersState.h"
#include "game/economy/store/StoreManager.h"
#include "game/economy/store/StoreState.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/log/LogCapture.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"
#include "services/purchasing/IPurchasingAdapter.h"
#include "services/purchasing/PurchasingManager.h"
#include "tests/support/HandChronometer.h"
#include "tests/support/LoopFixture.h"

namespace Tarnwell::Game::Economy::Tests {

using StoreJournal = std::vector<std::string>;
namespace Purchasing = ZazeZode::Modules::Purchasing;

namespace StoreData {

// The currency goes into the JSON text as it is, without escaping, so it must hold no quotes or
// backslashes. Price("rune-g1", 1) gives a CurrencyKey value of rune-g1 and an Amount of 1.
// JournalRewards::Name counts on such an object being read back as a Currency.
inline std::string Price(const std::string& currency, int amount) {
    return R"({"$type": "ZazeZode.Game.Currency, ZazeZode.Game", "CurrencyKey": {"value": ")" +
           currency + R"("}, "Amount": )" + std::to_string(amount) + "}";
}
inline std::string Gold() {
    return ZazeZode::Game::CurrencyKeys::Gold.ToString();
}
inline std::string Hard() {
    return ZazeZode::Game::CurrencyKeys::Hard.ToString();
}

// A common row: its reward is its id's worth of runes, so a grant names the row.
inline std::string Common(const std::string& id, const std::string& price,
                          const std::string& condition = "", bool onceEveryDay = true,
                          int weight = -1) {
    // An empty price is written as JSON null, and a negative weight leaves the "Weight" key out
    // instead of writing -1. Common("free-c", "", "", true, 2) thus has a null price and a weight
    // of 2, while Common("g1", Price(Gold(), 10)) has a price and no weight key.
    return R"({"Id": ")" + id + R"(", "Name": ")" + id + R"(", "MainReward": )" +
           Price("rune-" + id, 1) + R"(, "ConditionKey": {"value": ")" + condition +
           R"("}, "Price": )" + (price.empty() ? "null" : price) + R"(, "OnceEveryDay": )" +
           (onceEveryDay ? "true" : "false") +
           (weight >= 0 ? R"(, "Weight": )" + std::to_string(weight) : std::string()) + "}";
}
// A real-money row has a store product under "iap" where a common row has a price. Its reward
// follows the same rune rule, so buying "pro" is journaled as "grant pro".
inline std::string Real(const std::string& id) {
    return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "iap": "iap.)" + id +
           R"(", "ShopItemType": 3, "MainReward": )" + Price("rune-" + id, 1) + "}";
}
inline std::string List(const std::vector<std::string>& rows) {
    std::string text = "[";
    // The separator goes in front of each row but the first, so one row gets no comma and no rows
    // give "[]".
    for (std::size_t i = 0; i < rows.size(); ++i) text += (i ? ", " : "") + rows[i];
    return text + "]";
}

// Daily rows: g1, g2, g3 for gold, g4 for gold behind "open-g4", h1, h2 for hard, r1 for a rune.
// Free rows: free-a (5), free-b (3, behind "open-b"), free-c (2).
inline std::string StoreConfigText(int itemsCount = 5,
                                   const std::vector<std::string>& realIds = {"real-1", "real-2"}) {
    std::vector<std::string> real;
    for (const std::string& id : realIds) real.push_back(Real(id));
    // The order of the pools is part of the test data, because the expected ids follow from
    // scripted draws over it. h1 stands between g2 and g3, so a result with the gold items in
    // front shows grouping by currency and not just pool order. r1 costs a currency that is
    // neither gold nor hard and should not turn up among the daily items. chest-2 and storage-1
    // are not once-a-day rows, so taking chest-2 leaves it unmarked.
    return R"({"UpdateTimer": 100, "SubscriptionItem": )" + Real("pro") + R"(, "FreeItemsPool": )" +
           List({Common("free-a", "", "", true, 5), Common("free-b", "", "open-b", true, 3),
                 Common("free-c", "", "", true, 2)}) +
           R"(, "DailyItems": {"ItemsCount": )" + std::to_string(itemsCount) +
           R"(, "ItemsPool": )" +
           List({Common("g1", Price(Gold(), 10)), Common("g2", Price(Gold(), 20)),
                 Common("h1", Price(Hard(), 1)), Common("g3", Price(Gold(), 30)),
                 Common("g4", Price(Gold(), 40), "open-g4"), Common("h2", Price(Hard(), 2)),
                 Common("r1", Price("rune", 3))}) +
           R"(}, "Chests": )" +
           List({Common("chest-1", Price(Gold(), 50)),
                 Common("chest-2", Price(Hard(), 5), "", false)}) +
           R"(, "RealItems": )" + List(real) + R"(, "BoostItems": )" + List({Real("boost-1")}) +
           R"(, "SkipAdsItems": )" + List({Real("skip-1")}) + R"(, "RocketItems": )" +
           List({Real("rocket-1")}) + R"(, "Storages": )" +
           List({Common("storage-1", Price(Hard(), 9), "", false)}) +
           R"(, "PreRegistrationItem": )" + Real("pre") + "}";
}

// An offer lists its rewards in an array, where store rows have a single MainReward. The id is
// carried in the rune key here too, giving "grant deal".
inline std::string OffersConfigText() {
    return R"({"Offers": [{"id": "deal", "name": "deal", "iap": "iap.deal", "Duration": 100,
        "Triggers": [], "OfferRewards": [)" +
           Price("rune-deal", 1) + "]}]}";
}

}  // namespace StoreData

// Grants nothing; journals each grant as "grant " and the rows it names.
class JournalRewards final : public ZazeZode::Adapters::Modules::Economy::IRewardsManager {
public:
    using IReward = ZazeZode::Adapters::Modules::Economy::IReward;
    using ITakeResult = ZazeZode::Adapters::Modules::Economy::ITakeResult;
    using TakeParamsList = ZazeZode::Adapters::Modules::Economy::TakeParamsList;
    using TakeResultList = ZazeZode::Adapters::Modules::Economy::TakeResultList;

    explicit JournalRewards(StoreJournal& journal) : journal_(journal) {}

    // Nothing in this class emits on taken_, so a subscriber hears of no grant from it; tests read
    // the journal instead.
    Platform::Observable<TakeResultList> OnTakeRewards() const override { return taken_; }
    bool CheckCanTakeReward(const std::shared_ptr<IReward>&) const override { return true; }
    double CalculateReward(const std::shared_ptr<IReward>&) const override { return 0; }
    Platform::Task<std::shared_ptr<ITakeResult>> TakeReward(std::shared_ptr<IReward> reward,
                                                            TakeParamsList) override {
        journal_.push_back("grant " + Name(*reward));
        // The task completes with a null result, so there are no details of the take to read from
        // it.
        co_return nullptr;
    }
    Platform::Task<TakeResultList> TakeRewards(std::vector<std::shared_ptr<IReward>> rewards,
                                               TakeParamsList) override {
        // A whole batch makes one line, so the journal shows which rewards were granted together:
        // rune-a and rune-b give "grant a b". A null entry is written as "none", and an empty
        // batch leaves the bare word "grant".
        std::string text = "grant";
        for (const auto& reward : rewards) text += " " + (reward ? Name(*reward) : "none");
        journal_.push_back(text);
        co_return TakeResultList{};
    }
    std::shared_ptr<IReward> CacheReward(std::shared_ptr<IReward> reward) override {
        return reward;
    }

private:
    // The row a "rune-<row>" currency reward names.
    static std::string Name(const IReward& reward) {
        // The rune rule holds for currencies alone; another kind of reward is journaled by its own
        // text.
        const auto* money = dynamic_cast<const ZazeZode::Game::Currency*>(&reward);
        if (!money) return reward.ToString();
        const std::string key = money->CurrencyKey.ToString();
        // Searching backwards from position 0 can match at the very start only, so this is a
        // prefix test. "rune-g1" becomes "g1", while "gold" and plain "rune" stay whole.
        return key.rfind("rune-", 0) == 0 ? key.substr(5) : key;
    }

    StoreJournal& journal_;
    Platform::Subject<TakeResultList> taken_;
};

// Writes nothing; journals each save asked for as "save".
class JournalSaves final : public ZazeZode::Core::ISaveManager {
public:
    explicit JournalSaves(StoreJournal& journal) : journal_(journal) {}

    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> Init() override {
        co_return ZazeZode::Common::Utils::AsyncResult<>();
    }
    // This answer is fixed; a test that wants a first launch passes it to Start, which sets it on
    // the clock.
    bool IsFirstLaunch() const override { return false; }
    void Save() override { journal_.push_back("save"); }
    Platform::Task<> SaveAsync() override {
        // Going through Save gives both ways of saving the same journal line, so a count of "save"
        // covers them together.
        Save();
        co_return;
    }

private:
    StoreJournal& journal_;
};

// A feature gate set by hand: a condition is open exactly when its key's text is in the set. The
// set starts empty, so rows behind "open-b" or "open-g4" are shut until a test adds the key.
// Changing the set raises no event, since nothing emits on opened_; the change shows the next time
// the condition is asked about.
class OpenFeatures final : public IAvailabilityManager {
public:
    std::set<std::string> open;
    bool IsFeatureOpen(const ZazeZode::Game::OpenConditionKey& key) const override {
        return open.contains(key.ToString());
    }
    Platform::Observable<ZazeZode::Game::OpenConditionKey> OnOpenFeature() const override {
        return opened_;
    }

private:
    Platform::Subject<ZazeZode::Game::OpenConditionKey> opened_;
};

// A store that sells every product at once, hands on the orders the test leaves pending and
// lists the earlier purchases the test sets.
class ScriptedStore final : public Purchasing::IPurchasingAdapter {
public:
    explicit ScriptedStore(StoreJournal& journal) : journal_(journal) {}

    std::vector<std::string> pendingIds;
    std::vector<std::string> nonConsumedIds;

    Platform::Task<Result<>> Init(Items items) override {
        // Find searches this list, so before Init has stored it every id would come back as a
        // product the game does not list.
        items_ = std::move(items);
        co_return Result<>();
    }
    Platform::Task<Result<>> UpdateProductsMetadata() override { co_return Result<>(); }
    Platform::Task<Result<std::shared_ptr<const Purchasing::PurchaseAnswer>>> PurchaseItem(
        std::shared_ptr<Purchasing::IPurchaseItem> item) override {
        // The "paid" line is written before the answer is handed back, so it stands ahead of the
        // grant that the answer leads to.
        journal_.push_back("paid " + item->Id());
        co_return std::make_shared<const Purchasing::PurchaseAnswer>(true);
    }
    Platform::Task<Result<>> RestorePurchases() override { co_return Result<>(); }
    Platform::Task<Result<std::vector<Purchasing::PurchaseCompletion>>> ProcessPendingPurchases()
        override {
        std::vector<Purchasing::PurchaseCompletion> pending;
        for (const std::string& id : pendingIds) {
            // An id the game does not list is delivered as well, as the stranger Find makes for
            // it. That lets a test check that such an order is neither granted nor confirmed.
            pending.push_back({Find(id), std::make_shared<const Purchasing::PurchaseAnswer>(true)});
        }
        co_return pending;
    }
    Platform::Task<Result<std::vector<std::string>>> CheckForActiveSubscriptions() override {
        co_return std::vector<std::string>{};
    }
    std::shared_ptr<Purchasing::IPurchasingAnalyticsAdapter> GetAnalyticsAdapter() override {
        return nullptr;
    }
    Items GetNonConsumedItems() override {
        Items items;
        // Ids are not made unique: "pre" set twice is listed twice, which the test of the one-time
        // bonus relies on.
        for (const std::string& id : nonConsumedIds) items.push_back(Find(id));
        return items;
    }
    Platform::Observable<Purchasing::PurchaseCompletion> OnOrderDelivered() const override {
        return delivered_;
    }
    Platform::Task<Result<>> FinishPurchase(Purchasing::PurchaseCompletion completion) override {
        // Confirming only writes the line and takes nothing out of pendingIds. An order still in
        // the fixture's list is therefore delivered again by the adapter of the next Start, until
        // the test clears the list.
        journal_.push_back("confirmed " + completion.Item->Id());
        co_return Result<>();
    }

    // The listed product of the id, or a product the game does not list.
    std::shared_ptr<Purchasing::IPurchaseItem> Find(const std::string& id) const {
        for (const auto& item : items_) {
            if (item->Id() == id) return item;
        }
        // A new object is made on each call, so two strangers of one id are equal by id and not by
        // pointer. Only the id and the name are set.
        auto stranger = std::make_shared<Purchasing::PurchaseItem>();
        stranger->SetId(id);
        stranger->SetName(id);
        return stranger;
    }

private:
    StoreJournal& journal_;
    Items items_;
    Platform::Subject<Purchasing::PurchaseCompletion> delivered_;
};

// Runs the real store, offers and purchasing managers for a test. A test usually scripts its
// draws, calls Start, acts on the store or the clock, and compares the journal and the state.
// State, managers, clock and adapter are null until the first Start and are replaced by each later
// one, so a pointer copied from them belongs to the start it was taken in.
class StoreTest : public TestSupport::LoopTest {
protected:
    void SetUp() override {
        ZazeZode::Core::Registry designData;
        ZazeZode::Game::GameDataRegistration::Register(designData);
        LoadStore(StoreData::StoreConfigText());
        offersConfig->LoadFromJSON(StoreData::OffersConfigText());
        Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> init = offersConfig->Init();
        ASSERT_TRUE(RunUntil([&] { return init.IsCompleted(); }));
        // SetRandom hands back the generator it replaces, which is kept for TearDown. The script
        // put in here is empty, so the draws a test expects have to be given through Script.
        previousRandom_ = ZazeZode::Common::RandomUtils::SetRandom(
            std::make_shared<ZazeZode::Common::ScriptedRandomGenerator>(std::vector<double>{}));
    }
    // The generator is shared beyond this fixture, so without this the next test would go on
    // drawing from this one's script.
    void TearDown() override { ZazeZode::Common::RandomUtils::SetRandom(previousRandom_); }

    void LoadStore(const std::string& text) {
        // A new config object is made instead of reloading the old one. A container already built
        // keeps the config it was given, so the new data takes effect at the next Start.
        storeConfig = std::make_shared<ZazeZode::Game::StoreConfig>();
        storeConfig->LoadFromJSON(text);
        Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> init = storeConfig->Init();
        ASSERT_TRUE(RunUntil([&] { return init.IsCompleted(); }));
    }

    // The draws the next random rules get.
    void Script(std::vector<double> values) {
        // The replaced generator is dropped on purpose: storing it in previousRandom_ would make
        // TearDown restore a script. Draws left over from the last script go with it.
        ZazeZode::Common::RandomUtils::SetRandom(
            std::make_shared<ZazeZode::Common::ScriptedRandomGenerator>(std::move(values)));
    }

    // A fresh container over the saved store text, started as the game starts it: every Init,
    // then every PostInit, the purchasing manager's first (it is a framework manager).
    void Start(const std::string& saved = "", std::int64_t offline = 0, bool firstLaunch = false) {
        journal.clear();
        // The journal subscriptions end before the old container is let go, so that the previous
        // managers, which the fixture still holds until they are reassigned below, add no event
        // lines to the new start's journal.
        subscriptions_.Clear();
        container_.reset();
        clock = std::make_shared<TestSupport::HandChronometer>();
        // The time away has to be on the clock before the managers start, because they count it
        // during the start. A save 40 s into a period of 100 s with 307 s offline makes 347 s,
        // which is three whole periods and a timer of 47.
        clock->offlineTime = offline;
        clock->firstLaunch = firstLaunch;
        adapter = std::make_shared<ScriptedStore>(journal);
        // The adapter gets copies, so changing the fixture's lists afterwards affects the next
        // start and not the running one.
        adapter->pendingIds = pendingIds;
        adapter->nonConsumedIds = nonConsumedIds;
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(storeConfig);
        builder.RegisterInstance(offersConfig);
        builder.RegisterInstance(clock).As<ZazeZode::Core::IChronometerManager>();
        builder.RegisterInstance(features).As<IAvailabilityManager>();
        builder.RegisterInstance(std::make_shared<JournalSaves>(journal))
            .As<ZazeZode::Core::ISaveManager>();
        builder.RegisterInstance(std::make_shared<JournalRewards>(journal))
            .As<ZazeZode::Adapters::Modules::Economy::IRewardsManager>();
        // The provider is given both the store's goods and the offers, so that the adapter's
        // product list can include "deal" next to "real-1".
        builder.RegisterInstance(std::make_shared<ZazeZode::Game::PurchasingItemsProvider>(
            std::vector<std::shared_ptr<ZazeZode::Game::IRealBuyConfig>>{storeConfig},
            offersConfig));
        // A factory is used because the constructor takes lists of adapters and providers. It
        // reads the adapter member when the manager is resolved, so the adapter has to be set by
        // then.
        builder.Register<Purchasing::PurchasingManager>([this](Platform::IObjectResolver& r) {
            return std::make_shared<Purchasing::PurchasingManager>(
                std::vector<std::shared_ptr<Purchasing::IPurchasingAdapter>>{adapter},
                std::vector<std::shared_ptr<Purchasing::IPurchasingItemsProvider>>{
                    r.Resolve<ZazeZode::Game::PurchasingItemsProvider>()});
        });
        builder.Register<StoreState>();
        builder.Register<StoreManager>();
        builder.Register<OffersManager>();
        builder.Register<OffersState>();
        container_ = builder.Build();

        // The tests read this object to see what the store did, so the store manager has to be
        // given the same instance.
        state = container_->Resolve<StoreState>();
        // Saved text goes in before Init, so that Init already works on the restored state. An
        // empty text stands for a player without a save and is not parsed.
        if (!saved.empty()) state->Deserialize(saved);
        Platform::Task<> stateInit = state->Init();
        ASSERT_TRUE(RunUntil([&] { return stateInit.IsCompleted(); }));
        purchasing = container_->Resolve<Purchasing::PurchasingManager>();
        store = container_->Resolve<StoreManager>();
        offers = container_->Resolve<OffersManager>();
        // Subscribing before the first Init matters: orders left pending are granted during the
        // start, and their events would otherwise be missing from the journal.
        Follow();
        const std::vector<ZazeZode::Core::IManager*> managers = {purchasing.get(), store.get(),
                                                                 offers.get()};
        // The outer loop runs over the two steps and the inner one over the managers, so no
        // PostInit begins before every Init has succeeded. With purchasing first, a pending
        // "real-2" is granted, announced and confirmed before the store's "redrawn".
        for (auto step : {&ZazeZode::Core::IManager::Init, &ZazeZode::Core::IManager::PostInit}) {
            for (ZazeZode::Core::IManager* manager : managers) {
                Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> task = (manager->*step)();
                ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
                ASSERT_TRUE(task.Result().Success());
            }
        }
        // Two more frames let work still waiting on the loop run before the test looks at the
        // results.
        Frames(2);
    }

    // The ids of a group, in order, a taken one marked "*".
    static std::string Ids(const StoreState::Items& items) {
        std::string text;
        for (const StoreState::Item& item : items) {
            text += (text.empty() ? "" : " ") + item->Id + (item->Received ? "*" : "");
        }
        return text;
    }

    std::shared_ptr<ZazeZode::Game::StoreConfig> storeConfig;
    std::shared_ptr<ZazeZode::Game::OffersConfig> offersConfig =
        std::make_shared<ZazeZode::Game::OffersConfig>();
    // This object is shared by all starts of a test, so keys opened for one start stay open until
    // the test clears them.
    std::shared_ptr<OpenFeatures> features = std::make_shared<OpenFeatures>();
    // What the next start's store adapter holds.
    std::vector<std::string> pendingIds;
    std::vector<std::string> nonConsumedIds;
    std::shared_ptr<TestSupport::HandChronometer> clock;
    std::shared_ptr<ScriptedStore> adapter;
    std::shared_ptr<StoreState> state;
    std::shared_ptr<Purchasing::PurchasingManager> purchasing;
    std::shared_ptr<StoreManager> store;
    std::shared_ptr<OffersManager> offers;
    // Start empties the journal, so its lines belong to the latest start; a test clears it again
    // to look at a single action.
    StoreJournal journal;
    // Start does not clear the capture, so a message found here may come from an earlier start of
    // the same test.
    Platform::LogCapture log_;

private:
    void Follow() {
        subscriptions_.Add(
            store->ItemsUpdated().Subscribe([this] { journal.push_back("redrawn"); }));
        subscriptions_.Add(store->OnPurchased().Subscribe(
            [this](const auto& item) { journal.push_back("purchased " + item->Id()); }));
        subscriptions_.Add(store->OnReceived().Subscribe(
            [this](const auto& item) { journal.push_back("received " + item->Id()); }));
        // Offer ends come from the offers manager and purchases from the store; writing both to
        // one journal is what lets a test check that "offer ended deal" precedes "purchased deal".
        subscriptions_.Add(offers->OnCompletedOffer().Subscribe(
            [this](const std::string& id) { journal.push_back("offer ended " + id); }));
    }

    std::shared_ptr<ZazeZode::Common::IRandomGenerator> previousRandom_;
    Platform::CompositeDisposable subscriptions_;
    std::shared_ptr<Platform::Container> container_;
};

}  // namespace Tarnwell::Game::Economy::Tests

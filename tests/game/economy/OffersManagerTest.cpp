// Offers: waiting for their triggers (the first trigger of an event's kind only), running for
// their duration of unscaled and offline time, ending or waiting their cooldown to run again,
// bought from any state; the saved form.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/composition/Registry.h"
#include "game/board/model/storages/IStoragesManager.h"
#include "game/data/GameDataRegistration.h"
#include "game/data/keys/OfferKey.h"
#include "game/data/offers/OffersConfig.h"
#include "game/economy/offers/BunkerLevelTriggerChecker.h"
#include "game/economy/offers/BunkerLevelTriggerInfo.h"
#include "game/economy/offers/OffersManager.h"
#include "game/economy/offers/OffersState.h"
#include "game/economy/offers/StorageTriggerChecker.h"
#include "game/economy/offers/StorageTriggerInfo.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/json/Json.h"
#include "platform/log/LogCapture.h"
#include "platform/reactive/CompositeDisposable.h"
#include "tests/support/HandChronometer.h"
#include "tests/support/LoopFixture.h"

namespace Tarnwell::Game::Economy::Tests {
namespace {

using Journal = std::vector<std::string>;

// Builds one row of the design data as JSON text. The id also serves as the name and, after
// "iap.", as the purchase id. The triggers argument goes between the brackets as it is, so several
// triggers must come already joined by commas, as "twice" and "mixed" do it. Without rewards the
// list is still written, but empty.
std::string Offer(const std::string& id, int duration, bool repeat, int cooldown,
                  const std::string& triggers, bool withRewards = true) {
    return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "iap": "iap.)" + id +
           R"(", "Duration": )" + std::to_string(duration) + R"(, "IsRepeat": )" +
           (repeat ? "true" : "false") + R"(, "RepeatCooldown": )" + std::to_string(cooldown) +
           R"(, "Triggers": [)" + triggers + R"(], "OfferRewards": [)" +
           (withRewards ? R"({"$type": "ZazeZode.Game.Currency, ZazeZode.Game",
                              "CurrencyKey": {"value": "gold"}, "Amount": 5})"
                        : "") +
           "]}";
}
std::string Level(int level) {
    return R"({"$type": "ZazeZode.Game.BunkerLevelTrigger, ZazeZode.Game", "level": )" +
           std::to_string(level) + "}";
}
std::string Storage(int level) {
    return R"({"$type": "ZazeZode.Game.StorageTrigger, ZazeZode.Game", "bunker_level": )" +
           std::to_string(level) + "}";
}

// "storage" repeats: a day's run, a week's cooldown. "twice" waits for two bunker levels.
// "mixed" waits for a bunker level and the storage event. "bare" has no rewards.
std::string ConfigText() {
    // Level numbers differ between the offers on purpose: Level(5) stands in this text once, so a
    // test can find and replace that trigger without touching another offer.
    return R"({"Offers": [)" + Offer("storage", 86400, true, 604800, Storage(6)) + ", " +
           Offer("twice", 100, false, 0, Level(3) + ", " + Level(5)) + ", " +
           Offer("mixed", 50, true, 30, Level(2) + ", " + Storage(2)) + ", " +
           Offer("bare", 10, false, 0, Level(1), false) + "]}";
}

class OwnedStorages final : public Board::IStoragesManager {
public:
    // Public so that a test can fill it directly. An empty list means that no storage is owned,
    // which the storage triggers need in order to be met.
    std::vector<Board::StorageSaveData> owned;
    const std::vector<Board::StorageSaveData>& Storages() const override { return owned; }
    void UpgradeStorage(const ZazeZode::Game::MergeItemKey&) override {}
};

// An event no checker reads.
class OtherInfo final : public OfferTriggerInfoOf<ZazeZode::Game::BunkerLevelTrigger> {};

class OffersManagerTest : public TestSupport::LoopTest {
protected:
    void SetUp() override {
        ZazeZode::Core::Registry designData;
        // Registration comes before the config is loaded. The registry itself is a local that ends
        // with SetUp, and a later LoadConfig() in a test works without a new one.
        ZazeZode::Game::GameDataRegistration::Register(designData);
        LoadConfig(ConfigText());
    }
    void LoadConfig(const std::string& text) {
        // A new object each time, so a container built earlier keeps the config it was given.
        // Changed design data reaches the manager with the next Start(), which registers whatever
        // this member then points to.
        config = std::make_shared<ZazeZode::Game::OffersConfig>();
        config->LoadFromJSON(text);
        Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> init = config->Init();
        ASSERT_TRUE(RunUntil([&] { return init.IsCompleted(); }));
    }

    // A fresh container over the saved text, started as the game starts it.
    void Start(const std::string& saved = "", std::int64_t offline = 0, bool firstLaunch = false) {
        // Old subscriptions go before the old container, so nothing from the previous run can
        // write into the cleared journal. The storages member is not reset here: what a test put
        // into it before Start() is what the new run sees.
        events.clear();
        subscriptions_.Clear();
        container_.reset();
        clock = std::make_shared<TestSupport::HandChronometer>();
        // Time away and first launch must be set before Init and PostInit run below, since the
        // offers settle the time away during the start and not in a later frame.
        clock->offlineTime = offline;
        clock->firstLaunch = firstLaunch;
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(config);
        builder.RegisterInstance(clock).As<ZazeZode::Core::IChronometerManager>();
        builder.RegisterInstance(storages).As<Board::IStoragesManager>();
        builder.Register<OffersManager>().As<IOffersManager>();
        // Both checkers are registered under one interface. "mixed" shows that the manager needs
        // the two together: its level trigger and its storage trigger are met by different kinds
        // of event.
        builder.Register<BunkerLevelTriggerChecker>().As<IOfferTriggerChecker>();
        builder.Register<StorageTriggerChecker>().As<IOfferTriggerChecker>();
        builder.Register<OffersState>();
        container_ = builder.Build();
        state = container_->Resolve<OffersState>();
        // The saved lists go into the state before the manager is resolved and initialised, so
        // that the start finds them and adds just the offers they lack. An empty text leaves the
        // state as new.
        if (!saved.empty()) state->Deserialize(saved);
        offers = container_->Resolve<OffersManager>();
        // Subscribing comes before Init because time away can end and restart an offer during the
        // start itself. Subscribed later, the test of 700000 s away would find an empty journal
        // instead of "ended storage", "started storage".
        subscriptions_.Add(offers->OnActivateOffer().Subscribe(
            [this](const std::string& id) { events.push_back("started " + id); }));
        subscriptions_.Add(offers->OnCompletedOffer().Subscribe(
            [this](const std::string& id) { events.push_back("ended " + id); }));
        // The two steps run in this order, and each must complete and succeed before the next
        // begins. A failed ASSERT leaves Start() only, so the calling test would still go on.
        for (auto step : {&OffersManager::Init, &OffersManager::PostInit}) {
            Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> task = (*offers.*step)();
            ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
            ASSERT_TRUE(task.Result().Success());
        }
    }

    // Each list as "id(details)" entries: waiting "id(cooldown, triggers met as 0/1)", running
    // "id(time)".
    std::string Lists() const {
        std::string text = "waiting:";
        for (const InactiveOfferSaveData& offer : state->InactiveOffers()) {
            // The bracket tells the two kinds of waiting apart: "storage[0]" still waits for its
            // trigger, while "storage(504800)" has been triggered before and counts down its
            // cooldown.
            text += " " + offer.Id + (offer.IsTriggered ? "(" + Seconds(offer.Cooldown) + ")" : "");
            if (!offer.IsTriggered) {
                text += "[";
                for (const TriggerSaveData& trigger : offer.Triggers) {
                    text += trigger.IsCompleted ? "1" : "0";
                }
                text += "]";
            }
        }
        text += " running:";
        for (const ActiveOfferSaveData& offer : state->ActiveOffers()) {
            text +=
                " " + offer.Id + "(" + Seconds(offer.Time) + (offer.IsRepeatable ? " r" : "") + ")";
        }
        text += " ended:";
        for (const CompletedOfferSaveData& offer : state->CompletedOffers()) text += " " + offer.Id;
        return text;
    }
    // The cast cuts the fraction off instead of rounding: 29.5 s reads "29" and 0.5 s reads "0".
    // An offer shown with 0 can therefore still be running.
    static std::string Seconds(float value) { return std::to_string(static_cast<int>(value)); }

    // Starts "storage" (bunker level 6, no storage owned), which meets the storage trigger of
    // "mixed" too.
    void StartStorageOffer() {
        offers->TryActivateOffer(StorageTriggerInfo(6));
        // Drops "started storage", so that the journal holds just what the test does next.
        events.clear();
    }

    std::shared_ptr<ZazeZode::Game::OffersConfig> config;
    std::shared_ptr<OwnedStorages> storages = std::make_shared<OwnedStorages>();
    std::shared_ptr<TestSupport::HandChronometer> clock;
    std::shared_ptr<OffersState> state;
    std::shared_ptr<OffersManager> offers;
    Journal events;
    // One capture for the whole test. It is not emptied by Start(), so a check after a loop can be
    // met by any case of that loop.
    Platform::LogCapture log_;

private:
    // Members are destroyed in reverse order, so the subscriptions end while the manager held by
    // offers and the journal their callbacks write to still exist.
    Platform::CompositeDisposable subscriptions_;
    std::shared_ptr<Platform::Container> container_;
};

TEST_F(OffersManagerTest, EveryOfferWithRewardsJoinsWaitingAndASavedOfferKeepsItsState) {
    Start("", 0, true);
    // "bare" is missing from the list because an offer without rewards does not join, although its
    // trigger would need no more than level 1.
    EXPECT_EQ(Lists(), "waiting: storage[0] twice[00] mixed[00] running: ended:");
    EXPECT_FALSE(state->IsChanged()) << "joining marks nothing";

    // Level 3 meets the first trigger of "twice" (3) and the level trigger of "mixed" (2), so both
    // are saved as [10]. The save then has progress that a fresh join would lose.
    offers->TryActivateOffer(BunkerLevelTriggerInfo(3));
    const std::string saved = state->Serialize();
    // The design data changes the triggers of "twice": the saved offer keeps its own.
    std::string changed = ConfigText();
    changed.replace(changed.find(Level(5)), Level(5).size(), Level(9));
    LoadConfig(changed);
    Start(saved);
    EXPECT_EQ(Lists(), "waiting: storage[0] twice[10] mixed[10] running: ended:");
    // Level 5 would be enough for the second trigger in the save. The search stops at the first
    // level trigger, which is already met, so the second is never reached and the flags stay [10].
    offers->TryActivateOffer(BunkerLevelTriggerInfo(5));
    EXPECT_EQ(Lists(), "waiting: storage[0] twice[10] mixed[10] running: ended:")
        << "only the first trigger of the kind is looked at";
}

TEST_F(OffersManagerTest, AnOfferStartsOnceAnEventHasMetItsLastTrigger) {
    const struct {
        const char* name;
        // Held by pointer to the base type because a case mixes kinds of event. They are sent in
        // the order listed: with levels 2 and 2, the first event turns "mixed" from [00] to [10],
        // and the second meets its last trigger and starts it.
        std::vector<std::shared_ptr<OfferTriggerInfo>> events;
        bool storageOwned;
        std::string lists;
        Journal published;
    } cases[] = {
        {"below every level",
         {std::make_shared<BunkerLevelTriggerInfo>(1), std::make_shared<StorageTriggerInfo>(1)},
         false,
         "waiting: storage[0] twice[00] mixed[00] running: ended:",
         {}},
        {"both kinds of the mixed offer",
         {std::make_shared<BunkerLevelTriggerInfo>(2), std::make_shared<StorageTriggerInfo>(2)},
         false,
         "waiting: storage[0] twice[00] running: mixed(50 r) ended:",
         {"started mixed"}},
        {"the storage event reaches every offer it meets",
         {std::make_shared<BunkerLevelTriggerInfo>(2), std::make_shared<StorageTriggerInfo>(6)},
         false,
         "waiting: twice[00] running: storage(86400 r) mixed(50 r) ended:",
         {"started storage", "started mixed"}},
        {"a storage owned: the storage triggers wait for good",
         {std::make_shared<BunkerLevelTriggerInfo>(2), std::make_shared<StorageTriggerInfo>(9)},
         true,
         "waiting: storage[0] twice[00] mixed[10] running: ended:",
         {}},
        {"an event no checker reads",
         {std::make_shared<OtherInfo>()},
         false,
         "waiting: storage[0] twice[00] mixed[00] running: ended:",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storages->owned.clear();
        // One owned storage of any id is enough to block the storage triggers. Event level 9 is
        // above both 6 and 2, yet "storage" stays [0] and "mixed" stops at [10].
        if (c.storageOwned) storages->owned.emplace_back().Id = "box";
        Start();
        for (const auto& info : c.events) offers->TryActivateOffer(*info);
        EXPECT_EQ(Lists(), c.lists);
        // The order counts too: one event that starts two offers publishes them in the order of
        // the waiting list, "storage" before "mixed".
        EXPECT_EQ(events, c.published);
    }
    storages->owned.clear();
    // Of the cases above, just the third starts "storage", so this line must come from there.
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Info, "[OFFERS] ActivateOffer: storage"));
}

TEST_F(OffersManagerTest, ARunEndsForGoodOrComesBackAfterExactlyItsCooldown) {
    Start();
    offers->TryActivateOffer(BunkerLevelTriggerInfo(2));
    offers->TryActivateOffer(StorageTriggerInfo(2));  // starts "mixed": 50 s, then 30 s away
    // Sent twice to show that a met first trigger does not pass the next event on to the second:
    // "twice" stays at [10] after both.
    offers->TryActivateOffer(BunkerLevelTriggerInfo(5));
    offers->TryActivateOffer(BunkerLevelTriggerInfo(5));
    events.clear();
    // The steps are halves and quarters of a second, which a float holds exactly, so the sums land
    // on the limits without rounding. 50 - 49.5 leaves 0.5 s, and the offer is still running.
    clock->Frame(49.5f);
    EXPECT_EQ(Lists(), "waiting: storage[0] twice[10] running: mixed(0 r) ended:");
    EXPECT_EQ(offers->OfferTime(ZazeZode::Game::OfferKey("mixed")), 0) << "0.5 s left";
    // The frame that ends the run counts the cooldown down too.
    clock->Frame(0.5f);
    EXPECT_EQ(Lists(), "waiting: storage[0] twice[10] mixed(29) running: ended:");
    // After the last frame 30 - 0.5 = 29.5 s were left, so this leaves 0.25 s and nothing may
    // start yet. The next 0.25 s reaches zero, and zero is enough to start the new run.
    clock->Frame(29.25f);
    EXPECT_EQ(events, Journal{"ended mixed"});
    clock->Frame(0.25f);
    EXPECT_EQ(Lists(), "waiting: storage[0] twice[10] running: mixed(50 r) ended:");
    EXPECT_EQ(events, (Journal{"ended mixed", "started mixed"}));
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Info, "[OFFERS] ActivateOffer mixed"));
}

TEST_F(OffersManagerTest, TimeAwayEndsARunAndCountsItsCooldownTooThenANewRunIsWhole) {
    const struct {
        std::int64_t away;
        // "mixed" reads [01] in each row because the event that started "storage" also met its
        // second trigger. An offer that goes into its cooldown joins the end of the waiting list,
        // hence "storage" after "mixed" in the second row.
        std::string lists;
        Journal published;
    } cases[] = {
        {1000, "waiting: twice[00] mixed[01] running: storage(85400 r) ended:", {}},
        // 86400 s run out; the same 100000 s count the week's cooldown down.
        {100000, "waiting: twice[00] mixed[01] storage(504800) running: ended:", {"ended storage"}},
        // The cooldown is covered as well: a full new run, nothing carried over.
        {700000,
         "waiting: twice[00] mixed[01] running: storage(86400 r) ended:",
         {"ended storage", "started storage"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.away);
        Start();
        StartStorageOffer();
        const std::string saved = state->Serialize();
        // The whole time away is taken from the run and again from the cooldown, not just the
        // rest: 604800 - 100000 = 504800, where counting one after the other would give 604800 -
        // 13600 = 591200.
        Start(saved, c.away);
        EXPECT_EQ(Lists(), c.lists);
        EXPECT_EQ(events, c.published);
    }
    // A first launch has no time away.
    Start("", 700000, true);
    EXPECT_TRUE(events.empty());
}

TEST_F(OffersManagerTest, AnOfferThatDoesNotRepeatEndsForGood) {
    Start();
    offers->TryActivateOffer(BunkerLevelTriggerInfo(3));
    offers->TryActivateOffer(BunkerLevelTriggerInfo(9));
    EXPECT_EQ(Lists(), "waiting: storage[0] twice[10] mixed[10] running: ended:");
    // Only the first level trigger counts: "twice" cannot start by levels. Started by its save:
    Start(R"({"active_offers": [{"id": "twice", "time": 2.9, "is_repeatable": false}]})");
    // 2.9 s left is given as 2, the fraction cut off.
    EXPECT_EQ(offers->OfferTime(ZazeZode::Game::OfferKey("twice")), 2);
    EXPECT_EQ(offers->OfferTime(ZazeZode::Game::OfferKey("storage")), 0) << "not running";
    clock->Frame(3);
    // The save named just "twice", so "storage" and "mixed" joined the waiting list at the start.
    // "twice" did not join again, since it was already in a list of the save.
    EXPECT_EQ(Lists(), "waiting: storage[0] mixed[00] running: ended: twice");
    EXPECT_EQ(events, Journal{"ended twice"});
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Info, "[OFFERS] CompleteOffer twice"));
    // Far longer than any duration or cooldown here. It would bring the ended offer back if it had
    // kept one, and it shows that offers waiting for a trigger do not move with time.
    clock->Frame(1000000);
    EXPECT_EQ(Lists(), "waiting: storage[0] mixed[00] running: ended: twice");
}

TEST_F(OffersManagerTest, ABoughtOfferEndsForGoodFromAnyState) {
    const struct {
        const char* name;
        float ranFor;  // after the storage offer started; -1: not started
        Journal published;
    } cases[] = {
        {"running", 10, {"ended storage"}},
        {"waiting for its cooldown", 86400, {"ended storage", "ended storage"}},
        {"waiting for its trigger", -1, {"ended storage"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        if (c.ranFor >= 0) {
            StartStorageOffer();
            // For the second case the frame is exactly the duration, 86400 s, which ends the run
            // and puts the offer into its cooldown before it is bought.
            clock->Frame(c.ranFor);
        }
        offers->BuyOffer("storage");
        // The event that starts "storage" meets the storage trigger of "mixed" as well, so the
        // expected flags depend on whether it was sent.
        const std::string mixed = c.ranFor >= 0 ? "mixed[01]" : "mixed[00]";
        EXPECT_EQ(Lists(), "waiting: twice[00] " + mixed + " running: ended: storage");
        EXPECT_EQ(events, c.published);
        // Longer than the cooldown of 604800 s: a bought offer that still repeated would be
        // running again here.
        clock->Frame(1000000);
        EXPECT_EQ(Lists(), "waiting: twice[00] " + mixed + " running: ended: storage");
    }
    events.clear();
    // "storage" has already ended in the last case, so buying it again publishes nothing, and
    // neither does an id that no list holds.
    offers->BuyOffer("storage");
    offers->BuyOffer("unknown");
    EXPECT_TRUE(events.empty());
}

TEST_F(OffersManagerTest, AnOfferTheDesignDataNoLongerHoldsEndsForGoodWhenItNeedsItsRow) {
    Start(R"({"active_offers": [{"id": "gone", "time": 5, "is_repeatable": true}],
              "inactive_offers": [{"id": "left", "is_triggered": true, "cooldown": 5,
                                   "triggers": []}]})");
    // Both reach zero in this frame. "gone" is marked as repeating but has no row to take a
    // cooldown from, and "left" has no row to start a run from, so both go to the ended list.
    clock->Frame(5);
    EXPECT_EQ(Lists(), "waiting: storage[0] twice[00] mixed[00] running: ended: gone left");
    // Just the run publishes its end. "left" was not running, so it leaves an error in the log and
    // no event.
    EXPECT_EQ(events, Journal{"ended gone"});
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "[OFFERS] CompleteOffer left"));
}

TEST_F(OffersManagerTest, TheSavedFormHoldsEachListWithItsTriggersKinds) {
    Start();
    offers->TryActivateOffer(BunkerLevelTriggerInfo(2));
    offers->TryActivateOffer(StorageTriggerInfo(2));
    // Puts one offer into each of the three lists, so that the text below shows the form of all of
    // them.
    offers->BuyOffer("twice");
    const Platform::JsonValue saved = Platform::Json::Parse(state->Serialize());
    // Parsing and dumping again takes spacing out of the comparison, but names, order of keys and
    // number form still count: a time of 50 must come out as 50.0.
    EXPECT_EQ(saved.dump(),
              R"({"active_offers":[{"id":"mixed","time":50.0,"is_repeatable":true}],)"
              R"("inactive_offers":[{"id":"storage","is_triggered":false,"cooldown":0.0,)"
              R"("triggers":[{"trigger":{"$type":"ZazeZode.Game.StorageTrigger, ZazeZode.Game",)"
              R"("bunker_level":6},"is_completed":false}]}],)"
              R"("completed_offers":[{"id":"twice"}]})");
    const std::string lists = Lists();
    Start(state->Serialize());
    // The saved text must bring back the same three lists, with nothing joined twice.
    EXPECT_EQ(Lists(), lists);
}

}  // namespace
}  // namespace Tarnwell::Game::Economy::Tests

// The stations screen on the shipped design data: open and closed stations, the new mark, the
// buy alert (a full board or too little money pays nothing; a purchase places one station);
// switching pages; storage and research upgrades shown grade by grade, bought, and locked.
#include <gtest/gtest.h>

#include <string>

#include "core/contracts/currency/ICurrencyManager.h"
#include "core/currency/CurrencyManager.h"
#include "core/currency/CurrencyState.h"
#include "core/economy/PricesManager.h"
#include "game/board/model/items/IItemStorageService.h"
#include "game/board/model/items/ItemsFactory.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/data/buffs/BaseBuffData.h"
#include "game/data/feats/FeatsMilestoneConfig.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/data/keys/MergeItemKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/progression/ProgressionConfig.h"
#include "game/data/rewards/Currency.h"
#include "game/data/rewards/OpenConditionReward.h"
#include "game/data/stations/StationsConfig.h"
#include "game/data/upgrades/UpgradesConfig.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/upgrades/UpgradesManager.h"
#include "game/ui/stations/BuyStationScreen.h"
#include "game/ui/stations/PageButton.h"
#include "game/ui/stations/StationPageController.h"
#include "game/ui/stations/StationsScreen.h"
#include "game/ui/stations/StoragePageController.h"
#include "game/ui/stations/UpgradesPageController.h"
#include "tests/game/ui/ScreenWorld.h"
#include "tests/support/ServiceDoubles.h"

namespace Tarnwell::Game::UI::Tests {
namespace {

using namespace Stations;
using ZazeZode::Core::ICurrencyManager;
using ZazeZode::Game::CurrencyKeys;
using ZazeZode::Game::ScreenKeys;

// Unlike a check of the node's own flag, this is false for a node under a hidden parent, so it
// tells what the player could see.
bool Shown(const Platform::NodeRef& ref) {
    return ref.Get() != nullptr && ref.Get()->ActiveInHierarchy();
}
std::string Text(const Platform::ComponentRef<Platform::TextLabel>& label) {
    return label.Get() ? label.Get()->Text() : "<none>";
}

// Runs the stations screen over real currency, price, availability and upgrade services, so tests
// check what a press did to the game's state and not only what was drawn.
class StationsScreensTest : public ScreenWorld {
protected:
    void SetUp() override {
        ScreenWorld::SetUp();
        // The real currency and price managers are registered here, so a purchase has to lower an
        // amount in the currency state to count as paid.
        StartGame({}, [](Platform::ContainerBuilder& builder) {
            builder.Register<ZazeZode::Modules::Currency::CurrencyState>()
                .As<ZazeZode::Core::BaseSavable, ZazeZode::Core::ISavable>();
            builder.Register<ZazeZode::Modules::Currency::CurrencyManager>()
                .As<ICurrencyManager, ZazeZode::Core::IManager>();
            builder.Register<ZazeZode::Modules::Economy::PricesManager>()
                .As<ZazeZode::Adapters::Modules::Economy::IPricesManager,
                    ZazeZode::Core::IManager>();
        });
        // As a new game starts: its first station is open.
        Availability().OpenFeature(AllStations().front().OpenConditionComponent->OpenConditionKey);
        // The screen is made after the game has started, because MakeScreen injects it from the
        // game's container. The pages are then looked up under the screen's node, so the screen
        // must exist before them.
        screen = &MakeScreen<StationsScreen>("prefabs/stations/StationsScreen");
        stations = One<StationPageController>();
        storages = One<StoragePageController>();
        upgrades = One<UpgradesPageController>();
    }
    // Any count but one fails the test without stopping it; the first match is still returned, and
    // null when there is none.
    template <class T>
    T* One() {
        auto found = screen->GetNode().GetComponentsInChildren<T>(true);
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? nullptr : found.front();
    }
    // Tests rely on the order of the tabs: 0 is stations, 1 is storage, 2 is research.
    std::vector<PageButton*> Tabs() {
        return screen->GetNode().GetComponentsInChildren<PageButton>(true);
    }
    // Lets 0.2 seconds pass after the show, so that what the screen does after it is over before a
    // test looks.
    void Open() {
        Show(*screen, nullptr, true);
        Seconds(0.2);
    }
    // A full hide and show, for what must change or reset between two visits to the screen.
    void Reopen() {
        Hide(*screen);
        Open();
    }
    Economy::AvailabilityManager& Availability() { return *Get<Economy::AvailabilityManager>(); }
    ICurrencyManager& Wallet() { return *Get<ICurrencyManager>(); }
    // The one currency of a price list.
    const ZazeZode::Game::Currency& Cost(const PriceButton::Prices& prices) {
        // The price must be a currency: the cast to a reference throws for a price of another
        // kind, which ends the test instead of comparing a wrong amount.
        EXPECT_EQ(prices.size(), 1u);
        return dynamic_cast<const ZazeZode::Game::Currency&>(*prices.front());
    }
    // Rows go back to a pool when their page hides, so look a row up again after a page switch or
    // a Reopen instead of keeping the reference.
    StationItem& Row(const ZazeZode::Game::StationData& station) {
        StationItem* row = stations->GetStationItem(station.ItemKey);
        EXPECT_NE(row, nullptr) << station.Name;
        return *row;
    }
    const std::vector<ZazeZode::Game::StationData>& AllStations() {
        return Get<ZazeZode::Game::StationsConfig>()->Stations;
    }
    // The second station, bought with one price, opened.
    const ZazeZode::Game::StationData& Second() {
        // Returns a reference into the shared design data, so it stays good while the game's
        // configuration lives. Opening the feature first makes the row's price button usable.
        const ZazeZode::Game::StationData& station = AllStations()[1];
        Availability().OpenFeature(station.OpenConditionComponent->OpenConditionKey);
        return station;
    }
    // The first station of the design data in that state.
    const ZazeZode::Game::StationData& StationWhere(bool open) {
        // The answer follows the current availability. A test that goes on to open the station
        // must keep the reference, as a second call with false would find another one.
        for (const auto& station : AllStations()) {
            if (Availability().IsFeatureOpen(station.OpenConditionComponent->OpenConditionKey) ==
                open) {
                return station;
            }
        }
        throw std::runtime_error("no such station");
    }
    // Items standing on the board.
    int Items() {
        int count = 0;
        // Each filled slot adds 1 and each empty one 0; what stands in the slot does not matter.
        for (const auto& slot : Get<Board::SlotsManager>()->FieldSlots()) count += !slot.IsEmpty();
        return count;
    }
    void FillBoard() {
        auto slots = Get<Board::SlotsManager>();
        // Each pass must fill a slot for the loop to end. ASSERT_TRUE leaves the function when an
        // item can't be created, so a failure doesn't spin forever.
        while (slots->IsHaveEmptySlot()) {
            ASSERT_TRUE(Get<Board::ItemsFactory>()->CreateItem(
                ZazeZode::Game::MergeItemKeys::Item::Dog_1.ToString(), std::nullopt, std::nullopt,
                nullptr));
        }
    }
    // Gives one entry per event of that name, its parameters as text, so the size tells how often
    // it was sent. The analytics service must be the recording double for the cast to succeed.
    std::vector<std::string> Events(const std::string& name) {
        auto analytics = std::dynamic_pointer_cast<TestSupport::RecordingAnalytics>(
            Get<ZazeZode::Core::IAnalyticsManager>());
        std::vector<std::string> found;
        for (const auto& event : analytics->events) {
            if (event.name == name) found.push_back(event.parameters.dump());
        }
        return found;
    }

    // These pointers are borrowed from the screen's node tree; the fixture does not delete them.
    StationsScreen* screen = nullptr;
    StationPageController* stations = nullptr;
    StoragePageController* storages = nullptr;
    UpgradesPageController* upgrades = nullptr;
};

TEST_F(StationsScreensTest, EveryStationIsARowOpenOnesWithTheirNameAndPriceClosedOnesLocked) {
    Open();
    ASSERT_EQ(stations->Rows().size(), AllStations().size());
    const ZazeZode::Game::StationData& open = StationWhere(true);
    StationItem& openRow = Row(open);
    EXPECT_NE(Text(openRow.titleText), "???");
    EXPECT_FALSE(Text(openRow.titleText).empty());
    EXPECT_TRUE(Shown(openRow.activeContainer));
    EXPECT_FALSE(Shown(openRow.inactiveContainer));
    // The row's price button must have been given its price by the show, not merely be visible.
    EXPECT_TRUE(openRow.GetPriceButton()->IsInitialized());

    const ZazeZode::Game::StationData& closed = StationWhere(false);
    StationItem& closedRow = Row(closed);
    EXPECT_EQ(Text(closedRow.titleText), "???");
    EXPECT_FALSE(Text(closedRow.descriptionText).empty()) << "the description shows locked too";
    EXPECT_FALSE(Shown(closedRow.activeContainer));
    EXPECT_TRUE(Shown(closedRow.inactiveContainer));
    EXPECT_FALSE(Shown(closedRow.newObject));
    // A closed row is also tinted with the row's own locked color, so the test needs no color
    // value of its own.
    EXPECT_EQ(closedRow.bgImage.Get()->GetColor(), closedRow.lockedColor);
    // The hint names the quest tier whose reward opens the station, or nothing.
    std::string hint;
    for (const auto& tier : Get<ZazeZode::Game::FeatsMilestoneConfig>()->TiersFeats) {
        // The cast gives null for rewards of other kinds, so only tiers that open something are
        // compared with the station's key.
        const auto* opens =
            dynamic_cast<const ZazeZode::Game::OpenConditionReward*>(tier.TierReward.get());
        if (opens && opens->OpenConditionKey == closed.OpenConditionComponent->OpenConditionKey) {
            // A non-breaking space holds the number to the word before it, so the two can't be
            // split over lines. Tier 3 gives "Opens at quest tier", that space, then "3". An
            // ordinary space here would fail the comparison.
            hint = "Opens at quest tier\u00A0" + std::to_string(tier.NumberTier);
            break;
        }
    }
    EXPECT_EQ(Text(closedRow.featureUnlockText), hint);
}

TEST_F(StationsScreensTest, AStationOpenedSinceTheLastShowIsMarkedNewOnce) {
    const ZazeZode::Game::StationData& station = StationWhere(false);
    const auto& feature = station.OpenConditionComponent->OpenConditionKey;
    // Opened before the first show, so the feature is open but not yet showed, which is the state
    // that earns the mark. The assert below checks that starting point.
    Availability().OpenFeature(feature);
    ASSERT_FALSE(Availability().IsFeatureShowed(feature));
    Open();
    EXPECT_TRUE(Shown(Row(station).newObject));
    EXPECT_TRUE(Availability().IsFeatureShowed(feature)) << "the screen marks it shown";
    // The first show drew the mark and recorded the feature as showed; the second must read that
    // record and leave the mark off.
    Reopen();
    EXPECT_FALSE(Shown(Row(station).newObject));
}

TEST_F(StationsScreensTest, PressingAStationsPriceOpensTheBuyAlertAndPaysNothing) {
    const ZazeZode::Game::StationData& station = Second();
    const auto& cost = Cost(station.Prices);
    // Three times the price is more than enough, so an unchanged amount at the end can't be put
    // down to a lack of money.
    Wallet().SetCurrency(cost.CurrencyKey, cost.Amount * 3);
    Open();
    // Forgets what was shown earlier, so the count of 1 below belongs to this press alone.
    screens->shown.clear();
    Click(Row(station).GetPriceButton()->button.Get());
    Frame();
    ASSERT_EQ(screens->shown.size(), 1u);
    EXPECT_EQ(screens->shown[0].key, ScreenKeys::AlertOrder::BuyStationAlert);
    // The alert learns which station to sell only from its parameters, so both their type and
    // their station are checked.
    const auto* params =
        dynamic_cast<const BuyStationScreenParams*>(screens->shown[0].params.get());
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->stationData.ItemKey, station.ItemKey);
    EXPECT_EQ(Wallet().GetAmount(cost.CurrencyKey), cost.Amount * 3);

    // The info button shows the station's chain.
    screens->shown.clear();
    Click(Row(station).infoButton.Get());
    ASSERT_EQ(screens->shown.size(), 1u);
    EXPECT_EQ(screens->shown[0].key, ScreenKeys::AlertOrder::ChainInfo);
}

// Adds the buy alert to the stations screen's world and counts the board's full-board warnings, so
// that a refusal can be told from a press that did nothing.
class BuyStationTest : public StationsScreensTest {
protected:
    void SetUp() override {
        StationsScreensTest::SetUp();
        alert = &MakeScreen<BuyStationScreen>("prefabs/stations/BuyStationScreen");
        warnings = Get<Board::SlotsManager>()->CantEmptySlots().Subscribe([this] { ++fullBoard; });
    }
    // Shows the alert directly with the station as its parameter, without going through a row's
    // price button.
    void OpenAlert(const ZazeZode::Game::StationData& station) {
        Show(*alert, std::make_shared<BuyStationScreenParams>(station), true);
        Frame();
    }
    // Runs two frames after the click, so that the purchase or its refusal has played out before
    // the test reads the board and the wallet.
    void Press() {
        Click(alert->buyStationItem.Get()->buyButton.Get()->button.Get());
        Frame();
        Frame();
    }

    BuyStationScreen* alert = nullptr;
    int fullBoard = 0;
    // Declared after fullBoard, which its callback changes, so it is destroyed before the counter.
    Platform::Disposable warnings;
};

TEST_F(BuyStationTest, APurchasePlacesOneStationInTheFirstEmptySlotAndCloses) {
    const ZazeZode::Game::StationData& station = Second();
    const auto& cost = Cost(station.Prices);
    // One more than the price, so the 1 left over shows that the exact price was taken, and taken
    // once.
    Wallet().SetCurrency(cost.CurrencyKey, cost.Amount + 1);
    OpenAlert(station);
    EXPECT_FALSE(Text(alert->buyStationItem.Get()->titleText).empty());
    auto slots = Get<Board::SlotsManager>();
    // Asked before the press, because the purchase fills this slot and a later call would name
    // another.
    const Board::SlotId first = *slots->RandomEmptySlot();
    const int before = Items();
    Press();
    EXPECT_EQ(Items(), before + 1);
    const Board::SlotSaveData* slot = slots->GetSlotItem(first);
    ASSERT_NE(slot, nullptr);
    ASSERT_FALSE(slot->IsEmpty());
    // The slot holds only an item id; the storage service turns it into the item, whose DataId
    // tells which kind was placed.
    EXPECT_EQ(Get<Board::IItemStorageService>()->GetItem(slot->ItemId())->DataId,
              station.ItemKey.ToString());
    EXPECT_EQ(Wallet().GetAmount(cost.CurrencyKey), 1);
    EXPECT_EQ(Events("buy_station").size(), 1u);
    EXPECT_EQ(Closes(*alert), 1u);
}

TEST_F(BuyStationTest, AFullBoardOrTooLittleMoneyPaysAndPlacesNothing) {
    const ZazeZode::Game::StationData& station = Second();
    const auto& cost = Cost(station.Prices);

    // One short of the price: the closest amount that must still be refused.
    Wallet().SetCurrency(cost.CurrencyKey, cost.Amount - 1);
    OpenAlert(station);
    const int before = Items();
    Press();
    EXPECT_EQ(Items(), before);
    EXPECT_EQ(Wallet().GetAmount(cost.CurrencyKey), cost.Amount - 1);
    // No warning yet, so this refusal came from the money and not from the board. The alert also
    // stays open, so the player can try again.
    EXPECT_EQ(fullBoard, 0);
    EXPECT_EQ(Closes(*alert), 0u);

    // Now there is money for two purchases, which leaves the full board as the only reason to
    // refuse the two presses below.
    Wallet().SetCurrency(cost.CurrencyKey, cost.Amount * 2);
    FillBoard();
    const int full = Items();
    Press();
    Press();
    EXPECT_EQ(fullBoard, 2) << "once per press";
    EXPECT_EQ(Items(), full);
    EXPECT_EQ(Wallet().GetAmount(cost.CurrencyKey), cost.Amount * 2);
    // Covers all three refused presses: neither the lack of money nor the full board may be
    // reported as a purchase.
    EXPECT_TRUE(Events("buy_station").empty());
    EXPECT_EQ(Closes(*alert), 0u);

    // The back button closes it.
    Click(alert->backButton.Get());
    Frame();
    EXPECT_EQ(Closes(*alert), 1u);
}

TEST_F(StationsScreensTest, ChoosingAPageHidesTheActiveOneAndALockedPageIgnoresPresses) {
    std::vector<PageButton*> tabs = Tabs();
    ASSERT_EQ(tabs.size(), 3u);
    // The research page behind a feature nobody has opened yet.
    const auto& lockedTier = Get<ZazeZode::Game::UpgradesConfig>()->UpgradesTiers.back();
    ASSERT_FALSE(Availability().IsFeatureOpen(lockedTier.FeatureKey));
    // The tab's key is swapped before Open, so the show already finds the page locked. Taking the
    // last upgrade tier's key relies on that feature being closed, as asserted above.
    tabs[2]->featureKey = lockedTier.FeatureKey;
    Open();
    EXPECT_TRUE(tabs[0]->IsActive());
    EXPECT_FALSE(stations->Rows().empty());
    // Only the active page has rows; the storage page stays empty until its tab is pressed.
    EXPECT_TRUE(storages->Rows().empty());

    Click(tabs[1]->Button());
    Frame();
    EXPECT_FALSE(tabs[0]->IsActive());
    EXPECT_TRUE(tabs[1]->IsActive());
    EXPECT_TRUE(stations->Rows().empty()) << "the hidden page's rows go back to the pool";
    EXPECT_FALSE(Shown(stations->content));
    EXPECT_EQ(storages->Rows().size(),
              Get<ZazeZode::Game::UpgradesConfig>()->StorageUpgrades.size());
    // Remembers a row, so that a second press on the active tab can be seen to leave that row in
    // its place.
    StorageUpgradeItem* kept = storages->Rows().front();
    Click(tabs[1]->Button());
    EXPECT_EQ(storages->Rows().front(), kept) << "the active page again does nothing";

    EXPECT_TRUE(Shown(tabs[2]->lockedState));
    EXPECT_FALSE(Shown(tabs[2]->baseState));
    // The locked tab still takes the click; what must not happen is a change of page, so the
    // storage page stays active and research gets no rows.
    Click(tabs[2]->Button());
    Frame();
    EXPECT_FALSE(tabs[2]->IsActive());
    EXPECT_TRUE(upgrades->Rows().empty());
    EXPECT_TRUE(tabs[1]->IsActive());

    // Every show starts on the first page.
    Reopen();
    // The storage page was active when the screen was hidden, so this shows that the choice is not
    // carried over to the next show.
    EXPECT_TRUE(tabs[0]->IsActive());
    EXPECT_FALSE(tabs[1]->IsActive());
}

// Adds lookups for the upgrade pages. Grades count from zero and -1 means none is bought, while
// labels count from one, so grade 0 reads "Lv. 1".
class UpgradePagesTest : public StationsScreensTest {
protected:
    // Clicks the third tab after a full open, since each show starts on the stations page.
    void OpenResearch() {
        Open();
        Click(Tabs()[2]->Button());
        Seconds(0.2);
    }
    // Searches every tier's items, because research rows are grouped by tier. An unknown id
    // throws, which ends the test at once with the id in the message.
    UpgradeItem& Item(const std::string& id) {
        for (UpgradeLevelItemController* tier : upgrades->Rows()) {
            for (UpgradeItem* item : tier->Items()) {
                if (item->UpgradeKey() == id) return *item;
            }
        }
        throw std::runtime_error("no row of " + id);
    }
    static std::string Buff(const ZazeZode::Game::UpgradeData& data, int grade) {
        return data.GradesInfo[static_cast<std::size_t>(grade)].BuffData->GetValue();
    }
    const ZazeZode::Game::UpgradesTierData& Tier(std::size_t index) {
        return Get<ZazeZode::Game::UpgradesConfig>()->UpgradesTiers[index];
    }
};

TEST_F(UpgradePagesTest, AnUpgradeShowsItsGradeItsBuffsAndTheNextPriceUpToItsMaximum) {
    const auto& tier = Tier(0);
    Availability().OpenFeature(tier.FeatureKey);
    const ZazeZode::Game::UpgradeData& data = *tier.Upgrades.front();
    // The cases below use grades 0 to 2 and take 2 as the maximum, so they hold only for an
    // upgrade of three grades.
    ASSERT_EQ(data.GradesInfo.size(), 3u);
    struct Case {
        int level;  // bought grade, -1 for none
        std::string levelText, current, next;
        bool price;
    };
    // Traced for level 1: the label reads "Lv. 2", the current buff is that of grade 1, the next
    // buff that of grade 2, and the price is that of grade 2. An empty text means that part must
    // be hidden.
    const Case cases[] = {
        {-1, "Lv. 0", "", Buff(data, 0), true},
        {1, "Lv. 2", Buff(data, 1), Buff(data, 2), true},
        {2, "Max", Buff(data, 2), "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The grade is given through the manager while the screen is hidden, so the page has to
        // draw it from the saved state when it opens.
        if (c.level >= 0) Get<Economy::UpgradesManager>()->BuyUpgrade(data.Id, c.level);
        OpenResearch();
        UpgradeItem& item = Item(data.Id);
        EXPECT_TRUE(item.IsInited());
        EXPECT_EQ(Text(item.levelText), c.levelText);
        BuffInfoContainer& buff = *item.buffInfo.Get();
        EXPECT_EQ(buff.currentBuffText.Get()->GetNode().ActiveSelf(), !c.current.empty());
        if (!c.current.empty()) {
            EXPECT_EQ(Text(buff.currentBuffText), c.current);
        }
        EXPECT_EQ(Shown(buff.nextBuffContainer), !c.next.empty());
        if (!c.next.empty()) {
            EXPECT_EQ(Text(buff.nextBuffText), c.next);
        }
        EXPECT_EQ(item.GetPriceButton()->GetNode().ActiveSelf(), c.price);
        EXPECT_EQ(Shown(item.maxState), !c.price);
        if (c.price) {
            // The price is always that of the grade after the bought one: -1 leads to grade 0 and
            // 1 leads to grade 2. At level 2 there is no such grade, and this branch is skipped.
            const int next = c.level + 1;
            EXPECT_EQ(item.GetPriceButton()->PriceControllers().front()->GetPrice(),
                      data.GradesInfo[static_cast<std::size_t>(next)].Prices.front());
        }
        // Hides the screen so that the next case opens it afresh with its own grade.
        Hide(*screen);
    }
}

TEST_F(UpgradePagesTest, APaidGradeIsBoughtAndRedrawsOnlyThatUpgrade) {
    const auto& tier = Tier(0);
    Availability().OpenFeature(tier.FeatureKey);
    const ZazeZode::Game::UpgradeData& bought = *tier.Upgrades[0];
    const ZazeZode::Game::UpgradeData& other = *tier.Upgrades[1];
    const auto& cost = Cost(bought.GradesInfo[0].Prices);
    // One short of the price, so the first press must leave the upgrade unbought at -1.
    Wallet().SetCurrency(cost.CurrencyKey, cost.Amount - 1);
    OpenResearch();
    auto manager = Get<Economy::UpgradesManager>();
    Click(Item(bought.Id).GetPriceButton()->button.Get());
    Frame();
    EXPECT_EQ(manager->GetUpgradeLevel(bought.Id), -1) << "too little to pay";

    Wallet().SetCurrency(cost.CurrencyKey, cost.Amount);
    Platform::TextLabel* otherLevel = Item(other.Id).levelText.Get();
    // A planted text that no redraw would write. If buying the first upgrade redrew this one too,
    // the text would be replaced and the last check would fail.
    otherLevel->SetText("untouched");
    Click(Item(bought.Id).GetPriceButton()->button.Get());
    Seconds(0.1);
    EXPECT_EQ(manager->GetUpgradeLevel(bought.Id), 0);
    // The wallet held exactly the price, so zero shows that it was paid in full and that an exact
    // amount is enough.
    EXPECT_EQ(Wallet().GetAmount(cost.CurrencyKey), 0);
    EXPECT_EQ(Text(Item(bought.Id).levelText), "Lv. 1");
    EXPECT_EQ(Text(Item(bought.Id).buffInfo.Get()->currentBuffText), Buff(bought, 0));
    EXPECT_EQ(otherLevel->Text(), "untouched");
}

TEST_F(UpgradePagesTest, ALockedTierHidesItsUpgradesBehindTheBunkerLevelThatOpensIt) {
    const auto& tier = Tier(1);
    ASSERT_FALSE(Availability().IsFeatureOpen(tier.FeatureKey));
    std::string hint;
    // Finds the first bunker level whose opening reward names this tier. If there is none the hint
    // stays empty, and the rows must then show an empty hint.
    for (const auto& level : Get<ZazeZode::Game::ProgressionConfig>()->ProgressLevels) {
        for (const auto& reward : level.Rewards) {
            const auto* opens =
                dynamic_cast<const ZazeZode::Game::OpenConditionReward*>(reward.get());
            if (!opens) continue;
            if (opens->OpenConditionKey == tier.FeatureKey) {
                hint = "Opens at bunker level\u00A0" + std::to_string(level.KrakenLevel);
            }
            // Only the first opening reward of a level is looked at, matching or not. If a level
            // gives gold, then opens feature A, then this tier, the loop stops at A and goes on to
            // the next level.
            break;
        }
        if (!hint.empty()) break;
    }
    // With a million gold at hand, a refused purchase at the end must come from the lock and not
    // from the price.
    Wallet().SetCurrency(CurrencyKeys::Gold, 1e6);
    OpenResearch();
    for (const auto& data : tier.Upgrades) {
        UpgradeItem& item = Item(data->Id);
        EXPECT_TRUE(item.IsInited());
        EXPECT_EQ(Text(item.titleText), "???");
        EXPECT_EQ(Text(item.descriptionText), item.descriptionText ? "" : "<none>");
        EXPECT_EQ(Text(item.featureUnlockText), hint);
        EXPECT_FALSE(Shown(item.activeContainer));
        EXPECT_TRUE(Shown(item.inactiveContainer));
        EXPECT_EQ(item.bgImage.Get()->GetColor(), item.lockedColor);
    }
    // Clicks the price button of a locked row, although its active container is hidden: the lock
    // has to hold in the logic and not only in what is drawn.
    Click(Item(tier.Upgrades.front()->Id).GetPriceButton()->button.Get());
    Frame();
    EXPECT_EQ(Get<Economy::UpgradesManager>()->GetUpgradeLevel(tier.Upgrades.front()->Id), -1);
}

TEST_F(UpgradePagesTest, AStorageUpgradeNamesItsEnergyAndALockedOneItsQuestTier) {
    const auto& all = Get<ZazeZode::Game::UpgradesConfig>()->StorageUpgrades;
    // Opens the first storage upgrade, so the page has at least one open row to set against the
    // locked ones.
    Availability().OpenFeature(all[0]->FeatureKey);
    Open();
    Click(Tabs()[1]->Button());
    Seconds(0.2);
    StorageUpgradeItem* open = storages->GetStorageItem(all[0]->Id);
    ASSERT_NE(open, nullptr);
    EXPECT_NE(Text(open->titleText), "???");
    EXPECT_FALSE(Text(open->energyInfo.Get()->titleText).empty());
    EXPECT_EQ(Text(open->levelText), "Lv. 0");

    for (std::size_t i = 1; i < all.size(); ++i) {
        // Upgrades that are already open are passed over, so the loop checks the locked look and
        // hint only where they apply.
        if (Availability().IsFeatureOpen(all[i]->FeatureKey)) continue;
        StorageUpgradeItem* locked = storages->GetStorageItem(all[i]->Id);
        ASSERT_NE(locked, nullptr);
        EXPECT_EQ(Text(locked->titleText), "???");
        std::string hint;
        for (const auto& tier : Get<ZazeZode::Game::FeatsMilestoneConfig>()->TiersFeats) {
            const auto* opens =
                dynamic_cast<const ZazeZode::Game::OpenConditionReward*>(tier.TierReward.get());
            if (opens && opens->OpenConditionKey == all[i]->FeatureKey) {
                hint = "Opens at quest tier\u00A0" + std::to_string(tier.NumberTier);
                break;
            }
        }
        // When no quest tier opens the upgrade the hint is empty, and the label must be empty as
        // well.
        EXPECT_EQ(Text(locked->featureUnlockText), hint);
    }
    // An unknown id gives null rather than an exception, unlike this fixture's own lookup of
    // research items.
    EXPECT_EQ(storages->GetStorageItem("no such upgrade"), nullptr);
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Tests

// The store in the whole program: opened from the main screen, its four tabs followed by the
// scroll, its cards taken, bought with currency and with real money through the desktop test
// store, chests opened on the chest screen, the daily refresh while it is open; screenshots
// of every tab in English and in Russian.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contracts/currency/ICurrencyManager.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "game/board/model/items/ItemsFactory.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/board/scene/drops/DropItemsCreator.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/data/rewards/ChestReward.h"
#include "game/data/rewards/Currency.h"
#include "game/data/rewards/ItemReward.h"
#include "game/data/store/StoreShopItemData.h"
#include "game/economy/CurrencyTakeResult.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/boosts/BoostsManager.h"
#include "game/economy/store/StoreManager.h"
#include "game/economy/store/StoreState.h"
#include "game/ui/chest/ChestScreen.h"
#include "game/ui/prices/ProButton.h"
#include "game/ui/store/BoostsContainer.h"
#include "game/ui/store/ChestsContainer.h"
#include "game/ui/store/DailyItemsContainer.h"
#include "game/ui/store/RealItemsContainer.h"
#include "game/ui/store/StoragesContainer.h"
#include "game/ui/store/StoreItemController.h"
#include "game/ui/store/StoreScreen.h"
#include "game/ui/store/StoreTabsContainer.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Node.h"
#include "tests/app/HeadlessGame.h"

namespace Bunker {
namespace {

using Tarnwell::Game::UI::StoreContainerType;
using Tarnwell::Game::UI::StoreScreen;
using Tarnwell::Game::UI::StoreTabsContainer;
using ZazeZode::Game::CurrencyKeys;

// Container() puts the section's name behind this path: "DailySection" is looked up as
// "Safe/Scroll/Content/DailySection" under the store's view.
constexpr const char* kContent = "Safe/Scroll/Content/";

// gtest builds a new fixture for each test, so every test starts its own game over its own data
// directory and no purchase carries over to the next one.
class StoreScreenRunTest : public ::testing::Test {
protected:
    // A fatal failure here keeps gtest from running the test body, so the tests can take a started
    // game for granted.
    void SetUp() override { ASSERT_TRUE(game_.Started()); }

    // Through the main screen's bottom bar, as a player opens it.
    StoreScreen* OpenStore() {
        // A screen closed just before may still be giving the main screen back.
        EXPECT_TRUE(
            game_.StepUntil([&] { return game_.Current<ZazeZode::UI::BaseScreen>() != nullptr; }));
        auto* main = game_.Current<ZazeZode::UI::BaseScreen>();
        EXPECT_NE(main, nullptr);
        if (main == nullptr) return nullptr;
        // When the store is already the current screen it is returned as it is, without a tap on
        // the main screen's bar.
        if (auto* open = dynamic_cast<StoreScreen*>(main)) return open;
        Platform::Node* button = main->View().Find("BottomBar/Store");
        EXPECT_NE(button, nullptr);
        if (button == nullptr) return nullptr;
        game_.Tap(*button);
        // Assigned anew on every step of the wait below. After a wait that ran out it may be null,
        // which is why the tests assert on the returned pointer before they use it.
        StoreScreen* store = nullptr;
        EXPECT_TRUE(game_.StepUntil([&] {
            store = game_.Current<StoreScreen>();
            return store != nullptr && store->IsShowed();
        }));
        game_.Frames(2);
        return store;
    }
    static Platform::Node& Find(StoreScreen& store, const std::string& path) {
        Platform::Node* node = store.View().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    // The component is read from the section's own node, not from its children, so T must be the
    // container type that sits on that very node.
    template <class T>
    static T& Container(StoreScreen& store, const std::string& section) {
        T* found = Find(store, kContent + section).GetComponent<T>();
        EXPECT_NE(found, nullptr) << section;
        return *found;
    }
    // Scrolls the list so that the node stands in the middle of the view, as a player would
    // before pressing it.
    void Reveal(StoreScreen& store, Platform::Node& node) {
        auto& tabs = *store.View().GetComponent<StoreTabsContainer>();
        Platform::RectTransform& content = *tabs.content.Get();
        const float view = tabs.scrollRect.Get()->GetNode().GetRectTransform()->Size().y;
        // With an offset of 0 this is the content position that brings the node to the top of the
        // view; taking off half the view's height then moves the node to the middle.
        const float below = tabs.GetPos(node.GetRectTransform(), 0);
        // With a view 800 high, a node at 1000 gives 1000 - 400 = 600. A node at 300 would give
        // -100 and is held at 0, the top of the list, so it stands above the middle.
        content.SetAnchoredPosition(
            {content.AnchoredPosition().x, std::max(0.0F, below - view / 2)});
        game_.Frames(2);
    }
    // The scroll comes first because a card far down the list lies outside the view until the
    // content has moved.
    void TapInList(StoreScreen& store, Platform::Node& node) {
        Reveal(store, node);
        game_.Tap(node);
    }
    static Platform::Node& Child(Platform::Component& card, const std::string& path) {
        Platform::Node* node = card.GetNode().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    double Amount(const ZazeZode::Core::CurrencyKey& key) const {
        return game_.Resolve<ZazeZode::Core::ICurrencyManager>()->GetAmount(key);
    }
    // Sets the balance to the amount, whatever it was before, then runs a frame so that the views
    // can follow; the price button's colour is checked right after this call.
    void SetAmount(const ZazeZode::Core::CurrencyKey& key, double amount) {
        game_.Resolve<ZazeZode::Core::ICurrencyManager>()->SetCurrency(key, amount);
        game_.Frames(1);
    }
    // The first card of the list whose row is priced in a currency.
    static Tarnwell::Game::UI::StoreItemController* PricedCard(
        const std::vector<Tarnwell::Game::UI::BaseStoreItemController*>& cards,
        const ZazeZode::Game::Currency** price) {
        for (auto* card : cards) {
            auto* row = dynamic_cast<const ZazeZode::Game::StoreShopItemData*>(card->Data().get());
            // Stays null for a row of another type and for a price that is not a currency; both
            // kinds of card are passed over.
            auto* cost =
                row ? dynamic_cast<const ZazeZode::Game::Currency*>(row->Price.get()) : nullptr;
            // A currency price alone is not enough: the row must also be of the Buy kind, which
            // leaves out cards that are obtained in some other way.
            if (cost != nullptr && row->ShopItemType() == ZazeZode::Game::ShopItemType::Buy) {
                *price = cost;
                // The price is written before this cast, and the cast gives null if the card is of
                // another controller type. The returned card is therefore what callers check, and
                // the price is read only after that.
                return dynamic_cast<Tarnwell::Game::UI::StoreItemController*>(card);
            }
        }
        return nullptr;
    }
    // The ASSERT inside ends only this helper, not the test that called it; both callers make it
    // their last step.
    void ShotTabs(StoreScreen& store, const std::string& language) {
        auto& tabs = *store.View().GetComponent<StoreTabsContainer>();
        const std::pair<StoreContainerType, const char*> all[] = {
            {StoreContainerType::Market, "market"},
            {StoreContainerType::Chests, "chests"},
            {StoreContainerType::Real, "real"},
            {StoreContainerType::Pro, "pro"}};
        for (const auto& [tab, name] : all) {
            // The task is kept in a local and polled while the game is stepped, because the scroll
            // advances with the game's frames. Awaiting it here without stepping would never
            // finish.
            Platform::Task<> scroll = tabs.ScrollToAsync(tab, 0.2F);
            ASSERT_TRUE(game_.StepUntil([&] { return scroll.IsCompleted(); }));
            game_.Frames(10);
            EXPECT_EQ(tabs.Target(), tab);
            // The file name joins tab and language, as in "store-market-en", so the English and
            // the Russian runs do not overwrite each other's pictures.
            game_.Shot(std::string("store-") + name + "-" + language, 150);
        }
    }

    // Must be declared before game_, which takes its path on construction. Members are destroyed
    // in reverse order, so the game is gone before its directory is.
    TestSupport::TempDir data_;
    HeadlessGame game_{data_.Path()};
};

TEST_F(StoreScreenRunTest, TheFreeGiftIsTakenOnceAndShowsTheTakenLook) {
    StoreScreen* store = OpenStore();
    ASSERT_NE(store, nullptr);
    auto& daily = Container<Tarnwell::Game::UI::DailyItemsContainer>(*store, "DailySection");
    auto* free = daily.freeItem.Get();
    ASSERT_NE(free, nullptr);
    // The stored entry is held across the tap, so the later check of Received reads the same
    // record that the purchase has to change.
    auto entry = game_.Resolve<Tarnwell::Game::Economy::StoreState>()->FreeStoreItem();
    ASSERT_TRUE(entry);
    ASSERT_FALSE(entry->Received);
    // Null when the gift is not a currency. The balance checks are then skipped, while those on
    // the entry and on the card's look still run.
    const auto* gift =
        dynamic_cast<const ZazeZode::Game::Currency*>(free->Data()->MainReward().get());
    const double before = gift ? Amount(gift->CurrencyKey) : 0;
    EXPECT_TRUE(Child(*free, "Available/Free").ActiveSelf());
    EXPECT_FALSE(Child(*free, "Available/Price").ActiveSelf());
    EXPECT_FALSE(Child(*free, "Lock").ActiveSelf());

    // The press goes to the Free node, which the checks above have just found active; on a priced
    // card the Price node stands in its place.
    TapInList(*store, Child(*free, "Available/Free"));
    game_.Frames(5);
    EXPECT_TRUE(entry->Received);
    EXPECT_TRUE(Child(*free, "Lock").ActiveSelf());
    EXPECT_FALSE(Child(*free, "Available").ActiveSelf());
    if (gift) {
        EXPECT_DOUBLE_EQ(Amount(gift->CurrencyKey), before + gift->Amount);
    }

    // A press that still reaches the taken card grants nothing more.
    free->OnTakeClick(true);
    game_.Frames(5);
    if (gift) {
        EXPECT_DOUBLE_EQ(Amount(gift->CurrencyKey), before + gift->Amount);
    }
}

TEST_F(StoreScreenRunTest, ADailyItemIsBoughtOnlyWhenItsPriceCanBePaid) {
    StoreScreen* store = OpenStore();
    ASSERT_NE(store, nullptr);
    auto& daily = Container<Tarnwell::Game::UI::DailyItemsContainer>(*store, "DailySection");
    ASSERT_FALSE(daily.Items().empty());
    const ZazeZode::Game::Currency* price = nullptr;
    auto* card = PricedCard(daily.Items(), &price);
    ASSERT_NE(card, nullptr);
    Platform::Node& pay = Child(*card, "Available/Price");
    EXPECT_TRUE(pay.ActiveSelf());
    EXPECT_FALSE(Child(*card, "Available/Free").ActiveSelf());

    // Not affordable: the price shows as not enough and a press changes nothing.
    SetAmount(price->CurrencyKey, price->Amount - 1);
    // The colour is compared with the button's own field, not with a literal, so a restyled prefab
    // does not break the test.
    EXPECT_EQ(card->priceButton.Get()->bgImage.Get()->GetColor(),
              card->priceButton.Get()->notEnoughBgColor);
    TapInList(*store, pay);
    game_.Frames(5);
    EXPECT_FALSE(card->SaveData()->Received);
    // The balance is one short of the price: for a price of 100 it is 99 and has to stay 99 after
    // the press.
    EXPECT_DOUBLE_EQ(Amount(price->CurrencyKey), price->Amount - 1);

    // Affordable: paid once, taken, locked.
    SetAmount(price->CurrencyKey, price->Amount + 5);
    EXPECT_EQ(card->priceButton.Get()->bgImage.Get()->GetColor(),
              card->priceButton.Get()->enoughBgColor);
    TapInList(*store, pay);
    game_.Frames(5);
    EXPECT_TRUE(card->SaveData()->Received);
    // The balance was the price plus 5, so exactly 5 remains after one payment: 105 - 100 for a
    // price of 100.
    EXPECT_DOUBLE_EQ(Amount(price->CurrencyKey), 5);
    EXPECT_TRUE(Child(*card, "Lock").ActiveSelf());

    // The daily refresh while the store is open makes the cards anew; one press of a new
    // card pays once.
    game_.Resolve<Tarnwell::Game::Economy::StoreManager>()->UpdateItems();
    game_.Frames(2);
    ASSERT_FALSE(daily.Items().empty());
    // Card and price are both looked up again, since the refresh has replaced the cards and the
    // earlier pointers belong to the old ones.
    card = PricedCard(daily.Items(), &price);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->SaveData()->Received);
    // Three times the price leaves room for a mistaken second payment to show. For a price of 100,
    // one payment turns 300 into 200, while two would leave 100.
    SetAmount(price->CurrencyKey, price->Amount * 3);
    TapInList(*store, Child(*card, "Available/Price"));
    game_.Frames(5);
    EXPECT_TRUE(card->SaveData()->Received);
    EXPECT_DOUBLE_EQ(Amount(price->CurrencyKey), price->Amount * 2);
}

// What the chest gave of the currency, from the chest screen's list.
double Gained(const Tarnwell::Game::UI::ChestScreen& chest,
              const ZazeZode::Core::CurrencyKey& key) {
    // Summed, because the list may name the same currency more than once. Rewards of other kinds
    // fail the cast and add nothing. The screen's Params() must not be null, which the caller
    // asserts beforehand.
    double sum = 0;
    for (const auto& result : chest.Params()->Rewards) {
        if (const auto* currency =
                dynamic_cast<const ZazeZode::Game::CurrencyTakeResult*>(result.get())) {
            if (currency->CurrencyKey.ToString() == key.ToString()) sum += currency->Count;
        }
    }
    return sum;
}

TEST_F(StoreScreenRunTest, ABoughtChestOpensOnTheChestScreenWithWhatItGave) {
    StoreScreen* store = OpenStore();
    ASSERT_NE(store, nullptr);
    auto& chests = Container<Tarnwell::Game::UI::ChestsContainer>(*store, "ChestsSection");
    ASSERT_TRUE(Find(*store, std::string(kContent) + "ChestsSection/Part").ActiveSelf());
    const ZazeZode::Game::Currency* price = nullptr;
    auto* card = PricedCard(chests.Items(), &price);
    ASSERT_NE(card, nullptr);
    // A cast to a reference throws std::bad_cast when the card's reward is not a chest, so the
    // test fails here instead of going on with a wrong key.
    const auto& chestKey =
        dynamic_cast<const ZazeZode::Game::ChestReward&>(*card->Data()->MainReward()).ChestKey;
    SetAmount(price->CurrencyKey, price->Amount * 2);
    // Tracks the balance by hand, because a chest may give back some of the currency it was paid
    // with. With a price of 100 and a chest that gives 30, it goes from 200 to 200 + 30 - 100 =
    // 130.
    double expected = price->Amount * 2;
    // The second round shows that a chest card, unlike a daily card, can be bought again after its
    // first purchase, and that the same card object still works once the store is back.
    for (int purchase = 0; purchase < 2; ++purchase) {
        TapInList(*store, Child(*card, "Available/Price"));
        Tarnwell::Game::UI::ChestScreen* chest = nullptr;
        ASSERT_TRUE(game_.StepUntil([&] {
            chest = game_.Current<Tarnwell::Game::UI::ChestScreen>();
            return chest != nullptr;
        }));
        // Asserted before Gained() and the checks below, which all read through this pointer.
        ASSERT_NE(chest->Params(), nullptr);
        EXPECT_EQ(chest->Params()->ChestKey, chestKey);
        EXPECT_FALSE(chest->Params()->Rewards.empty());
        // Paid once per press, and what the chest gave is granted.
        expected += Gained(*chest, price->CurrencyKey) - price->Amount;
        EXPECT_DOUBLE_EQ(Amount(price->CurrencyKey), expected);
        // One picture is enough; a second round would use the same name.
        if (purchase == 0) game_.Shot("store-chest-opened-en", 150);
        Platform::Node& ok = *chest->View().Find("Ok");
        // The button has to be active before the tap, so the game is stepped until the chest
        // screen shows it.
        ASSERT_TRUE(game_.StepUntil([&] { return ok.ActiveSelf(); }));
        game_.Tap(ok);
        // Compares with the earlier pointer: closing the chest must bring back the same store
        // screen, or the card used in the next round would no longer belong to it.
        ASSERT_TRUE(game_.StepUntil([&] { return game_.Current<StoreScreen>() == store; }));
        game_.Frames(5);
    }
}

TEST_F(StoreScreenRunTest, ABoardItemIsNeitherPaidForNorTakenWhileTheBoardIsFull) {
    StoreScreen* store = OpenStore();
    ASSERT_NE(store, nullptr);
    auto& daily = Container<Tarnwell::Game::UI::DailyItemsContainer>(*store, "DailySection");
    Tarnwell::Game::UI::StoreItemController* card = nullptr;
    const ZazeZode::Game::Currency* price = nullptr;
    const ZazeZode::Game::ItemReward* item = nullptr;
    for (auto* candidate : daily.Items()) {
        const ZazeZode::Game::Currency* cost = nullptr;
        // A list of one turns PricedCard into a filter: it answers whether this candidate is for
        // sale at a currency price, and the loop then adds the condition that the reward is a
        // board item.
        auto* priced = PricedCard({candidate}, &cost);
        const auto* reward = priced ? dynamic_cast<const ZazeZode::Game::ItemReward*>(
                                          priced->Data()->MainReward().get())
                                    : nullptr;
        if (reward != nullptr) {
            card = priced;
            price = cost;
            item = reward;
            break;
        }
    }
    ASSERT_NE(card, nullptr) << "a daily board item for a price";
    auto slots = game_.Resolve<Tarnwell::Game::Board::SlotsManager>();
    auto factory = game_.Resolve<Tarnwell::Game::Board::ItemsFactory>();
    // The loop normally ends when the last slot is taken. The limit of 200 keeps it finite if
    // items stop being placed, and the assertion after it tells the two endings apart.
    for (int i = 0; i < 200 && slots->IsHaveEmptySlot(); ++i) {
        factory->CreateItem(item->MergeItemKey.ToString(), std::nullopt, std::nullopt, nullptr);
    }
    ASSERT_FALSE(slots->IsHaveEmptySlot());
    // Exactly the price, so the purchase is affordable and the full board is the one obstacle
    // left. With less money the test would pass for the wrong reason.
    SetAmount(price->CurrencyKey, price->Amount);
    TapInList(*store, Child(*card, "Available/Price"));
    game_.Frames(5);
    EXPECT_FALSE(card->SaveData()->Received);
    EXPECT_DOUBLE_EQ(Amount(price->CurrencyKey), price->Amount);
    // The card keeps its open look, so the item can still be bought once a slot is free.
    EXPECT_TRUE(Child(*card, "Available").ActiveSelf());
}

TEST_F(StoreScreenRunTest, RealMoneyPacksAndBoostsAreBoughtThroughTheTestStore) {
    StoreScreen* store = OpenStore();
    ASSERT_NE(store, nullptr);
    auto& reals = Container<Tarnwell::Game::UI::RealItemsContainer>(*store, "RealSection");
    // Two cards are needed: one to buy, and one to show that a confirmed purchase reaches only the
    // card of its own product.
    ASSERT_GE(reals.Items().size(), 2U);
    auto* pack = dynamic_cast<Tarnwell::Game::UI::RealStoreItemController*>(reals.Items()[0]);
    auto* other = dynamic_cast<Tarnwell::Game::UI::RealStoreItemController*>(reals.Items()[1]);
    ASSERT_TRUE(pack && other);
    const auto* gems =
        dynamic_cast<const ZazeZode::Game::Currency*>(pack->Data()->MainReward().get());
    ASSERT_NE(gems, nullptr);
    // One label holds the title and the amount.
    EXPECT_NE(Child(*pack, "Title").GetComponent<Platform::TextLabel>()->Text().find(' '),
              std::string::npos);
    EXPECT_FALSE(Child(*pack, "Buy/Price").GetComponent<Platform::TextLabel>()->Text().empty());
    // Read before the purchase because the starting balance is not fixed here; the check below is
    // on the difference.
    const double before = Amount(gems->CurrencyKey);
    auto flights = Tarnwell::Game::Board::DropItemsCreator::FindLoaded(
        *game_.Resolve<Platform::IObjectResolver>());
    // Bursts() is a running count, so each check compares it with a value read just before the
    // purchase in question.
    const int flown = flights->Bursts();
    TapInList(*store, Child(*pack, "Buy"));
    // The purchase is confirmed some frames after the tap, so the card's own count is awaited
    // before the balance is read.
    ASSERT_TRUE(game_.StepUntil([&] { return pack->ConfirmedPurchases() == 1; }));
    EXPECT_DOUBLE_EQ(Amount(gems->CurrencyKey), before + gems->Amount);
    EXPECT_EQ(other->ConfirmedPurchases(), 0) << "another product's card heard nothing";
    // Waited for separately, as the flight may start later than the confirmation.
    EXPECT_TRUE(game_.StepUntil([&] { return flights->Bursts() == flown + 1; }))
        << "the pack's gems fly to their counter";

    auto& boosts = Container<Tarnwell::Game::UI::BoostsContainer>(*store, "BoostsSection");
    ASSERT_FALSE(boosts.Items().empty());
    auto* boost = boosts.Items()[0];
    EXPECT_FALSE(boost->IsPurchased());
    EXPECT_TRUE(Child(*boost, "Buy").ActiveSelf());
    EXPECT_FALSE(Child(*boost, "Purchased").ActiveSelf());
    // Read again after the pack's burst has been counted; with the older value that burst would be
    // taken for one of the boost's.
    const int beforeBoost = flights->Bursts();
    // The expected number of flights comes from the boost's data: three rewards of which two are
    // currencies give 2, and the remaining one must not add a burst.
    int extraCurrencies = 0;
    for (const auto& reward : boost->Data()->Rewards()) {
        if (dynamic_cast<const ZazeZode::Game::Currency*>(reward.get()) != nullptr)
            ++extraCurrencies;
    }
    TapInList(*store, Child(*boost, "Buy"));
    ASSERT_TRUE(game_.StepUntil([&] { return boost->IsPurchased(); }));
    game_.Frames(5);
    // Compared after the purchase and five more frames, not awaited, so that a burst too many
    // fails the check as well as one too few.
    EXPECT_EQ(flights->Bursts(), beforeBoost + extraCurrencies)
        << "only the boost's extra currencies fly";
    game_.Frames(2);
    EXPECT_FALSE(Child(*boost, "Buy").ActiveSelf());
    EXPECT_TRUE(Child(*boost, "Purchased").ActiveSelf());
    EXPECT_FALSE(Child(*boost, "Extra").ActiveSelf());
}

TEST_F(StoreScreenRunTest, TheTabsFollowTheScrollAndEachTabScrollsToItsSection) {
    StoreScreen* store = OpenStore();
    ASSERT_NE(store, nullptr);
    auto& tabs = *store->View().GetComponent<StoreTabsContainer>();
    Platform::RectTransform& content = *tabs.content.Get();
    EXPECT_EQ(tabs.Target(), StoreContainerType::Pro);
    // The Pro marker is taken without an offset, the others with 10, matching the positions at
    // which the cases below expect the tab to change.
    const float p = tabs.GetPos(tabs.proContainer.Get(), 0);
    const float m = tabs.GetPos(tabs.marketContainer.Get(), 10);
    const float r = tabs.GetPos(tabs.realContainer.Get(), 10);
    // The cases below hold only for markers in this order; the midpoint between p and m, for one,
    // has to lie above p.
    ASSERT_LT(p, m);
    ASSERT_LT(m, r);
    struct Case {
        float position;
        StoreContainerType expected;
    };
    // A marker is the last position of its own tab. With p = 40 and m = 500, positions 0, 0.5 and
    // 40 give Pro, 270 and 500 give Market, and 501 already gives Chests.
    const Case cases[] = {
        {0.0F, StoreContainerType::Pro},     {0.5F, StoreContainerType::Pro},
        {p, StoreContainerType::Pro},        {m, StoreContainerType::Market},
        {m + 1, StoreContainerType::Chests}, {(p + m) / 2, StoreContainerType::Market}};
    for (const Case& c : cases) {
        // Only the height changes. GetContainerType() is asked directly, without a frame in
        // between, so the answer depends on the position just set.
        content.SetAnchoredPosition({content.AnchoredPosition().x, c.position});
        EXPECT_EQ(tabs.GetContainerType(), c.expected) << c.position;
    }
    // Past the Real marker with more list below, the tab stays.
    tabs.SetStates(StoreContainerType::Market);
    content.SetAnchoredPosition({content.AnchoredPosition().x, r + 5});
    // The target was set to Market above, so this shows that the current tab is kept there and not
    // replaced by one worked out from the position.
    EXPECT_EQ(tabs.GetContainerType(), tabs.Target());

    // A tab press scrolls; the Real marker is reached without the offset.
    game_.Tap(Find(*store, "Safe/Tabs/Real"));
    // The target may change before the content has arrived, so the position is checked only after
    // the further frames below.
    ASSERT_TRUE(game_.StepUntil([&] { return tabs.Target() == StoreContainerType::Real; }));
    game_.Frames(70);
    // The offset is 0 here, unlike the 10 used for r above: a press brings the section itself to
    // the top. One unit of tolerance covers the end of the scroll.
    EXPECT_NEAR(content.AnchoredPosition().y, tabs.GetPos(tabs.realContainer.Get(), 0), 1.0F);
    EXPECT_TRUE(Find(*store, "Safe/Tabs/Real/Label").ActiveSelf());
    EXPECT_FALSE(Find(*store, "Safe/Tabs/Pro/Label").ActiveSelf());
    // 7 is not a tab, and such a value must be refused with an exception instead of scrolling
    // somewhere.
    EXPECT_THROW(tabs.ScrollTo(static_cast<StoreContainerType>(7), 1), std::out_of_range);

    // A card's subscription button, pressed without the subscription, leads to the Pro card.
    auto* pro = store->View().GetComponentInChildren<Tarnwell::Game::UI::ProButton>(true);
    ASSERT_NE(pro, nullptr);
    // Called directly instead of tapped, so the button's card does not have to be scrolled into
    // view first; the list still stands at the Real section.
    pro->OnClickButton();
    ASSERT_TRUE(game_.StepUntil([&] { return tabs.Target() == StoreContainerType::Pro; }));
    game_.Frames(5);
    EXPECT_NEAR(content.AnchoredPosition().y, 0.0F, 1.0F);

    game_.Frames(30);
    ShotTabs(*store, "en");
}

TEST_F(StoreScreenRunTest, ASecondShowKeepsTheCardsAndAClosedFeatureHidesTheChests) {
    StoreScreen* store = OpenStore();
    ASSERT_NE(store, nullptr);
    auto& chests = Container<Tarnwell::Game::UI::ChestsContainer>(*store, "ChestsSection");
    // A copy of the pointers, so that the comparison after the second show is with the cards as
    // they were before the screen was left.
    const auto cards = chests.Items();
    ASSERT_FALSE(cards.empty());
    auto& storages = Container<Tarnwell::Game::UI::StoragesContainer>(*store, "StoragesSection");
    ASSERT_FALSE(storages.Items().empty());
    auto* storage = storages.Items()[0];
    // Not owned: the base price once, no restore.
    const auto* row = dynamic_cast<const ZazeZode::Game::StoreShopItemData*>(storage->Data().get());
    const auto* base = dynamic_cast<const ZazeZode::Game::Currency*>(row->Price.get());
    // One entry means that a single price is asked for a storage not yet owned; the next check
    // compares it with the price in the row.
    ASSERT_EQ(storage->OfferedPrice().size(), 1U);
    EXPECT_DOUBLE_EQ(
        dynamic_cast<const ZazeZode::Game::Currency*>(storage->OfferedPrice()[0].get())->Amount,
        base->Amount);
    EXPECT_TRUE(Child(*storage, "Price").ActiveSelf());
    EXPECT_FALSE(Child(*storage, "Restore").ActiveSelf());

    // Ties the section to a feature that is still closed in a new game. The container has to apply
    // it at the next show, hence the leave and the second opening.
    chests.openConditionKey = ZazeZode::Game::OpenConditionKeys::Merchant;
    // Kept until it completes, since leaving takes frames; OpenStore() then waits for the main
    // screen before it taps the button again.
    Platform::Task<> close = store->Leave();
    ASSERT_TRUE(game_.StepUntil([&] { return close.IsCompleted(); }));
    store = OpenStore();
    ASSERT_NE(store, nullptr);
    // Equal pointers in the same order: the second show must refill the existing cards, neither
    // adding to them nor building new ones.
    EXPECT_EQ(chests.Items(), cards) << "the same card objects, read again";
    EXPECT_FALSE(Find(*store, std::string(kContent) + "ChestsSection/Part").ActiveSelf());
    game_.Resolve<Tarnwell::Game::Economy::AvailabilityManager>()->OpenFeature(
        ZazeZode::Game::OpenConditionKeys::Merchant);
    // Opening the feature is followed by an explicit check, so the section appears without the
    // store being closed and shown once more.
    chests.CheckSetActive();
    EXPECT_TRUE(Find(*store, std::string(kContent) + "ChestsSection/Part").ActiveSelf());
}

TEST_F(StoreScreenRunTest, InRussianTheStoreShowsRussianTexts) {
    // Set before the store is opened, so this covers texts drawn at the first show, not a change
    // of language on an open screen.
    game_.Resolve<ZazeZode::Core::ILocalizationManager>()->SetLanguage("ru");
    game_.Frames(2);
    StoreScreen* store = OpenStore();
    ASSERT_NE(store, nullptr);
    game_.Frames(30);
    EXPECT_EQ(Find(*store, "Safe/Header/Title").GetComponent<Platform::TextLabel>()->Text(),
              "Магазин");
    auto& state = *game_.Resolve<Tarnwell::Game::Economy::StoreState>();
    const ZazeZode::Game::StoreConfig& config = *game_.Resolve<ZazeZode::Game::StoreConfig>();
    // The timer counts up to UpdateTimer, so this leaves 3661.5 seconds, and 3661 is 1 hour, 1
    // minute and 1 second. The extra half second absorbs the frame run next: the rest stays above
    // 3661 and is shown rounded down as 01:01:01.
    state.SetTimer(static_cast<float>(config.UpdateTimer) - 3661.5F);
    game_.Frames(1);
    const std::string timer = Find(*store, std::string(kContent) + "DailySection/Part/Header/Timer")
                                  .GetComponent<Platform::TextLabel>()
                                  ->Text();
    EXPECT_EQ(timer, "Новые через 01:01:01");
    // Repeats the walk through all four tabs, now with the longer Russian texts in the pictures.
    ShotTabs(*store, "ru");
}

}  // namespace
}  // namespace Bunker

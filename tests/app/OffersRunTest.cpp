// The offers in the whole program: an offer that starts gets its icon on the main screen with
// its countdown; the icon opens the offer alert, whose purchase through the desktop test store
// grants the offer, completes it and closes the alert; an offer that runs out closes its alert
// too; a repeating offer comes back after its cooldown; the store's offers block lists the
// active offers' full views; in both languages.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/currency/ICurrencyManager.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/economy/offers/BunkerLevelTriggerInfo.h"
#include "game/economy/offers/OffersManager.h"
#include "game/ui/offers/OfferScreen.h"
#include "game/ui/offers/OffersContainer.h"
#include "game/ui/offers/SmallOffersContainer.h"
#include "game/ui/store/StoreScreen.h"
#include "game/ui/store/StoreTabsContainer.h"
#include "platform/async/Forget.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "tests/app/HeadlessGame.h"

namespace Bunker {
namespace {

using Tarnwell::Game::UI::OffersContainer;
using Tarnwell::Game::UI::OfferScreen;
using Tarnwell::Game::UI::SmallOffersContainer;

// Takes offers through a headless game and checks that the icon row, the alert and the store's
// block follow them. Tests start offers with a level trigger, move their time on with Tick, and
// compare offer ids in the order shown. The fixture finds the icon row on the main screen once and
// keeps it in row_ for the whole test. Icons and screens appear over several frames, so the
// helpers step the game until the expected state holds; the block's answers to BuyOffer and Tick
// are read with no step between.
const std::string kStarter = "50b4b900-8573-5ba2-bd85-f502721ce9df";
const std::string kGrowth = "8893e6d6-11f0-589b-9d5f-ad24c84e8b90";

class OffersRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Started());
        offers_ = game_.Resolve<Tarnwell::Game::Economy::OffersManager>();
        // The row is searched for on each pass, because there may be no current screen yet, or one
        // without the row.
        ASSERT_TRUE(game_.StepUntil([&] {
            auto* screen = game_.Current<ZazeZode::UI::BaseScreen>();
            row_ =
                screen ? screen->GetNode().GetComponentInChildren<SmallOffersContainer>() : nullptr;
            return row_ != nullptr;
        }));
    }
    // The icon row the main screen hosts.
    SmallOffersContainer* Row() const { return row_; }
    // The ids come in row order, so a comparison with a list also checks the order of the icons.
    std::vector<std::string> Icons() {
        std::vector<std::string> ids;
        for (const auto* icon : Row()->OfferControllers())
            ids.push_back(icon->OfferKey().ToString());
        return ids;
    }
    // Succeeds on the first frame that matches and says nothing of later ones; a test that must
    // rule out a late extra icon steps on and looks again.
    bool IconsAre(const std::vector<std::string>& ids) {
        return game_.StepUntil([&] { return Icons() == ids; });
    }
    // Needs at least one icon in the row, as front() of an empty list is undefined. The wait goes
    // on until the screen has its view, since the tests read labels and press buttons inside it.
    OfferScreen* OpenFirst() {
        game_.Tap(Row()->OfferControllers().front()->GetNode());
        OfferScreen* shown = nullptr;
        EXPECT_TRUE(game_.StepUntil([&] {
            shown = game_.Current<OfferScreen>();
            return shown != nullptr && shown->View() != nullptr;
        }));
        return shown;
    }
    Tarnwell::Game::UI::StoreScreen* OpenStore() {
        // The main screen must be showing again before the tap, which matters when the store is
        // opened a second time after being closed.
        EXPECT_TRUE(game_.StepUntil([&] {
            auto* main = game_.Current<ZazeZode::UI::BaseScreen>();
            return main != nullptr && main->IsShowed() && main->View().Find("BottomBar/Store");
        }));
        game_.Tap(*game_.Current<ZazeZode::UI::BaseScreen>()->View().Find("BottomBar/Store"));
        Tarnwell::Game::UI::StoreScreen* store = nullptr;
        EXPECT_TRUE(game_.StepUntil([&] {
            store = game_.Current<Tarnwell::Game::UI::StoreScreen>();
            return store != nullptr && store->IsShowed();
        }));
        game_.Frames(5);
        return store;
    }
    // A missing node is reported with its path and gives an empty text, so the test goes on to its
    // other checks. A node that is found must carry a TextLabel.
    static std::string Text(Platform::Node& root, const std::string& path) {
        Platform::Node* node = root.Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node ? node->GetComponent<Platform::TextLabel>()->Text() : std::string();
    }

    // Declared before game_, which is built from its path, and so destroyed after it.
    TestSupport::TempDir data_;
    HeadlessGame game_{data_.Path()};
    std::shared_ptr<Tarnwell::Game::Economy::OffersManager> offers_;
    SmallOffersContainer* row_ = nullptr;
};

TEST_F(OffersRunTest, AStartedOfferIsShownCountedDownAndBoughtFromItsAlert) {
    EXPECT_TRUE(Icons().empty()) << "no offer runs at first";
    // Level 3 starts the starter offer alone; the tests that need both offers use level 8.
    offers_->TryActivateOffer(Tarnwell::Game::Economy::BunkerLevelTriggerInfo(3));
    ASSERT_TRUE(IconsAre({kStarter}));
    game_.Frames(2);
    Platform::Node& icon = Row()->OfferControllers().front()->GetNode();
    // Just under 48 hours leaves 47 whole hours, so the first three characters hold still while
    // the rest of the label counts down.
    EXPECT_EQ(Text(icon, "Timer/Label").substr(0, 3), "47:") << "two days less a moment";
    game_.Frames(20);
    game_.Shot("offer-icon-en", 150);

    OfferScreen* screen = OpenFirst();
    ASSERT_NE(screen, nullptr);
    game_.Frames(20);
    Platform::Node& view = screen->View()->GetNode();
    EXPECT_EQ(Text(view, "Title"), "Starter pack");
    EXPECT_EQ(Text(view, "Buy/Label"), "$1.99");
    game_.Shot("offer-screen-en", 150);

    auto wallet = game_.Resolve<ZazeZode::Core::ICurrencyManager>();
    // Read before the purchase, as the check below asks just that the amount has grown, not by how
    // much.
    const double gold = wallet->GetAmount(ZazeZode::Game::CurrencyKeys::Gold);
    game_.Tap(*view.Find("Buy"));
    ASSERT_TRUE(game_.StepUntil([&] { return !screen->IsShowed(); })) << "closed once bought";
    EXPECT_GT(wallet->GetAmount(ZazeZode::Game::CurrencyKeys::Gold), gold);
    EXPECT_TRUE(IconsAre({}));
    EXPECT_EQ(offers_->OfferTime(ZazeZode::Game::OfferKey(kStarter)), 0);
}

TEST_F(OffersRunTest, TwoOffersRunOutOneWithItsAlertOpenAndTheRepeatingOneComesBack) {
    // Updates started while the icons load make no second icon.
    offers_->TryActivateOffer(Tarnwell::Game::Economy::BunkerLevelTriggerInfo(8));
    // These updates are not awaited, so they overlap with each other and with the loading that the
    // new offers began.
    Platform::Forget(Row()->UpdateView());
    Platform::Forget(Row()->UpdateView());
    ASSERT_TRUE(IconsAre({kStarter, kGrowth}));
    // IconsAre stops at the first match; ten more frames let a slower update add its icon, if it
    // were going to, before the count is checked.
    game_.Frames(10);
    EXPECT_EQ(Icons().size(), 2U);

    // The first icon is the starter offer's, so this alert belongs to the offer that ends second.
    OfferScreen* screen = OpenFirst();
    ASSERT_NE(screen, nullptr);
    // The starter offer runs for two days, so one day's tick ends the growth offer and leaves the
    // starter with about 172800 - 86400 = 86400 seconds. The next tick of the same size uses those
    // up and has to close the alert.
    offers_->Tick(86400);  // the growth offer's day is over
    EXPECT_TRUE(IconsAre({kStarter}));
    EXPECT_TRUE(screen->IsShowed()) << "another offer's end leaves the alert";
    offers_->Tick(86400);
    ASSERT_TRUE(game_.StepUntil([&] { return !screen->IsShowed(); }));
    EXPECT_TRUE(IconsAre({}));

    // One day of ticks has already passed since the growth offer ended, so these three days bring
    // it to 86400 + 259200 = 345600 seconds after its end, beyond the cooldown.
    offers_->Tick(259200);  // the growth offer's cooldown
    EXPECT_TRUE(IconsAre({kGrowth})) << "a repeating offer starts again";
}

TEST_F(OffersRunTest, TheStoreBlockListsTheActiveOffersInOrderAndKeepsItsViews) {
    // The block is built by hand here, with a bare list node, so that Init can be awaited and its
    // result read without opening the store.
    auto* screen = game_.Current<ZazeZode::UI::BaseScreen>();
    std::shared_ptr<Platform::Node> made =
        Platform::Node::Create("OffersBlock", Platform::TransformKind::Rect);
    made->SetParent(&screen->GetNode());
    Platform::Node& block = *made;
    std::shared_ptr<Platform::Node> list =
        Platform::Node::Create("List", Platform::TransformKind::Rect);
    list->SetParent(&block);
    auto& store = block.AddComponent<OffersContainer>();
    store.container = Platform::NodeRef(list.get());
    // The block is its own general container, which is why its own active flag tells whether the
    // section is hidden.
    store.generalContainer = Platform::NodeRef(&block);
    // Nodes made in code get their services here, which has to come before Init.
    Platform::InjectHierarchy(block, *game_.Resolve<Platform::IObjectResolver>());

    Platform::Task<> first = store.Init();
    ASSERT_TRUE(game_.StepUntil([&] { return first.IsCompleted(); }));
    EXPECT_FALSE(block.ActiveSelf()) << "hidden with no offer";

    offers_->TryActivateOffer(Tarnwell::Game::Economy::BunkerLevelTriggerInfo(8));
    // The first Init left the block hidden, so it is switched on again before the second.
    block.SetActive(true);
    Platform::Task<> second = store.Init();
    ASSERT_TRUE(game_.StepUntil([&] { return second.IsCompleted(); }));
    ASSERT_EQ(store.ActiveOffers().size(), 2U);
    EXPECT_EQ(store.ActiveOffers()[0]->OfferId().ToString(), kStarter);
    EXPECT_EQ(store.ActiveOffers()[1]->OfferId().ToString(), kGrowth);
    // This is a copy of the list, so the comparison after the third Init is with the views as they
    // stood before it.
    const auto views = store.ActiveOffers();
    Platform::Task<> again = store.Init();
    ASSERT_TRUE(game_.StepUntil([&] { return again.IsCompleted(); }));
    EXPECT_EQ(store.ActiveOffers(), views) << "the same views, nothing loaded again";

    // No frame is stepped after this call or after the tick below, so the block must drop each
    // view while the manager is still handling the change. Buying leaves the growth offer alone in
    // the list; a day later that one ends too and the block hides.
    offers_->BuyOffer(kStarter);
    ASSERT_EQ(store.ActiveOffers().size(), 1U);
    EXPECT_TRUE(block.ActiveSelf());
    offers_->Tick(86400);
    EXPECT_TRUE(store.ActiveOffers().empty());
    EXPECT_FALSE(block.ActiveSelf());
}

TEST_F(OffersRunTest, TheStoreShowsItsOffersSectionOnlyWithOffersRunning) {
    Tarnwell::Game::UI::StoreScreen* store = OpenStore();
    ASSERT_NE(store, nullptr);
    // This reference is read again after the store has been closed and reopened, so it relies on
    // the same view being used each time.
    Platform::Node& part = *store->View().Find("Safe/Scroll/Content/OffersSection/Part");
    EXPECT_FALSE(part.ActiveSelf()) << "no offer runs at first";
    store->closeButton.Get()->SimulateClick();
    ASSERT_TRUE(game_.StepUntil([&] { return !store->IsShowed(); }));

    // The offers start while the store is closed, so the section has to pick them up when it
    // opens.
    offers_->TryActivateOffer(Tarnwell::Game::Economy::BunkerLevelTriggerInfo(8));
    for (const char* language : {"en", "ru"}) {
        // Set before the store is opened, so each picture is of a store opened in that language.
        game_.Resolve<ZazeZode::Core::ILocalizationManager>()->SetLanguage(language);
        store = OpenStore();
        ASSERT_NE(store, nullptr);
        auto* section = store->View().GetComponentInChildren<OffersContainer>();
        ASSERT_NE(section, nullptr);
        ASSERT_EQ(section->ActiveOffers().size(), 2U);
        EXPECT_TRUE(part.ActiveSelf());
        // Checks that the views were put under the section's own list node, not merely loaded.
        EXPECT_EQ(section->ActiveOffers()[0]->GetNode().Parent(), part.Find("List"));
        // The section stands at the top of the real-money tab.
        auto& tabs = *store->View().GetComponent<Tarnwell::Game::UI::StoreTabsContainer>();
        tabs.ScrollTo(Tarnwell::Game::UI::StoreContainerType::Real, 0);
        game_.Frames(30);
        game_.Shot(std::string("store-offers-") + language, 150);
        store->closeButton.Get()->SimulateClick();
        ASSERT_TRUE(game_.StepUntil([&] { return !store->IsShowed(); }));
    }
}

TEST_F(OffersRunTest, InRussianTheIconAndTheAlertShowRussianTexts) {
    // The language is set before the offers start, so the icons are made with Russian already
    // chosen.
    game_.Resolve<ZazeZode::Core::ILocalizationManager>()->SetLanguage("ru");
    offers_->TryActivateOffer(Tarnwell::Game::Economy::BunkerLevelTriggerInfo(8));
    ASSERT_TRUE(IconsAre({kStarter, kGrowth}));
    game_.Frames(20);
    game_.Shot("offer-icon-ru", 150);
    OfferScreen* screen = OpenFirst();
    ASSERT_NE(screen, nullptr);
    game_.Frames(20);
    // The first icon opened the starter offer, hence this title.
    EXPECT_EQ(Text(screen->View()->GetNode(), "Title"), "Набор новичка");
    game_.Shot("offer-screen-ru", 150);
}

}  // namespace
}  // namespace Bunker

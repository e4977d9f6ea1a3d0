// The Pro card and its rewards alert in the whole program: the price until the subscription
// is bought through the desktop test store, then the immediate rewards; each new day the
// collect button, whose confirmation grants the daily rewards once however often it is
// pressed; the purchase-information alert from the card; in both languages.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/contracts/currency/ICurrencyManager.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "game/board/scene/drops/DropItemsCreator.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/data/rewards/Currency.h"
#include "game/data/store/StoreConfig.h"
#include "game/economy/subscription/SubscriptionManager.h"
#include "game/ui/pro/ProItemController.h"
#include "game/ui/pro/ProRewardsScreen.h"
#include "game/ui/purchaseinfo/AdditionalInformationAlert.h"
#include "game/ui/store/StoreScreen.h"
#include "game/ui/store/SubscriptionContainer.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Node.h"
#include "tests/app/HeadlessGame.h"
#include "ui/screens/NotificationScreen.h"

namespace Bunker {
namespace {

using Tarnwell::Game::UI::AdditionalInformationAlert;
using Tarnwell::Game::UI::ProItemController;
using Tarnwell::Game::UI::ProRewardsScreen;
using Tarnwell::Game::UI::ProRewardsType;
using Tarnwell::Game::UI::SubscriptionContainer;
using ZazeZode::Game::CurrencyKeys;

// Each test gets its own game over its own temporary data folder, so a purchase made in one cannot
// reach another. PlaceCard() comes first in a test: it brings up the store and fills card_, which
// CurrencyCount() reads. Gold() and Flights() give running values, so tests take a reading before
// an action and compare with it afterwards.
class ProSubscriptionRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a game that
        // did not start.
        ASSERT_TRUE(game_.Started());
        subscription_ = game_.Resolve<Tarnwell::Game::Economy::SubscriptionManager>();
        wallet_ = game_.Resolve<ZazeZode::Core::ICurrencyManager>();
    }
    // The card in the store's Pro section, the store opened from the bottom bar.
    ProItemController& PlaceCard() {
        // ASSERT macros return void and cannot stand in a function that returns a reference, so
        // the checks here are EXPECTs: they record a failure without ending the test.
        EXPECT_TRUE(
            game_.StepUntil([&] { return game_.Current<ZazeZode::UI::BaseScreen>() != nullptr; }));
        Platform::Node* button =
            game_.Current<ZazeZode::UI::BaseScreen>()->View().Find("BottomBar/Store");
        EXPECT_NE(button, nullptr);
        if (button != nullptr) game_.Tap(*button);
        Tarnwell::Game::UI::StoreScreen* store = nullptr;
        // The store has to be both the current screen and fully shown; the card gets its data from
        // that show, as the check on Data() below expects.
        EXPECT_TRUE(game_.StepUntil([&] {
            store = game_.Current<Tarnwell::Game::UI::StoreScreen>();
            return store != nullptr && store->IsShowed();
        }));
        game_.Frames(5);
        auto* section = store->View().GetComponentInChildren<SubscriptionContainer>();
        EXPECT_NE(section, nullptr);
        card_ = section->proItem.Get();
        EXPECT_NE(card_->Data(), nullptr) << "started by the store's show";
        return *card_;
    }
    // Reads the node's own active flag and not its parents', so it tells which of the card's
    // states is on. The path is relative to the card's node.
    static bool Shown(ProItemController& card, const std::string& path) {
        return card.GetNode().Find(path)->ActiveSelf();
    }
    // Waits for the rewards page to become the current screen. It returns null, with a failure
    // recorded, if the page never comes, so callers assert the result before using it.
    ProRewardsScreen* Rewards() {
        ProRewardsScreen* shown = nullptr;
        EXPECT_TRUE(game_.StepUntil([&] {
            shown = game_.Current<ProRewardsScreen>();
            return shown != nullptr;
        }));
        return shown;
    }
    double Gold() const { return wallet_->GetAmount(CurrencyKeys::Gold); }
    // The total of bursts so far, which is never reset here: only the difference between two
    // readings says what an action set flying.
    int Flights() const {
        return Tarnwell::Game::Board::DropItemsCreator::FindLoaded(
                   *game_.Resolve<Platform::IObjectResolver>())
            ->Bursts();
    }
    // The currencies among the subscription's immediate or daily rewards.
    int CurrencyCount(bool daily) {
        const auto& data = *card_->Data();
        int count = 0;
        for (const auto& reward : daily ? data.DailyRewards : data.Rewards) {
            // Rewards of other kinds are left out, because the tests expect one flight for each
            // currency; the size of the whole list could be too high.
            if (dynamic_cast<const ZazeZode::Game::Currency*>(reward.get()) != nullptr) ++count;
        }
        return count;
    }

    // Declared before game_, whose initialiser reads its path. Members are destroyed in reverse
    // order, so the folder also outlives the game.
    TestSupport::TempDir data_;
    HeadlessGame game_{data_.Path()};
    std::shared_ptr<Tarnwell::Game::Economy::SubscriptionManager> subscription_;
    std::shared_ptr<ZazeZode::Core::ICurrencyManager> wallet_;
    // Not owned, and null until PlaceCard() has run.
    ProItemController* card_ = nullptr;
};

TEST_F(ProSubscriptionRunTest, ThePriceShowsUntilBoughtThenTheImmediateRewardsAreShown) {
    ProItemController& card = PlaceCard();
    // PlaceCard() only records a missing Data(), so it is asserted again before the lines below
    // dereference it.
    ASSERT_NE(card.Data(), nullptr);
    EXPECT_EQ(card.ImmediateRewards().size(), card.Data()->Rewards.size());
    EXPECT_EQ(card.DailyRewards().size(), card.Data()->DailyRewards.size());
    EXPECT_TRUE(Shown(card, "Buy"));
    EXPECT_FALSE(Shown(card, "Collect"));
    EXPECT_FALSE(Shown(card, "Purchased"));
    game_.Frames(20);
    game_.Shot("pro-card-en", 150);

    // Read before the tap, since the purchase itself grants the rewards: the check below must hold
    // before Receive is pressed.
    const double hard = wallet_->GetAmount(CurrencyKeys::Hard);
    game_.Tap(*card.GetNode().Find("Buy"));
    ProRewardsScreen* screen = Rewards();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(subscription_->IsHaveSubscription());
    EXPECT_EQ(screen->Params()->ProRewardsType, ProRewardsType::Immediate);
    EXPECT_EQ(screen->ImmediateViews().size(), card.Data()->Rewards.size());
    EXPECT_GT(wallet_->GetAmount(CurrencyKeys::Hard), hard) << "granted with the purchase";
    EXPECT_FALSE(Shown(card, "Buy"));
    EXPECT_TRUE(Shown(card, "Purchased")) << "today's daily rewards come with the purchase";
    game_.Frames(20);
    game_.Shot("pro-rewards-immediate-en", 150);

    // Taken with the page open and before Receive, so only the bursts that the confirmation starts
    // are counted.
    const int flown = Flights();
    game_.Tap(*screen->GetNode().Find("Panel/Receive"));
    ASSERT_TRUE(game_.StepUntil([&] { return !screen->IsShowed(); }));
    EXPECT_TRUE(game_.StepUntil([&] { return Flights() == flown + CurrencyCount(false); }))
        << "the granted currencies fly once confirmed";
}

TEST_F(ProSubscriptionRunTest, EachDayTheDailyRewardsAreCollectedOnceHoweverOftenConfirmed) {
    ProItemController& card = PlaceCard();
    // Setting the state directly skips the store purchase, so no page of immediate rewards opens.
    // With today's rewards marked as received as well, the card starts at Purchased.
    subscription_->SetSubscriptionState(card.Data()->Id, true);
    subscription_->SetDailyRewardReceived(true);
    EXPECT_TRUE(Shown(card, "Purchased"));
    // Starts a new day without waiting for the clock: the daily rewards can be taken again and
    // Collect replaces Purchased.
    subscription_->DayUpdate();
    game_.Frames(2);
    ASSERT_TRUE(Shown(card, "Collect"));
    EXPECT_FALSE(Shown(card, "Purchased"));
    EXPECT_FALSE(Shown(card, "Buy"));

    // Both readings come before the tap on Collect, because opening the page already sets
    // currencies flying.
    const double gold = Gold();
    const int flown = Flights();
    game_.Tap(*card.GetNode().Find("Collect"));
    ProRewardsScreen* screen = Rewards();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Params()->ProRewardsType, ProRewardsType::Daily);
    EXPECT_EQ(Gold(), gold) << "taken only when confirmed";
    const int daily = CurrencyCount(true);
    // With no currency among the daily rewards, the flight checks below would hold even if nothing
    // flew.
    ASSERT_GT(daily, 0);
    EXPECT_TRUE(game_.StepUntil([&] { return Flights() == flown + daily; }))
        << "the daily currencies fly as the page opens";
    game_.Frames(20);
    game_.Shot("pro-rewards-daily-en", 150);

    // Both buttons at once, then again: one take.
    screen->receiveButton.Get()->SimulateClick();
    // The three clicks follow each other with no frame between them, so the page has to refuse the
    // repeats itself and cannot rely on being closed already.
    screen->closeButton.Get()->SimulateClick();
    screen->receiveButton.Get()->SimulateClick();
    ASSERT_TRUE(game_.StepUntil([&] { return !screen->IsShowed(); }));
    // Extra frames after the close let a late second take show up in the checks below.
    game_.Frames(10);
    // One take is worth 200 Gold; a second would make it 400.
    EXPECT_EQ(Gold(), gold + 200);
    // With two daily currencies, two bursts come when the page opens and two with the take, four
    // in all; a second take would make six.
    EXPECT_EQ(Flights(), flown + 2 * daily) << "and once more for the one take";
    EXPECT_TRUE(subscription_->State().DailyRewardReceived());
    EXPECT_TRUE(Shown(card, "Purchased"));
    EXPECT_FALSE(Shown(card, "Collect"));
}

TEST_F(ProSubscriptionRunTest, ARowThatSellsNoSubscriptionHidesTheCard) {
    ProItemController& card = PlaceCard();
    // Runs Init again on a card that already shows the subscription: a row it cannot sell must
    // return false and also hide the card that was visible. A null row is refused the same way.
    EXPECT_FALSE(card.Init(game_.Resolve<ZazeZode::Game::StoreConfig>()->PreRegistrationItem));
    EXPECT_FALSE(card.GetNode().ActiveSelf());
    EXPECT_FALSE(card.Init(nullptr));
}

TEST_F(ProSubscriptionRunTest, InRussianTheCardTheRewardsAndTheInformationAlertShowRussianTexts) {
    // Set before the store opens, so the card is first shown in Russian.
    game_.Resolve<ZazeZode::Core::ILocalizationManager>()->SetLanguage("ru");
    ProItemController& card = PlaceCard();
    EXPECT_EQ(card.titleText.Get()->Text(), "Pro-пропуск");
    game_.Frames(20);
    game_.Shot("pro-card-ru", 150);

    game_.Tap(*card.GetNode().Find("Info"));
    AdditionalInformationAlert* info = nullptr;
    ASSERT_TRUE(game_.StepUntil([&] {
        info = game_.Current<AdditionalInformationAlert>();
        return info != nullptr;
    }));
    game_.Frames(30);
    EXPECT_EQ(info->title.Get()->Text(), "ДОПОЛНИТЕЛЬНАЯ ИНФОРМАЦИЯ");
    EXPECT_NE(info->description.Get()->Text().find("Бункер"), std::string::npos)
        << info->description.Get()->Text();
    EXPECT_FALSE(info->restorePurchasesButton.Get()->GetNode().ActiveSelf());
    game_.Shot("purchase-info-ru", 150);
    game_.ExpectShownTextsFit("purchase-info-ru");
    info->backgroundCloseButton.Get()->SimulateClick();
    // The alert must be gone before Buy is tapped on the card beneath it.
    ASSERT_TRUE(game_.StepUntil([&] { return !info->IsShowed(); }));

    game_.Tap(*card.GetNode().Find("Buy"));
    ProRewardsScreen* screen = Rewards();
    ASSERT_NE(screen, nullptr);
    game_.Frames(20);
    game_.Shot("pro-rewards-immediate-ru", 150);
    game_.Tap(*screen->GetNode().Find("Panel/Receive"));
    // Waiting for the close keeps the second Rewards() from finding the immediate page still
    // current.
    ASSERT_TRUE(game_.StepUntil([&] { return !screen->IsShowed(); }));
    // The purchase already used up today's daily rewards, so Collect appears only after a new day.
    subscription_->DayUpdate();
    game_.Tap(*card.GetNode().Find("Collect"));
    screen = Rewards();
    ASSERT_NE(screen, nullptr);
    game_.Frames(20);
    game_.Shot("pro-rewards-daily-ru", 150);
}

TEST_F(ProSubscriptionRunTest, TheInformationAlertInEnglish) {
    // No language is set here, so the texts below rely on the game starting in English.
    ProItemController& card = PlaceCard();
    game_.Tap(*card.GetNode().Find("Info"));
    AdditionalInformationAlert* info = nullptr;
    ASSERT_TRUE(game_.StepUntil([&] {
        info = game_.Current<AdditionalInformationAlert>();
        return info != nullptr;
    }));
    game_.Frames(30);
    EXPECT_EQ(info->title.Get()->Text(), "ADDITIONAL INFORMATION");
    EXPECT_EQ(info->termsButtonText.Get()->Text(), "TERMS OF USE");
    game_.Shot("purchase-info-en", 150);
    game_.ExpectShownTextsFit("purchase-info-en");

    // A failed restore of purchases tells its code and message.
    info->ShowErrorNotification(ZazeZode::Common::Utils::AsyncResult<>(-1, "no store"));
    ZazeZode::UI::NotificationScreen* note = nullptr;
    ASSERT_TRUE(game_.StepUntil([&] {
        note = game_.Current<ZazeZode::UI::NotificationScreen>();
        return note != nullptr;
    }));
    EXPECT_EQ(note->Params()->Title, "Purchases could not be restored");
    // The code -1 and the message "no store" passed above both have to reach the player's text.
    EXPECT_EQ(note->Params()->Description, "error code: -1; error message: no store");
}

}  // namespace
}  // namespace Bunker

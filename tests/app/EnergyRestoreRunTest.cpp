// The energy restore alert in the whole program: a refill for free while free ones remain,
// for an ad-skip ticket or an ad up to the day's limit (the ads button hides at the limit),
// and for hard currency at a price that rises with each refill of the day; in both languages.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/contracts/currency/ICurrencyManager.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "game/board/model/neighbours/EnergyRestoreScreenParams.h"
#include "game/board/scene/drops/DropItemsCreator.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/data/keys/EnergyKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/restoration/EnergyAdsRestorationManager.h"
#include "game/ui/energyrestore/EnergyRestoreScreen.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Node.h"
#include "tests/app/HeadlessGame.h"

namespace Bunker {
namespace {

using Tarnwell::Game::UI::EnergyRestoreScreen;
using ZazeZode::Game::CurrencyKeys;
using ZazeZode::Game::EnergyKeys;

class EnergyRestoreRunTest : public ::testing::Test {
protected:
    // A fatal failure here makes the test runner skip the test body, so no test runs with the
    // managers unset.
    void SetUp() override {
        ASSERT_TRUE(game_.Started());
        energy_ = game_.Resolve<Tarnwell::Game::Economy::EnergyManager>();
        refills_ = game_.Resolve<Tarnwell::Game::Economy::EnergyAdsRestorationManager>();
        wallet_ = game_.Resolve<ZazeZode::Core::ICurrencyManager>();
    }
    // The energy set to amount, then the alert shown for it with its buttons armed.
    EnergyRestoreScreen* Open(int amount) {
        // Adds the difference rather than setting a value: going from 50 to 3 adds -47. Each call
        // can therefore start from whatever the previous refill left.
        energy_->AddEnergy(EnergyKeys::EnergyOne, amount - Amount());
        auto screens = game_.Resolve<ZazeZode::UI::ScreenSystem>();
        // Held in the fixture so that the task outlives this call; the next Open replaces it.
        show_.emplace(
            screens->ShowScreen(ZazeZode::Game::ScreenKeys::AlertOrder::EnergyRestore, false,
                                std::make_shared<Tarnwell::Game::Board::EnergyRestoreScreenParams>(
                                    EnergyKeys::EnergyOne)));
        EnergyRestoreScreen* shown = nullptr;
        EXPECT_TRUE(game_.StepUntil([&] {
            shown = game_.Current<EnergyRestoreScreen>();
            // Only the price button is waited for, so a test that taps the ads button waits for
            // that one itself. If the wait fails, the test is marked failed but goes on, which is
            // why callers check the result for null.
            return shown != nullptr && shown->priceButton.Get()->IsInitialized();
        }));
        return shown;
    }
    int Amount() const { return energy_->GetEnergyAmount(EnergyKeys::EnergyOne); }
    int Full() const { return energy_->CalculateMaxPool(EnergyKeys::EnergyOne); }
    static Platform::Node& Find(EnergyRestoreScreen& screen, const std::string& path) {
        Platform::Node* node = screen.GetNode().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    static std::string Text(EnergyRestoreScreen& screen, const std::string& path) {
        return Find(screen, path).GetComponent<Platform::TextLabel>()->Text();
    }
    bool Closed(EnergyRestoreScreen* screen) {
        return game_.StepUntil([&] { return !screen->IsShowed(); });
    }

    // Declared before game_, which takes its path: members are built in this order and destroyed
    // in reverse, so the directory exists for the game's whole life.
    TestSupport::TempDir data_;
    HeadlessGame game_{data_.Path()};
    std::shared_ptr<Tarnwell::Game::Economy::EnergyManager> energy_;
    std::shared_ptr<Tarnwell::Game::Economy::EnergyAdsRestorationManager> refills_;
    std::shared_ptr<ZazeZode::Core::ICurrencyManager> wallet_;
    std::optional<Platform::Task<std::shared_ptr<ZazeZode::Core::IBaseScreen>>> show_;
};

TEST_F(EnergyRestoreRunTest, AFreeRefillFillsThePoolWhileFreeOnesRemain) {
    EnergyRestoreScreen* screen = Open(3);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Text(*screen, "Panel/Title"), "Green energy");
    EXPECT_EQ(Text(*screen, "Panel/Bar/Amount"), "3 / " + std::to_string(Full()));
    EXPECT_TRUE(Find(*screen, "Panel/Free").ActiveSelf());
    EXPECT_FALSE(Find(*screen, "Panel/Ads").ActiveSelf()) << "free refills come before ads";
    EXPECT_EQ(Text(*screen, "Panel/FreeText"), "Free refills left: 3");
    game_.Frames(20);
    game_.Shot("energy-restore-free-en", 150);
    game_.ExpectShownTextsFit("energy-restore-free-en");

    auto flights = Tarnwell::Game::Board::DropItemsCreator::FindLoaded(
        *game_.Resolve<Platform::IObjectResolver>());
    // Taken before the tap, so the check at the end counts only the burst this refill causes.
    const int flown = flights->Bursts();
    game_.Tap(Find(*screen, "Panel/Free"));
    ASSERT_TRUE(Closed(screen));
    EXPECT_EQ(Amount(), Full());
    // This counts refills used, not those left: the label said 3 left before the tap, and the
    // count is 1 after it.
    EXPECT_EQ(refills_->FreeCount(), 1);
    EXPECT_TRUE(game_.StepUntil([&] { return flights->Bursts() == flown + 1; }))
        << "the energy flies to its counter";
}

TEST_F(EnergyRestoreRunTest, WithoutFreeRefillsATicketOrAdRefillsUpToTheDailyLimit) {
    // Uses up the three free refills directly on the manager, since the ads button stays hidden
    // while any remain.
    for (int i = 0; i < 3; ++i) refills_->FreeRestore();
    wallet_->AddCurrency(CurrencyKeys::AdsSkip, 1);
    EnergyRestoreScreen* screen = Open(0);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Find(*screen, "Panel/Free").ActiveSelf());
    EXPECT_FALSE(Find(*screen, "Panel/FreeText").ActiveSelf());
    ASSERT_TRUE(Find(*screen, "Panel/Ads").ActiveSelf());
    // No ad refill has been used yet, so the first figure is what is left of the day's four, not
    // what is spent.
    EXPECT_EQ(Text(*screen, "Panel/Ads/Limit"), "4/4");
    ASSERT_TRUE(game_.StepUntil([&] { return screen->adsButton.Get()->IsInitialized(); }));
    game_.Frames(10);
    game_.Shot("energy-restore-ads-en", 150);
    game_.ExpectShownTextsFit("energy-restore-ads-en");

    game_.Tap(Find(*screen, "Panel/Ads"));
    ASSERT_TRUE(Closed(screen));
    EXPECT_EQ(Amount(), Full());
    // A refill paid with a ticket counts towards the daily limit just as one paid with an ad does.
    EXPECT_EQ(refills_->AdsCount(), 1);
    EXPECT_EQ(wallet_->GetAmount(CurrencyKeys::AdsSkip), 0) << "the ticket paid for it";

    // Without a ticket a rewarded ad pays for it.
    screen = Open(0);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(game_.StepUntil([&] { return screen->adsButton.Get()->IsInitialized(); }));
    game_.Tap(Find(*screen, "Panel/Ads"));
    ASSERT_TRUE(Closed(screen));
    EXPECT_EQ(Amount(), Full());
    EXPECT_EQ(refills_->AdsCount(), 2);

    // At the day's limit the ads button is gone, so a ticket cannot be spent for nothing.
    while (refills_->RestoreForAds()) {
    }
    // With a ticket in hand, the hidden button can only be due to the limit, and the unchanged
    // count at the end shows that the ticket was kept.
    wallet_->AddCurrency(CurrencyKeys::AdsSkip, 1);
    screen = Open(0);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Find(*screen, "Panel/Ads").ActiveSelf());
    EXPECT_TRUE(Find(*screen, "Panel/Buy").ActiveSelf()) << "the paid refill stays";
    EXPECT_EQ(wallet_->GetAmount(CurrencyKeys::AdsSkip), 1);
}

TEST_F(EnergyRestoreRunTest, EachPaidRefillOfTheDayCostsMoreAndANewDayStartsOver) {
    for (int i = 0; i < 3; ++i) refills_->FreeRestore();
    // Tops the balance up or down to exactly 100, so the three refills at 10 + 20 + 30 = 60 are
    // all affordable and leave 40.
    wallet_->AddCurrency(CurrencyKeys::Hard, 100 - wallet_->GetAmount(CurrencyKeys::Hard));
    for (const double price : {10.0, 20.0, 30.0}) {
        // Each refill closes the alert and fills the pool, so every round drains it to 1 and opens
        // a new alert, which must show the next price.
        EnergyRestoreScreen* screen = Open(1);
        ASSERT_NE(screen, nullptr);
        const auto& shownPrices = screen->priceButton.Get()->PriceControllers();
        ASSERT_EQ(shownPrices.size(), 1U);
        // The cast to int matters: std::to_string on the double would give "10.000000" instead of
        // "10".
        EXPECT_EQ(shownPrices[0]->priceText.Get()->Text(), std::to_string(static_cast<int>(price)));
        const double before = wallet_->GetAmount(CurrencyKeys::Hard);
        game_.Tap(Find(*screen, "Panel/Buy"));
        ASSERT_TRUE(Closed(screen)) << price;
        EXPECT_EQ(wallet_->GetAmount(CurrencyKeys::Hard), before - price);
        EXPECT_EQ(Amount(), Full());
    }
    refills_->DayUpdate();
    // The first price of the day is back, rather than one that goes on rising from 30.
    EXPECT_EQ(refills_->GetCurrentPrice()->Amount, 10);

    // Too poor: nothing is paid, nothing filled, the alert stays.
    wallet_->AddCurrency(CurrencyKeys::Hard, -wallet_->GetAmount(CurrencyKeys::Hard));
    EnergyRestoreScreen* screen = Open(1);
    ASSERT_NE(screen, nullptr);
    game_.Tap(Find(*screen, "Panel/Buy"));
    // A refused purchase gives no event to wait for, so some frames are run to let a wrong payment
    // or closing show itself.
    game_.Frames(10);
    EXPECT_TRUE(screen->IsShowed());
    EXPECT_EQ(Amount(), 1);
}

TEST_F(EnergyRestoreRunTest, InRussianTheAlertShowsRussianTexts) {
    // Set before the alert opens, so its texts are first built in Russian.
    game_.Resolve<ZazeZode::Core::ILocalizationManager>()->SetLanguage("ru");
    EnergyRestoreScreen* screen = Open(5);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Text(*screen, "Panel/Title"), "Зелёная энергия");
    EXPECT_EQ(Text(*screen, "Panel/FreeText"), "Бесплатных пополнений: 3");
    game_.Frames(20);
    game_.Shot("energy-restore-free-ru", 150);
    game_.ExpectShownTextsFit("energy-restore-free-ru");
    // Spent while the alert is still open, so it is closed and opened again to show the state
    // without free refills. These calls also fill the pool, and the second Open brings it back to
    // 5.
    for (int i = 0; i < 3; ++i) refills_->FreeRestore();
    game_.Tap(Find(*screen, "Panel/Close"));
    ASSERT_TRUE(Closed(screen));
    screen = Open(5);
    ASSERT_NE(screen, nullptr);
    game_.Frames(20);
    game_.Shot("energy-restore-ads-ru", 150);
    game_.ExpectShownTextsFit("energy-restore-ads-ru");
}

}  // namespace
}  // namespace Bunker

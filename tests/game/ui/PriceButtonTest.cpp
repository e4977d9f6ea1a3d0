// The price buttons: colours by what can be paid, the arming delay, fast pay (all or nothing)
// and the price view's not-enough mark following its own currency.

#include <gtest/gtest.h>

#include "game/ui/prices/PriceButton.h"
#include "game/ui/prices/PriceController.h"
#include "tests/game/ui/WidgetsFixture.h"

namespace Tarnwell::Game::UI::Tests {
namespace {

// Two plain, clearly different colours, compared exactly: a button that was never coloured or got
// a blend of the two matches neither.
const Platform::ColorF kEnough{0.0F, 1.0F, 0.0F, 1.0F};
const Platform::ColorF kNotEnough{1.0F, 0.0F, 0.0F, 1.0F};

class PriceButtonTest : public WidgetsTest {
protected:
    // Builds the button's node tree by hand. The references and colours are set before the root is
    // activated, so the button finds them in place when it wakes. The test's counters are attached
    // last.
    PriceButton& Make() {
        Platform::Node& root = Node("PriceButton");
        ZazeZode::UI::UIButton& pressable = Button(root);
        auto& background = root.AddComponent<Platform::CanvasImage>();
        PriceButton& button = root.AddComponent<PriceButton>();
        Platform::Node& container = Node("Prices", &root);
        Platform::Node& view = Node("Price", &container);
        PriceController& price = view.AddComponent<PriceController>();
        price.priceText =
            Platform::ComponentRef<Platform::TextLabel>(&Label(Node("Amount", &view)));
        price.notEnoughBg = Platform::NodeRef(Node("NotEnough", &view));
        // This view is only the template for the price views, so it is switched off and does not
        // show up as a price of its own.
        view.SetActive(false);
        button.button = Platform::ComponentRef<ZazeZode::UI::UIButton>(&pressable);
        button.bgImage = Platform::ComponentRef<Platform::CanvasImage>(&background);
        button.priceControllerTemplate = Platform::ComponentRef<PriceController>(&price);
        button.pricesContainer = Platform::NodeRef(container);
        button.enoughBgColor = kEnough;
        button.notEnoughBgColor = kNotEnough;
        Activate(root);
        button.OnClick().Subscribe([this] { ++clicks_; }).AddTo(subscriptions_);
        button.OnSuccessPay().Subscribe([this] { ++paid_; }).AddTo(subscriptions_);
        return button;
    }
    // Runs the whole Init task, which suits a zero delay. A test that has to act during the delay
    // calls the button's own Init instead.
    void Init(PriceButton& button, std::vector<PriceRef> prices, bool fastPay, float delay) {
        Platform::Task<> init = button.Init(std::move(prices), "buy_station", fastPay, delay);
        Run(init);
    }
    // A tick follows the click so that work the press starts can run before the counters are read.
    void Press(PriceButton& button) {
        button.Click();
        Tick();
    }
    static Platform::ColorF Colour(PriceButton& button) { return button.bgImage.Get()->GetColor(); }

    int clicks_ = 0;
    int paid_ = 0;
    // Declared after the counters and so destroyed before them: the handlers, which write to the
    // counters through this, are gone first.
    Platform::CompositeDisposable subscriptions_;
};

TEST_F(PriceButtonTest, FastPayPaysEveryPriceOnlyWhenAllCanBePaid) {
    wallet_->SetCurrency(CurrencyKeys::Gold, 100);
    wallet_->SetCurrency(CurrencyKeys::Hard, 1);
    PriceButton& button = Make();
    // Gold covers its price, 100 against 60, but Hard does not, 1 against 2. One short price must
    // block both payments.
    Init(button, {Price(CurrencyKeys::Gold, 60), Price(CurrencyKeys::Hard, 2)}, true, 0.0F);
    EXPECT_EQ(button.PriceControllers().size(), 2U);
    EXPECT_EQ(Colour(button), kNotEnough);

    Press(button);
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(paid_, 0);
    EXPECT_TRUE(wallet_->payments.empty()) << "nothing is paid unless everything can be";

    // Hard is now 1 + 1 = 2, exactly its price, which is enough. The colour is checked before any
    // press or tick.
    wallet_->AddCurrency(CurrencyKeys::Hard, 1);
    EXPECT_EQ(Colour(button), kEnough) << "the colour follows the wallet";
    Press(button);
    EXPECT_EQ(paid_, 1);
    // One payment is recorded per price, each with its source. Gold ends at 100 - 60 = 40.
    ASSERT_EQ(wallet_->payments.size(), 2U);
    EXPECT_EQ(wallet_->payments[0].source, "buy_station");
    EXPECT_EQ(wallet_->GetAmount(CurrencyKeys::Gold), 40);
}

TEST_F(PriceButtonTest, WithoutFastPayAPressIsOnlyReported) {
    wallet_->SetCurrency(CurrencyKeys::Gold, 100);
    PriceButton& button = Make();
    Init(button, {Price(CurrencyKeys::Gold, 10)}, false, 0.0F);
    Press(button);
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(paid_, 0);
    EXPECT_TRUE(wallet_->payments.empty());
}

TEST_F(PriceButtonTest, TheArmingDelayIgnoresPressesAndADisableDisarms) {
    wallet_->SetCurrency(CurrencyKeys::Gold, 100);
    PriceButton& button = Make();
    // Init is called directly and its task kept, so the test can press while the one-second delay
    // is still running.
    Platform::Task<> init = button.Init(std::vector<PriceRef>{Price(CurrencyKeys::Gold, 10)},
                                        "restore_energy", true, 1.0F);
    Seconds(0.5);
    Press(button);
    EXPECT_EQ(clicks_, 0);
    // Together with the half second above this makes 1.1 s, just past the delay of 1 s.
    Seconds(0.6);
    EXPECT_TRUE(button.IsInitialized());
    Press(button);
    EXPECT_EQ(paid_, 1);

    // Disabled during the next delay: it stays unarmed after coming back.
    Platform::Task<> again = button.Init(std::vector<PriceRef>{Price(CurrencyKeys::Gold, 10)},
                                         "restore_energy", true, 1.0F);
    button.SetEnabled(false);
    button.SetEnabled(true);
    // Waits longer than the whole delay, so a timer that outlived the disabling would have armed
    // the button by now.
    Seconds(1.5);
    EXPECT_FALSE(button.IsInitialized());
    // The views of the earlier, finished Init must be gone as well, not only the pending ones. The
    // click count below stays at 1, from the one press made while armed.
    EXPECT_TRUE(button.PriceControllers().empty());
    Press(button);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(PriceButtonTest, APriceViewMarksWhatCannotBePaidByItsOwnCurrency) {
    wallet_->SetCurrency(CurrencyKeys::Gold, 5);
    PriceButton& button = Make();
    Init(button, {Price(CurrencyKeys::Gold, 10)}, true, 0.0F);
    // at() throws if no price view was made, which fails the test cleanly instead of reading past
    // the end.
    PriceController& view = *button.PriceControllers().at(0);
    EXPECT_EQ(view.priceText.Get()->Text(), "10");
    EXPECT_TRUE(view.notEnoughBg.Get()->ActiveSelf());
    wallet_->SetCurrency(CurrencyKeys::AdsSkip, 50);
    EXPECT_TRUE(view.notEnoughBg.Get()->ActiveSelf()) << "another currency changes nothing";
    // 5 + 5 = 10 meets the price exactly, so the mark goes away: an amount equal to the price is
    // enough.
    wallet_->AddCurrency(CurrencyKeys::Gold, 5);
    EXPECT_FALSE(view.notEnoughBg.Get()->ActiveSelf());
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Tests

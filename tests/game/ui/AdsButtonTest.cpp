// The ads buttons' states as the player meets them (ticket, ad ready, waiting, free, not yet
// armed) and what a press spends: a ticket first, else an ad, counted by the daily limit.

#include <gtest/gtest.h>

#include "game/ui/ads/AdsButton.h"
#include "game/ui/ads/LimitedAdsButton.h"
#include "tests/game/ui/WidgetsFixture.h"

namespace Tarnwell::Game::UI::Tests {
namespace {

// The fixture arranges the world through the fake ads, the wallet and the clock it inherits, then
// builds a button with Make and drives it with Press. Results are read from the two counters, the
// ads shown and the payments made.
class AdsButtonTest : public WidgetsTest {
protected:
    // The button with its ad icon, spinner, free mark and no-ads hint, armed for source.
    template <class T = AdsButton>
    T& Make(const std::string& source = "energy_restore", float delay = 0.0F) {
        // The button is wired by hand in the order a screen would need: references first, then
        // activation, Init and Initialize. Tests that want an ad ready or a ticket in hand from
        // the start set it before calling this.
        Platform::Node& root = Node("Ads");
        ZazeZode::UI::UIButton& pressable = Button(root);
        T& ads = root.AddComponent<T>();
        ads.button = Platform::ComponentRef<ZazeZode::UI::UIButton>(&pressable);
        ads.adsIcon = Platform::NodeRef(Node("AdsIcon", &root));
        ads.loadTransform = Platform::NodeRef(Node("Spinner", &root));
        ads.freeState = Platform::NodeRef(Node("Free", &root));
        ads.adsNotAvailableInfo = Platform::NodeRef(Node("NoAds", &root));
        // limitText is a member of LimitedAdsButton, so the branch must be dropped at compile time
        // for the plain AdsButton.
        if constexpr (std::is_same_v<T, LimitedAdsButton>) {
            ads.limitText =
                Platform::ComponentRef<Platform::TextLabel>(&Label(Node("Limit", &root)));
        }
        Activate(root);
        Platform::Task<> init = ads.Init();
        ads.Initialize(source, "", delay);
        Tick();
        // Successes and clicks are counted apart, because a press can be taken as a click and
        // still grant nothing, as after a failed ad.
        ads.OnSuccess().Subscribe([this] { ++successes_; }).AddTo(subscriptions_);
        ads.OnClick().Subscribe([this] { ++clicks_; }).AddTo(subscriptions_);
        return ads;
    }
    // The two ticks let the work that a click starts run on before the caller checks its outcome.
    void Press(AdsButton& ads) {
        ads.button.Get()->SimulateClick();
        Tick();
        Tick();
    }
    // Reads the node's own switch and takes no account of whether its parents are active.
    static bool Shown(const Platform::NodeRef& node) { return node.Get()->ActiveSelf(); }
    void Tickets(double count) { wallet_->SetCurrency(CurrencyKeys::AdsSkip, count); }

    int successes_ = 0;
    int clicks_ = 0;
    Platform::CompositeDisposable subscriptions_;
};

TEST_F(AdsButtonTest, ATicketIsSpentBeforeAnyAdAndGrants) {
    Tickets(2);
    // An ad is ready as well, so the test proves that the ticket has priority and not just that it
    // works.
    ads_->rewarded.SetValue(true);
    AdsButton& ads = Make("ads_item");
    EXPECT_TRUE(ads.CanPay());
    EXPECT_FALSE(Shown(ads.adsIcon)) << "the price is shown instead of the ad icon";

    Press(ads);
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(successes_, 1);
    EXPECT_TRUE(ads_->shown.empty()) << "no ad with a ticket in hand";
    ASSERT_EQ(wallet_->payments.size(), 1U);
    EXPECT_EQ(wallet_->payments[0].key, CurrencyKeys::AdsSkip.ToString());
    EXPECT_EQ(wallet_->payments[0].amount, 1.0);
    // The source given to Make is carried into the payment, where it says what the ticket was
    // spent on.
    EXPECT_EQ(wallet_->payments[0].source, "ads_item");
}

TEST_F(AdsButtonTest, WithoutATicketAnAdWithoutErrorGrantsASkippedOneIncluded) {
    ads_->rewarded.SetValue(true);
    AdsButton& ads = Make();
    EXPECT_TRUE(Shown(ads.adsIcon));
    EXPECT_FALSE(Shown(ads.loadTransform));

    // The answer is what the fake returns for the next ad, so it has to be set before the press. A
    // skip is a result without an error and therefore still grants.
    ads_->answer = FakeAds::ShowResult(ZazeZode::Core::AdsResult::Skip);
    Press(ads);
    EXPECT_EQ(ads_->shown, (std::vector<std::string>{"energy_restore"}));
    EXPECT_EQ(successes_, 1);

    // The error result lets the ad be shown and the click be counted, but the success count stays
    // at the one from the skipped ad.
    ads_->answer = FakeAds::ShowResult(-3, "closed with an error");
    Press(ads);
    EXPECT_EQ(ads_->shown.size(), 2U);
    EXPECT_EQ(successes_, 1) << "an ad that failed grants nothing";
    EXPECT_EQ(clicks_, 2);
}

TEST_F(AdsButtonTest, WithNoFillItWaitsThenTurnsFreeUntilAnAdIsReady) {
    AdsButton& ads = Make();
    EXPECT_TRUE(Shown(ads.loadTransform)) << "the spinner turns while no ad is ready";
    Press(ads);
    // While the button waits for an ad, a press raises no click at all and just brings up the
    // hint.
    EXPECT_EQ(clicks_, 0);
    EXPECT_TRUE(Shown(ads.adsNotAvailableInfo));
    Seconds(2.1);
    EXPECT_FALSE(Shown(ads.adsNotAvailableInfo)) << "the hint shows for two seconds";

    // Together with the 2.1 seconds above this makes 10.1, just past the ten-second wait.
    Seconds(8.0);
    EXPECT_TRUE(ads.IsFreeAds()) << "ten seconds without fill";
    EXPECT_TRUE(Shown(ads.freeState));
    Press(ads);
    EXPECT_EQ(successes_, 1);
    EXPECT_TRUE(ads_->shown.empty());

    // An ad arriving ends the free state, and the wait starts over.
    ads_->rewarded.SetValue(true);
    EXPECT_FALSE(ads.IsFreeAds());
    EXPECT_FALSE(Shown(ads.freeState));
    // Losing the ad restarts the wait at zero: after 9.0 seconds the button is still not free,
    // after 10.1 it is. Had the earlier wait been kept, the first check would already find it
    // free.
    ads_->rewarded.SetValue(false);
    Seconds(9.0);
    EXPECT_FALSE(ads.IsFreeAds());
    Seconds(1.1);
    EXPECT_TRUE(ads.IsFreeAds());
}

TEST_F(AdsButtonTest, PressesDuringTheArmingDelayAreIgnored) {
    ads_->rewarded.SetValue(true);
    // An ad is ready, so the one-second arming delay is the sole reason for the first press to do
    // nothing.
    AdsButton& ads = Make("radio_restore", 1.0F);
    Press(ads);
    EXPECT_EQ(clicks_, 0);
    EXPECT_TRUE(ads_->shown.empty());
    Seconds(1.0);
    Press(ads);
    EXPECT_EQ(successes_, 1);

    ads.Deactivate();
    Press(ads);
    EXPECT_EQ(successes_, 1) << "a deactivated button waits for its next Initialize";
}

TEST_F(AdsButtonTest, TheDailyLimitStopsAdsButNotTickets) {
    ads_->rewarded.SetValue(true);
    auto& ads = Make<LimitedAdsButton>();
    // The first number is what is left today and the second is the daily allowance, so (0, 5)
    // below means that the limit is used up.
    ads.SetLimit(2, 5);
    EXPECT_EQ(ads.limitText.Get()->Text(), "2/5");

    ads.SetLimit(0, 5);
    Press(ads);
    // At the limit the press still counts as a click, unlike a press while waiting for an ad, but
    // neither an ad nor a grant follows.
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(successes_, 0);
    EXPECT_TRUE(ads_->shown.empty()) << "Max limit: no ad is shown";

    // The ticket arrives after the button was built, and the next press uses it without another
    // Initialize.
    Tickets(1);
    Press(ads);
    EXPECT_EQ(successes_, 1) << "a ticket is not counted against the limit";
    EXPECT_EQ(wallet_->payments.size(), 1U);
}

TEST_F(AdsButtonTest, AButtonThatHidesAtTheLimitCannotSpendATicketForNothing) {
    Tickets(3);
    auto& ads = Make<LimitedAdsButton>();
    ads.hideAtLimit = true;
    // Reaching the limit switches off the button's whole node, even with three tickets in the
    // wallet, and raising the limit switches it on again.
    ads.SetLimit(0, 5);
    EXPECT_FALSE(ads.GetNode().ActiveSelf());
    ads.SetLimit(5, 5);
    EXPECT_TRUE(ads.GetNode().ActiveSelf()) << "the day's allowance is back";
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Tests

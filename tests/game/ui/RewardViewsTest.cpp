// Reward views and view adapters: what a view shows of each reward kind and take result, the
// adapter of a missing price and of a kind without one, and adapters ending with their views;
// the reward list's pacing with show-all.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/format/AmountUtils.h"
#include "core/contracts/chronometer/IChronometerManager.h"
#include "game/data/rewards/ChestReward.h"
#include "game/data/rewards/EnergyReward.h"
#include "game/data/rewards/FixedAmountRewardInfo.h"
#include "game/data/rewards/KrakenScoreReward.h"
#include "game/data/rewards/PeaceEquipmentReward.h"
#include "game/data/rewards/SubscriptionReward.h"
#include "game/economy/CurrencyTakeResult.h"
#include "game/economy/EnergyTakeResult.h"
#include "game/economy/KrakenScoreTakeResult.h"
#include "game/economy/PeaceEquipmentTakeResult.h"
#include "game/ui/chest/RewardsController.h"
#include "game/ui/prices/EconomyViewFactory.h"
#include "game/ui/prices/FreePriceViewAdapter.h"
#include "game/ui/rewards/CurrenciesContainer.h"
#include "game/ui/rewards/CurrencyItem.h"
#include "game/ui/rewards/CurrencyViewAdapter.h"
#include "game/ui/rewards/RewardController.h"
#include "platform/log/LogCapture.h"
#include "tests/game/ui/WidgetsFixture.h"
#include "tests/support/HandChronometer.h"

namespace Tarnwell::Game::UI::Tests {
namespace {

using ZazeZode::Adapters::Modules::Economy::IReward;
using ZazeZode::Adapters::Modules::Economy::ITakeResult;

TEST(RewardOfTest, TakeResultsAreShownAsTheRewardsTheyCameFrom) {
    using namespace ZazeZode::Game;
    // RewardOf returns the general reward type, so each case casts to the kind it expects; a wrong
    // kind gives null and stops the test at the assert.
    auto energy = std::dynamic_pointer_cast<EnergyReward>(
        RewardController::RewardOf(std::make_shared<EnergyTakeResult>(EnergyKey("e1"), 25)));
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(energy->EnergyKey.ToString(), "e1");
    // Energy keeps its amount in a separate info object, so the number taken comes back as a fixed
    // amount and needs a second cast to be read.
    const auto* fixed = dynamic_cast<const FixedAmountRewardInfo*>(energy->AmountInfo.get());
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->Amount, 25);

    auto gold = std::dynamic_pointer_cast<Currency>(
        RewardController::RewardOf(std::make_shared<CurrencyTakeResult>(CurrencyKeys::Gold, 7)));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->CurrencyKey, CurrencyKeys::Gold);
    // The count taken is turned into the reward's floating-point amount; 7 is exactly
    // representable, so a plain equality is fine.
    EXPECT_EQ(gold->Amount, 7.0);

    auto score = std::dynamic_pointer_cast<KrakenScoreReward>(
        RewardController::RewardOf(std::make_shared<KrakenScoreTakeResult>(12)));
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->Count, 12);

    auto piece = std::dynamic_pointer_cast<PeaceEquipmentReward>(
        RewardController::RewardOf(std::make_shared<PeaceEquipmentTakeResult>("drone", 3)));
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->Id, "drone");
    EXPECT_EQ(piece->Count, 3);

    // A missing take result gives no reward rather than an error.
    EXPECT_EQ(RewardController::RewardOf(nullptr), nullptr);
}

// Fractions below a thousand are cut, so 999.9 gives 999, not 1000. Larger amounts are scaled with
// a letter: 1500 / 1000 is 1.5k and 2.5e15 / 1e15 is 2.5P. An amount as large as 1e90 gives the
// placeholder.
TEST(CurrencyAmountTextTest, ShortFormsAndThePlaceholderForOverlongOnes) {
    const struct {
        double amount;
        std::string text;
    } cases[] = {
        {999.9, "999"},
        {1500, "1.5k"},
        {2.5e15, "2.5P"},
        {1e90, CurrencyViewAdapter::OverlongAmountText},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CurrencyViewAdapter::FormatAmount(c.amount), c.text) << c.amount;
    }
}

// Fixture for single reward views. The tests fill one view several times over, because much of
// what they check is what a new reward must undo from the one before.
class RewardViewsTest : public WidgetsTest {
protected:
    // A view with the labels asked for and no icon slot.
    RewardController& View(bool title, bool amount, bool description) {
        Platform::Node& root = Node("Reward");
        RewardController& view = root.AddComponent<RewardController>();
        // A label that was not asked for stays an unset reference. The view has to cope with that,
        // and it decides where joined text goes. The labels are bound before the root is
        // activated.
        if (title)
            view.rewardTitleText =
                Platform::ComponentRef<Platform::TextLabel>(&Label(Node("Title", &root)));
        if (amount)
            view.rewardText =
                Platform::ComponentRef<Platform::TextLabel>(&Label(Node("Amount", &root)));
        if (description) {
            view.rewardDescriptionText =
                Platform::ComponentRef<Platform::TextLabel>(&Label(Node("Description", &root)));
        }
        Activate(root);
        return view;
    }
    // Runs the filling task before returning, so the tests can read the labels straight away. With
    // combine set, name and amount are joined in one label.
    void Fill(RewardController& view, std::shared_ptr<IReward> reward, bool combine) {
        Platform::Task<> fill = view.InitByReward(std::move(reward), combine);
        Run(fill);
    }
    static std::shared_ptr<IReward> Gold(double amount) {
        return std::make_shared<ZazeZode::Game::Currency>(CurrencyKeys::Gold, amount);
    }
};

TEST_F(RewardViewsTest, TitleAndAmountApartOrJoinedWhereThereIsALabel) {
    RewardController& both = View(true, true, true);
    Fill(both, Gold(1500), false);
    EXPECT_EQ(both.rewardTitleText.Get()->Text(), "Currency/gold");
    EXPECT_EQ(both.rewardText.Get()->Text(), "1.5k");
    EXPECT_EQ(both.rewardDescriptionText.Get()->Text(), "");

    // The same view is filled again with joining on, so the title changes from the name alone to
    // name and amount together.
    Fill(both, Gold(20), true);
    EXPECT_EQ(both.rewardTitleText.Get()->Text(), "Currency/gold 20");

    RewardController& amountOnly = View(false, true, false);
    Fill(amountOnly, Gold(20), true);
    EXPECT_EQ(amountOnly.rewardText.Get()->Text(), "Currency/gold 20")
        << "without a title label the amount label takes both";
}

TEST_F(RewardViewsTest, AnEmptyAmountHidesItsLabelAndAMissingRewardShowsFree) {
    RewardController& view = View(true, true, false);
    Fill(view, nullptr, false);
    EXPECT_EQ(view.rewardText.Get()->Text(), FreePriceViewAdapter::FreeText);
    EXPECT_TRUE(view.rewardText.Get()->GetNode().ActiveSelf());
    EXPECT_EQ(EconomyViewFactory::Get(nullptr, Resolver()),
              EconomyViewFactory::Get(nullptr, Resolver()))
        << "one shared view of a missing price";

    // The label was active for the missing reward just above, so it is this fill that hides it,
    // not its initial state.
    Fill(view, std::make_shared<ZazeZode::Game::ChestReward>(ZazeZode::Game::ChestKey("none")),
         false);
    EXPECT_FALSE(view.rewardText.Get()->GetNode().ActiveSelf()) << "a chest has no amount";
}

TEST_F(RewardViewsTest, AKindWithoutAdapterIsLoggedAndShowsNothing) {
    // The capture is created before the view is filled, so that the error logged during the fill
    // lands in it.
    Platform::LogCapture log;
    RewardController& view = View(true, true, false);
    // The marker tells "left untouched" from "cleared": a fill that wrote an empty string would
    // fail here.
    view.rewardText.Get()->SetText("before");
    Fill(view, std::make_shared<ZazeZode::Adapters::Modules::Economy::SubscriptionReward>(), false);
    EXPECT_EQ(view.rewardText.Get()->Text(), "before");
    const std::vector<std::string> errors = log.Texts(Platform::LogLevel::Error);
    // Exactly one error, and checked before the first is read. Only the fixed wording and the
    // type's name are searched for, since the rest of the message is not pinned.
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("No view adapter found for price type: "), std::string::npos);
    EXPECT_NE(errors[0].find("SubscriptionReward"), std::string::npos);
}

TEST_F(RewardViewsTest, AnAdapterEndsWithItsViewOrItsNextReward) {
    RewardController& view = View(true, true, false);
    // Whether the wallet has listeners stands in for the adapter's life: a currency adapter
    // subscribes to it, and a chest's does not, so the listener must vanish with the replaced
    // adapter.
    Fill(view, Gold(5), false);
    EXPECT_TRUE(wallet_->HasListeners()) << "the currency adapter follows the wallet";
    Fill(view, std::make_shared<ZazeZode::Game::ChestReward>(), false);
    EXPECT_FALSE(wallet_->HasListeners()) << "replaced, so disposed";

    Fill(view, Gold(5), false);
    // A fresh currency adapter is attached first, so there is a listener to lose. The check comes
    // one tick after the destruction.
    Platform::Destroy(view.GetNode());
    Tick();
    EXPECT_FALSE(wallet_->HasListeners()) << "disposed with the view";
}

TEST_F(RewardViewsTest, AShownRewardFollowsAChangeOfLanguageUntilItsViewGoes) {
    RewardController& view = View(true, true, false);
    Fill(view, Gold(20), true);
    // In this fixture another language shows as a prefix on the term, so the new text proves that
    // the name was looked up again while the amount of 20 was kept.
    terms_->SetLanguage("ru");
    EXPECT_EQ(view.rewardTitleText.Get()->Text(), "ru:Currency/gold 20");

    Fill(view, std::make_shared<ZazeZode::Game::ChestReward>(), false);
    // After disposal the title is overwritten with a marker, and only then does the language
    // change. A subscription left behind would replace the marker with a translated name.
    view.Dispose();
    view.rewardTitleText.Get()->SetText("kept");
    terms_->SetLanguage("en");
    EXPECT_EQ(view.rewardTitleText.Get()->Text(), "kept") << "a disposed view listens no more";
}

// Adds a clock moved by hand to the reward view fixture, so the pacing of the list can be stepped
// frame by frame instead of waited for.
class RewardsListTest : public RewardViewsTest {
protected:
    // Builds a list with one reward view inside its container, used as the list's template, and a
    // show-all button. As with the single view, everything is bound before activation.
    RewardsController& List() {
        Platform::Node& root = Node("Rewards");
        auto& list = root.AddComponent<RewardsController>();
        Platform::Node& container = Node("List", &root);
        Platform::Node& item = Node("Reward", &container);
        auto& view = item.AddComponent<RewardController>();
        view.rewardText =
            Platform::ComponentRef<Platform::TextLabel>(&Label(Node("Amount", &item)));
        list.rewardController = Platform::ComponentRef<RewardController>(&view);
        list.rewardsContainer = Platform::NodeRef(container);
        list.allShowButton =
            Platform::ComponentRef<ZazeZode::UI::UIButton>(&Button(Node("All", &root)));
        Activate(root);
        return list;
    }
    // Frames of 0.05 s on the clock and the loop, until the time has passed.
    void Play(RewardsController& list, float seconds, std::vector<std::size_t>& counts) {
        // The small tolerance absorbs the rounding from adding 0.05 repeatedly, which could
        // otherwise slip in one more frame. For 0.25 s the loop runs at 0, 0.05, 0.1, 0.15 and
        // 0.2, which is five frames.
        for (float t = 0.0F; t < seconds - 1e-4F; t += 0.05F) {
            // The clock moves before the loop ticks, so waiting tasks see the new time in the same
            // frame.
            clock_->Frame(0.05F);
            Tick();
            counts.push_back(list.Shown().size());
        }
    }
    // The constructor runs before SetUp, so the fixture's chronometer is already the hand-moved
    // one when the rest is set up. clock_ has its value by then, since member initialisers run
    // before the constructor's body.
    RewardsListTest() {
        clock_->timeScale = 1.0F;
        chronometer_ = clock_;
    }

    std::shared_ptr<TestSupport::HandChronometer> clock_ =
        std::make_shared<TestSupport::HandChronometer>();
};

TEST_F(RewardsListTest, RewardsComeOnePerIntervalAndShowAllBringsTheRest) {
    RewardsController& list = List();
    const RewardsController::TakeResults results = {
        std::make_shared<ZazeZode::Game::CurrencyTakeResult>(CurrencyKeys::Gold, 1),
        std::make_shared<ZazeZode::Game::CurrencyTakeResult>(CurrencyKeys::Gold, 2),
        std::make_shared<ZazeZode::Game::CurrencyTakeResult>(CurrencyKeys::Gold, 3),
        std::make_shared<ZazeZode::Game::CurrencyTakeResult>(CurrencyKeys::Gold, 4)};
    // The task is kept and not run to its end, because the test looks at the list while it is
    // still filling.
    Platform::Task<> shown = list.Init(results, true, true);
    std::vector<std::size_t> counts;
    Play(list, 0.25F, counts);
    EXPECT_EQ(list.Shown().size(), 0U) << "the first waits one interval";
    // The clock stands at 0.25 + 0.1 = 0.35 s here and at 0.65 s after the next stretch. One
    // reward and then two fit an interval of about 0.3 s, with the third not yet due.
    Play(list, 0.1F, counts);
    EXPECT_EQ(list.Shown().size(), 1U);
    Play(list, 0.3F, counts);
    EXPECT_EQ(list.Shown().size(), 2U) << "about 0.6 s";

    list.allShowButton.Get()->SimulateClick();
    // Only the loop is ticked and the clock is not moved by hand, so the remaining two rewards
    // must come from the button and not from elapsed intervals.
    for (int frame = 0; frame < 4; ++frame) Tick();
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_EQ(list.Shown().size(), 4U);
    // The amounts 1 to 4 differ so that the order can be checked: the fourth view must hold the
    // fourth result.
    EXPECT_EQ(list.Shown()[3]->rewardText.Get()->Text(), "4");
}

TEST_F(RewardsListTest, AnEmptyListIsDoneAtOnce) {
    RewardsController& list = List();
    Platform::Task<> shown = list.Init(RewardsController::TakeResults{}, true, true);
    // One tick and no clock frame: with nothing to show, not even the first interval may be waited
    // for.
    Tick();
    EXPECT_TRUE(shown.IsCompleted());
}

// A screen's currency group injects and starts its counters, which then follow their currencies.
TEST_F(RewardViewsTest, TheCurrencyGroupStartsEachCounter) {
    wallet_->SetCurrency(CurrencyKeys::Gold, 1500);
    wallet_->SetCurrency(CurrencyKeys::Hard, 7);
    Platform::Node& root = Node("Currencies");
    std::vector<CurrencyItem*> counters;
    // Each counter gets its currency and its label before the group exists; the group is then
    // handed the finished counters and the tree activated last.
    for (const CurrencyKey& key : {CurrencyKeys::Gold, CurrencyKeys::Hard}) {
        Platform::Node& node = Node("Counter", &root);
        auto& counter = node.AddComponent<CurrencyItem>();
        counter.currencyKey = key;
        counter.amount = Platform::ComponentRef<Platform::TextLabel>(&Label(Node("Amount", &node)));
        counters.push_back(&counter);
    }
    auto& group = root.AddComponent<CurrenciesContainer>();
    group.items = {counters[0], counters[1]};
    Activate(root);
    // The task is checked right after the call, without a tick, so starting the group must not
    // wait for anything.
    Platform::Task<> started = group.Init();
    EXPECT_TRUE(started.IsCompleted());
    EXPECT_EQ(counters[0]->amount.Get()->Text(),
              ZazeZode::Common::AmountUtils::ToPrettyString(1500.0));
    EXPECT_EQ(counters[1]->amount.Get()->Text(), "7");
    // 7 + 1 = 8 must show at once, with no tick in between: the counter reacts to the wallet's
    // change itself.
    wallet_->AddCurrency(CurrencyKeys::Hard, 1);
    EXPECT_EQ(counters[1]->amount.Get()->Text(), "8");
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Tests

// The subscription: how a start follows the store (only when the store answered), the period
// counted down by play and offline time, the daily rewards due once per day step and taken
// once, also when the player taps twice, and the saved form.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "tests/game/economy/MetaFixture.h"

namespace Tarnwell::Game::Economy::Tests {
namespace {

using namespace Meta;

// The grants expected of the weekly subscription: 100 gold at the start and 7 gold a day. They are
// compared as whole text, so the six decimals count.
const std::string kWeeklyStart = "Currency gold 100.000000";
const std::string kWeeklyDaily = "Currency gold 7.000000";

// Builds a saved subscription by hand, so a test can start in the middle of a period. The timer is
// written with six decimals, 603799.5 as 603799.500000, so this text is fit for comparing with a
// real save only after both are parsed.
std::string Saved(bool have, const std::string& id, double timer, bool proChest, bool daily) {
    return R"({"have_sub": )" + std::string(have ? "true" : "false") + R"(, "subscription_id": ")" +
           id + R"(", "timer": )" + std::to_string(timer) + R"(, "pro_chest_received": )" +
           (proChest ? "true" : "false") + R"(, "daily_reward_received": )" +
           (daily ? "true" : "false") + "}";
}

class SubscriptionManagerTest : public MetaTest {
protected:
    // Whether a subscription is held is asked of the manager and the rest is read from the state,
    // so one call checks that the two agree. The checks do not stop at the first mismatch.
    void ExpectState(bool have, const std::string& id, double timer, bool proChest, bool daily) {
        EXPECT_EQ(subscription->IsHaveSubscription(), have);
        EXPECT_EQ(subscriptionState->SubscriptionId(), id);
        EXPECT_DOUBLE_EQ(subscriptionState->Timer(), timer);
        EXPECT_EQ(subscriptionState->ProChestReceived(), proChest);
        EXPECT_EQ(subscriptionState->DailyRewardReceived(), daily);
    }
};

TEST_F(SubscriptionManagerTest, AStartFollowsTheStoreOnlyWhenTheStoreAnswered) {
    // With 1000 s left, far from a full period, and the chest taken, an unwanted restart of the
    // subscription would show in the timer as well as in the grants.
    const std::string running = Saved(true, Monthly, 1000, true, false);
    const struct {
        const char* name;
        // An empty owned list means "not owned" only if this is true; otherwise the same empty
        // list tells nothing.
        bool answered;
        std::vector<std::string> owned;
        std::string saved;
        bool have;
        std::string id;
        double timer;
        bool proChest;
        bool daily;
        std::vector<std::string> grants;
    } cases[] = {
        // The first subscription of the design data, whichever product the store holds.
        {"owned at the store, none saved",
         true,
         {"pro.monthly"},
         "",
         true,
         Weekly,
         604800,
         false,
         true,
         {kWeeklyStart}},
        {"owned at the store and running",
         true,
         {"pro.monthly"},
         running,
         true,
         Monthly,
         1000,
         true,
         false,
         {}},
        {"no longer owned", true, {}, running, false, "", 0, false, false, {}},
        {"never owned", true, {}, "", false, "", 0, false, false, {}},
        // Without the store's answer nothing is known: the running one neither ends nor is
        // granted its start rewards again at the next start with the store.
        {"no answer, running", false, {}, running, true, Monthly, 1000, true, false, {}},
        {"no answer, none saved", false, {}, "", false, "", 0, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store->checked = c.answered;
        store->active = c.owned;
        SavedStates saved;
        // Without saved text the entry is left out altogether, so the state starts as it does for
        // a player with no save, not from an empty text.
        if (!c.saved.empty()) saved["SubscriptionState"] = c.saved;
        StartMeta(saved);
        ExpectState(c.have, c.id, c.timer, c.proChest, c.daily);
        // For the running rows the empty list is the point: start rewards must not be paid again
        // at a restart.
        EXPECT_EQ(rewards->grants, c.grants);
    }
}

TEST_F(SubscriptionManagerTest, ThePeriodCountsPlayAndOfflineTimeButNotANewPlayersServerTime) {
    const struct {
        const char* name;
        std::int64_t offline;
        bool firstLaunch;
        bool have;
        double timer;
    } cases[] = {
        {"a short absence", 400, false, true, 600},
        {"an absence past the period", 1001, false, false, 0},
        {"a first launch", 100000, true, true, 1000},
    };
    // The store reports the subscription as active in all three cases, so the end in the second
    // one comes from the time away. 1000 less 400 leaves 600, 1001 goes past the end and leaves 0
    // rather than -1, and on a first launch the 100000 s are not counted.
    store->active = {"pro.weekly"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        offlineTime = c.offline;
        firstLaunch = c.firstLaunch;
        StartMeta({{"SubscriptionState", Saved(true, Weekly, 1000, true, true)}});
        EXPECT_EQ(subscription->IsHaveSubscription(), c.have);
        EXPECT_DOUBLE_EQ(subscriptionState->Timer(), c.timer);
    }
    // These fields carry over from the last case, so they are reset before the check of play time.
    offlineTime = 0;
    firstLaunch = false;
    StartMeta({{"SubscriptionState", Saved(true, Weekly, 1000, true, true)}});
    // After 999.5 s half a second is left and the subscription still holds; the next half brings
    // the timer to exactly 0, which already ends it. Halves are exact in floating point, so the
    // boundary is hit precisely.
    chronometer->Frame(999.5f);
    EXPECT_TRUE(subscription->IsHaveSubscription());
    chronometer->Frame(0.5f);
    ExpectState(false, "", 0, false, false);
}

TEST_F(SubscriptionManagerTest, DailyRewardsFallDueOncePerDayStepAndAreTakenOnce) {
    StartMeta();
    int activated = 0, dailyChanges = 0;
    Platform::Disposable a =
        subscription->OnSubscriptionActivated().Subscribe([&] { ++activated; });
    Platform::Disposable d =
        subscription->OnDailyRewardsStateChanged().Subscribe([&] { ++dailyChanges; });

    // An id the design data does not have switches nothing on and raises no activation, which is
    // why the count is still 1 after the valid call below.
    subscription->SetSubscriptionState("sub-gone", true);
    EXPECT_FALSE(subscription->IsHaveSubscription());
    subscription->SetSubscriptionState(Weekly, true);
    ExpectState(true, Weekly, 604800, false, true);
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(rewards->grants, Journal{kWeeklyStart});

    chronometer->Frame(86400);  // the day timer's step
    EXPECT_FALSE(subscriptionState->DailyRewardReceived());
    // The rewards are already due, so a second day step changes nothing and raises no event. Two
    // untaken days also do not add up: the take below grants 7 gold once. The timer has lost
    // 172800 of its 604800 s by then.
    chronometer->Frame(86400);
    EXPECT_EQ(dailyChanges, 2) << "started received, then due once";
    EXPECT_DOUBLE_EQ(subscriptionState->Timer(), 604800 - 2 * 86400);

    EXPECT_TRUE(Run(subscription->TakeDailyRewards()).Success());
    EXPECT_TRUE(subscriptionState->DailyRewardReceived());
    EXPECT_EQ(rewards->grants, (Journal{kWeeklyStart, kWeeklyDaily}));

    // Taken before the restart, so that the state after it can show the chest's mark being kept.
    subscription->TakeProChest();
    // Starting again restarts the period and grants the start rewards again; the chest
    // stays taken.
    subscription->SetSubscriptionState(Weekly, true);
    ExpectState(true, Weekly, 604800, true, true);
    EXPECT_EQ(activated, 2);
    // The three grants are the start, one daily take and the start again.
    EXPECT_EQ(rewards->grants.size(), 3U);
}

TEST_F(SubscriptionManagerTest, ASecondTakeWhileTheFirstIsGrantedGrantsNothing) {
    store->active = {"pro.weekly"};
    StartMeta();
    // A new subscription begins with the day's rewards marked as received, so a day step is needed
    // before there is something to take.
    chronometer->Frame(86400);
    rewards->hold = true;
    // The first take is kept as an unfinished task; waiting for it here would not end, since its
    // grant is held until Release.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> first = subscription->TakeDailyRewards();
    EXPECT_TRUE(subscription->IsTakingDailyRewards());
    // The received mark is still unset at this point, so it is the take in progress that turns the
    // second call away.
    const ZazeZode::Common::Utils::AsyncResult<> second = Run(subscription->TakeDailyRewards());
    EXPECT_FALSE(second.Success());
    EXPECT_EQ(second.ErrorMessage(), "The daily rewards are being taken");
    EXPECT_FALSE(subscriptionState->DailyRewardReceived()) << "due until the grant ends";

    rewards->Release();
    EXPECT_TRUE(Run(std::move(first)).Success());
    EXPECT_TRUE(subscriptionState->DailyRewardReceived());
    EXPECT_EQ(rewards->grants, (Journal{kWeeklyStart, kWeeklyDaily}));
    // The flag has to drop once the grant ends, or the next day's rewards could not be taken.
    EXPECT_FALSE(subscription->IsTakingDailyRewards());
}

TEST_F(SubscriptionManagerTest, AFailedGrantLeavesTheDailyRewardsDue) {
    store->active = {"pro.weekly"};
    StartMeta();
    chronometer->Frame(86400);
    rewards->fail = true;
    const ZazeZode::Common::Utils::AsyncResult<> taken = Run(subscription->TakeDailyRewards());
    EXPECT_FALSE(taken.Success());
    EXPECT_FALSE(subscriptionState->DailyRewardReceived());
    // A failed take must clear the flag too; the retry below succeeds without another day step
    // because the rewards stayed due.
    EXPECT_FALSE(subscription->IsTakingDailyRewards());
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                              "[SubscriptionManager] The daily rewards were not granted: the "
                              "store of gold is closed"));
    rewards->fail = false;
    EXPECT_TRUE(Run(subscription->TakeDailyRewards()).Success());
    EXPECT_TRUE(subscriptionState->DailyRewardReceived());

    // Switching the subscription off makes the next take fail for want of a subscription, with the
    // rewards double working again.
    subscription->SetSubscriptionState(Weekly, false);
    const ZazeZode::Common::Utils::AsyncResult<> none = Run(subscription->TakeDailyRewards());
    EXPECT_FALSE(none.Success()) << "no subscription, no daily rewards";
}

TEST_F(SubscriptionManagerTest, TheSubscriptionComesBackAfterARestartInItsJsonForm) {
    store->active = {"pro.weekly"};
    StartMeta();
    // 604800 less 1000.5 leaves 603799.5. That is well short of a day step, so the daily rewards
    // still count as received in the save.
    chronometer->Frame(1000.5f);
    subscription->TakeProChest();
    const SavedStates saved = SaveMeta();
    // Both sides are parsed, so spacing and the way numbers are written do not matter, only the
    // values.
    EXPECT_EQ(Platform::Json::Parse(saved.at("SubscriptionState")),
              Platform::Json::Parse(Saved(true, Weekly, 603799.5, true, true)));

    StartMeta(saved);
    // Here the raw texts can be compared, as the same writer made both; a field lost or changed in
    // loading would show.
    EXPECT_EQ(SaveMeta().at("SubscriptionState"), saved.at("SubscriptionState"));
    EXPECT_EQ(rewards->grants, Journal{}) << "a running subscription is not started again";
}

}  // namespace
}  // namespace Tarnwell::Game::Economy::Tests

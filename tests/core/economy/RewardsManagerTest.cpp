// The rewards manager: grants go to the compatible processor, the results of a list merge as
// they come, and the results of a frame are published once, merged, at the next tick.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/economy/IgnoreObserveTakeParams.h"
#include "core/economy/EconomyModuleConfig.h"
#include "core/economy/PricesManager.h"
#include "core/economy/RewardsManager.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/log/LogCapture.h"
#include "tests/core/economy/EconomyFakes.h"
#include "tests/support/LoopFixture.h"

namespace {

using namespace EconomyFakes;
using ZazeZode::Modules::Economy::RewardsManager;
using Rewards = std::vector<std::shared_ptr<Economy::IReward>>;

std::shared_ptr<Economy::IReward> T(const std::string& id, int count = 1) {
    return std::make_shared<Grant>("tally", id, count);
}
std::shared_ptr<Economy::IReward> G(const std::string& kind) {
    return std::make_shared<Grant>(kind);
}

// "a3" for a tally of id a and count 3, "#1" for one without an id, "box" for a box.
std::string Describe(const Economy::TakeResultList& results) {
    std::string text;
    for (const std::shared_ptr<Economy::ITakeResult>& result : results) {
        if (!text.empty()) text += ",";
        if (const auto* tally = dynamic_cast<const Tally*>(result.get())) {
            text += (tally->id.empty() ? "#" : tally->id) + std::to_string(tally->count);
        } else {
            text += "box";
        }
    }
    return text;
}

class RewardsManagerTest : public TestSupport::LoopTest {
protected:
    RewardsManagerTest() {
        Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> init = manager_.Init();
        EXPECT_TRUE(init.IsCompletedSuccessfully());
        subscription_ =
            manager_.OnTakeRewards().Subscribe([this](const Economy::TakeResultList& results) {
                published_.push_back(Describe(results));
            });
    }

    Economy::TakeResultList TakeAll(const Rewards& rewards, Economy::TakeParamsList params = {}) {
        Platform::Task<Economy::TakeResultList> taken =
            manager_.TakeRewards(rewards, std::move(params));
        EXPECT_TRUE(taken.IsCompletedSuccessfully());
        return taken.Result();
    }
    std::shared_ptr<Economy::ITakeResult> Take(const std::shared_ptr<Economy::IReward>& reward,
                                               Economy::TakeParamsList params = {}) {
        Platform::Task<std::shared_ptr<Economy::ITakeResult>> taken =
            manager_.TakeReward(reward, std::move(params));
        EXPECT_TRUE(taken.IsCompletedSuccessfully());
        return taken.Result();
    }

    std::shared_ptr<GrantProcessor> processor_ = std::make_shared<GrantProcessor>();
    std::shared_ptr<TickingChronometer> chronometer_ = std::make_shared<TickingChronometer>();
    RewardsManager manager_{chronometer_, {processor_}};
    std::vector<std::string> published_;
    Platform::Disposable subscription_;
    Platform::LogCapture log_;
};

TEST_F(RewardsManagerTest, AListsResultsMergeAsTheyCome) {
    const struct {
        const char* name;
        Rewards rewards;
        const char* results;
    } cases[] = {
        {"pieces of one id add up", {T("a", 1), T("a", 2)}, "a3"},
        {"results without an id stay apart", {T(""), T("")}, "#1,#1"},
        {"ids merge into the first of each", {T("a"), T("b"), T("a", 2), T("b")}, "a3,b2"},
        {"a box first absorbs everything after it", {G("box"), T("a"), G("none"), T("b")}, "box"},
        {"a box after a result is appended", {T("a"), G("box"), T("a")}, "a2,box"},
        {"grants without a result", {G("none"), G("none")}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        processor_->granted.clear();
        published_.clear();
        EXPECT_EQ(Describe(TakeAll(c.rewards)), c.results);
        EXPECT_EQ(processor_->granted.size(), c.rewards.size()) << "every reward is granted";
        chronometer_->Frame();
        const std::vector<std::string> expected =
            *c.results ? std::vector<std::string>{c.results} : std::vector<std::string>{};
        EXPECT_EQ(published_, expected);
    }
}

TEST_F(RewardsManagerTest, AFramesGrantsArePublishedOnceMergedAtTheNextTick) {
    Take(T("a"));
    EXPECT_EQ(Describe(TakeAll({T("a", 2), T("b")})), "a2,b1");
    Take(T("b", 3));
    Take(G("none"));
    EXPECT_TRUE(published_.empty()) << "nothing before the tick";
    chronometer_->Frame();
    EXPECT_EQ(published_, std::vector<std::string>{"a3,b4"});
    chronometer_->Frame();
    EXPECT_EQ(published_.size(), 1U) << "a frame without grants publishes nothing";
}

TEST_F(RewardsManagerTest, GrantsToldToIgnoreObserversStayOutOfThePublication) {
    const auto ignore = std::make_shared<Economy::IgnoreObserveTakeParams>();
    EXPECT_EQ(Describe({Take(T("a"), {ignore})}), "a1");
    EXPECT_EQ(Describe(TakeAll({T("b"), T("c")}, {nullptr, ignore})), "b1,c1");
    chronometer_->Frame();
    EXPECT_TRUE(published_.empty());
    EXPECT_EQ(processor_->parameterCounts, (std::vector<std::size_t>{1, 2, 2}))
        << "the parameters reach the processor unchanged";
}

TEST_F(RewardsManagerTest, AGrantMadeWhileResultsArePublishedWaitsForTheNextTick) {
    bool granted = false;
    Platform::Disposable grantOnce =
        manager_.OnTakeRewards().Subscribe([&](const Economy::TakeResultList&) {
            if (granted) return;
            granted = true;
            Take(T("z"));
        });
    Take(T("a"));
    chronometer_->Frame();
    chronometer_->Frame();
    EXPECT_EQ(published_, (std::vector<std::string>{"a1", "z1"}));
}

TEST_F(RewardsManagerTest, ARewardNoProcessorTakesIsReportedAndSkipped) {
    const auto unknown = std::make_shared<Unknown>();
    EXPECT_FALSE(manager_.CheckCanTakeReward(unknown));
    EXPECT_EQ(manager_.CalculateReward(unknown), 0.0);
    EXPECT_EQ(manager_.CacheReward(unknown), nullptr);
    EXPECT_EQ(manager_.CalculateReward(T("a", 4)), 4.0);
    log_.Clear();
    EXPECT_EQ(Take(unknown), nullptr);
    EXPECT_EQ(
        log_.Texts(Platform::LogLevel::Error),
        (std::vector<std::string>{"Not Found Compatible Collector:Unknown",
                                  "[RewardsManager] Not Found Compatible Collector: Unknown"}));
    EXPECT_EQ(Describe(TakeAll({unknown, T("a")})), "a1");
    EXPECT_EQ(Take(nullptr), nullptr);
    chronometer_->Frame();
    EXPECT_EQ(published_, std::vector<std::string>{"a1"});
}

TEST_F(RewardsManagerTest, AFailingGrantFailsTheListAndPublishesNothingOfIt) {
    Platform::Task<Economy::TakeResultList> taken =
        manager_.TakeRewards({T("a"), G("fail"), T("b")});
    ASSERT_TRUE(taken.IsCompleted());
    EXPECT_EQ(taken.Status(), Platform::TaskStatus::Faulted);
    EXPECT_NE(taken.Exception(), nullptr);
    EXPECT_EQ(processor_->granted, std::vector<std::string>{"tallya1"}) << "made grants stay";
    chronometer_->Frame();
    EXPECT_TRUE(published_.empty());
}

TEST(EconomyModuleTest, TheManagersStartInOrderWithTheProcessorsRegisteredBeforeThem) {
    Platform::ContainerBuilder builder;
    auto chronometer = std::make_shared<TickingChronometer>();
    builder.RegisterInstance(chronometer).As<ZazeZode::Core::IChronometerManager>();
    auto first = std::make_shared<GrantProcessor>();
    auto second = std::make_shared<GrantProcessor>();
    builder.RegisterInstance(first).As<Economy::IRewardProcessor>();
    builder.RegisterInstance(second).As<Economy::IRewardProcessor>();
    std::make_shared<ZazeZode::Modules::Economy::EconomyModuleConfig>()->Register(builder, nullptr);
    std::shared_ptr<Platform::Container> container = builder.Build();

    const auto managers = container->ResolveAll<ZazeZode::Core::IManager>();
    ASSERT_EQ(managers.size(), 2U);
    EXPECT_EQ(managers[0].get(), static_cast<ZazeZode::Core::IManager*>(
                                     container->Resolve<Economy::IPricesManager>().get()));
    const auto rewards = container->Resolve<Economy::IRewardsManager>();
    EXPECT_EQ(managers[1].get(), static_cast<ZazeZode::Core::IManager*>(rewards.get()));

    Platform::MainLoop loop(1);
    Platform::MainLoop::Scope scope(loop);
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> init = rewards->Init();
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    std::vector<std::string> published;
    Platform::Disposable subscription = rewards->OnTakeRewards().Subscribe(
        [&](const Economy::TakeResultList& results) { published.push_back(Describe(results)); });
    Platform::Task<std::shared_ptr<Economy::ITakeResult>> taken = rewards->TakeReward(T("a"));
    ASSERT_TRUE(taken.IsCompletedSuccessfully());
    EXPECT_EQ(first->granted.size(), 1U);
    EXPECT_TRUE(second->granted.empty());
    chronometer->Frame();
    EXPECT_EQ(published, std::vector<std::string>{"a1"});
}

}  // namespace

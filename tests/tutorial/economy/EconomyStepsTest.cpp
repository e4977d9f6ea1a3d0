// The tutorial's steps and condition on prices and rewards, over a purse the test fills.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "tests/support/LoopFixture.h"
#include "tests/tutorial/TutorialDoubles.h"
#include "tutorial/economy/TutorialAddRewardTask.h"
#include "tutorial/economy/TutorialPriceCondition.h"
#include "tutorial/economy/TutorialWaitForPriceTask.h"
#include "tutorial/engine/TutorialConditionFactory.h"
#include "tutorial/engine/TutorialTaskFactory.h"

namespace TutorialTests {
namespace {

using namespace ZazeZode::Modules::Tutorial;
using namespace ZazeZode::Modules::Tutorial::Economy;

// Runs the economy steps and condition as the engine would find them, by asking the factories for
// the class that serves a data record. The constructor registers the classes, then hands both
// factories a container whose prices manager and rewards manager are one and the same purse. A
// test sets that purse's stock, starts a step through Run, advances frames by hand and reads
// completion, errors and grants.
class EconomyStepsTest : public TestSupport::LoopTest {
protected:
    EconomyStepsTest() {
        tasks_.Add<TutorialWaitForPriceTask>();
        tasks_.Add<TutorialAddRewardTask>();
        conditions_.Add<TutorialPriceCondition>();
        Platform::ContainerBuilder builder;
        // One object answers for both interfaces, so the gems a test sets and the grants it reads
        // belong to the purse the container hands out.
        builder.RegisterInstance(purse_).As<Eco::IPricesManager, Eco::IRewardsManager>();
        container_ = builder.Build();
        tasks_.Init(*container_);
        conditions_.Init(*container_);
    }
    ~EconomyStepsTest() override { container_->Dispose(); }

    Platform::Task<AsyncResult<>> Run(std::shared_ptr<BaseTutorialTaskData> data,
                                      bool withSkip = false) {
        // The object expression is evaluated before the arguments (C++17), so *data is still valid
        // when the factory picks the task, although data is moved into Execute.
        return tasks_.GetTutorialTask(*data)->Execute(std::move(data), withSkip);
    }

    std::shared_ptr<Purse> purse_ = std::make_shared<Purse>();
    TutorialTaskFactory tasks_;
    TutorialConditionFactory conditions_;
    std::shared_ptr<Platform::Container> container_;
};

TEST_F(EconomyStepsTest, ThePriceConditionHoldsWhenPayingIsAsPossibleAsItAsks) {
    struct Case {
        const char* name;
        std::vector<int> prices;
        bool canSpend;
        bool holds;
    };
    // With a stock of 5, prices 3 + 2 = 5 are payable because the purse accepts a total equal to
    // its stock, while 3 + 4 = 7 are not. An empty list adds up to 0 and so counts as payable,
    // which makes the condition fail when it asks for "not payable".
    const std::vector<Case> cases = {
        {"payable, asked payable", {3, 2}, true, true},
        {"too dear, asked payable", {3, 4}, true, false},
        {"too dear, asked not payable", {3, 4}, false, true},
        {"payable, asked not payable", {5}, false, false},
        {"nothing to pay, asked payable", {}, true, true},
        {"nothing to pay, asked not payable", {}, false, false},
    };
    purse_->gems = 5;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TutorialPriceConditionData data;
        data.CanSpend = test.canSpend;
        for (int amount : test.prices) data.Prices.push_back(std::make_shared<Gems>(amount));
        EXPECT_EQ(conditions_.GetTutorialCondition(data)->CheckCondition(data), test.holds);
    }
}

TEST_F(EconomyStepsTest, WaitingForAPriceEndsInTheFrameItBecomesPayable) {
    auto data = std::make_shared<TutorialWaitForPriceTaskData>();
    data->Prices = {std::make_shared<Gems>(4)};
    // The stock is still 0 here and the price is 4, so a run that waited could not be complete.
    EXPECT_TRUE(Run(data, true).IsCompleted()) << "a replay does not wait";
    Platform::Task<AsyncResult<>> wait = Run(data);
    Frames(2);
    EXPECT_FALSE(wait.IsCompleted());
    // Exactly the price is enough: the purse compares 4 <= 4.
    purse_->gems = 4;
    Frame();
    EXPECT_TRUE(wait.IsCompleted());
}

TEST_F(EconomyStepsTest, ARewardIsGrantedOnceWithoutWaitingForTheGrant) {
    // A held grant writes its amount down and then stays suspended, so a step that waited for it
    // could not complete in this test.
    purse_->holdGrants = true;
    auto data = std::make_shared<TutorialAddRewardTaskData>();
    data->Reward = std::make_shared<Gems>(7);

    Platform::Task<AsyncResult<>> step = Run(data);
    Platform::Task<AsyncResult<>> replay = Run(data, true);

    // An assertion rather than an expectation: it leaves the test before Result is read from a
    // task that has not ended.
    ASSERT_TRUE(step.IsCompleted());
    EXPECT_TRUE(step.Result().Success());
    EXPECT_TRUE(replay.IsCompleted());
    EXPECT_EQ(purse_->granted, (std::vector<int>{7})) << "a replay grants nothing";
    // Lets the suspended grant run to its end before the fixture goes away.
    purse_->grant.TrySetResult(nullptr);
}

TEST_F(EconomyStepsTest, AStepWithoutARewardFails) {
    auto data = std::make_shared<TutorialAddRewardTaskData>();
    // Reward is left null; the title is set because the error message quotes it.
    data->Title = "gift";
    Platform::Task<AsyncResult<>> step = Run(data);
    ASSERT_TRUE(step.IsCompleted());
    EXPECT_EQ(step.Result().ErrorMessage(), "The step gift has no reward");
    EXPECT_TRUE(purse_->granted.empty());
}

}  // namespace
}  // namespace TutorialTests

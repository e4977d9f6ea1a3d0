/*
 * Builds a small tutorial world in which a test runs a step from its data and watches what reaches
 * the screens. The fixture's constructor registers the action's methods, puts the action on the
 * "store" screen and fills the task and condition factories from one container. A test moves the
 * fake screen system by hand, starts a step with Run and lets frames pass. The step finds the
 * action through the shared registry and the current screen, and the action writes its calls into
 * a journal that the test holds as well. Container, action and test must therefore share the same
 * screen, registry and journal objects.
 */
#pragma once
// The screen steps over the hand-driven screen system, with a tutorial action class whose
// methods write into a journal.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/log/LogCapture.h"
#include "tests/support/LoopFixture.h"
#include "tests/tutorial/TutorialDoubles.h"
#include "tutorial/engine/TutorialConditionFactory.h"
#include "tutorial/engine/TutorialTaskFactory.h"
#include "tutorial/screens/BaseTutorialAction.h"
#include "tutorial/screens/BoolClass.h"
#include "tutorial/screens/IntClass.h"
#include "tutorial/screens/StringClass.h"
#include "tutorial/screens/TutorialActionRegistry.h"
#include "tutorial/screens/TutorialCloseScreenTask.h"
#include "tutorial/screens/TutorialCurrentScreenCondition.h"
#include "tutorial/screens/TutorialOpenScreenTask.h"
#include "tutorial/screens/TutorialScreenActionTask.h"
#include "tutorial/screens/TutorialWaitCurrentScreenTask.h"

namespace TutorialTests {

using namespace ZazeZode::Modules::Tutorial;
using namespace ZazeZode::Modules::Tutorial::Screens;

// Shared between the action and the test. The test reads the calls in order and completes
// "explained" to let a suspended Explain finish.
struct ActionJournal {
    std::vector<std::string> calls;
    Platform::CompletionSource<> explained;
};

class GuideAction final : public BaseTutorialAction {
    BUNKER_TYPE("TutorialTests", GuideAction, "TutorialTests")

public:
    // The other methods use the journal without a check, so injection has to come before any call.
    void Inject(Platform::IObjectResolver& resolver) override {
        BaseTutorialAction::Inject(resolver);
        journal_ = resolver.Resolve<ActionJournal>();
    }
    void Point(std::shared_ptr<IntClass> slot) {
        journal_->calls.push_back("point " + std::to_string(slot->Value()));
    }
    // The arguments are taken by value so that the coroutine owns them across the suspension. One
    // entry is written before the wait and one after it, which lets a test tell a started call
    // from a finished one.
    Platform::Task<> Explain(std::shared_ptr<StringClass> text, std::shared_ptr<BoolClass> loud) {
        journal_->calls.push_back("explain " + text->Value() + (loud->Value() ? "!" : ""));
        co_await journal_->explained.GetTask();
        journal_->calls.push_back("explained");
    }
    void Break(std::shared_ptr<IntClass>) { throw std::runtime_error("the arrow snapped"); }

private:
    std::shared_ptr<ActionJournal> journal_;
};

class ScreenStepsTest : public TestSupport::LoopTest {
protected:
    // The order matters: the screens must exist before a node is asked for, and the container must
    // be built before the action and the factories take their dependencies from it.
    ScreenStepsTest() {
        actions_->Register<GuideAction>()
            .Method("Point", "Показать слот", &GuideAction::Point)
            .Method("Explain", "Объяснить", &GuideAction::Explain)
            .Method("Break", "Сломать", &GuideAction::Break);
        screens_->AddScreen("main");
        screens_->AddScreen("store");
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(screens_).As<Core::IScreenSystem>();
        builder.RegisterInstance(actions_);
        builder.RegisterInstance(journal_);
        container_ = builder.Build();
        // Only the "store" screen carries the action, so a step that calls it has to wait for that
        // screen.
        GuideAction& guide = screens_->NodeOf("store").AddComponent<GuideAction>();
        guide.Inject(*container_);
        tasks_.Add<TutorialOpenScreenTask>();
        tasks_.Add<TutorialCloseScreenTask>();
        tasks_.Add<TutorialWaitCurrentScreenTask>();
        tasks_.Add<TutorialScreenActionTask>();
        tasks_.Init(*container_);
        conditions_.Add<TutorialCurrentScreenCondition>();
        conditions_.Init(*container_);
    }
    // The container is disposed here, while the screens and factories that used it still exist;
    // the members are destroyed only after this body.
    ~ScreenStepsTest() override { container_->Dispose(); }

    Platform::Task<AsyncResult<>> Run(std::shared_ptr<BaseTutorialTaskData> data,
                                      bool withSkip = false) {
        // The task is looked up before the pointer is moved, since the object expression of a call
        // is evaluated before its arguments. Here withSkip set to true means a replay.
        return tasks_.GetTutorialTask(*data)->Execute(std::move(data), withSkip);
    }

    Platform::LogCapture log_;
    std::shared_ptr<FakeScreenSystem> screens_ = std::make_shared<FakeScreenSystem>();
    std::shared_ptr<TutorialActionRegistry> actions_ = std::make_shared<TutorialActionRegistry>();
    std::shared_ptr<ActionJournal> journal_ = std::make_shared<ActionJournal>();
    TutorialTaskFactory tasks_;
    TutorialConditionFactory conditions_;
    std::shared_ptr<Platform::Container> container_;
};

}  // namespace TutorialTests

/*
 * Turns short entry descriptions into a running tutorial engine that tests steer through shared
 * doubles. MakeEntry converts each EntrySpec into config data, and Engine::Start wires config,
 * state, factories and doubles into a container before resolving the manager and injecting the
 * controller. The engine and the test hold the same script, flags, screens and analytics objects,
 * so a test changes them directly and reads the outcome from journals, events and save data. Start
 * has to come before Recheck or any use of the manager, controller or container.
 */
#pragma once
// The tutorial engine over scripted steps and flag conditions: entries are described in a
// line each, the container holds the real config, state, manager and registries, and the
// controller sits on its own object, injected by hand.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Node.h"
#include "platform/log/LogCapture.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/ServiceDoubles.h"
#include "tests/tutorial/TutorialDoubles.h"
#include "tutorial/engine/RepeatableTutorialComponent.h"
#include "tutorial/engine/TutorialConditionComponent.h"
#include "tutorial/engine/TutorialController.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/engine/TutorialSkipConditionComponent.h"
#include "tutorial/engine/TutorialState.h"
#include "tutorial/engine/TutorialTasksComponent.h"
#include "tutorial/engine/TutorialsConfig.h"

namespace TutorialTests {

using namespace ZazeZode::Modules::Tutorial;

// One tutorial: its id is also its title; conditions are flags; steps are scripted by title
// and have the id "<tutorial>.<step>".
struct EntrySpec {
    std::string id;
    // Flag names for the show condition; an empty list still yields the component, only without
    // conditions.
    std::vector<std::string> show;
    std::vector<std::string> skip;
    std::vector<std::string> steps;
    bool repeatable = false;
};

// The condition holds while this name is in Flags::raised. The title repeats the name, so messages
// that quote a title show which flag is meant.
inline std::shared_ptr<BaseTutorialConditionData> Flag(const std::string& flag) {
    auto data = std::make_shared<FlagConditionData>();
    data->Flag = flag;
    data->Title = flag;
    return data;
}

inline TutorialTitleData MakeEntry(const EntrySpec& spec) {
    auto data = std::make_shared<TutorialData>();
    data->SetId(spec.id);
    data->SetTitle(spec.id);
    auto show = std::make_shared<TutorialConditionComponent>();
    for (const std::string& flag : spec.show) show->TutorialConditionList.push_back(Flag(flag));
    auto tasks = std::make_shared<TutorialTasksComponent>();
    for (const std::string& title : spec.steps) {
        auto step = std::make_shared<ScriptedStepData>();
        // For the tutorial "intro" and the step "a" the id is "intro.a" but the title stays "a".
        // StepScript looks steps up by title, so equal titles in two tutorials share one scripted
        // behaviour and one held completion.
        step->Id = spec.id + "." + title;
        step->Title = title;
        tasks->TutorialTaskList.push_back(step);
    }
    auto skip = std::make_shared<TutorialSkipConditionComponent>();
    for (const std::string& flag : spec.skip) skip->TutorialConditionList.push_back(Flag(flag));
    data->AddComponent(show);
    data->AddComponent(tasks);
    data->AddComponent(skip);
    // The component carries no settings here: its presence alone marks the entry, so it is left
    // out otherwise.
    if (spec.repeatable) data->AddComponent(std::make_shared<RepeatableTutorialComponent>());
    TutorialTitleData entry;
    entry.SetEntityData(data);
    return entry;
}

// Everything but the main loop, so a table of cases can make a fresh one per case.
struct Engine {
    // The tutorials, then the saved progress restored and initialised, then the services.
    void Start(const std::vector<EntrySpec>& entries) {
        // state_ was constructed over this same config object, so the list is filled before
        // state_->Init runs.
        for (const EntrySpec& spec : entries) config_->DataList().push_back(MakeEntry(spec));
        config_->IsLoggingEnabled = true;
        Platform::Task<> init = state_->Init();
        // A derived fixture may add further classes to tasks_ before it calls Start, as the same
        // factory object goes into the container below.
        tasks_->Add<ScriptedStep>();
        conditions_->Add<FlagCondition>();
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(config_);
        builder.RegisterInstance(state_);
        // Registered under the interface, while the test keeps the concrete pointer for the
        // journal and the switches.
        builder.RegisterInstance(screens_).As<Core::IScreenSystem>();
        builder.RegisterInstance(analytics_).As<Core::IAnalyticsManager>();
        // ScriptedStep and FlagCondition resolve the script and the flags by their own types when
        // they are injected, so both must be registered.
        builder.RegisterInstance(script_);
        builder.RegisterInstance(flags_);
        builder.RegisterInstance(tasks_);
        builder.RegisterInstance(conditions_);
        builder.Register<TutorialManager>();
        container_ = builder.Build();
        manager_ = container_->Resolve<TutorialManager>();
        Platform::Task<AsyncResult<>> postInit = manager_->PostInit();
        // The controller is created by the node and not by the container, so its dependencies are
        // passed in explicitly, after the manager's PostInit has been called.
        controller_ = &node_->AddComponent<TutorialController>();
        controller_->Inject(*container_);
    }

    Engine() = default;
    // A copy would share container_, and both destructors would then dispose it.
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine() {
        // Null when a test never called Start.
        if (container_) container_->Dispose();
    }

    // Flags is a plain set that announces no change, so a test prompts the manager through this
    // call after raising or lowering one.
    void Recheck() { manager_->AddConditionParams(); }

    // "name {parameters}" of every analytics event, in order.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const auto& event : analytics_->events) {
            events.push_back(event.name + " " + event.parameters.dump());
        }
        return events;
    }

    // The id must be one the state has data for, as the returned pointer is dereferenced at once.
    const TutorialSaveData& Saved(const std::string& id) const {
        return *state_->GetTutorialSaveData(id);
    }

    // Declared first, so it is constructed before the objects below and destroyed after them.
    Platform::LogCapture log_;
    std::shared_ptr<TutorialsConfig> config_ = std::make_shared<TutorialsConfig>();
    // The initialiser reads config_, which therefore has to stay declared above.
    std::shared_ptr<TutorialState> state_ = std::make_shared<TutorialState>(config_);
    std::shared_ptr<FakeScreenSystem> screens_ = std::make_shared<FakeScreenSystem>();
    std::shared_ptr<TestSupport::RecordingAnalytics> analytics_ =
        std::make_shared<TestSupport::RecordingAnalytics>();
    std::shared_ptr<StepScript> script_ = std::make_shared<StepScript>();
    std::shared_ptr<Flags> flags_ = std::make_shared<Flags>();
    std::shared_ptr<TutorialTaskFactory> tasks_ = std::make_shared<TutorialTaskFactory>();
    std::shared_ptr<TutorialConditionFactory> conditions_ =
        std::make_shared<TutorialConditionFactory>();
    std::shared_ptr<Platform::Container> container_;
    std::shared_ptr<TutorialManager> manager_;
    std::shared_ptr<Platform::Node> node_ = Platform::Node::Create("[TUTORIAL]");
    // Borrowed from node_, which holds the component; null until Start.
    TutorialController* controller_ = nullptr;
};

// The loop base comes first, so it exists before the engine is built and outlives the engine's
// disposal.
class EngineTest : public TestSupport::LoopTest, public Engine {};

}  // namespace TutorialTests

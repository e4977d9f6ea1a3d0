/*
 * Chooses which tutorial to run and drives its steps to the end. A re-check from the manager
 * enters Choose, which walks the config in order, skips or picks an entry, stores its id and
 * starts the run without waiting for it. The run executes each step through a task from the
 * factory, reports it to the manager and, after the last one, completes the tutorial and chooses
 * again. The stored id doubles as the busy flag, and the token source ends a run from outside.
 * Inject has to come first, since choosing does nothing without the config.
 */
#include "tutorial/engine/TutorialController.h"

#include <exception>
#include <utility>

#include "platform/async/CompletionSource.h"
#include "platform/async/ExceptionMessage.h"
#include "platform/async/Forget.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/log/Log.h"
#include "tutorial/engine/TutorialConditionComponent.h"
#include "tutorial/engine/TutorialSkipConditionComponent.h"
#include "tutorial/engine/TutorialTasksComponent.h"

namespace ZazeZode::Modules::Tutorial {

namespace {

using Common::Utils::AsyncResult;
using StepOutcome = std::optional<AsyncResult<>>;

const std::string kTag = Platform::LogTag("TutorialController");

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// Hands the step's end to the run: its result, a thrown failure as one, or none when the step
// itself was cancelled.
Platform::Task<> Settle(Platform::Task<AsyncResult<>> step,
                        Platform::CompletionSource<StepOutcome> outcome) {
    // Both parameters are taken by value: this coroutine may go on after AwaitStep has returned on
    // cancellation, so it needs its own step and outcome.
    try {
        AsyncResult<> result = co_await std::move(step);
        outcome.TrySetResult(StepOutcome(std::move(result)));
    } catch (const Platform::OperationCanceledException&) {
        outcome.TrySetResult(StepOutcome());
    } catch (...) {
        outcome.TrySetResult(StepOutcome(AsyncResult<>::Failure(
            -1, Platform::Internal::ExceptionMessage(std::current_exception()))));
    }
}

// The step's outcome, or none as soon as the token is cancelled; a cancelled wait leaves the
// step's own work running.
Platform::Task<StepOutcome> AwaitStep(Platform::Task<AsyncResult<>> step,
                                      Platform::CancellationToken token) {
    Platform::CompletionSource<StepOutcome> outcome;
    // This callback and Settle share one outcome, and the first TrySetResult decides it: after a
    // cancel, a late step result is ignored.
    Platform::CancellationRegistration cancelled =
        token.Register([outcome]() mutable { outcome.TrySetResult(StepOutcome()); });
    Platform::Forget(Settle(std::move(step), outcome));
    co_return co_await outcome.GetTask();
}

}  // namespace

void TutorialController::Inject(Platform::IObjectResolver& resolver) {
    if (tutorialManager_) return;
    tutorialManager_ = resolver.Resolve<TutorialManager>();
    tutorialConfig_ = resolver.Resolve<TutorialsConfig>();
    conditionFactory_ = resolver.Resolve<TutorialConditionFactory>();
    taskFactory_ = resolver.Resolve<TutorialTaskFactory>();
    try {
        conditionFactory_->Init(resolver);
        taskFactory_->Init(resolver);
    } catch (const std::exception& error) {
        Platform::Log::Error(kTag + "The registries stopped building: " + error.what());
    }
    // The callback captures this without owning it; OnDestroy disposes the subscription, which
    // ends that use.
    conditionParams_ =
        tutorialManager_->OnConditionParams().Subscribe([this] { CheckConditions(); });
}

void TutorialController::CheckConditions() {
    Choose({});
}

void TutorialController::Choose(const std::string& finishedId) {
    if (!tutorialConfig_ || !tutorialConfig_->IsEnabled || isDisposed_ || choosing_ ||
        !tutorialInProgress_.empty()) {
        return;
    }
    // A skip announces a completion, whose listeners may ask for a re-check at once: this
    // walk already covers it.
    choosing_ = true;
    const TutorialData* chosen = nullptr;
    for (const TutorialTitleData& title : tutorialConfig_->DataList()) {
        const TutorialData* entry = title.EntityData().get();
        // The manager also reports an entry without a saved record as completed, so such an entry
        // is passed over here, before its conditions are asked.
        if (entry == nullptr || tutorialManager_->IsTutorialCompleted(entry->Id())) continue;
        if (CheckSkipConditions(*entry)) {
            Log("Tutorial Skip: " + entry->Title());
            tutorialManager_->SkipTutorial(entry->Id());
            continue;
        }
        // The skip test above comes first, so a tutorial whose skip and show conditions both hold
        // is skipped. The id of the tutorial just finished is barred only from starting; an empty
        // id bars nothing.
        if (entry->Id() != finishedId && CheckConditions(*entry)) {
            chosen = entry;
            break;
        }
    }
    choosing_ = false;
    if (chosen == nullptr) return;
    // Set before the run starts: the run reads its id and token from these members, and a
    // non-empty id makes later re-checks return early.
    tutorialInProgress_ = chosen->Id();
    tokenSource_ = std::make_unique<Platform::CancellationTokenSource>();
    Platform::Forget(StartTutorialExecution());
}

Platform::Task<> TutorialController::StartTutorialExecution(std::string tutorialId) {
    if (tokenSource_) {
        // Moved out first, so that anything the cancel callbacks run finds no source left in the
        // member.
        std::unique_ptr<Platform::CancellationTokenSource> source = std::move(tokenSource_);
        source->Cancel();
    }
    tutorialInProgress_ = std::move(tutorialId);
    if (!tutorialInProgress_.empty()) {
        tokenSource_ = std::make_unique<Platform::CancellationTokenSource>();
    }
    co_await StartTutorialExecution();
}

Platform::Task<> TutorialController::StartTutorialExecution() {
    if (tutorialInProgress_.empty() || !tutorialManager_) co_return;
    // The run may outlive the object's place in the tree; it keeps the controller alive.
    std::shared_ptr<Platform::Component> self = shared_from_this();
    // The id and token are copied because the debug entry may replace both members while this run
    // waits on a step.
    const std::string tutorialId = tutorialInProgress_;
    const Platform::CancellationToken token =
        tokenSource_ ? tokenSource_->Token() : Platform::CancellationToken();
    const TutorialTitleData* title = tutorialConfig_->GetTitleDataById(tutorialId);
    const TutorialData* entry = title ? title->EntityData().get() : nullptr;
    const auto* tasks = entry ? entry->GetComponent<TutorialTasksComponent>() : nullptr;
    if (tasks == nullptr) {
        Platform::Log::Error(kTag + "Tutorial " + tutorialId +
                             (entry ? " has no steps" : " is not configured"));
        co_return;
    }
    const std::string& tutorialTitle = entry->Title();
    Log("Tutorial Start: " + tutorialTitle);
    tutorialManager_->SetTutorialInProgress(tutorialId);

    for (const std::shared_ptr<BaseTutorialTaskData>& step : tasks->TutorialTaskList) {
        if (!step) {
            Platform::Log::Error(kTag + "Tutorial " + tutorialTitle + " has an empty step");
            co_return;
        }
        // Looked up again for each step rather than kept across the wait. Finished steps still
        // execute, with the flag telling the task: for steps A, B and C with only A recorded, A
        // gets true, B and C get false.
        const TutorialSaveData* record = tutorialManager_->GetTutorialSaveData(tutorialId);
        const bool completed = record != nullptr && record->CompletedTasks.contains(step->Id);
        Log("Tutorial Task Start: " + step->Title + "; Completed: " + BoolText(completed));
        std::shared_ptr<ITutorialTask> task = taskFactory_->GetTutorialTask(*step);
        if (!task) {
            Platform::Log::Error(kTag + "Tutorial " + tutorialTitle + ", step " + step->Title +
                                 ": no task serves " + Platform::DescribeType(typeid(*step)));
            co_return;
        }
        const StepOutcome outcome = co_await AwaitStep(task->Execute(step, completed), token);
        // None means cancelled: the run leaves quietly, without a log line, a record or a change
        // of the current id, which by now may belong to another tutorial.
        if (!outcome) co_return;
        if (!outcome->Success()) {
            Platform::Log::Error(kTag + "Tutorial " + tutorialTitle + ", step " + step->Title +
                                 ": " + outcome->ErrorMessage());
            co_return;
        }
        if (isDisposed_) co_return;
        tutorialManager_->AddCompletedTask(tutorialId, step->Id, tutorialTitle, step->Title);
    }

    Log("Tutorial Completed: " + tutorialTitle);
    // The id stays set during this call, so a re-check asked for by a completion listener returns
    // at the guard in Choose. It must be cleared before the Choose below, which would otherwise
    // return too.
    tutorialManager_->CompleteTutorial(tutorialId);
    tutorialInProgress_.clear();
    tutorialManager_->SetTutorialInProgress({});
    // A repeatable tutorial waits for the next request: run again at once, its replays
    // could all end at once, over and over within the frame.
    Choose(tutorialId);
}

bool TutorialController::CheckSkipConditions(const TutorialData& entry) const {
    const auto* skip = entry.GetComponent<TutorialSkipConditionComponent>();
    // An empty list means no skip, the opposite of the show conditions, where an empty list holds;
    // otherwise an empty component would complete its tutorial as soon as a walk reached it.
    if (skip == nullptr || skip->TutorialConditionList.empty()) return false;
    for (const std::shared_ptr<BaseTutorialConditionData>& condition :
         skip->TutorialConditionList) {
        const bool holds = Check(condition.get());
        Log("Tutorial " + entry.Title() +
            " conditionData Start: " + (condition ? condition->Title : std::string()) +
            "; CheckCondition: " + BoolText(holds));
        if (!holds) return false;
    }
    return true;
}

bool TutorialController::CheckConditions(const TutorialData& entry) const {
    const auto* show = entry.GetComponent<TutorialConditionComponent>();
    if (show == nullptr) return true;
    for (const std::shared_ptr<BaseTutorialConditionData>& condition :
         show->TutorialConditionList) {
        if (!Check(condition.get())) return false;
    }
    return true;
}

bool TutorialController::Check(const BaseTutorialConditionData* condition) const {
    // False weighs differently for the two callers: an unusable skip condition keeps the tutorial
    // from being skipped, an unusable show condition keeps it from starting.
    if (condition == nullptr) {
        Platform::Log::Error(kTag + "An empty condition never holds");
        return false;
    }
    std::shared_ptr<ITutorialCondition> check = conditionFactory_->GetTutorialCondition(*condition);
    if (!check) {
        Platform::Log::Error(kTag + "No condition serves " +
                             Platform::DescribeType(typeid(*condition)) + " (" + condition->Title +
                             ")");
        return false;
    }
    return check->CheckCondition(*condition);
}

void TutorialController::Log(const std::string& text) const {
    if (tutorialConfig_ && tutorialConfig_->IsLoggingEnabled) Platform::Log::Info(text);
}

void TutorialController::OnDestroy() {
    // The flag goes up before the cancel, so a re-check or a run resumed by it already sees the
    // object as destroyed.
    isDisposed_ = true;
    conditionParams_.Dispose();
    if (tokenSource_) tokenSource_->Cancel();
}

}  // namespace ZazeZode::Modules::Tutorial

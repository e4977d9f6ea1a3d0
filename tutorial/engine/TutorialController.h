#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/reactive/Disposable.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialConditionData.h"
#include "tutorial/engine/TutorialConditionFactory.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/engine/TutorialTaskFactory.h"
#include "tutorial/engine/TutorialsConfig.h"

namespace ZazeZode::Modules::Tutorial {

// The scene object that runs tutorials. On every re-check it picks the first tutorial, in
// config order, that is neither completed nor skipped and whose show conditions hold, and
// runs its steps one after another, each through its task class. One tutorial runs at a time:
// a run that fails leaves its tutorial in progress, so nothing else starts until the debug
// entry or the next start of the program. Main thread only.
class TutorialController final : public Platform::Component {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial", TutorialController, "ZazeZode.Modules.Tutorial")

public:
    // Once, from the container: the manager, the config and both registries, which are
    // built here (conditions, then tasks); re-checks are heard from then on.
    void Inject(Platform::IObjectResolver& resolver) override;

    // The running tutorial's id; empty while idle.
    const std::string& TutorialInProgress() const { return tutorialInProgress_; }

    // The choice: starts the first eligible tutorial, skipping those whose skip conditions
    // hold on the way. Nothing while a tutorial runs, while off, or once destroyed.
    void CheckConditions();

    // The debug entry: ends the current run silently, then runs the given tutorial (nothing
    // for an empty id, which leaves the controller idle).
    Platform::Task<> StartTutorialExecution(std::string tutorialId);

protected:
    void OnDestroy() override;

private:
    // The run of the tutorial in progress.
    Platform::Task<> StartTutorialExecution();
    // The choice, passing over the tutorial with the id given (it may still be skipped).
    void Choose(const std::string& finishedId);
    bool CheckSkipConditions(const TutorialData& entry) const;
    bool CheckConditions(const TutorialData& entry) const;
    // False, logged, for a record that no condition class serves.
    bool Check(const BaseTutorialConditionData* condition) const;
    // The trace, when the config asks for it.
    void Log(const std::string& text) const;

    std::shared_ptr<TutorialManager> tutorialManager_;
    std::shared_ptr<const TutorialsConfig> tutorialConfig_;
    std::shared_ptr<TutorialTaskFactory> taskFactory_;
    std::shared_ptr<TutorialConditionFactory> conditionFactory_;
    std::unique_ptr<Platform::CancellationTokenSource> tokenSource_;
    Platform::Disposable conditionParams_;
    std::string tutorialInProgress_;
    bool isDisposed_ = false;
    bool choosing_ = false;
};

}  // namespace ZazeZode::Modules::Tutorial

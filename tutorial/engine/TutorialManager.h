#pragma once

#include <memory>
#include <string>

#include "core/contracts/analytics/IAnalyticsManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "core/contracts/tutorial/ITutorialManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/TutorialSaveData.h"
#include "tutorial/engine/TutorialState.h"
#include "tutorial/engine/TutorialsConfig.h"

namespace ZazeZode::Modules::Tutorial {

// The tutorial module's manager: answers which tutorials are completed, records skips,
// finished steps and completed tutorials with their analytics events, and turns screen
// changes and outside signals into re-check requests for the controller.
class TutorialManager final : public Core::ITutorialManager {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial", TutorialManager, "ZazeZode.Modules.Tutorial")

public:
    // From the container: the tutorials config, the state, the screen system and, when there
    // is one, the analytics door.
    explicit TutorialManager(Platform::IObjectResolver& resolver);
    TutorialManager(std::shared_ptr<const TutorialsConfig> tutorialConfig,
                    std::shared_ptr<TutorialState> tutorialState,
                    std::shared_ptr<Core::IScreenSystem> screenSystem,
                    std::shared_ptr<Core::IAnalyticsManager> analyticsManager);

    Platform::Observable<Core::TutorialKey> OnTutorialCompleted() const override {
        return onTutorialCompleted_.AsObservable();
    }
    Platform::Observable<void> OnConditionParams() const {
        return onConditionParams_.AsObservable();
    }
    bool IsEnabled() const override { return tutorialConfig_->IsEnabled; }
    std::string TutorialInProgress() const override { return tutorialInProgress_; }
    void SetTutorialInProgress(std::string tutorialId) {
        tutorialInProgress_ = std::move(tutorialId);
    }

    // Every screen change asks for a re-check, for the application's lifetime.
    Platform::Task<Common::Utils::AsyncResult<>> PostInit() override;
    void AddConditionParams() override { onConditionParams_.OnNext(); }

    bool IsFirstTutorialCompleted() const override;
    bool IsTutorialCompleted(const Core::TutorialKey& key) const override;
    bool IsTutorialCompleted(const std::string& tutorialId) const;
    TutorialSaveData* GetTutorialSaveData(const std::string& tutorialId) const;

    // "tutorial_skip", then the tutorial is marked completed.
    void SkipTutorial(const std::string& tutorialId);
    // "tutorial_step_completed", then the step is recorded.
    void AddCompletedTask(const std::string& tutorialId, const std::string& taskId,
                          const std::string& tutorialTitle, const std::string& taskTitle);
    // Marks the tutorial completed unless it repeats; "tutorial_completed" in any case.
    void CompleteTutorial(const std::string& tutorialId);
    // Marks the record completed, then announces the key.
    void SetTutorialCompleted(const std::string& tutorialId);

    const std::shared_ptr<TutorialState>& State() const { return tutorialState_; }

private:
    // Null for an id that no entry has.
    const TutorialData* FindEntry(const std::string& tutorialId) const;
    // An id that no entry has names itself.
    std::string TitleOf(const std::string& tutorialId) const;
    void SendEvent(const std::string& eventName, Platform::JsonValue parameters) const;

    std::shared_ptr<const TutorialsConfig> tutorialConfig_;
    std::shared_ptr<TutorialState> tutorialState_;
    std::shared_ptr<Core::IScreenSystem> screenSystem_;
    std::shared_ptr<Core::IAnalyticsManager> analyticsManager_;
    Platform::Subject<void> onConditionParams_;
    Platform::Subject<Core::TutorialKey> onTutorialCompleted_;
    std::string tutorialInProgress_;
    Platform::Disposable screenChanged_;
};

}  // namespace ZazeZode::Modules::Tutorial

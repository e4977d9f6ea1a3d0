/*
 * Answers questions about tutorial progress from the saved state and writes progress back, sending
 * an analytics event alongside. The controller calls in with skips, finished steps and completed
 * tutorials; tutorials marked completed are announced to listeners, and screen changes are passed
 * on as re-check requests once PostInit has run. Titles for skip and completion events are looked
 * up in the config, while progress lives in TutorialState.
 */
#include "tutorial/engine/TutorialManager.h"

#include <utility>

#include "tutorial/engine/RepeatableTutorialComponent.h"

namespace ZazeZode::Modules::Tutorial {

TutorialManager::TutorialManager(Platform::IObjectResolver& resolver)
    : TutorialManager(resolver.Resolve<TutorialsConfig>(), resolver.Resolve<TutorialState>(),
                      resolver.Resolve<Core::IScreenSystem>(),
                      resolver.ResolveOptional<Core::IAnalyticsManager>()) {}

TutorialManager::TutorialManager(std::shared_ptr<const TutorialsConfig> tutorialConfig,
                                 std::shared_ptr<TutorialState> tutorialState,
                                 std::shared_ptr<Core::IScreenSystem> screenSystem,
                                 std::shared_ptr<Core::IAnalyticsManager> analyticsManager)
    : tutorialConfig_(std::move(tutorialConfig)),
      tutorialState_(std::move(tutorialState)),
      screenSystem_(std::move(screenSystem)),
      analyticsManager_(std::move(analyticsManager)) {}

Platform::Task<Common::Utils::AsyncResult<>> TutorialManager::PostInit() {
    // Which screen opened does not matter: each change leads to the same re-check request.
    screenChanged_ = screenSystem_->OnScreenChanged().Subscribe(
        [this](const std::shared_ptr<Core::IBaseScreen>&) { AddConditionParams(); });
    co_return Common::Utils::AsyncResult<>();
}

bool TutorialManager::IsFirstTutorialCompleted() const {
    const std::vector<TutorialTitleData>& entries = tutorialConfig_->DataList();
    // Unlike IsTutorialCompleted, the master switch is not asked here. An empty list, or a first
    // entry without data, counts as completed.
    if (entries.empty() || !entries.front().EntityData()) return true;
    const TutorialSaveData* record = GetTutorialSaveData(entries.front().EntityData()->Id());
    return record == nullptr || record->Completed;
}

bool TutorialManager::IsTutorialCompleted(const Core::TutorialKey& key) const {
    return IsTutorialCompleted(key.ToString());
}

bool TutorialManager::IsTutorialCompleted(const std::string& tutorialId) const {
    // Three cases give true without a finished tutorial: tutorials switched off, an empty id and,
    // below, no saved record. Only an existing record that is not completed gives false.
    if (!IsEnabled() || tutorialId.empty()) return true;
    const TutorialSaveData* record = GetTutorialSaveData(tutorialId);
    return record == nullptr || record->Completed;
}

TutorialSaveData* TutorialManager::GetTutorialSaveData(const std::string& tutorialId) const {
    return tutorialState_->GetTutorialSaveData(tutorialId);
}

void TutorialManager::SkipTutorial(const std::string& tutorialId) {
    Platform::JsonValue parameters = Platform::JsonValue::object();
    parameters[TitleOf(tutorialId)] = nullptr;
    SendEvent("tutorial_skip", std::move(parameters));
    SetTutorialCompleted(tutorialId);
}

void TutorialManager::AddCompletedTask(const std::string& tutorialId, const std::string& taskId,
                                       const std::string& tutorialTitle,
                                       const std::string& taskTitle) {
    Platform::JsonValue step = Platform::JsonValue::object();
    // The titles become JSON keys: step Tap of tutorial Intro is sent as {"Intro": {"Tap": null}}.
    step[taskTitle] = nullptr;
    Platform::JsonValue parameters = Platform::JsonValue::object();
    parameters[tutorialTitle] = std::move(step);
    SendEvent("tutorial_step_completed", std::move(parameters));
    tutorialState_->AddCompletedTask(tutorialId, taskId);
}

void TutorialManager::CompleteTutorial(const std::string& tutorialId) {
    const TutorialData* entry = FindEntry(tutorialId);
    // A repeatable tutorial is not marked here and its end is not announced through
    // OnTutorialCompleted, so it stays eligible; an id with no entry is treated as not repeatable.
    if (entry == nullptr || !entry->HasComponent<RepeatableTutorialComponent>()) {
        SetTutorialCompleted(tutorialId);
    }
    Platform::JsonValue parameters = Platform::JsonValue::object();
    parameters[TitleOf(tutorialId)] = nullptr;
    SendEvent("tutorial_completed", std::move(parameters));
}

void TutorialManager::SetTutorialCompleted(const std::string& tutorialId) {
    // State first: a listener that asks about this tutorial while being told must already find it
    // completed.
    tutorialState_->SetCompleted(tutorialId, true);
    onTutorialCompleted_.OnNext(Core::TutorialKey(tutorialId));
}

const TutorialData* TutorialManager::FindEntry(const std::string& tutorialId) const {
    const TutorialTitleData* entry = tutorialConfig_->GetTitleDataById(tutorialId);
    return entry ? entry->EntityData().get() : nullptr;
}

std::string TutorialManager::TitleOf(const std::string& tutorialId) const {
    const TutorialData* entry = FindEntry(tutorialId);
    return entry ? entry->Title() : tutorialId;
}

void TutorialManager::SendEvent(const std::string& eventName,
                                Platform::JsonValue parameters) const {
    // Analytics is optional; without it events are dropped and progress is still recorded.
    if (analyticsManager_) analyticsManager_->SendEvent(eventName, std::move(parameters), {});
}

}  // namespace ZazeZode::Modules::Tutorial

/*
 * Keeps a debug page in step with the tutorial engine by rebuilding its cells on each tick of the
 * chronometer. Initialize only subscribes; ReloadAllItems draws the page, and its buttons act on
 * the manager, the state or the module's controller. The picker writes tutorialIndex_, which
 * SelectedTutorial turns into a tutorial. The controller is fetched anew at each use and may be
 * null.
 */
#include "debug/pages/TutorialPage.h"

#include <vector>

#include "debug/sheet/DebugText.h"
#include "platform/async/Forget.h"

namespace ZazeZode::Modules::Tutorial::Debug {

using ZazeZode::Modules::Debug::DebugText;

void TutorialPage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    chronometer_ = resolver.Resolve<Core::IChronometerManager>();
    config_ = resolver.Resolve<TutorialsConfig>();
    manager_ = resolver.Resolve<TutorialManager>();
    state_ = resolver.Resolve<TutorialState>();
    module_ = resolver.Resolve<TutorialModuleConfig>();
}

Platform::Task<> TutorialPage::Initialize() {
    // Held apart from disp, because ReloadAllItems clears disp at every tick and would end the
    // very subscription that calls it.
    rebuilds_ = chronometer_->OnSecondPassed().Subscribe([this] { ReloadAllItems(); });
    co_return;
}

void TutorialPage::Cleanup() {
    // Stopped before the base clears the cells, so that no tick builds them again on a closing
    // page.
    rebuilds_.Dispose();
    BaseDebugPage::Cleanup();
}

void TutorialPage::ReloadAllItems() {
    // Drops the handlers of the previous build together with its cells; otherwise they would pile
    // up in disp with every tick.
    disp.Clear();
    ClearCells();
    Platform::DebugCellLook current;
    current.subText = DebugText("Debug/CURRENT_TUTORIAL");
    Platform::DebugCellLook red;
    red.textColor = Platform::Color::FromFloats(1.0f, 0.0f, 0.0f, 1.0f);
    std::vector<Platform::DebugPickerOption> options;
    for (const TutorialTitleData& entry : config_->DataList()) options.push_back({entry.Title()});

    AddActionButton(DebugText("Debug/SKIP_TUTORIAL"), [this] { SkipTutorial(); });
    AddButton(GetActiveTutorialName(), current);
    AddActionButton(DebugText("Debug/RESET_ACTIVE_TUTORIAL"), [this] { ResetActiveTutorial(); });
    AddActionButton(DebugText("Debug/FINISH_ACTIVE_TUTORIAL"), [this] { SkipActiveTutorial(); });
    AddButton("");
    // The picker opens at tutorialIndex_ and writes back to it, which carries the choice over to
    // the next build.
    AddIndexPicker(std::move(options), tutorialIndex_, DebugText("Debug/TUTORIAL"));
    AddActionButton(DebugText("Debug/SET_ACTIVE_TUTORIAL"), [this] { SetActiveTutorial(); });
    AddButton("");
    AddActionButton(
        DebugText("Debug/RESET_CHOSEN_TUTORIAL"), [this] { ResetSelectedTutorial(); }, red);
    AddActionButton(
        DebugText("Debug/RESET_ALL_TUTORIALS"), [this] { ResetAllTutorials(); }, red);
    Reload();
}

std::string TutorialPage::TutorialInProgress() const {
    TutorialController* controller = module_->Controller();
    return controller != nullptr ? controller->TutorialInProgress() : std::string();
}

// Falls back to NoTutorial both when nothing runs and when the running id has no entry in the
// config.
std::string TutorialPage::GetActiveTutorialName() const {
    const std::string running = TutorialInProgress();
    if (running.empty()) return NoTutorial;
    const TutorialTitleData* entry = config_->GetTitleDataById(running);
    return entry != nullptr ? entry->Title() : NoTutorial;
}

// With 3 entries, positions 0 to 2 are accepted, while -1 or 3 gives nullptr, as does an empty
// list. The plain pointer keeps nothing alive.
const TutorialData* TutorialPage::SelectedTutorial() const {
    const auto& entries = config_->DataList();
    if (tutorialIndex_ < 0 || static_cast<std::size_t>(tutorialIndex_) >= entries.size()) {
        return nullptr;
    }
    return entries[static_cast<std::size_t>(tutorialIndex_)].EntityData().get();
}

void TutorialPage::SkipTutorial() {
    for (const TutorialTitleData& entry : config_->DataList()) {
        // An entry without data has no id to complete and is passed over.
        if (entry.EntityData()) manager_->SetTutorialCompleted(entry.EntityData()->Id());
    }
}

void TutorialPage::SkipActiveTutorial() {
    const std::string running = TutorialInProgress();
    if (!running.empty()) manager_->SetTutorialCompleted(running);
    // Called even when no tutorial was running: only the completion above depends on the id.
    if (TutorialController* controller = module_->Controller()) {
        RunDetached(controller->StartTutorialExecution(""), "Stopping the tutorial");
    }
}

void TutorialPage::ResetActiveTutorial() {
    state_->ClearTutorialData(TutorialInProgress());
}

void TutorialPage::SetActiveTutorial() {
    const TutorialData* selected = SelectedTutorial();
    if (selected == nullptr) return;
    const std::string id = selected->Id();
    // Cleared before the start, so the controller does not meet the data of an earlier run.
    // Without a controller the data is cleared all the same.
    state_->ClearTutorialData(id);
    if (TutorialController* controller = module_->Controller()) {
        RunDetached(controller->StartTutorialExecution(id), "Starting the tutorial " + id);
    }
}

void TutorialPage::ResetSelectedTutorial() {
    if (const TutorialData* selected = SelectedTutorial())
        state_->ClearTutorialData(selected->Id());
}

void TutorialPage::ResetAllTutorials() {
    state_->Reset();
}

}  // namespace ZazeZode::Modules::Tutorial::Debug

#pragma once

#include <memory>
#include <string>

#include "core/contracts/chronometer/IChronometerManager.h"
#include "debug/sheet/BaseDebugPage.h"
#include "debug/sheet/DebugText.h"
#include "platform/reactive/Disposable.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/engine/TutorialState.h"
#include "tutorial/engine/TutorialsConfig.h"
#include "tutorial/module/TutorialModuleConfig.h"

namespace ZazeZode::Modules::Tutorial::Debug {

// Shows the running tutorial and completes, skips, restarts or resets tutorials. Its cells
// are built anew every second of play (the first time a second after it opens), so the
// running tutorial's name stays current; the chosen tutorial is kept across rebuilds.
class TutorialPage final : public Modules::Debug::BaseDebugPage {
public:
    static constexpr const char* TitleString = "Debug/TUTORIAL";
    static constexpr const char* NoTutorial = "None";

    std::string Title() const override { return ZazeZode::Modules::Debug::DebugText(TitleString); }
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Initialize() override;
    void Cleanup() override;

    std::string GetActiveTutorialName() const;
    void SkipTutorial();
    void SkipActiveTutorial();
    void ResetActiveTutorial();
    void SetActiveTutorial();
    void ResetSelectedTutorial();
    void ResetAllTutorials();

private:
    void ReloadAllItems();
    std::string TutorialInProgress() const;
    // The entry at the chosen position, when there is one with its data.
    const TutorialData* SelectedTutorial() const;

    std::shared_ptr<Core::IChronometerManager> chronometer_;
    std::shared_ptr<const TutorialsConfig> config_;
    std::shared_ptr<TutorialManager> manager_;
    std::shared_ptr<TutorialState> state_;
    std::shared_ptr<TutorialModuleConfig> module_;
    Platform::Disposable rebuilds_;
    int tutorialIndex_ = 0;
};

}  // namespace ZazeZode::Modules::Tutorial::Debug

/*
 * Builds a switch over the save suppressor and a button that saves at once, both working on the
 * services taken in Inject.
 */
#include "debug/pages/SaveDebugPage.h"

#include "debug/sheet/DebugText.h"

namespace ZazeZode::Modules::Save::Debug {

using ZazeZode::Modules::Debug::DebugText;

void SaveDebugPage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    saveManager_ = resolver.Resolve<Core::ISaveManager>();
    suppressor_ = resolver.Resolve<Core::DefaultSaveSuppressor>();
}

Platform::Task<> SaveDebugPage::Initialize() {
    // The suppressor is read once, here, so a change made elsewhere later does not move the
    // switch.
    AddToggle(DebugText("Debug/SUPPRESS_SAVE"), suppressor_->IsSaveSuppressed(),
              [this](bool suppressed) { suppressor_->SetSaveSuppressed(suppressed); });
    AddActionButton(DebugText("Debug/FORCE_SAVE"), [this] { saveManager_->Save(); });
    co_return;
}

}  // namespace ZazeZode::Modules::Save::Debug

#include "debug/pages/SaveDebugPage.h"

namespace ZazeZode::Modules::Save::Debug {

void SaveDebugPage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    saveManager_ = resolver.Resolve<Core::ISaveManager>();
    suppressor_ = resolver.Resolve<Core::DefaultSaveSuppressor>();
}

Platform::Task<> SaveDebugPage::Initialize() {
    AddToggle("Отключить сохранение", suppressor_->IsSaveSuppressed(),
              [this](bool suppressed) { suppressor_->SetSaveSuppressed(suppressed); });
    AddActionButton("Принудительное сохранение", [this] { saveManager_->Save(); });
    co_return;
}

}  // namespace ZazeZode::Modules::Save::Debug

#include "app/ExitStatus.h"

#include "core/save/SaveManager.h"

namespace Bunker {

ExitStatus SessionExitStatus(const ZazeZode::Views::App::AppController& controller) {
    if (const auto& quitSave = controller.QuitSaveResult(); !quitSave.Success()) {
        return {ExitStatus::ProgressLost,
                "progress could not be saved: " + quitSave.ErrorMessage()};
    }
    const std::shared_ptr<Platform::Container>& container = controller.Container();
    const auto saves =
        container ? container->ResolveOptional<ZazeZode::Core::SaveManager>() : nullptr;
    if (saves && saves->RestoreResult() && !saves->IsRestored()) {
        return {ExitStatus::ProgressLost,
                "the saved game could not be read: " + saves->RestoreResult()->ErrorMessage()};
    }
    return {};
}

}  // namespace Bunker

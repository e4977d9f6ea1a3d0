/*
 * Sets up the overlay's shared assets in Init and gives the hand view back in Dispose. Init sets
 * the dialog background, then awaits the hand view and looks up the pointer animation inside it,
 * so callers get that animation only after Init has finished.
 */
#include "tutorial/screens/TutorialAssetsController.h"

#include "platform/di/IObjectResolver.h"
#include "platform/log/Log.h"
#include "tutorial/screens/TutorialViewLoader.h"

namespace ZazeZode::Modules::Tutorial::Screens {

namespace {
const std::string kTag = Platform::LogTag("TutorialAssetsController");
}  // namespace

void TutorialAssetsController::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("pointerContainer", pointerContainer);
    fields("dialogBackground", dialogBackground)("texts", texts);
}

void TutorialAssetsController::Inject(Platform::IObjectResolver& resolver) {
    config_ = resolver.ResolveOptional<TutorialsConfig>();
    assets_ = resolver.ResolveOptional<Platform::AssetManager>();
    // A weak pointer keeps this component from holding the resolver alive; if the resolver is gone
    // by Init, the loader is given null.
    resolver_ = resolver.weak_from_this();
}

Platform::Task<> TutorialAssetsController::Init() {
    // Both services are optional, and without either one Init ends with nothing set up.
    if (!config_ || !assets_) co_return;
    if (Platform::CanvasImage* background = dialogBackground.Get();
        background != nullptr && !config_->DialogBackground.Key().empty()) {
        background->SetSpriteReference(config_->DialogBackground);
    }
    Platform::Node* container = pointerContainer.Get();
    if (container == nullptr || config_->Pointer.Key().empty()) co_return;
    std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock();
    pointerView_ =
        co_await TutorialViewLoader::Create(*assets_, config_->Pointer, *container, resolver.get());
    if (pointerView_ == nullptr) {
        Platform::Log::Error(kTag + "The pointer view " + config_->Pointer.Key() +
                             " could not be made");
        co_return;
    }
    pointerAnimation_ = Platform::ComponentRef<BaseTutorialPointerAnimation>(
        pointerView_->GetComponentInChildren<BaseTutorialPointerAnimation>(true));
}

void TutorialAssetsController::Dispose() {
    // The view goes back to the same asset manager that was used to create it. Clearing the
    // pointer afterwards makes a second Dispose release nothing.
    if (assets_ && pointerView_ != nullptr) assets_->ReleaseInstance(pointerView_);
    pointerView_ = nullptr;
    pointerAnimation_ = nullptr;
}

}  // namespace ZazeZode::Modules::Tutorial::Screens

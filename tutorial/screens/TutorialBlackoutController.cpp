/*
 * Drives a single mask image: Show sets its tint and ShowMask its hole, and neither call changes
 * what the other has set. Without the image these calls do nothing, and Hole gives null.
 */
#include "tutorial/screens/TutorialBlackoutController.h"

#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace ZazeZode::Modules::Tutorial::Screens {

void TutorialBlackoutController::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("blackoutImage", blackoutImage);
}

void TutorialBlackoutController::Inject(Platform::IObjectResolver& resolver) {
    config_ = resolver.ResolveOptional<TutorialsConfig>();
}

Platform::Task<> TutorialBlackoutController::Init() {
    // Clears the hole so that a target from an earlier show is not kept.
    if (Platform::InvertedMask* image = blackoutImage.Get()) image->SetHole(nullptr);
    co_return;
}

void TutorialBlackoutController::Show(TutorialBlackoutType type) {
    Platform::InvertedMask* image = blackoutImage.Get();
    if (image == nullptr) return;
    // The config is optional, and a missing one is treated like a type that has no container.
    const TutorialBlackoutContainer* container = config_ ? config_->GetBlackout(type) : nullptr;
    image->SetColor(container != nullptr ? container->Color
                                         : Platform::ColorF{0.0F, 0.0F, 0.0F, 0.0F});
}

void TutorialBlackoutController::ShowMask(Platform::Node* target, bool smooth) {
    Platform::InvertedMask* image = blackoutImage.Get();
    if (image == nullptr) return;
    image->SetSoftEdge(smooth);
    // A null target also serves to remove the hole, as in ShowMask(nullptr, false).
    image->SetHole(target != nullptr ? target->GetRectTransform() : nullptr);
}

Platform::RectTransform* TutorialBlackoutController::Hole() const {
    Platform::InvertedMask* image = blackoutImage.Get();
    return image != nullptr ? image->Hole() : nullptr;
}

}  // namespace ZazeZode::Modules::Tutorial::Screens

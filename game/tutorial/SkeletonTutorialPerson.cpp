/*
 * Binds the skeleton of a dialog character and fits its rectangle when the person is set up.
 */
#include "game/tutorial/SkeletonTutorialPerson.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"

namespace Tarnwell::Game::UI::Tutorial {

void SkeletonTutorialPerson::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("skeleton", skeleton);
}

void SkeletonTutorialPerson::Init() {
    Platform::SkeletonGraphic* graphic = skeleton.Get();
    if (graphic == nullptr) return;
    graphic->FitRectToBounds();
    if (Platform::RectTransform* rect = graphic->GetNode().GetRectTransform()) {
        // Zero offsets put the rectangle's corners on its anchors. They are set after the fit,
        // which would otherwise have the last word on the size.
        rect->SetOffsetMin({0.0F, 0.0F});
        rect->SetOffsetMax({0.0F, 0.0F});
    }
}

}  // namespace Tarnwell::Game::UI::Tutorial

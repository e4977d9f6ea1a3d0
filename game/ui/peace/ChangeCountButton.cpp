/*
 * Turns clicks on a button into signed steps sent through onChange_. Init writes the label and
 * subscribes, and the screen's disposables hold the subscription.
 */
#include "game/ui/peace/ChangeCountButton.h"

#include <cstdlib>

#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Peace {

void ChangeCountButton::VisitFields(Platform::FieldVisitor& fields) {
    fields("countText", countText).Required("button", button)("count", count);
}

void ChangeCountButton::Inject(Platform::IObjectResolver& resolver) {
    disp_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
}

std::string ChangeCountButton::StepText(int step) {
    // The sign is written by hand and the number without it: 1 gives "+", 10 gives "+10" and -5
    // gives "-5".
    std::string text = step > 0 ? "+" : "-";
    if (std::abs(step) > 1) text += std::to_string(std::abs(step));
    return text;
}

void ChangeCountButton::Init() {
    if (Platform::TextLabel* label = countText.Get()) label->SetText(StepText(count));
    ZazeZode::UI::UIButton* pressable = button.Get();
    if (pressable == nullptr || !disp_) return;
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    disp_->Disp().Add(pressable->OnClick().Subscribe([this, weak] {
        // The weak pointer is checked first because the subscription may outlive this component.
        if (!weak.expired()) onChange_.OnNext(count);
    }));
}

}  // namespace Tarnwell::Game::UI::Peace

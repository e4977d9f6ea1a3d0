/*
 * Shows the total gear score and rolls the number to its new value when the total changes. Init
 * writes the present score and subscribes to changes; RollValue then animates from the old value
 * to the new one through rolled_.
 */
#include "game/battle/screens/equipments/TotalGearScoreController.h"

#include "common/format/AmountUtils.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI::Equipments {

void TotalGearScoreController::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("scoreValueText", scoreValueText);
}

void TotalGearScoreController::Inject(Platform::IObjectResolver& resolver) {
    equipments_ = resolver.ResolveOptional<Managers::Battle::EquipmentsManager>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

void TotalGearScoreController::SetValue(float value) {
    if (Platform::TextLabel* label = scoreValueText.Get()) {
        label->SetText(ZazeZode::Common::AmountUtils::ToPrettyString(value));
    }
}

Platform::Task<> TotalGearScoreController::Init() {
    if (!equipments_) co_return;
    SetValue(equipments_->GetTotalScore());
    if (screenDisposables_) {
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        // The subscription belongs to the screen's disposables and not to this component, so it
        // can outlast it.
        screenDisposables_->Disp().Add(equipments_->OnChangeTotalScore().Subscribe(
            [this, weak](const Managers::Battle::TotalScoreChangeInfo& info) {
                // The captured this is used just after the weak pointer shows that the component
                // still exists.
                if (weak.lock()) RollValue(info);
            }));
    }
}

void TotalGearScoreController::RollValue(const Managers::Battle::TotalScoreChangeInfo& info) {
    // Without a tween manager the label jumps straight to the final value.
    if (!tweens_) {
        SetValue(info.NewValue);
        return;
    }
    // The tween reads its start through the getter, so rolled_ must hold the old value first: a
    // change from 1000 to 1200 starts the label at 1000 and rolls it up.
    rolled_ = info.OldValue;
    SetValue(rolled_);
    tweens_->To<float>(
        Platform::TweenTarget::Of(*this), [this] { return rolled_; },
        [this](float value) {
            rolled_ = value;
            SetValue(value);
        },
        info.NewValue, RollDuration);
}

}  // namespace Tarnwell::Game::UI::Equipments

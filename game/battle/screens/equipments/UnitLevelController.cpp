/*
 * Draws the hero's level, the progress text and the bar from the hero manager. UpdateView reads
 * the whole state anew on each call, so Init draws once and then runs the same method on every
 * progress change. Each of the three view parts may be absent and is skipped on its own.
 */
#include "game/battle/screens/equipments/UnitLevelController.h"

#include <string>

#include "common/format/AmountUtils.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI::Equipments {

using ZazeZode::Common::AmountUtils;

void UnitLevelController::VisitFields(Platform::FieldVisitor& fields) {
    fields("slider", slider).Required("levelText", levelText)("progressText", progressText);
}

void UnitLevelController::Inject(Platform::IObjectResolver& resolver) {
    hero_ = resolver.ResolveOptional<Managers::Battle::HeroManager>();
}

Platform::Task<> UnitLevelController::Init() {
    if (!hero_) co_return;
    UpdateView();
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    onProgressChanged_ = hero_->OnProgressChanged().Subscribe([this, weak] {
        if (weak.lock()) UpdateView();
    });
}

void UnitLevelController::UpdateView() {
    if (Platform::TextLabel* label = levelText.Get()) {
        // The manager counts levels from 0: level 0 is shown as "1".
        label->SetText(std::to_string(hero_->Level() + 1));
    }
    Platform::TextLabel* progress = progressText.Get();
    // Returns before the target is read, so the last level needs no next target.
    if (hero_->IsMaxLevel()) {
        if (progress != nullptr) progress->GetNode().SetActive(false);
        if (Platform::Slider* bar = slider.Get()) bar->SetValue(1.0f);
        return;
    }
    const float target = hero_->TargetProgress();
    if (progress != nullptr) {
        // Brings the text back if an earlier call hid it at the last level.
        progress->GetNode().SetActive(true);
        progress->SetText(AmountUtils::ToPrettyString(hero_->Progress()) + "/" +
                          AmountUtils::ToPrettyString(target));
    }
    if (Platform::Slider* bar = slider.Get()) {
        // Progress 50 of 200 gives 0.25. A target of 0 or less gives a full bar and avoids the
        // division.
        bar->SetValue(target > 0.0f ? hero_->Progress() / target : 1.0f);
    }
}

}  // namespace Tarnwell::Game::UI::Equipments

/*
 * Ties the speed button to the battle manager: a press changes the speed there, then the label is
 * rewritten from the manager's value, so the screen keeps no speed of its own.
 */
#include "game/battle/views/BattleScreen.h"

#include <string>

#include "game/battle/model/BattleManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::Battle {

void BattleScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreen::VisitFields(fields);
    fields.Required("speedButton", speedButton).Required("speedText", speedText);
}

void BattleScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreen::Inject(resolver);
    battleManager_ = resolver.Resolve<Managers::Battle::BattleManager>();
}

Platform::Task<> BattleScreen::Show(bool fast) {
    // The label is filled before the base class shows the screen, so it doesn't appear with old
    // text.
    UpdateView();
    if (ZazeZode::UI::UIButton* button = speedButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &BattleScreen::ChangeBattleSpeed);
    }
    Platform::Task<> show = BaseScreen::Show(fast);
    co_await show;
}

void BattleScreen::UpdateView() {
    if (Platform::TextLabel* label = speedText.Get()) {
        // The cast drops any fraction: 2.0 reads "2X", and 1.5 would read "1X".
        label->SetText(std::to_string(static_cast<int>(battleManager_->BattleSpeed())) + "X");
    }
}

void BattleScreen::ChangeBattleSpeed() {
    battleManager_->ChangeBattleSpeed();
    UpdateView();
}

}  // namespace Tarnwell::Game::Battle

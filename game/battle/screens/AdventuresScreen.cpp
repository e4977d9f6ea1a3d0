/*
 * Presents the enemy of the current level and offers two ways on: closing the screen or starting
 * the battle. Show prepares the enemy, lets the base screen appear and connects the buttons last,
 * so presses count only once the screen is up. The battle manager supplies the level and also
 * starts the battle.
 */
#include "game/battle/screens/AdventuresScreen.h"

#include "game/battle/model/BattleManager.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::Battle {

void AdventuresScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreen::VisitFields(fields);
    fields.Required("closeButton", closeButton).Required("battleButton", battleButton);
    fields.Required("enemyController", enemyController);
    fields("battleClickAudioKey", battleClickAudioKey);
}

void AdventuresScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreen::Inject(resolver);
    battleManager_ = resolver.Resolve<Managers::Battle::BattleManager>();
    audioSystem_ = resolver.ResolveOptional<ZazeZode::Core::IAudioSystem>();
}

Platform::Task<> AdventuresScreen::Show(bool fast) {
    const Data::Battle::MainLevelData* level = battleManager_->LevelData();
    // Without a level the screen still opens, and the enemy view is left as it was.
    if (EnemyUIController* enemy = enemyController.Get(); enemy != nullptr && level != nullptr) {
        Platform::Task<> ready = enemy->Init(level->UnitId);
        // Awaited before the base Show, so the enemy's Init is done when the screen starts to
        // appear.
        co_await ready;
    }
    Platform::Task<> show = BaseScreen::Show(fast);
    co_await show;
    if (ZazeZode::UI::UIButton* button = closeButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &AdventuresScreen::Close);
    }
    if (ZazeZode::UI::UIButton* button = battleButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &AdventuresScreen::StartBattle);
    }
}

void AdventuresScreen::Close() {
    Platform::Forget(CloseCurrentScreen(true));
}

Platform::Task<> AdventuresScreen::StartBattle() {
    // Audio is optional; without it the battle starts silently.
    if (audioSystem_) audioSystem_->Play(battleClickAudioKey, 1.0f, 1.0f);
    Platform::Task<> start = battleManager_->StartBattle();
    co_await start;
}

}  // namespace Tarnwell::Game::Battle

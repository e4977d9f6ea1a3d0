#include "game/debug/AdventurePage.h"

#include <algorithm>

#include "platform/async/Forget.h"

namespace Tarnwell::Debug {

void AdventurePage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    state_ = resolver.Resolve<Game::Managers::Battle::BattleState>();
    battles_ = resolver.ResolveOptional<Game::Managers::Battle::BattleManager>();
}

Platform::Task<> AdventurePage::Initialize() {
    AddNumberField("Уровень", level_);
    AddButtonRow({{"Установить", [this] { SetLevel(); }}});
    // Until the main screen brings its battle button.
    if (battles_)
        AddButtonRow({{"Начать бой", [this] { Platform::Forget(battles_->StartBattle()); }}});
    co_return;
}

void AdventurePage::SetLevel() {
    state_->SetLevel(std::max(level_, 1) - 1);
}

}  // namespace Tarnwell::Debug

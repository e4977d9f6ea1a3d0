#include "game/debug/AdventurePage.h"

#include <algorithm>

namespace Tarnwell::Debug {

void AdventurePage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    state_ = resolver.Resolve<Game::Managers::Battle::BattleState>();
}

Platform::Task<> AdventurePage::Initialize() {
    AddNumberField("Уровень", level_);
    AddButtonRow({{"Установить", [this] { SetLevel(); }}});
    co_return;
}

void AdventurePage::SetLevel() {
    state_->SetLevel(std::max(level_, 1) - 1);
}

}  // namespace Tarnwell::Debug

#include "game/debug/AdventurePage.h"

#include <algorithm>

#include "debug/sheet/DebugText.h"
#include "game/data/keys/ScreenKeys.h"
#include "platform/async/Forget.h"

namespace Tarnwell::Debug {

using ZazeZode::Modules::Debug::DebugText;

void AdventurePage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    state_ = resolver.Resolve<Game::Managers::Battle::BattleState>();
    screens_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
}

Platform::Task<> AdventurePage::Initialize() {
    AddNumberField(DebugText("Debug/LEVEL"), level_);
    AddButtonRow({{DebugText("Debug/SET"), [this] { SetLevel(); }}});
    AddButtonRow({{DebugText("Debug/OPEN_ADVENTURES"), [this] { OpenAdventures(); }}});
    co_return;
}

void AdventurePage::OpenAdventures() {
    if (!screens_) return;
    Platform::Forget(
        screens_->ShowScreen(ZazeZode::Game::ScreenKeys::MainOrder::AdventuresScreen, false));
}

void AdventurePage::SetLevel() {
    state_->SetLevel(std::max(level_, 1) - 1);
}

}  // namespace Tarnwell::Debug

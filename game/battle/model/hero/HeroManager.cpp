/*
 * Turns added experience into hero levels. AddProgress stores the new sum in the saved state,
 * TryLevelUp compares it with the target and moves the level, and a detached coroutine then opens
 * the alert before it fires the change event. Without a level-up the event fires at once.
 */
#include "game/battle/model/hero/HeroManager.h"

#include <algorithm>

#include "game/data/keys/ScreenKeys.h"
#include "platform/async/Forget.h"
#include "platform/async/WaitUntil.h"

namespace Tarnwell::Game::Managers::Battle {

using Data::Equipments::HeroConfig;
using Data::Equipments::HeroLevelData;
using ZazeZode::Game::ScreenKeys;

HeroManager::HeroManager(Platform::IObjectResolver& resolver)
    : config_(resolver.Resolve<HeroConfig>()),
      screenSystem_(resolver.ResolveLazy<ZazeZode::Core::IScreenSystem>()),
      state_(resolver.Resolve<HeroState>()),
      analytics_(resolver.ResolveLazy<ZazeZode::Game::IGameAnalyticsManager>()) {}

HeroManager::~HeroManager() {
    alive_.Cancel();
}

bool HeroManager::IsMaxLevel() const {
    // With 10 rows the last index is 9. Without rows the comparison is with -1, so level 0 already
    // passes.
    return Level() >= static_cast<std::int32_t>(config_->Levels.size()) - 1;
}

float HeroManager::TargetProgress() const {
    // Multiplied in 64 bits, so a large BaseExp does not overflow; with BaseExp 100, level index 2
    // needs 300.
    return static_cast<float>(static_cast<std::int64_t>(config_->BaseExp) * (Level() + 1));
}

const HeroLevelData& HeroManager::LevelData() const {
    static const HeroLevelData none;
    if (config_->Levels.empty()) return none;
    const auto last = static_cast<std::int32_t>(config_->Levels.size()) - 1;
    return config_->Levels[static_cast<std::size_t>(std::clamp(Level(), 0, last))];
}

void HeroManager::AddProgress(std::int32_t amount) {
    if (IsMaxLevel()) return;
    state_->SetProgress(state_->Progress() + static_cast<float>(amount));
    if (TryLevelUp()) {
        Platform::Forget(ShowLevelUpAlert());
    } else {
        onProgressChanged_.OnNext();
    }
}

bool HeroManager::TryLevelUp() {
    if (IsMaxLevel()) return false;
    // Read before SetLevel, because the target grows with the level: with BaseExp 100 at index 0,
    // progress 130 leaves 30 at index 1.
    const float target = TargetProgress();
    if (state_->Progress() < target) return false;
    const float surplus = state_->Progress() - target;
    state_->SetLevel(Level() + 1);
    state_->SetProgress(surplus);
    analytics_->SendHeroLevelup(Level());
    return true;
}

Platform::Task<> HeroManager::ShowLevelUpAlert() {
    // The manager may be gone after any wait: only the token is read then. The awaited tasks
    // are named, not built in the co_await operands: g++ 12 would destroy those twice when the
    // wait is dropped.
    const Platform::CancellationToken alive = alive_.Token();
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = screenSystem_.Get();
    // Captures the screen system by shared pointer, not the manager, so polling stays valid after
    // the manager is destroyed. No current screen counts as not there yet.
    auto onEquipmentScreen = [screens] {
        const std::shared_ptr<ZazeZode::Core::IBaseScreen> current = screens->CurrentScreen();
        return current && current->ScreenKey() == ScreenKeys::MainOrder::Equipments;
    };
    Platform::Task<bool> wait = Platform::WaitUntil(std::move(onEquipmentScreen), alive);
    if (!co_await std::move(wait)) co_return;
    Platform::Task<std::shared_ptr<ZazeZode::Core::IBaseScreen>> show =
        screens->ShowScreen(ScreenKeys::AlertOrder::EquipmentsLevelUp, true);
    co_await std::move(show);
    if (alive.IsCancellationRequested()) co_return;
    onProgressChanged_.OnNext();
}

}  // namespace Tarnwell::Game::Managers::Battle

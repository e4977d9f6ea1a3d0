#pragma once

#include <cstdint>
#include <memory>

#include "core/contracts/app/IManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/battle/model/hero/HeroState.h"
#include "game/data/battle/equipments/HeroConfig.h"
#include "game/economy/IGameAnalyticsManager.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

// The hero's level, raised by the experience of given-up equipment, one level per addition.
// Each level-up is reported to analytics and, once the equipment screen is the current
// screen, shown in the level-up alert.
class HeroManager final : public ZazeZode::Core::IManager {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", HeroManager, "Tarnwell.Runtime")

public:
    explicit HeroManager(Platform::IObjectResolver& resolver);
    // Level-ups still waiting for the equipment screen are dropped.
    ~HeroManager() override;

    std::int32_t Level() const { return state_->LevelIndex(); }
    // At the last level of the config (always, without levels): experience is no longer
    // gathered.
    bool IsMaxLevel() const;
    float Progress() const { return state_->Progress(); }
    // The experience the current level needs: BaseExp × (level index + 1).
    float TargetProgress() const;
    // The config row of the level: the last row past the end, an empty row without rows.
    const Data::Equipments::HeroLevelData& LevelData() const;

    // After every addition of experience; after a level-up, once its alert was opened.
    Platform::Observable<void> OnProgressChanged() const { return onProgressChanged_; }

    // Returns at once; a level-up's alert and the change event follow when the equipment
    // screen is current. Nothing at the last level.
    void AddProgress(std::int32_t amount);
    // Up one level when the experience reaches the target, keeping the surplus.
    bool TryLevelUp();

private:
    Platform::Task<> ShowLevelUpAlert();

    std::shared_ptr<const Data::Equipments::HeroConfig> config_;
    Platform::Lazy<ZazeZode::Core::IScreenSystem> screenSystem_;
    std::shared_ptr<HeroState> state_;
    Platform::Lazy<ZazeZode::Game::IGameAnalyticsManager> analytics_;
    Platform::Subject<void> onProgressChanged_;
    Platform::CancellationTokenSource alive_;
};

}  // namespace Tarnwell::Game::Managers::Battle

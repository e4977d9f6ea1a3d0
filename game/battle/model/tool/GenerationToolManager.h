#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/contracts/app/IManager.h"
#include "game/battle/model/tool/GenerationToolState.h"
#include "game/data/battle/equipments/RarityChanceConfig.h"
#include "platform/di/IObjectResolver.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

// The generation tool's level, which sets the rarity odds of summoned equipment. It rises
// one level each time the timed upgrade completes.
class GenerationToolManager final : public ZazeZode::Core::IManager {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", GenerationToolManager, "Tarnwell.Runtime")

public:
    explicit GenerationToolManager(Platform::IObjectResolver& resolver);
    GenerationToolManager(std::shared_ptr<const Data::Equipments::RarityChanceConfig> config,
                          std::shared_ptr<GenerationToolState> state);

    std::int32_t LevelIndex() const { return state_->LevelIndex(); }
    // At the last tool level of the config (always, without levels).
    bool IsMaxLevel() const;
    // One level up, unchecked: called only when an upgrade completes.
    void UpgradeLevel();
    // The odds of a tool level: those of the last row past the end; none without rows.
    const std::vector<Data::Equipments::RarityChanceData>& GetRarityChances(
        std::int32_t level) const;

    Platform::Observable<void> OnLevelChanged() const { return onLevelChanged_; }

private:
    std::shared_ptr<const Data::Equipments::RarityChanceConfig> config_;
    std::shared_ptr<GenerationToolState> state_;
    Platform::Subject<void> onLevelChanged_;
};

}  // namespace Tarnwell::Game::Managers::Battle

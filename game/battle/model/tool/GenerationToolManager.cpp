/*
 * Links the saved tool level with the odds table. The level is read from the state each time, with
 * no copy kept here; UpgradeLevel writes the state before it announces the change, and
 * GetRarityChances looks up the level it is given, not the current one.
 */
#include "game/battle/model/tool/GenerationToolManager.h"

#include <utility>

namespace Tarnwell::Game::Managers::Battle {

using Data::Equipments::RarityChanceConfig;
using Data::Equipments::RarityChanceData;
using Data::Equipments::RarityChanceLevelData;

GenerationToolManager::GenerationToolManager(Platform::IObjectResolver& resolver)
    : GenerationToolManager(resolver.Resolve<RarityChanceConfig>(),
                            resolver.Resolve<GenerationToolState>()) {}

GenerationToolManager::GenerationToolManager(std::shared_ptr<const RarityChanceConfig> config,
                                             std::shared_ptr<GenerationToolState> state)
    : config_(std::move(config)), state_(std::move(state)) {}

bool GenerationToolManager::IsMaxLevel() const {
    return LevelIndex() >= static_cast<std::int32_t>(config_->LevelsRarityData.size()) - 1;
}

void GenerationToolManager::UpgradeLevel() {
    state_->SetLevel(state_->LevelIndex() + 1);
    onLevelChanged_.OnNext();
}

const std::vector<RarityChanceData>& GenerationToolManager::GetRarityChances(
    std::int32_t level) const {
    // Static, so the reference returned when there is no row outlives the call.
    static const std::vector<RarityChanceData> none;
    const RarityChanceLevelData* row = config_->GetLevel(level);
    return row ? row->RarityDatas : none;
}

}  // namespace Tarnwell::Game::Managers::Battle

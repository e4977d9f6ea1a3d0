#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/contracts/app/IManager.h"
#include "game/battle/model/equipments/GeneratedEquipmentInfo.h"
#include "game/battle/model/generation/IGenerationParams.h"
#include "game/data/battle/equipments/BattleEquipmentsConfig.h"
#include "game/data/battle/equipments/EquipmentsViewConfig.h"
#include "game/data/battle/stats/AdditionalStatsConfig.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

class GenerationToolManager;
class HeroManager;

// Makes one new piece of hero equipment at random: slot type, rarity (by the generation
// tool's odds), level (by the hero's level), main stats, look and additional stats, drawn in
// that order from the shared generator. A constraint list may fix the type or the rarity.
// Missing design data never stops a summon: a rarity without its row gets no stats, a type
// and rarity without a look get a stand-in look, both logged.
class EquipmentsGenerationManager final : public ZazeZode::Core::IManager {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", EquipmentsGenerationManager, "Tarnwell.Runtime")

public:
    explicit EquipmentsGenerationManager(Platform::IObjectResolver& resolver);

    // The generation tool's level index.
    std::int32_t Level() const;

    GeneratedEquipmentInfo GenerateEquipment(const GenerationParamsList& params = {}) const;

    // The steps of GenerateEquipment, each with its own draws.
    Data::Equipments::EquipmentsType GenerateType() const;
    Data::Equipments::EquipmentsRarityType GenerateRarity(std::int32_t toolLevel) const;
    std::int32_t GenerateLevel() const;
    // One main stat per main-stat row with a base value, in row order: trunc(B + r × B × K ×
    // V / 100) with B = V × L × R, one random factor r for all of them.
    StatInfoList GenerateStats(Data::Equipments::EquipmentsRarityType rarity,
                               std::int32_t level) const;
    std::string GenerateViewId(Data::Equipments::EquipmentsType type,
                               Data::Equipments::EquipmentsRarityType rarity) const;
    // The rarity's number of distinct descriptions of the pool, each with M × L / n.
    StatInfoList GenerateAdditionalStats(Data::Equipments::EquipmentsRarityType rarity,
                                         std::int32_t level) const;

private:
    std::string FallbackViewId(Data::Equipments::EquipmentsType type,
                               Data::Equipments::EquipmentsRarityType rarity) const;

    std::shared_ptr<const Data::Equipments::BattleEquipmentsConfig> equipmentsConfig_;
    std::shared_ptr<const Data::Equipments::EquipmentsViewConfig> viewConfig_;
    std::shared_ptr<const Data::Battle::AdditionalStatsConfig> additionalStatsConfig_;
    std::shared_ptr<HeroManager> heroManager_;
    std::shared_ptr<GenerationToolManager> toolManager_;
};

}  // namespace Tarnwell::Game::Managers::Battle

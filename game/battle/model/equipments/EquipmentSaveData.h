#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/data/battle/equipments/EquipmentsRarityType.h"
#include "game/data/battle/stats/StatInfo.h"
#include "game/data/battle/stats/StatInfoListJson.h"
#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Managers::Battle {

// One piece of hero equipment: its look (an id of the view config), level, rarity, main stats
// and additional stats. Held by shared pointer: the pending piece is known by identity.
struct EquipmentSaveData {
    EquipmentSaveData() = default;
    EquipmentSaveData(std::string viewId, std::int32_t level,
                      Data::Equipments::EquipmentsRarityType rarity, StatInfoList stats,
                      StatInfoList additionalStats)
        : ViewId(std::move(viewId)),
          Level(level),
          Rarity(rarity),
          Stats(std::move(stats)),
          AdditionalStats(std::move(additionalStats)) {}

    std::string ViewId;
    std::int32_t Level = 0;
    Data::Equipments::EquipmentsRarityType Rarity = Data::Equipments::EquipmentsRarityType::Common;
    StatInfoList Stats;
    StatInfoList AdditionalStats;

    void ResetViewId(std::string viewId) { ViewId = std::move(viewId); }

    void VisitFields(Platform::JsonFields& fields) {
        fields("view_id", ViewId);
        fields("level", Level);
        fields("rarity", Rarity);
        fields.Custom("stats", Stats, &StatInfoListJson::Read);
        fields.Custom("additional_stats", AdditionalStats, &StatInfoListJson::Read);
    }
};

}  // namespace Tarnwell::Game::Managers::Battle

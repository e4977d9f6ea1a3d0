#pragma once

#include <memory>
#include <vector>

#include "core/contracts/economy/IPrice.h"
#include "game/data/buffs/BaseBuffData.h"
#include "platform/engine/AssetReference.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// One grade of an upgrade: the buff in force at that grade and what buying it costs.
struct GradeInfo {
    std::shared_ptr<BaseBuffData> BuffData;
    std::vector<std::shared_ptr<Adapters::Modules::Economy::IPrice>> Prices;
    Platform::AssetReference Icon;

    void VisitFields(Platform::JsonFields& fields) {
        fields("BuffData", BuffData);
        fields("Prices", Prices);
        fields("Icon", Icon);
    }
};

}  // namespace ZazeZode::Game

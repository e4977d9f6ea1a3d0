#pragma once

#include <memory>

#include "game/data/battle/stats/AdditionalStatsConfig.h"

namespace Tarnwell::Game::Battle {

// The first description of this class in the additional-stats config; null without one.
template <class Data>
const Data* FirstConfigData(const Game::Data::Battle::AdditionalStatsConfig* config) {
    if (config == nullptr) return nullptr;
    for (const std::shared_ptr<Game::Data::Battle::BaseStatData>& data :
         config->AdditionalStatsData) {
        if (const auto* typed = dynamic_cast<const Data*>(data.get())) return typed;
    }
    return nullptr;
}

}  // namespace Tarnwell::Game::Battle

#pragma once

#include <memory>
#include <vector>

#include "game/data/BoardConfigs.h"
#include "game/data/MetaConfigs.h"
#include "game/data/battle/BattleConfigs.h"

namespace ZazeZode::Game {

// Every config of the game's design data: the board's, those around it and the adventure's.
struct GameConfigs {
    BoardConfigs Board;
    MetaConfigs Meta;
    Tarnwell::Game::Data::Battle::BattleConfigs Battle;

    // Calls visit with each config, typed: the board's, then the others, then the adventure's.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        Board.ForEach(visit);
        Meta.ForEach(visit);
        Battle.ForEach(visit);
    }

    std::vector<std::shared_ptr<Core::IJsonConfig>> JsonConfigs() const {
        std::vector<std::shared_ptr<Core::IJsonConfig>> configs;
        ForEach([&configs](const auto& config) { configs.push_back(config); });
        return configs;
    }
    std::vector<std::shared_ptr<Core::IConfig>> Configs() const {
        std::vector<std::shared_ptr<Core::IConfig>> configs;
        for (const std::shared_ptr<Core::IJsonConfig>& config : JsonConfigs()) {
            configs.push_back(config);
        }
        return configs;
    }
};

}  // namespace ZazeZode::Game

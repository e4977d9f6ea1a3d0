#pragma once

#include <memory>
#include <vector>

#include "game/data/BoardConfigs.h"
#include "game/data/MetaConfigs.h"

namespace ZazeZode::Game {

// Every config of the game's design data: the board's and those around it.
struct GameConfigs {
    BoardConfigs Board;
    MetaConfigs Meta;

    std::vector<std::shared_ptr<Core::IJsonConfig>> JsonConfigs() const {
        std::vector<std::shared_ptr<Core::IJsonConfig>> configs = Board.JsonConfigs();
        for (std::shared_ptr<Core::IJsonConfig>& config : Meta.JsonConfigs()) {
            configs.push_back(std::move(config));
        }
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

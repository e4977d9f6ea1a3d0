#pragma once

#include <memory>

#include "core/modules/ConfigsStorage.h"
#include "core/modules/SceneInjectAdapter.h"
#include "game/data/GameConfigs.h"

namespace Tarnwell {

// Registers the game's config objects, in the storage's order, so the configs manager fills
// them from the design data at its start.
class GameConfigsInjectAdapter final : public ZazeZode::Core::SceneInjectAdapter {
public:
    std::shared_ptr<ZazeZode::Core::ConfigsStorage> gameConfigs;

    // Also fills the design data's "$type" registries, which must be complete before the
    // configs are read.
    void Configure(Platform::ContainerBuilder& builder) override;

    // A storage of every config of the game's design data, each under its class and the
    // interfaces it implements.
    static std::shared_ptr<ZazeZode::Core::ConfigsStorage> MakeStorage(
        const ZazeZode::Game::GameConfigs& configs);
};

}  // namespace Tarnwell

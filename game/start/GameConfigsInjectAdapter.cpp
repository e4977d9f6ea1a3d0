/*
 * Fills the type registries and passes the stored configs to the container, while MakeStorage
 * builds that storage from the game's design data.
 */
#include "game/start/GameConfigsInjectAdapter.h"

#include <type_traits>

#include "game/data/GameDataTypes.h"
#include "game/data/store/IRealBuyConfig.h"

namespace Tarnwell {

void GameConfigsInjectAdapter::Configure(Platform::ContainerBuilder& builder) {
    ZazeZode::Game::GameDataTypes::Register();
    // Without a storage the adapter still registers the data types, just no configs.
    if (gameConfigs) gameConfigs->Register(builder);
}

std::shared_ptr<ZazeZode::Core::ConfigsStorage> GameConfigsInjectAdapter::MakeStorage(
    const ZazeZode::Game::GameConfigs& configs) {
    auto storage = std::make_shared<ZazeZode::Core::ConfigsStorage>();
    configs.ForEach([&storage](const auto& config) {
        using Config = typename std::decay_t<decltype(config)>::element_type;
        // Decided at compile time for each config class, so a real-money config can also be found
        // through its interface.
        if constexpr (std::is_base_of_v<ZazeZode::Game::IRealBuyConfig, Config>) {
            storage->AddConfig<Config, ZazeZode::Game::IRealBuyConfig>(config);
        } else {
            storage->AddConfig<Config>(config);
        }
    });
    return storage;
}

}  // namespace Tarnwell

#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/contracts/economy/ITakeResult.h"
#include "core/contracts/screens/IScreenParams.h"
#include "core/keys/ScreenKey.h"
#include "game/data/keys/ChestKey.h"

namespace Tarnwell::Game::UI {

// An opened chest (its rewards are granted already) with what it gave, in display order,
// and the screen to show once the chest screen closes (none: the chest screen only closes).
struct ChestScreenParams final : ZazeZode::Core::IScreenParams {
    using TakeResults =
        std::vector<std::shared_ptr<ZazeZode::Adapters::Modules::Economy::ITakeResult>>;

    ChestScreenParams(ZazeZode::Game::ChestKey chestKey, TakeResults rewards,
                      ZazeZode::Core::ScreenKey nextScreenKey = {},
                      std::shared_ptr<const ZazeZode::Core::IScreenParams> nextParams = nullptr)
        : ChestKey(std::move(chestKey)),
          Rewards(std::move(rewards)),
          NextScreenKey(std::move(nextScreenKey)),
          screenParams(std::move(nextParams)) {}

    ZazeZode::Game::ChestKey ChestKey;
    TakeResults Rewards;
    ZazeZode::Core::ScreenKey NextScreenKey;
    std::shared_ptr<const ZazeZode::Core::IScreenParams> screenParams;

    friend bool operator==(const ChestScreenParams& left, const ChestScreenParams& right) {
        return left.ChestKey == right.ChestKey && left.Rewards == right.Rewards &&
               left.NextScreenKey == right.NextScreenKey && left.screenParams == right.screenParams;
    }
};

}  // namespace Tarnwell::Game::UI

#pragma once
// Stand-in of the chest screen's record until the store and reward screens are built.

#include <memory>
#include <utility>
#include <vector>

#include "core/contracts/economy/ITakeResult.h"
#include "core/contracts/screens/IScreenParams.h"
#include "core/keys/ScreenKey.h"
#include "game/data/keys/ChestKey.h"

namespace ZazeZode::Game {

// The chest to open, what it granted, and the screen to open (fast) once it closes.
struct ChestScreenParams final : Core::IScreenParams {
    ChestScreenParams(Game::ChestKey chestKey,
                      std::vector<std::shared_ptr<Adapters::Modules::Economy::ITakeResult>> rewards,
                      Core::ScreenKey nextScreenKey,
                      std::shared_ptr<const Core::IScreenParams> screenParams)
        : ChestKey(std::move(chestKey)),
          Rewards(std::move(rewards)),
          NextScreenKey(std::move(nextScreenKey)),
          screenParams(std::move(screenParams)) {}

    const Game::ChestKey ChestKey;
    const std::vector<std::shared_ptr<Adapters::Modules::Economy::ITakeResult>> Rewards;
    // Without a value no screen follows.
    const Core::ScreenKey NextScreenKey;
    const std::shared_ptr<const Core::IScreenParams> screenParams;
};

}  // namespace ZazeZode::Game

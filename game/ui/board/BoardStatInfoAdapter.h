#pragma once

#include <memory>
#include <string_view>

#include "game/board/scene/neighbours/IStatInfoFactory.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Factories::Stats {

class StatInfoFactory;

// The board scene's view of the item stats: the same records the screens show, through the
// one factory, so the bunker's feed preview and an enemy's damage preview give their numbers.
class BoardStatInfoAdapter final : public Board::IStatInfoFactory {
    BUNKER_TYPE("Tarnwell.Game.Factories.Stats", BoardStatInfoAdapter, "Tarnwell.Game")

public:
    explicit BoardStatInfoAdapter(Platform::IObjectResolver& resolver);

    Board::BoardStatInfo CreateSpecificStat(
        std::string_view dataId, const ZazeZode::Game::IStatsComponent& component) override;

private:
    Platform::Lazy<StatInfoFactory> factory_;
};

}  // namespace Tarnwell::Game::Factories::Stats

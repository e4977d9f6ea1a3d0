#pragma once

#include <optional>

#include "game/data/feats/FeatsMilestoneConfig.h"
#include "game/data/keys/OpenConditionKey.h"
#include "game/data/progression/ProgressionConfig.h"

namespace Tarnwell::Game::UI::Stations {

// Which quest tier, or which bunker level, opens a feature: the first whose reward opens it.
struct UnlockTier {
    static std::optional<int> QuestTier(const ZazeZode::Game::FeatsMilestoneConfig* config,
                                        const ZazeZode::Game::OpenConditionKey& feature);
    // Only the first opening reward of each level counts.
    static std::optional<int> BunkerLevel(const ZazeZode::Game::ProgressionConfig* config,
                                          const ZazeZode::Game::OpenConditionKey& feature);
};

}  // namespace Tarnwell::Game::UI::Stations

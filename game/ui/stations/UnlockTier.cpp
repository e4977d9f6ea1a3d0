/*
 * Finds what opens a feature by searching the rewards for its key. Both lookups walk the config in
 * its own order, stop at the first match, and return nullopt for a null config or no match.
 */
#include "game/ui/stations/UnlockTier.h"

#include "game/data/rewards/OpenConditionReward.h"

namespace Tarnwell::Game::UI::Stations {

using ZazeZode::Game::OpenConditionReward;

std::optional<int> UnlockTier::QuestTier(const ZazeZode::Game::FeatsMilestoneConfig* config,
                                         const ZazeZode::Game::OpenConditionKey& feature) {
    if (config == nullptr) return std::nullopt;
    for (const auto& tier : config->TiersFeats) {
        // Null both for a tier without a reward and for another kind of reward.
        const auto* reward = dynamic_cast<const OpenConditionReward*>(tier.TierReward.get());
        if (reward != nullptr && reward->OpenConditionKey == feature) return tier.NumberTier;
    }
    return std::nullopt;
}

std::optional<int> UnlockTier::BunkerLevel(const ZazeZode::Game::ProgressionConfig* config,
                                           const ZazeZode::Game::OpenConditionKey& feature) {
    if (config == nullptr) return std::nullopt;
    for (const auto& level : config->ProgressLevels) {
        for (const auto& reward : level.Rewards) {
            const auto* opens = dynamic_cast<const OpenConditionReward*>(reward.get());
            if (opens == nullptr) continue;
            if (opens->OpenConditionKey == feature) return level.KrakenLevel;
            // If a level's rewards open A and then B, a search for B meets A first and moves on to
            // the next level.
            break;
        }
    }
    return std::nullopt;
}

}  // namespace Tarnwell::Game::UI::Stations

#include "game/data/milestones/MilestoneConfig.h"

#include "platform/log/Log.h"

namespace ZazeZode::Game {

Platform::Task<Common::Utils::AsyncResult<>> MilestoneConfig::Init() {
    cachedMilestones_.clear();
    for (const MilestonesLevelData& level : MilestoneLevels) {
        MilestonesById wishes;
        for (const MilestoneData& wish : level.Milestones) wishes.try_emplace(wish.Id, &wish);
        cachedMilestones_.try_emplace(level.KrakenLevel, std::move(wishes));
    }
    co_return Common::Utils::AsyncResult<>();
}

const MilestonesLevelData* MilestoneConfig::GetLevelData(int krakenLevel) const {
    for (const MilestonesLevelData& level : MilestoneLevels) {
        if (level.KrakenLevel == krakenLevel) return &level;
    }
    return nullptr;
}

const MilestoneData* MilestoneConfig::GetMilestone(int krakenLevel, std::string_view id) const {
    auto level = cachedMilestones_.find(krakenLevel);
    if (level != cachedMilestones_.end()) {
        auto wish = level->second.find(std::string(id));
        if (wish != level->second.end()) return wish->second;
    }
    Platform::Log::Error(Platform::LogTag("MilestoneConfig") + "Milestone " + std::string(id) +
                         " of level " + std::to_string(krakenLevel) + " not found");
    return nullptr;
}

}  // namespace ZazeZode::Game

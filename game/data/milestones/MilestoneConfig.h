#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "game/data/keys/OpenConditionKey.h"
#include "game/data/milestones/MilestonesLevelData.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// The bunker's wishes per level. Init caches each level's pool by wish id; the first row of a
// level, and the first wish of an id, win.
class MilestoneConfig : public Core::BaseConfig {
    BUNKER_TYPE("ZazeZode.Game", MilestoneConfig, "ZazeZode.Game")

public:
    using MilestonesById = std::unordered_map<std::string, const MilestoneData*>;

    MilestoneConfig() : BaseConfig("MilestoneConfig") {}

    Game::OpenConditionKey OpenCondition;
    std::vector<MilestonesLevelData> MilestoneLevels;

    std::string ConfigGroup() const override { return "Milestone"; }

    const std::map<int, MilestonesById>& CachedMilestones() const { return cachedMilestones_; }

    Platform::Task<Common::Utils::AsyncResult<>> Init() override;

    // The first row of the level; none (no wishes at that level) without a log.
    const MilestonesLevelData* GetLevelData(int krakenLevel) const;
    // The wish of a saved slot; none, logged, for an unknown level or id.
    const MilestoneData* GetMilestone(int krakenLevel, std::string_view id) const;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("OpenCondition", OpenCondition);
        fields("MilestoneLevels", MilestoneLevels);
    }

private:
    std::map<int, MilestonesById> cachedMilestones_;
};

}  // namespace ZazeZode::Game

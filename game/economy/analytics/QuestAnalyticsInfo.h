#pragma once

#include <string>
#include <utility>

#include "game/economy/analytics/BaseInfo.h"

namespace ZazeZode::Game {

// A quest or a tier reward taken.
struct QuestAnalyticsInfo : BaseInfo {
    int BunkerLevel = 0;
    // The quest's index in its tier, or empty for the tier reward.
    std::string QuestIndex;

    QuestAnalyticsInfo() = default;
    QuestAnalyticsInfo(int bunkerLevel, std::string questIndex, const BaseInfo& info)
        : BaseInfo(info), BunkerLevel(bunkerLevel), QuestIndex(std::move(questIndex)) {}

    void VisitFields(Platform::JsonFields& fields) {
        BaseInfo::VisitFields(fields);
        fields("bunker_level", BunkerLevel)("quest_index", QuestIndex);
    }
};

}  // namespace ZazeZode::Game

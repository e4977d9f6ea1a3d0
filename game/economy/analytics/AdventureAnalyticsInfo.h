#pragma once

#include "game/economy/analytics/BaseInfo.h"

namespace ZazeZode::Game {

// An adventure level ended or a hero level reached.
struct AdventureAnalyticsInfo : BaseInfo {
    // The current quest tier.
    int QuestTier = 0;

    AdventureAnalyticsInfo() = default;
    AdventureAnalyticsInfo(int questTier, const BaseInfo& info)
        : BaseInfo(info), QuestTier(questTier) {}

    void VisitFields(Platform::JsonFields& fields) {
        BaseInfo::VisitFields(fields);
        fields("quest_tier", QuestTier);
    }
};

}  // namespace ZazeZode::Game

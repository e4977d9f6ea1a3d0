#pragma once

#include <string>
#include <utility>

#include "game/economy/analytics/BaseInfo.h"

namespace ZazeZode::Game {

// A board enemy defeated.
struct KillEnemyAnalyticsInfo : BaseInfo {
    // "kill" or "feed".
    std::string Source;
    // The current quest tier.
    int Tier = 0;

    KillEnemyAnalyticsInfo() = default;
    KillEnemyAnalyticsInfo(std::string source, int tier, const BaseInfo& info)
        : BaseInfo(info), Source(std::move(source)), Tier(tier) {}

    void VisitFields(Platform::JsonFields& fields) {
        BaseInfo::VisitFields(fields);
        fields("source", Source)("tier", Tier);
    }
};

}  // namespace ZazeZode::Game

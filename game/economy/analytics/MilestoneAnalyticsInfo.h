#pragma once

#include "game/economy/analytics/BaseInfo.h"

namespace ZazeZode::Game {

// A board milestone completed: how many so far.
struct MilestoneAnalyticsInfo : BaseInfo {
    int Count = 0;

    MilestoneAnalyticsInfo() = default;
    MilestoneAnalyticsInfo(int count, const BaseInfo& info) : BaseInfo(info), Count(count) {}

    void VisitFields(Platform::JsonFields& fields) {
        BaseInfo::VisitFields(fields);
        fields("count", Count);
    }
};

}  // namespace ZazeZode::Game

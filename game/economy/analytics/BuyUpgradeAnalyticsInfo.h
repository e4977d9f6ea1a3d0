#pragma once

#include "game/economy/analytics/BaseInfo.h"

namespace ZazeZode::Game {

// A research or storage upgrade grade bought.
struct BuyUpgradeAnalyticsInfo : BaseInfo {
    int Level = 0;

    BuyUpgradeAnalyticsInfo() = default;
    BuyUpgradeAnalyticsInfo(int level, const BaseInfo& info) : BaseInfo(info), Level(level) {}

    void VisitFields(Platform::JsonFields& fields) {
        BaseInfo::VisitFields(fields);
        fields("level", Level);
    }
};

}  // namespace ZazeZode::Game

/*
 * Adds a level to the session facts, so the JSON record lists the three base fields first and
 * "level" last.
 */
#pragma once

#include "game/economy/analytics/BaseInfo.h"

namespace ZazeZode::Game {

// A bunker equipment piece upgraded.
struct UpgradeModuleAnalyticsInfo : BaseInfo {
    int Level = 0;

    UpgradeModuleAnalyticsInfo() = default;
    UpgradeModuleAnalyticsInfo(int level, const BaseInfo& info) : BaseInfo(info), Level(level) {}

    void VisitFields(Platform::JsonFields& fields) {
        BaseInfo::VisitFields(fields);
        fields("level", Level);
    }
};

}  // namespace ZazeZode::Game

#pragma once

#include <string>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "game/data/view/LevelBgInfo.h"
#include "game/data/view/LevelColorInfo.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Grade badges: one look per grade, and the sprites and text size of a chain's top grade
// (whose tints still come from its grade's row).
class LevelsViewConfig : public Core::BaseConfig {
    BUNKER_TYPE("ZazeZode.Game", LevelsViewConfig, "ZazeZode.Game")

public:
    LevelsViewConfig() : BaseConfig("LevelsViewConfig") {}

    LevelBgInfo MaxBgInfo;
    std::vector<LevelBgInfo> LevelBgInfos;
    LevelColorInfo DefaultColorInfo;

    // The row of grade g (from 1); none, logged, for a grade without row.
    const LevelBgInfo* GetGradeInfo(int grade) const;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("MaxBgInfo", MaxBgInfo);
        fields("LevelBgInfos", LevelBgInfos);
        fields("DefaultColorInfo", DefaultColorInfo);
    }
};

}  // namespace ZazeZode::Game

#pragma once

#include "game/data/view/LevelColorInfo.h"
#include "platform/engine/AssetReference.h"

namespace ZazeZode::Game {

// The look of a grade badge: tints, sprites and the size of the grade text.
struct LevelBgInfo : LevelColorInfo {
    Platform::AssetReference BorderSprite;
    Platform::AssetReference BgSprite;
    int TextSize = 0;

    void VisitFields(Platform::JsonFields& fields) {
        LevelColorInfo::VisitFields(fields);
        fields("BorderSprite", BorderSprite);
        fields("BgSprite", BgSprite);
        fields("TextSize", TextSize);
    }
};

}  // namespace ZazeZode::Game

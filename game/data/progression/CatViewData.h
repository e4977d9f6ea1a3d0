#pragma once

#include "platform/engine/AssetReference.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// The bunker creature's skeleton from bunker level Level on.
struct CatViewData {
    int Level = 0;
    Platform::AssetReference SkeletonAsset;

    void VisitFields(Platform::JsonFields& fields) {
        fields("Level", Level);
        fields("SkeletonAsset", SkeletonAsset);
    }
};

}  // namespace ZazeZode::Game

#pragma once

#include "game/data/feats/FeatType.h"
#include "platform/engine/AssetReference.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// The icon of the feats of one kind that show no item.
struct FeatViewData {
    FeatType Type = FeatType::UpgradeKrakenLevel;
    Platform::AssetReference Icon;

    void VisitFields(Platform::JsonFields& fields) {
        fields("Type", Type);
        fields("Icon", Icon);
    }
};

}  // namespace ZazeZode::Game

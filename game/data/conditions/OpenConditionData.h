#pragma once

#include <string>

#include "game/data/GuidText.h"
#include "platform/engine/AssetReference.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// A feature that opens during play, and how its opening is presented.
struct OpenConditionData {
    std::string Name;
    std::string Id = GuidText::New();
    // Opening counts as already shown: no presentation.
    bool IsFastShowed = true;
    std::string Description;
    std::string FeatureDescription;
    Platform::AssetReference IconAsset;

    void VisitFields(Platform::JsonFields& fields) {
        fields("Name", Name);
        fields("Id", Id);
        fields("IsFastShowed", IsFastShowed);
        fields("Description", Description);
        fields("FeatureDescription", FeatureDescription);
        fields("IconAsset", IconAsset);
    }
};

}  // namespace ZazeZode::Game

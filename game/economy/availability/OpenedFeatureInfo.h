#pragma once

#include <utility>

#include "game/data/keys/OpenConditionKey.h"
#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Economy {

// One opened feature, and whether the player has been shown it.
struct OpenedFeatureInfo {
    ZazeZode::Game::OpenConditionKey FeatureKey;
    bool IsShowed = false;

    // For the JSON reader.
    OpenedFeatureInfo() = default;
    OpenedFeatureInfo(ZazeZode::Game::OpenConditionKey featureKey, bool isShowed)
        : FeatureKey(std::move(featureKey)), IsShowed(isShowed) {}

    void Showed() { IsShowed = true; }

    void VisitFields(Platform::JsonFields& fields) {
        fields("condition_key", FeatureKey);
        fields("is_showed", IsShowed);
    }
};

}  // namespace Tarnwell::Game::Economy

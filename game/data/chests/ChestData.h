#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/economy/IReward.h"
#include "game/data/GuidText.h"
#include "platform/engine/AssetReference.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// A chest the store, battles and rewards hand out; opening it grants all its rewards.
struct ChestData {
    std::string Name;
    std::string Id = GuidText::New();
    Platform::AssetReference ViewAsset;
    std::string LocalizeKey;
    std::vector<std::shared_ptr<Adapters::Modules::Economy::IReward>> Rewards;

    void VisitFields(Platform::JsonFields& fields) {
        fields("Name", Name);
        fields("Id", Id);
        fields("ViewAsset", ViewAsset);
        fields("LocalizeKey", LocalizeKey);
        fields("Rewards", Rewards);
    }
};

}  // namespace ZazeZode::Game

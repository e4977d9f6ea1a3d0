#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/economy/IPrice.h"
#include "game/data/GuidText.h"
#include "game/data/keys/MergeItemKey.h"
#include "game/data/merge/components/OpenConditionComponent.h"
#include "platform/engine/AssetReference.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// A station the player can buy: the board item it is (its chain is its upgrade ladder), the
// feature that offers it, and every price of it.
struct StationData {
    std::string Name;
    std::string Id = GuidText::New();
    std::shared_ptr<Game::OpenConditionComponent> OpenConditionComponent;
    MergeItemKey ItemKey;
    Platform::AssetReference Icon;
    std::vector<std::shared_ptr<Adapters::Modules::Economy::IPrice>> Prices;
    // Stands on the board from the start; the bunker's wishes count its spawns as within reach.
    bool IsCreateOnStart = false;

    void VisitFields(Platform::JsonFields& fields) {
        fields("Name", Name);
        fields("Id", Id);
        fields("OpenConditionComponent", OpenConditionComponent);
        fields("ItemKey", ItemKey);
        fields("Icon", Icon);
        fields("Prices", Prices);
        fields("IsCreateOnStart", IsCreateOnStart);
    }
};

}  // namespace ZazeZode::Game

#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "game/data/merge/IStatsComponent.h"
#include "platform/engine/AssetReference.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// How one stat component class is shown: its sample component names the class.
struct StatsViewData {
    std::shared_ptr<IStatsComponent> StatsComponent;
    std::string Title;
    std::string Description;
    Platform::AssetReference Icon;

    // The class of the sample; the sample must be set.
    std::type_index StatComponentType() const { return std::type_index(typeid(*StatsComponent)); }

    void VisitFields(Platform::JsonFields& fields) {
        fields("StatsComponent", StatsComponent);
        fields("Title", Title);
        fields("Description", Description);
        fields("Icon", Icon);
    }
};

}  // namespace ZazeZode::Game

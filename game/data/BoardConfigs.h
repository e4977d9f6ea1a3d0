/*
 * Creates the board's config objects and offers them in three forms: typed through ForEach, and as
 * lists of either of two config interfaces. ForEach is the single source for both lists, so they
 * share its order and contents. The pointers are shared, so a copy of the struct refers to the
 * same config objects, not to new ones.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/configs/IConfig.h"
#include "core/configs/IJsonConfig.h"
#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/chests/ChestsConfig.h"
#include "game/data/conditions/OpenConditionsConfig.h"
#include "game/data/energy/EnergyConfig.h"
#include "game/data/energy/RestoreEnergyConfig.h"
#include "game/data/energy/RestoreRadioConfig.h"
#include "game/data/fields/FieldsConfig.h"
#include "game/data/merge/MergeConfig.h"
#include "game/data/merge/components/AdditionalInformationConfig.h"
#include "game/data/progress/ProgressItemsConfig.h"
#include "game/data/stations/StationsConfig.h"
#include "game/data/view/LevelsViewConfig.h"
#include "game/data/view/StatsViewConfig.h"

namespace ZazeZode::Game {

// One instance of each config of the board's design data, for the container to register and
// for tools that read a content folder as the game does.
struct BoardConfigs {
    // Created along with the struct, so no pointer is null unless someone resets it. A new config
    // needs a member here and a visit call in ForEach; without the call it would be missing from
    // both lists. GameDataRegistration names the same config types in the same order and has to be
    // extended separately.
    std::shared_ptr<MergeConfig> Merge = std::make_shared<MergeConfig>();
    std::shared_ptr<ItemChainsConfig> Chains = std::make_shared<ItemChainsConfig>();
    std::shared_ptr<EnergyConfig> Energy = std::make_shared<EnergyConfig>();
    std::shared_ptr<RestoreEnergyConfig> RestoreEnergy = std::make_shared<RestoreEnergyConfig>();
    std::shared_ptr<RestoreRadioConfig> RestoreRadio = std::make_shared<RestoreRadioConfig>();
    std::shared_ptr<ChestsConfig> Chests = std::make_shared<ChestsConfig>();
    std::shared_ptr<StationsConfig> Stations = std::make_shared<StationsConfig>();
    std::shared_ptr<ProgressItemsConfig> ProgressItems = std::make_shared<ProgressItemsConfig>();
    std::shared_ptr<FieldsConfig> Fields = std::make_shared<FieldsConfig>();
    std::shared_ptr<LevelsViewConfig> LevelsView = std::make_shared<LevelsViewConfig>();
    std::shared_ptr<StatsViewConfig> StatsView = std::make_shared<StatsViewConfig>();
    std::shared_ptr<OpenConditionsConfig> OpenConditions = std::make_shared<OpenConditionsConfig>();
    std::shared_ptr<AdditionalInformationConfig> AdditionalInformation =
        std::make_shared<AdditionalInformationConfig>();

    // Calls visit with each config, typed, in list order.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        // ForEach is const, yet the pointers lead to non-const configs, so a visitor can still
        // fill them.
        visit(Merge);
        visit(Chains);
        visit(Energy);
        visit(RestoreEnergy);
        visit(RestoreRadio);
        visit(Chests);
        visit(Stations);
        visit(ProgressItems);
        visit(Fields);
        visit(LevelsView);
        visit(StatsView);
        visit(OpenConditions);
        visit(AdditionalInformation);
    }

    std::vector<std::shared_ptr<Core::IJsonConfig>> JsonConfigs() const {
        std::vector<std::shared_ptr<Core::IJsonConfig>> configs;
        // The generic lambda is instantiated for each config type and converts its pointer to the
        // interface, sharing ownership. A config that does not derive from IJsonConfig fails to
        // compile here.
        ForEach([&configs](const auto& config) { configs.push_back(config); });
        return configs;
    }
    std::vector<std::shared_ptr<Core::IConfig>> Configs() const {
        std::vector<std::shared_ptr<Core::IConfig>> configs;
        // The temporary vector lives until the loop ends, so iterating by reference is valid.
        for (const std::shared_ptr<Core::IJsonConfig>& config : JsonConfigs()) {
            // Another upcast, as a vector of one pointer type does not convert to a vector of the
            // other.
            configs.push_back(config);
        }
        return configs;
    }
};

}  // namespace ZazeZode::Game

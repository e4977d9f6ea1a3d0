#pragma once

#include <memory>
#include <vector>

#include "core/configs/IConfig.h"
#include "core/configs/IJsonConfig.h"
#include "game/data/boosts/BoostsConfig.h"
#include "game/data/equipment/PeaceEquipmentsConfig.h"
#include "game/data/feats/FeatsMilestoneConfig.h"
#include "game/data/milestones/MilestoneConfig.h"
#include "game/data/offers/OffersConfig.h"
#include "game/data/offers/OffersViewConfig.h"
#include "game/data/progression/ProgressionConfig.h"
#include "game/data/store/StoreConfig.h"
#include "game/data/subscriptions/SubscriptionsConfig.h"
#include "game/data/upgrades/UpgradesConfig.h"

namespace ZazeZode::Game {

// One instance of each config around the board: the bunker's levels, feats and milestones,
// peace equipment, upgrades and boosts, and the store with its offers and subscriptions.
struct MetaConfigs {
    std::shared_ptr<ProgressionConfig> Progression = std::make_shared<ProgressionConfig>();
    std::shared_ptr<PeaceEquipmentsConfig> PeaceEquipments =
        std::make_shared<PeaceEquipmentsConfig>();
    std::shared_ptr<FeatsMilestoneConfig> Feats = std::make_shared<FeatsMilestoneConfig>();
    std::shared_ptr<MilestoneConfig> Milestones = std::make_shared<MilestoneConfig>();
    std::shared_ptr<UpgradesConfig> Upgrades = std::make_shared<UpgradesConfig>();
    std::shared_ptr<BoostsConfig> Boosts = std::make_shared<BoostsConfig>();
    std::shared_ptr<SubscriptionsConfig> Subscriptions = std::make_shared<SubscriptionsConfig>();
    std::shared_ptr<StoreConfig> Store = std::make_shared<StoreConfig>();
    std::shared_ptr<OffersConfig> Offers = std::make_shared<OffersConfig>();
    std::shared_ptr<OffersViewConfig> OffersView = std::make_shared<OffersViewConfig>();

    // Calls visit with each config, typed, in list order.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        visit(Progression);
        visit(PeaceEquipments);
        visit(Feats);
        visit(Milestones);
        visit(Upgrades);
        visit(Boosts);
        visit(Subscriptions);
        visit(Store);
        visit(Offers);
        visit(OffersView);
    }

    std::vector<std::shared_ptr<Core::IJsonConfig>> JsonConfigs() const {
        std::vector<std::shared_ptr<Core::IJsonConfig>> configs;
        ForEach([&configs](const auto& config) { configs.push_back(config); });
        return configs;
    }
};

}  // namespace ZazeZode::Game

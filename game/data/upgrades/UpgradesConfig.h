#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "core/configs/RowIndex.h"
#include "core/keys/KeyGenerateData.h"
#include "game/data/upgrades/StorageUpgradeData.h"
#include "game/data/upgrades/UpgradesTierData.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Research upgrades in tiers, and storage upgrades. Init indexes both lists by id, research
// first; the first row of an id wins and the index is never cleared.
class UpgradesConfig : public Core::BaseConfig {
    BUNKER_TYPE("ZazeZode.Game", UpgradesConfig, "ZazeZode.Game")

public:
    UpgradesConfig() : BaseConfig("UpgradesConfig") {}

    std::string KeysClassName = "UpgradeKeys";
    std::vector<UpgradesTierData> UpgradesTiers;
    std::vector<std::shared_ptr<StorageUpgradeData>> StorageUpgrades;

    std::string ConfigGroup() const override { return "Upgrades"; }

    const Core::RowIndex<UpgradeData>& AllUpgrades() const { return allUpgrades_; }

    Platform::Task<Common::Utils::AsyncResult<>> Init() override;
    // An upgrade or storage upgrade by id: Find quietly, Get logging an unknown id.
    std::shared_ptr<UpgradeData> Find(std::string_view id) const { return allUpgrades_.Find(id); }
    std::shared_ptr<UpgradeData> Get(std::string_view id) const { return allUpgrades_.Get(id); }
    std::shared_ptr<UpgradeData> GetUpgrade(std::string_view id) const { return Get(id); }
    // Whether the id is a storage upgrade's, or a tier's upgrade's; quiet.
    bool IsStorageUpgrade(std::string_view id) const {
        return dynamic_cast<const StorageUpgradeData*>(Find(id).get()) != nullptr;
    }
    bool IsTierUpgrade(std::string_view id) const { return Find(id) && !IsStorageUpgrade(id); }
    // Grade `level` (from 0) of the upgrade; none, logged, past its grades.
    const GradeInfo* GetGrade(const UpgradeData& upgrade, int level) const;
    // The first tier with that Level; none, logged, when no tier has it.
    const UpgradesTierData* GetTier(int level) const;

    // Constants named by each upgrade's KeyName, research tiers first.
    Core::KeyGenerateData GetKeyGenerateData() const;
    void UpdateScriptFiles() const;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("UpgradesTiers", UpgradesTiers);
        fields("StorageUpgrades", StorageUpgrades);
    }

private:
    Core::RowIndex<UpgradeData> allUpgrades_{"UpgradesConfig", "Upgrade with id "};
};

}  // namespace ZazeZode::Game

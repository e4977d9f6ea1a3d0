#include "game/data/upgrades/UpgradesConfig.h"

#include "core/keys/KeyGenerateUtils.h"
#include "game/data/KeyTableValues.h"
#include "game/data/keys/UpgradeKey.h"
#include "platform/log/Log.h"

namespace ZazeZode::Game {

namespace {
const std::string& Tag() {
    static const std::string tag = Platform::LogTag("UpgradesConfig");
    return tag;
}
}  // namespace

Platform::Task<Common::Utils::AsyncResult<>> UpgradesConfig::Init() {
    for (const UpgradesTierData& tier : UpgradesTiers) {
        for (const std::shared_ptr<UpgradeData>& upgrade : tier.Upgrades) {
            if (upgrade) allUpgrades_.TryAdd(upgrade->Id, upgrade);
        }
    }
    for (const std::shared_ptr<StorageUpgradeData>& storage : StorageUpgrades) {
        if (storage) allUpgrades_.TryAdd(storage->Id, storage);
    }
    co_return co_await BaseConfig::Init();
}

const GradeInfo* UpgradesConfig::GetGrade(const UpgradeData& upgrade, int level) const {
    if (level >= 0 && static_cast<std::size_t>(level) < upgrade.GradesInfo.size()) {
        return &upgrade.GradesInfo[static_cast<std::size_t>(level)];
    }
    Platform::Log::Error(Tag() + "The upgrade " + upgrade.KeyName + " has no grade " +
                         std::to_string(level));
    return nullptr;
}

const UpgradesTierData* UpgradesConfig::GetTier(int level) const {
    for (const UpgradesTierData& tier : UpgradesTiers) {
        if (tier.Level == level) return &tier;
    }
    Platform::Log::Error(Tag() + "Upgrade tier " + std::to_string(level) + " not found");
    return nullptr;
}

Core::KeyGenerateData UpgradesConfig::GetKeyGenerateData() const {
    return Core::KeyGenerateData::For<UpgradeKey>(
        [this] {
            KeyTableValues values;
            for (const UpgradesTierData& tier : UpgradesTiers) {
                for (const std::shared_ptr<UpgradeData>& upgrade : tier.Upgrades) {
                    if (upgrade) values.Add(upgrade->KeyName, upgrade->Id);
                }
            }
            for (const std::shared_ptr<StorageUpgradeData>& storage : StorageUpgrades) {
                if (storage) values.Add(storage->KeyName, storage->Id);
            }
            return values.Take();
        },
        KeysClassName);
}

void UpgradesConfig::UpdateScriptFiles() const {
    Core::KeyGenerateUtils::UpdateScriptFile(GetKeyGenerateData());
}

}  // namespace ZazeZode::Game

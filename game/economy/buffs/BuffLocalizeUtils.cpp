/*
 * Builds a buff's description by finding the display name of each parameter and passing the joined
 * names as a single argument to the localized term. The class of the parameter decides which
 * config is searched. Inject fills the shared weak references that Localize reads, so it has to
 * run before names can appear; a config that is absent or already destroyed gives empty names.
 */
#include "game/economy/buffs/BuffLocalizeUtils.h"

#include <memory>
#include <vector>

#include "core/configs/IEntityConfig.h"
#include "game/data/buffs/EnemyKeyParam.h"
#include "game/data/buffs/EnergyKeyParam.h"
#include "game/data/buffs/ItemKeyParam.h"
#include "game/data/energy/EnergyConfig.h"
#include "game/data/merge/MergeConfig.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/progress/ProgressItemsConfig.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::Economy {

using ZazeZode::Modules::Localization::LocalizationUtils;

namespace {

struct Configs {
    std::weak_ptr<const ZazeZode::Game::EnergyConfig> energy;
    std::weak_ptr<const ZazeZode::Game::MergeConfig> merge;
    std::weak_ptr<const ZazeZode::Game::ProgressItemsConfig> progressItems;
};

// The texts' one piece of state: views ask for buff descriptions without injection.
Configs& Held() {
    static Configs configs;
    return configs;
}

// An expired reference means either never filled or config destroyed, so a later run with a new
// container refills it while a live config stays.
template <class T>
void TakeOnce(std::weak_ptr<const T>& held, Platform::IObjectResolver& resolver) {
    if (held.expired()) held = resolver.ResolveOptional<T>();
}

template <class Config>
std::string DescriptionName(const std::weak_ptr<const Config>& held, const std::string& id) {
    // This strong reference lasts until return, so the config cannot be destroyed while its row
    // and description are being read.
    const std::shared_ptr<const Config> config = held.lock();
    if (!config || id.empty()) return {};
    ZazeZode::Core::IConfigData* row = nullptr;
    const ZazeZode::Core::IEntityConfig& rows = *config;
    if (!rows.TryGetDataById(id, row) || !row) return {};
    const auto* description = row->GetComponent<ZazeZode::Game::DescriptionComponent>();
    return description ? LocalizationUtils::Localize(description->Name) : std::string();
}

std::string ParameterName(const ZazeZode::Game::ILocalizeParam& parameter) {
    const Configs& configs = Held();
    if (const auto* item = dynamic_cast<const ZazeZode::Game::ItemKeyParam*>(&parameter)) {
        return DescriptionName(configs.merge, item->ItemKey().ToString());
    }
    // An enemy's name takes two steps: the first progress row whose ItemId equals the enemy key
    // supplies KeyName, and that key is then looked up in the merge config.
    if (const auto* enemy = dynamic_cast<const ZazeZode::Game::EnemyKeyParam*>(&parameter)) {
        const auto progressItems = configs.progressItems.lock();
        if (!progressItems) return {};
        const std::string id = enemy->EnemyKey().ToString();
        for (const ZazeZode::Game::ItemProgressData& row : progressItems->Items) {
            if (row.ItemId == id) return DescriptionName(configs.merge, row.KeyName.ToString());
        }
        return {};
    }
    if (const auto* energy = dynamic_cast<const ZazeZode::Game::EnergyKeyParam*>(&parameter)) {
        return DescriptionName(configs.energy, energy->EnergyKey().ToString());
    }
    return {};
}

}  // namespace

void BuffLocalizeUtils::Inject(Platform::IObjectResolver& resolver) {
    Configs& configs = Held();
    TakeOnce(configs.energy, resolver);
    TakeOnce(configs.merge, resolver);
    TakeOnce(configs.progressItems, resolver);
}

std::string BuffLocalizeUtils::Localize(const ZazeZode::Game::BaseBuffData& buffData) {
    const ZazeZode::Game::BaseBuffData::DescriptionInfo info = buffData.GetDescriptionInfo();
    std::string names;
    if (!info.second.empty()) {
        for (const std::shared_ptr<ZazeZode::Game::ILocalizeParam>& parameter : info.second) {
            const std::string name = parameter ? ParameterName(*parameter) : std::string();
            if (names.empty() && !name.empty()) names = ": ";
            names += name + ", ";
        }
        // Each pass appended at least the two characters of the separator, so there are always two
        // to cut. With A and B the text grows from ": A, " to ": A, B, " and ends as ": A, B".
        names.resize(names.size() - 2);
    }
    return LocalizationUtils::Localize(info.first, std::vector<std::string>{names});
}

}  // namespace Tarnwell::Game::Economy

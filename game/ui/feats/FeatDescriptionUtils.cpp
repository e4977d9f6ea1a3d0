#include "game/ui/feats/FeatDescriptionUtils.h"

#include <fmt/format.h>

#include "game/data/feats/BonusByEquipmentsData.h"
#include "game/data/feats/BuyStorageFeatData.h"
#include "game/data/feats/CompleteBattleLevelFeatData.h"
#include "game/data/feats/CompleteMilestoneFeatData.h"
#include "game/data/feats/GachaFeatData.h"
#include "game/data/feats/OpenChestFeatData.h"
#include "game/data/feats/ResearchUpgradeFeatData.h"
#include "game/data/feats/SummonZombieFeatData.h"
#include "game/data/feats/UpgradeLevelKrakenFeatData.h"
#include "game/data/feats/WinEnemyFeatData.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Modules::Localization::LocalizationUtils;
namespace GameData = ZazeZode::Game;

FeatDescriptionUtils::FeatDescriptionUtils(Platform::IObjectResolver& resolver)
    : itemStorageService_(resolver.ResolveOptional<Board::IItemStorageService>()),
      mergeManager_(resolver.ResolveOptional<Board::MergeManager>()),
      upgradesConfig_(resolver.ResolveOptional<GameData::UpgradesConfig>()),
      itemChainsConfig_(resolver.ResolveOptional<GameData::ItemChainsConfig>()) {}

std::string FeatDescriptionUtils::UpgradeName(const GameData::UpgradeKey& key) const {
    if (!upgradesConfig_) return {};
    std::shared_ptr<GameData::UpgradeData> upgrade = upgradesConfig_->Find(key.ToString());
    return upgrade ? LocalizationUtils::Localize(upgrade->Name) : std::string();
}

std::string FeatDescriptionUtils::GetFeatDescription(const GameData::BaseFeatData* data) const {
    if (data == nullptr) return {};
    if (const auto* item = dynamic_cast<const GameData::ItemFeatData*>(data)) {
        return GetItemFeatDescription(*item);
    }
    if (const auto* kraken = dynamic_cast<const GameData::UpgradeLevelKrakenFeatData*>(data)) {
        return LocalizationUtils::Localize(kraken->LocalizeKey(), kraken->KrakenLevel);
    }
    if (const auto* research = dynamic_cast<const GameData::ResearchUpgradeFeatData*>(data)) {
        const std::string name = research->AnyUpgrades
                                     ? LocalizationUtils::Localize(anythingLocalize)
                                     : UpgradeName(research->UpgradeKey);
        return LocalizationUtils::Localize(research->LocalizeKey()) + " " + name;
    }
    if (const auto* battle = dynamic_cast<const GameData::CompleteBattleLevelFeatData*>(data)) {
        return LocalizationUtils::Localize(battle->LocalizeKey(), battle->Level);
    }
    if (dynamic_cast<const GameData::CompleteMilestoneFeatData*>(data) != nullptr ||
        dynamic_cast<const GameData::GachaFeatData*>(data) != nullptr) {
        return LocalizationUtils::Localize(data->LocalizeKey());
    }
    if (dynamic_cast<const GameData::BonusByEquipmentsData*>(data) != nullptr) {
        return LocalizationUtils::Localize(data->LocalizeKey(),
                                           {fmt::format("{}", data->ProgressCollected * 100.0F)});
    }
    if (const auto* storage = dynamic_cast<const GameData::BuyStorageFeatData*>(data)) {
        return LocalizationUtils::Localize(storage->LocalizeKey(),
                                           {UpgradeName(storage->UpgradeKey)});
    }
    if (dynamic_cast<const GameData::SummonZombieFeatData*>(data) != nullptr) {
        return LocalizationUtils::Localize(data->LocalizeKey());
    }
    return {};
}

std::string FeatDescriptionUtils::GetItemFeatDescription(const GameData::ItemFeatData& data) const {
    const bool chest = dynamic_cast<const GameData::OpenChestFeatData*>(&data) != nullptr;
    std::string name;
    if (data.AnyItems) {
        name = LocalizationUtils::Localize(anythingLocalize);
        if (chest) name += " " + LocalizationUtils::Localize(containerLocalize);
    } else if (data.IsItemsChain) {
        const auto* chain = itemChainsConfig_ && data.ChainKey.Value()
                                ? itemChainsConfig_->Find(*data.ChainKey.Value())
                                : nullptr;
        if (chain != nullptr) name = LocalizationUtils::Localize(chain->LocalizeKey);
    } else if (itemStorageService_) {
        const auto* row = itemStorageService_->GetItemData(data.ItemKey.ToString());
        const auto* description =
            row ? row->GetComponent<GameData::DescriptionComponent>() : nullptr;
        if (description != nullptr) name = LocalizationUtils::Localize(description->Name);
    }
    std::string suffix;
    if (!data.IsItemsChain && !data.AnyItems && mergeManager_) {
        const int grade = mergeManager_->GetItemGrade(data.ItemKey.ToString());
        if (grade > 0) {
            const std::string text =
                data.HigherLevelItems ? fmt::format("{}+", grade) : std::to_string(grade);
            suffix = LocalizationUtils::Localize(levelLocalize, {text});
        }
    }
    const bool withSuffix =
        !chest && dynamic_cast<const GameData::WinEnemyFeatData*>(&data) == nullptr;
    const std::string title = LocalizationUtils::Localize(data.LocalizeKey());
    // A title with a place for what it asks for takes it there; otherwise it goes behind.
    if (title.find("{0}") != std::string::npos) {
        const std::string what = withSuffix && !suffix.empty() ? name + " " + suffix : name;
        return LocalizationUtils::Localize(data.LocalizeKey(), {what});
    }
    return withSuffix ? title + " " + name + " " + suffix : title + " " + name;
}

}  // namespace Tarnwell::Game::UI

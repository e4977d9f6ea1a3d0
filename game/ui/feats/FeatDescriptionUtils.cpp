/*
 * Turns a feat's data into one localised line. GetFeatDescription tests the concrete type of the
 * feat and picks the wording for it, handing item feats to GetItemFeatDescription, which looks up
 * the item or chain and its grade. Upgrade names come from UpgradeName. The lookups use services
 * that may be absent, in which case that part of the text stays empty.
 */
#include "game/ui/feats/FeatDescriptionUtils.h"

#include <charconv>
#include <vector>

#include "game/board/model/items/IItemStorageService.h"
#include "game/board/model/merge/MergeManager.h"
#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/feats/BonusByEquipmentsData.h"
#include "game/data/feats/BuyStorageFeatData.h"
#include "game/data/feats/CompleteBattleLevelFeatData.h"
#include "game/data/feats/CompleteMilestoneFeatData.h"
#include "game/data/feats/GachaFeatData.h"
#include "game/data/feats/ItemFeatData.h"
#include "game/data/feats/OpenChestFeatData.h"
#include "game/data/feats/ResearchUpgradeFeatData.h"
#include "game/data/feats/SummonZombieFeatData.h"
#include "game/data/feats/UpgradeLevelKrakenFeatData.h"
#include "game/data/feats/WinEnemyFeatData.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/upgrades/UpgradesConfig.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

namespace {

using ZazeZode::Modules::Localization::LocalizationUtils;
namespace Data = ZazeZode::Game;

// A float in its shortest form: 5, 12.5.
std::string ShortestText(float value) {
    // Room enough for any float, as its shortest form takes well under 32 characters. The fallback
    // prints six decimals.
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return std::to_string(value);
    // to_chars writes no terminating zero, so the string is built from the two ends of the written
    // range.
    return std::string(buffer, end);
}

}  // namespace

// All four services are optional, so each use below tests its pointer first.
FeatDescriptionUtils::FeatDescriptionUtils(Platform::IObjectResolver& resolver)
    : itemStorageService_(resolver.ResolveOptional<Board::IItemStorageService>()),
      mergeManager_(resolver.ResolveOptional<Board::MergeManager>()),
      upgradesConfig_(resolver.ResolveOptional<Data::UpgradesConfig>()),
      itemChainsConfig_(resolver.ResolveOptional<Data::ItemChainsConfig>()) {}

std::string FeatDescriptionUtils::GetFeatDescription(const Data::BaseFeatData* feat) const {
    if (feat == nullptr) return {};
    // This cast also matches every type derived from ItemFeatData, so such kinds never reach the
    // tests below. Special wording for one of them belongs in GetItemFeatDescription.
    if (const auto* item = dynamic_cast<const Data::ItemFeatData*>(feat)) {
        return GetItemFeatDescription(*item);
    }
    if (const auto* kraken = dynamic_cast<const Data::UpgradeLevelKrakenFeatData*>(feat)) {
        return LocalizationUtils::Localize(kraken->LocalizeKey(), kraken->KrakenLevel);
    }
    if (const auto* research = dynamic_cast<const Data::ResearchUpgradeFeatData*>(feat)) {
        // A feat that accepts any upgrade has no single key to look up, so the general word stands
        // in for the name.
        const std::string name = research->AnyUpgrades
                                     ? LocalizationUtils::Localize(anythingLocalize)
                                     : UpgradeName(research->UpgradeKey.ToString());
        return LocalizationUtils::Localize(research->LocalizeKey()) + " " + name;
    }
    if (const auto* battle = dynamic_cast<const Data::CompleteBattleLevelFeatData*>(feat)) {
        return LocalizationUtils::Localize(battle->LocalizeKey(), battle->Level);
    }
    if (dynamic_cast<const Data::CompleteMilestoneFeatData*>(feat) != nullptr ||
        dynamic_cast<const Data::GachaFeatData*>(feat) != nullptr) {
        return LocalizationUtils::Localize(feat->LocalizeKey());
    }
    // The stored goal is a fraction and the text wants a percentage: 0.125 becomes 12.5 and 0.25
    // becomes 25, with no trailing zeros.
    if (dynamic_cast<const Data::BonusByEquipmentsData*>(feat) != nullptr) {
        return LocalizationUtils::Localize(
            feat->LocalizeKey(),
            std::vector<std::string>{ShortestText(feat->ProgressCollected * 100.0f)});
    }
    if (const auto* storage = dynamic_cast<const Data::BuyStorageFeatData*>(feat)) {
        return LocalizationUtils::Localize(
            storage->LocalizeKey(),
            std::vector<std::string>{UpgradeName(storage->UpgradeKey.ToString())});
    }
    if (dynamic_cast<const Data::SummonZombieFeatData*>(feat) != nullptr) {
        return LocalizationUtils::Localize(feat->LocalizeKey());
    }
    // A kind that matches no test gives an empty text, so a new feat type needs its own branch
    // above.
    return {};
}

// Builds title, name and grade in turn. AnyItems wins over IsItemsChain, and the single item key
// is read only when neither is set.
std::string FeatDescriptionUtils::GetItemFeatDescription(const Data::ItemFeatData& feat) const {
    const bool chest = dynamic_cast<const Data::OpenChestFeatData*>(&feat) != nullptr;
    std::string name;
    if (feat.AnyItems) {
        name = LocalizationUtils::Localize(anythingLocalize);
        // Any chest reads as the general word followed by the container word, any other item as
        // the general word alone.
        if (chest) name += " " + LocalizationUtils::Localize(containerLocalize);
    } else if (feat.IsItemsChain) {
        const Data::ItemChainData* chain =
            itemChainsConfig_ ? itemChainsConfig_->Find(feat.ChainKey.ToString()) : nullptr;
        // A chain that is not in the config leaves the name empty and the title still shows.
        if (chain != nullptr) name = LocalizationUtils::Localize(chain->LocalizeKey);
    } else if (itemStorageService_) {
        const auto* row = itemStorageService_->GetItemData(feat.ItemKey.ToString());
        const auto* description = row ? row->GetComponent<Data::DescriptionComponent>() : nullptr;
        if (description != nullptr) name = LocalizationUtils::Localize(description->Name);
    }

    std::string suffix;
    // Only a single named item has a grade to tell; a chain or any item gets no suffix.
    if (!feat.IsItemsChain && !feat.AnyItems && mergeManager_) {
        const int grade = mergeManager_->GetItemGrade(feat.ItemKey.ToString());
        // Grades of 0 or below are not worded. Grade 3 gives the text 3, or 3+ when higher levels
        // count as well, and that text fills the level pattern.
        if (grade > 0) {
            const std::string text =
                std::to_string(grade) + (feat.HigherLevelItems ? std::string("+") : std::string());
            suffix = LocalizationUtils::Localize(levelLocalize, std::vector<std::string>{text});
        }
    }

    const std::string title = LocalizationUtils::Localize(feat.LocalizeKey());
    // Chest and enemy feats end with the name, so a grade worked out above is not shown for them.
    if (chest || dynamic_cast<const Data::WinEnemyFeatData*>(&feat) != nullptr) {
        return title + " " + name;
    }
    return title + " " + name + " " + suffix;
}

// Gives an empty string both when the config is absent and when the key is unknown, so callers can
// join the result without a test.
std::string FeatDescriptionUtils::UpgradeName(const std::string& key) const {
    if (!upgradesConfig_) return {};
    const auto upgrade = upgradesConfig_->AllUpgrades().Find(key);
    return upgrade ? LocalizationUtils::Localize(upgrade->Name) : std::string();
}

}  // namespace Tarnwell::Game::UI

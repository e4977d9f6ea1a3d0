/*
 * Builds the stat rows of an item kind from its components. Create walks the components and passes
 * those marked as stats to CreateSpecificStat, which works out the number, with buffs, reward
 * rules or saved progress where they apply. The From helpers then attach an icon and a title from
 * the matching config. A stat that cannot be described becomes nullopt and is left out, so one bad
 * entry does not cost the item its other rows.
 */
#include "game/ui/items/StatInfoFactory.h"

#include <cmath>
#include <limits>
#include <typeindex>

#include "core/currency/CurrencyConfig.h"
#include "game/board/model/progress/EnemyProgressItemSaveData.h"
#include "game/data/buffs/DamageBuffData.h"
#include "game/data/buffs/FeedEnergyBuffData.h"
#include "game/data/keys/MergeItemKey.h"
#include "game/data/merge/IStatsComponent.h"
#include "game/data/merge/components/DamageComponent.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/merge/components/EnergyRestorationComponent.h"
#include "game/data/merge/components/FeedingRewardComponent.h"
#include "game/data/merge/components/HealthComponent.h"
#include "game/data/merge/components/StationEnergyPriceComponent.h"
#include "game/data/rewards/Currency.h"
#include "game/data/rewards/EnergyReward.h"
#include "game/data/rewards/KrakenScoreReward.h"
#include "game/economy/buffs/infos/FeedEnergyBuffAdditionalInfo.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Factories::Stats {

namespace {

const std::string kTag = Platform::LogTag("StatInfoFactory");

using ZazeZode::Game::StatsType;

// Toward zero, kept inside the value's range.
std::int32_t Truncate(double value) {
    // NaN fails both range comparisons below, and converting it to an integer is undefined, so it
    // is handled first.
    if (std::isnan(value)) return 0;
    // Both limits fit a double exactly, so the comparisons involve no rounding.
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // Values out of range are pinned to the limit, since converting them would be undefined. In
    // range, 2.9 gives 2 and -2.9 gives -2.
    if (value <= lowest) return std::numeric_limits<std::int32_t>::min();
    if (value >= highest) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(value));
}

}  // namespace

// The services are resolved lazily, so building the factory does not need them to be ready yet.
StatInfoFactory::StatInfoFactory(Platform::IObjectResolver& resolver)
    : statsViewConfig_(resolver.ResolveLazy<ZazeZode::Game::StatsViewConfig>()),
      energyConfig_(resolver.ResolveLazy<ZazeZode::Game::EnergyConfig>()),
      currencyConfig_(resolver.ResolveLazy<ZazeZode::Modules::Currency::CurrencyConfig>()),
      itemStorageService_(resolver.ResolveLazy<Board::IItemStorageService>()),
      buffsManager_(resolver.ResolveLazy<Economy::IBuffsManager>()),
      progressItemsManager_(resolver.ResolveLazy<Board::ProgressItemsManager>()),
      rewardsManager_(
          resolver.ResolveLazy<ZazeZode::Adapters::Modules::Economy::IRewardsManager>()) {}

std::vector<StatInfo> StatInfoFactory::Create(std::string_view itemId) const {
    std::vector<StatInfo> stats;
    const ZazeZode::Game::MergeItemData* data = itemStorageService_->GetItemData(itemId);
    // An unknown item gives an empty list and no error.
    if (data == nullptr) return stats;
    for (ZazeZode::Core::IBaseComponent* component : data->GetComponents()) {
        // The marker interface is tested separately because the components are stored under a
        // common base.
        if (dynamic_cast<const ZazeZode::Game::IStatsComponent*>(component) == nullptr) continue;
        if (std::optional<StatInfo> stat = CreateSpecificStat(itemId, *component)) {
            stats.push_back(std::move(*stat));
        }
    }
    return stats;
}

std::optional<StatInfo> StatInfoFactory::CreateSpecificStat(
    std::string_view itemId, const ZazeZode::Core::IBaseComponent& component) const {
    using namespace ZazeZode::Game;
    // The branches run in order and the first matching type decides; a stat component of some
    // other type ends in nullopt.
    if (const auto* damage = dynamic_cast<const DamageComponent*>(&component)) {
        const float buffed =
            buffsManager_->CalculateBuff<DamageBuffData>(static_cast<float>(damage->Value));
        // The sign is changed after truncation: a buffed damage of 12.9 becomes 12 and is shown as
        // -12.
        return FromView(typeid(DamageComponent), -Truncate(buffed), StatsType::Damage);
    }
    if (const auto* health = dynamic_cast<const HealthComponent*>(&component)) {
        return FromView(typeid(HealthComponent), EnemyHealth(itemId, health->Value),
                        StatsType::Health);
    }
    if (const auto* feeding = dynamic_cast<const FeedingRewardComponent*>(&component)) {
        // The calls and casts below use the reward, so an unset one ends here.
        if (!feeding->Reward) return std::nullopt;
        // Asked before the kind is known, as every kind costs the reward service one call.
        const double amount = rewardsManager_->CalculateReward(feeding->Reward);
        if (const auto* currency = dynamic_cast<const Currency*>(feeding->Reward.get())) {
            return FromCurrency(currency->CurrencyKey.ToString(), Truncate(amount));
        }
        if (dynamic_cast<const KrakenScoreReward*>(feeding->Reward.get()) != nullptr) {
            return FromView(typeid(FeedingRewardComponent), Truncate(amount), StatsType::Feed);
        }
        if (const auto* energy = dynamic_cast<const EnergyReward*>(feeding->Reward.get())) {
            // Tells the buff calculation which item is being fed. It is passed by address, so it
            // has to live until the call returns.
            const Economy::FeedEnergyBuffAdditionalInfo info{MergeItemKey(std::string(itemId))};
            const float buffed =
                buffsManager_->CalculateBuff<FeedEnergyBuffData>(static_cast<float>(amount), &info);
            // Two steps change the number: the reward service first, then the feed buff on its
            // result. Truncation comes last, so a fraction from the first step still counts in the
            // second.
            return FromEnergy(energy->EnergyKey.ToString(), Truncate(buffed), StatsType::Feed);
        }
        return std::nullopt;
    }
    if (const auto* restoration = dynamic_cast<const EnergyRestorationComponent*>(&component)) {
        if (restoration->EnergyRestorationDatas.empty()) {
            Platform::Log::Error(kTag + "No restoration entry for the item " + std::string(itemId));
            return std::nullopt;
        }
        // Only the first entry makes a row, as a component yields at most one stat; further
        // entries do not show.
        const EnergyRestorationData& first = restoration->EnergyRestorationDatas.front();
        return FromEnergy(first.Key.ToString(), first.Count, StatsType::EnergyRestoration);
    }
    if (const auto* price = dynamic_cast<const StationEnergyPriceComponent*>(&component)) {
        // A price of 5 is shown as -5.
        return FromEnergy(price->EnergyKey.ToString(), -price->Value, StatsType::Price);
    }
    return std::nullopt;
}

std::optional<StatInfo> StatInfoFactory::FromView(const std::type_info& componentType,
                                                  std::int32_t value, StatsType type) const {
    // The view is looked up by the component's type, not by the StatsType, which is only carried
    // along into the row.
    const ZazeZode::Game::StatsViewData* view =
        statsViewConfig_->GetStatsViewData(std::type_index(componentType));
    if (view == nullptr) return std::nullopt;
    return StatInfo(view->Icon, value, view->Title, type);
}

std::optional<StatInfo> StatInfoFactory::FromEnergy(const std::string& energyId, std::int32_t value,
                                                    StatsType type) const {
    // An unknown energy and one without a description both leave description null and share the
    // error below.
    const ZazeZode::Game::EnergyData* row = energyConfig_->Find(energyId);
    const auto* description =
        row ? row->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
    if (description == nullptr) {
        Platform::Log::Error(kTag + "No description of the energy " + energyId);
        return std::nullopt;
    }
    return StatInfo(description->Icon, value, description->Name, type);
}

std::optional<StatInfo> StatInfoFactory::FromCurrency(const std::string& currencyId,
                                                      std::int32_t value) const {
    // The local pointer keeps the config alive while row and description are read. A missing
    // config ends in the same error as an unknown currency.
    std::shared_ptr<ZazeZode::Modules::Currency::CurrencyConfig> config = currencyConfig_.Get();
    const auto* row = config ? config->Find(currencyId) : nullptr;
    const auto* description =
        row ? row->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
    if (description == nullptr) {
        Platform::Log::Error(kTag + "No description of the currency " + currencyId);
        return std::nullopt;
    }
    // The kind is fixed to Feed, since currency rows come only from feeding rewards.
    return StatInfo(description->Icon, value, description->Name, StatsType::Feed);
}

// The enemy's health now is kept by its progress record; a kind without one shows its own.
int StatInfoFactory::EnemyHealth(std::string_view itemId, int kindHealth) const {
    for (const auto& record : progressItemsManager_->ActivatedProgressItems()) {
        // Matched by item id, with null entries skipped. For a kind with 100 health whose record
        // holds 35, the result is 35.
        if (!record || record->Id != itemId) continue;
        if (const auto* enemy =
                dynamic_cast<const Board::EnemyProgressItemSaveData*>(record.get())) {
            return enemy->Health;
        }
        // The first record with this id settles the search; if it is not an enemy's, the kind's
        // own health is used.
        break;
    }
    return kindHealth;
}

}  // namespace Tarnwell::Game::Factories::Stats

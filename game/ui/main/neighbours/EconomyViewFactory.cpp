/*
 * Turns a reward or currency entity into the icon, amount text and title a view needs. Get finds
 * the concrete kind by casting, looks up that kind's row in its config or storage, and packs the
 * results into an adapter with fixed values. Missing configs, rows or components leave the icon
 * unset and the title empty, but do not stop the adapter from being made. An entity of a kind not
 * handled here gives null, so callers have to check the result.
 */
#include "game/ui/main/neighbours/EconomyViewFactory.h"

#include <typeindex>
#include <utility>

#include "common/format/AmountUtils.h"
#include "core/currency/CurrencyConfig.h"
#include "game/board/model/items/IItemStorageService.h"
#include "game/data/chests/ChestsConfig.h"
#include "game/data/conditions/OpenConditionsConfig.h"
#include "game/data/energy/EnergyConfig.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/merge/components/FeedingRewardComponent.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "game/data/rewards/ChestReward.h"
#include "game/data/rewards/Currency.h"
#include "game/data/rewards/EnergyReward.h"
#include "game/data/rewards/FixedAmountRewardInfo.h"
#include "game/data/rewards/ItemReward.h"
#include "game/data/rewards/KrakenScoreReward.h"
#include "game/data/rewards/OpenConditionReward.h"
#include "game/data/view/StatsViewConfig.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Main {

namespace {

using ZazeZode::Common::AmountUtils;
using ZazeZode::Modules::Localization::LocalizationUtils;
namespace Data = ZazeZode::Game;

// A snapshot: the three values are worked out when it is built, and it keeps no link to the entity
// or config. If the amount or the language changes later, a new adapter is needed.
class FixedViewAdapter final : public IEconomyEntityViewAdapter {
public:
    FixedViewAdapter(std::optional<Platform::AssetReference> icon, std::string amount,
                     std::string title)
        : icon_(std::move(icon)), amount_(std::move(amount)), title_(std::move(title)) {}

    std::optional<Platform::AssetReference> GetIcon() const override { return icon_; }
    std::string GetAmount() const override { return amount_; }
    std::string GetTitle() const override { return title_; }

private:
    // Unset when the lookup found no row or component to take an icon from.
    std::optional<Platform::AssetReference> icon_;
    std::string amount_;
    std::string title_;
};

// The title defaults to empty for kinds that have none, such as scores and chests.
std::shared_ptr<IEconomyEntityViewAdapter> Make(std::optional<Platform::AssetReference> icon,
                                                std::string amount, std::string title = {}) {
    return std::make_shared<FixedViewAdapter>(std::move(icon), std::move(amount), std::move(title));
}

// Accepts null so that callers can pass a component lookup straight in; the result is then an
// empty title.
std::string TitleOf(const Data::DescriptionComponent* description) {
    return description != nullptr ? LocalizationUtils::Localize(description->Name) : std::string();
}

}  // namespace

// The casts are tried in order and the first match wins, so a kind derived from another one
// handled here would have to be tested before its base.
std::shared_ptr<IEconomyEntityViewAdapter> EconomyViewFactory::Get(
    const std::shared_ptr<IEconomyEntity>& entity, Platform::IObjectResolver& resolver) {
    if (!entity) return nullptr;
    if (const auto* currency = dynamic_cast<const Data::Currency*>(entity.get())) {
        auto config = resolver.ResolveOptional<ZazeZode::Modules::Currency::CurrencyConfig>();
        // Each step tolerates a null from the one before: with no config, row and description are
        // null too, and the adapter carries just the amount.
        const auto* row = config ? config->Find(currency->CurrencyKey.ToString()) : nullptr;
        const auto* description = row ? row->GetComponent<Data::DescriptionComponent>() : nullptr;
        std::optional<Platform::AssetReference> icon;
        if (description != nullptr) icon = description->Icon;
        // Currency is the one kind whose amount goes through the pretty formatter; the other
        // numbers are written out in plain digits.
        return Make(std::move(icon), AmountUtils::ToPrettyString(currency->Amount),
                    TitleOf(description));
    }
    if (const auto* item = dynamic_cast<const Data::ItemReward*>(entity.get())) {
        auto storage = resolver.ResolveOptional<Board::IItemStorageService>();
        const auto* row = storage ? storage->GetItemData(item->MergeItemKey.ToString()) : nullptr;
        // Icon and title come from different components of the same row, the board view and the
        // description, so either can be missing without the other.
        const auto* view = row ? row->GetComponent<Data::MergeItemViewComponent>() : nullptr;
        std::optional<Platform::AssetReference> icon;
        if (view != nullptr) icon = view->Asset;
        return Make(std::move(icon), std::to_string(item->Count),
                    TitleOf(row ? row->GetComponent<Data::DescriptionComponent>() : nullptr));
    }
    if (const auto* energy = dynamic_cast<const Data::EnergyReward*>(entity.get())) {
        auto config = resolver.ResolveOptional<Data::EnergyConfig>();
        const auto* row = config ? config->Find(energy->EnergyKey.ToString()) : nullptr;
        const auto* description = row ? row->GetComponent<Data::DescriptionComponent>() : nullptr;
        std::optional<Platform::AssetReference> icon;
        if (description != nullptr) icon = description->Icon;
        // The amount sits behind a polymorphic info object, and a number is shown only for the
        // fixed kind: an Amount of 20 gives "20", while another kind or a null info gives an empty
        // text.
        const auto* fixed =
            dynamic_cast<const Data::FixedAmountRewardInfo*>(energy->AmountInfo.get());
        return Make(std::move(icon), fixed ? std::to_string(fixed->Amount) : std::string(),
                    TitleOf(description));
    }
    if (const auto* score = dynamic_cast<const Data::KrakenScoreReward*>(entity.get())) {
        auto config = resolver.ResolveOptional<Data::StatsViewConfig>();
        std::optional<Platform::AssetReference> icon;
        if (config) {
            const auto& rows = config->StatsViewDataDict();
            // The score has no key of its own to look up; its icon is the stats view row
            // registered under the type of FeedingRewardComponent.
            auto found = rows.find(std::type_index(typeid(Data::FeedingRewardComponent)));
            if (found != rows.end()) icon = found->second->Icon;
        }
        return Make(std::move(icon), std::to_string(score->Count));
    }
    if (const auto* chest = dynamic_cast<const Data::ChestReward*>(entity.get())) {
        auto config = resolver.ResolveOptional<Data::ChestsConfig>();
        const auto* row = config ? config->Find(chest->ChestKey.ToString()) : nullptr;
        std::optional<Platform::AssetReference> icon;
        if (row != nullptr) icon = row->ViewAsset;
        // A chest shows its picture alone, with both amount and title empty.
        return Make(std::move(icon), std::string());
    }
    if (const auto* feature = dynamic_cast<const Data::OpenConditionReward*>(entity.get())) {
        auto config = resolver.ResolveOptional<Data::OpenConditionsConfig>();
        const auto* row = config ? config->Find(feature->OpenConditionKey.ToString()) : nullptr;
        std::optional<Platform::AssetReference> icon;
        std::string title;
        if (row != nullptr) {
            icon = row->IconAsset;
            // The title is taken from the row's Description, not from a description component as
            // for currency, items and energy, so TitleOf does not apply. The amount stays empty.
            title = LocalizationUtils::Localize(row->Description);
        }
        return Make(std::move(icon), std::string(), std::move(title));
    }
    // Null means the kind is unknown, unlike an adapter without an icon, which means a known kind
    // whose data was not found.
    return nullptr;
}

}  // namespace Tarnwell::Game::UI::Main

/*
 * Rolls one new piece of equipment from the configs, the hero's level and the tool's level.
 * GenerateEquipment settles slot, rarity and level first, because the main stats, the look and the
 * additional stats are drawn from those. It hands the piece to the caller and stores nothing
 * itself. Gaps in the configs are logged and bridged, for instance with Common rarity, the factor
 * 1 or another look, so that a piece still comes out.
 */
#include "game/battle/model/generation/EquipmentsGenerationManager.h"

#include <typeinfo>
#include <utility>

#include "common/random/RandomUtils.h"
#include "game/battle/model/generation/GenerationRarityParams.h"
#include "game/battle/model/generation/GenerationTypeParams.h"
#include "game/battle/model/hero/HeroManager.h"
#include "game/battle/model/tool/GenerationToolManager.h"
#include "game/data/battle/stats/IStatWithValue.h"
#include "game/data/battle/stats/TruncatedStat.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Managers::Battle {

namespace {

using namespace Data::Equipments;
using Data::Battle::BaseStatData;
using Data::Battle::IStatWithValue;
using ZazeZode::Common::RandomUtils;

const std::string& Tag() {
    static const std::string tag = Platform::LogTag("EquipmentsGenerationManager");
    return tag;
}

std::string TypeText(EquipmentsType type) {
    return std::string(EquipmentsTypeName(type));
}

// The rarity factor of a main stat: the Value of the rarity's entry of the description's class.
float RarityFactor(const RarityEquipmentData& rarity, const BaseStatData& description) {
    // The class must match exactly; a derived class does not count. A matching entry that offers
    // no value is passed over and the search goes on.
    for (const std::shared_ptr<BaseStatData>& entry : rarity.StatMultiplier) {
        if (!entry || typeid(*entry) != typeid(description)) continue;
        if (const auto* withValue = dynamic_cast<const IStatWithValue*>(entry.get())) {
            return withValue->GetValue();
        }
    }
    Platform::Log::Error(Tag() + "No stat multiplier of " + description.Title() + " for rarity: " +
                         EquipmentsRarityTypeName(rarity.RarityType) + "; the factor 1 is used");
    return 1.0f;
}

}  // namespace

EquipmentsGenerationManager::EquipmentsGenerationManager(Platform::IObjectResolver& resolver)
    : equipmentsConfig_(resolver.Resolve<BattleEquipmentsConfig>()),
      viewConfig_(resolver.Resolve<EquipmentsViewConfig>()),
      additionalStatsConfig_(resolver.Resolve<Data::Battle::AdditionalStatsConfig>()),
      heroManager_(resolver.Resolve<HeroManager>()),
      toolManager_(resolver.Resolve<GenerationToolManager>()) {}

// The tool's level, used here for the rarity odds; the level of the piece comes from
// GenerateLevel.
std::int32_t EquipmentsGenerationManager::Level() const {
    return toolManager_->LevelIndex();
}

GeneratedEquipmentInfo EquipmentsGenerationManager::GenerateEquipment(
    const GenerationParamsList& params) const {
    const GenerationTypeParams* typeParams = nullptr;
    const GenerationRarityParams* rarityParams = nullptr;
    // The first entry of each kind wins and later ones are ignored. A null entry is passed over,
    // as dynamic_cast of null gives null.
    for (const std::shared_ptr<const IGenerationParams>& param : params) {
        if (!typeParams) typeParams = dynamic_cast<const GenerationTypeParams*>(param.get());
        if (!rarityParams) rarityParams = dynamic_cast<const GenerationRarityParams*>(param.get());
    }
    const EquipmentsType type = typeParams ? typeParams->Type : GenerateType();
    const EquipmentsRarityType rarity =
        rarityParams ? rarityParams->Rarity : GenerateRarity(Level());
    // Each draw has its own statement, which fixes their order. As arguments of one call they
    // could run in any order, and the same random sequence could give another piece.
    const std::int32_t level = GenerateLevel();
    StatInfoList stats = GenerateStats(rarity, level);
    std::string viewId = GenerateViewId(type, rarity);
    StatInfoList additionalStats = GenerateAdditionalStats(rarity, level);
    return GeneratedEquipmentInfo{
        type, std::make_shared<EquipmentSaveData>(std::move(viewId), level, rarity,
                                                  std::move(stats), std::move(additionalStats))};
}

EquipmentsType EquipmentsGenerationManager::GenerateType() const {
    // The drawn index is cast straight to the enum, so the slot types must be numbered from 0
    // without gaps.
    return static_cast<EquipmentsType>(
        RandomUtils::Random().Next(0, static_cast<std::int32_t>(AllEquipmentsTypes.size())));
}

EquipmentsRarityType EquipmentsGenerationManager::GenerateRarity(std::int32_t toolLevel) const {
    const std::vector<RarityChanceData>& odds = toolManager_->GetRarityChances(toolLevel);
    const std::optional<RarityChanceData> picked =
        RandomUtils::GetRandomItem(odds, [](const RarityChanceData& row) { return row.Chance; });
    if (!picked) {
        Platform::Log::Error(Tag() + "No rarity odds for the tool level " +
                             std::to_string(toolLevel) + "; the piece is Common");
        return EquipmentsRarityType::Common;
    }
    return picked->RarityType;
}

std::int32_t EquipmentsGenerationManager::GenerateLevel() const {
    const std::int32_t heroLevel = heroManager_->Level();
    const std::vector<HeroLevelData::DeltaChance>& deltas = heroManager_->LevelData().DeltaChances;
    float total = 0.0f;
    for (const auto& [delta, weight] : deltas) total += weight;
    // A weighted draw: x falls into one row's stretch of the summed weights. With weight 3 for
    // delta 0 and weight 1 for delta 1, x = 3.5 passes the first sum 3 and stops at 4, so a hero
    // of level 4 gets a piece of level 6.
    const float x = RandomUtils::NextFloat(0.0f, total);
    float sum = 0.0f;
    for (const auto& [delta, weight] : deltas) {
        sum += weight;
        if (sum >= x) return heroLevel + 1 + delta;
    }
    // Covers a hero level whose row lists no deltas.
    return heroLevel + 1;
}

StatInfoList EquipmentsGenerationManager::GenerateStats(EquipmentsRarityType rarity,
                                                        std::int32_t level) const {
    const RarityEquipmentData* rarityData = equipmentsConfig_->FindRarityData(rarity);
    if (!rarityData) {
        Platform::Log::Error(Tag() + "Rarity equipment data not found for rarity: " +
                             EquipmentsRarityTypeName(rarity));
        return {};
    }
    // Drawn once for the piece, so all its main stats share the same luck.
    const float r = RandomUtils::NextFloat(equipmentsConfig_->MinRandomValue,
                                           equipmentsConfig_->MaxRandomValue);
    const auto l = static_cast<float>(level);
    StatInfoList stats;
    for (const Data::Battle::GenerationStatData& row : equipmentsConfig_->GenerationStatsData) {
        const auto* withValue = dynamic_cast<const IStatWithValue*>(row.StatData.get());
        // Also skips a row without data, since the cast of null gives null; the dereference of
        // StatData below relies on that.
        if (!withValue) continue;
        const float v = withValue->GetValue();
        const float factor = RarityFactor(*rarityData, *row.StatData);
        const float k = row.Multiplier;
        // In 32-bit floats and in this order, so every build draws the same numbers.
        float a = v * l;
        a = a * factor;
        a = r * a;
        a = a * k;
        a = a * v;
        a = a / 100.0f;
        float b = v * l;
        b = b * factor;
        // b is the stat's plain size and a the random part on top. With v 10, level 3, factor 2, r
        // 1 and k 5, b is 60, a is 60 × 1 × 5 × 10 / 100 = 30, and the value is 90.
        const float value = a + b;
        stats.push_back(withValue->GenerateStatWithValue(Data::Battle::TruncatedStat(value)));
    }
    return stats;
}

std::string EquipmentsGenerationManager::GenerateViewId(EquipmentsType type,
                                                        EquipmentsRarityType rarity) const {
    const EquipmentLooks* looks = viewConfig_->GetLooks(type, rarity);
    if (!looks || looks->Looks().empty()) return FallbackViewId(type, rarity);
    const std::optional<const EquimentViewInfo*> look = RandomUtils::GetRandomItem(looks->Looks());
    return look ? (*look)->Id : FallbackViewId(type, rarity);
}

std::string EquipmentsGenerationManager::FallbackViewId(EquipmentsType type,
                                                        EquipmentsRarityType rarity) const {
    // The first look of the slot type, else the first look at all.
    const EquimentViewInfo* fallback = nullptr;
    // Pass 0 accepts only entries of the wanted slot, pass 1 the first entry with looks. Rarity is
    // not compared, so a Head without looks in its rarity borrows one from another rarity before
    // another slot's look is used.
    for (int pass = 0; pass < 2 && !fallback; ++pass) {
        for (const EquipmentsViewData& entry : viewConfig_->views) {
            if ((pass == 0 && entry.Type != type) || entry.Views.empty()) continue;
            fallback = &entry.Views.front();
            break;
        }
    }
    const std::string id = fallback ? fallback->Id : std::string();
    Platform::Log::Error(Tag() + "No look of " + TypeText(type) +
                         " for rarity: " + EquipmentsRarityTypeName(rarity) + "; " +
                         (fallback ? "the look " + id + " stands in" : "the piece has no look"));
    return id;
}

StatInfoList EquipmentsGenerationManager::GenerateAdditionalStats(EquipmentsRarityType rarity,
                                                                  std::int32_t level) const {
    const RarityEquipmentData* rarityData = equipmentsConfig_->FindRarityData(rarity);
    // No log here: within GenerateEquipment, GenerateStats has already reported the same missing
    // rarity.
    if (!rarityData) return {};
    const std::int32_t n = rarityData->AdditionalStatsCount;
    const std::vector<std::shared_ptr<BaseStatData>> picks =
        RandomUtils::GetRandomItems(additionalStatsConfig_->AdditionalStatsData, n, nullptr, true);
    // With nothing picked there is nothing to scale, and the division by n is not reached.
    if (picks.empty()) return {};
    // The rarity's multiplier is split over the n stats asked for, not over those picked: 0.5 at
    // level 10 with n 2 gives 2.5 for each.
    const float multiplier =
        rarityData->AdditionalStatsMultiplier * static_cast<float>(level) / static_cast<float>(n);
    StatInfoList stats;
    stats.reserve(picks.size());
    for (const std::shared_ptr<BaseStatData>& pick : picks) {
        // A missing description, like one that makes no stat, is left out, so the list can be
        // shorter than the picks.
        if (!pick) continue;
        if (std::shared_ptr<StatInfo> stat = pick->GenerateStatInfo(multiplier)) {
            stats.push_back(std::move(stat));
        }
    }
    return stats;
}

}  // namespace Tarnwell::Game::Managers::Battle

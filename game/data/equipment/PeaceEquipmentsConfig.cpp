#include "game/data/equipment/PeaceEquipmentsConfig.h"

#include "game/data/buffs/PercentageBuffInfo.h"
#include "platform/log/Log.h"

namespace ZazeZode::Game {

namespace {
const std::string& Tag() {
    static const std::string tag = Platform::LogTag("PeaceEquipmentsConfig");
    return tag;
}
}  // namespace

Platform::Task<Common::Utils::AsyncResult<>> PeaceEquipmentsConfig::Init() {
    Common::Utils::AsyncResult<> indexed = co_await BaseEntityConfig::Init();
    rarityViewByType_.clear();
    for (const RarityViewData& view : rarityViews_) rarityViewByType_.try_emplace(view.Type, &view);
    co_return indexed;
}

const PeaceEquipmentInfo* PeaceEquipmentsConfig::GetInfo(std::string_view id) const {
    const PeaceEquipmentData* row = GetDataById(id);
    if (!row) return nullptr;
    const auto* info = row->GetComponent<PeaceEquipmentInfo>();
    if (!info) Platform::Log::Error(Tag() + "The row " + std::string(id) + " has no info");
    return info;
}

const PeaceEquipmentRarityInfo* PeaceEquipmentsConfig::GetRarityInfo(
    PeaceEquipmentRarityType rarity) const {
    for (const PeaceEquipmentRarityInfo& row : RarityInfos) {
        if (row.RarityType == rarity) return &row;
    }
    Platform::Log::Error(Tag() + "No rarity row for rarity " +
                         std::to_string(static_cast<int>(rarity)));
    return nullptr;
}

const RarityViewData* PeaceEquipmentsConfig::GetRarityView(PeaceEquipmentRarityType rarity) const {
    auto found = rarityViewByType_.find(rarity);
    if (found != rarityViewByType_.end()) return found->second;
    Platform::Log::Error(Tag() + "No rarity view for rarity " +
                         std::to_string(static_cast<int>(rarity)));
    return nullptr;
}

std::vector<const PeaceEquipmentData*> PeaceEquipmentsConfig::GetDataOfRarity(
    PeaceEquipmentRarityType rarity) const {
    std::vector<const PeaceEquipmentData*> rows;
    for (const PeaceEquipmentTitleData& entry : DataList()) {
        const PeaceEquipmentData* row = entry.EntityData().get();
        const auto* info = row ? row->GetComponent<PeaceEquipmentInfo>() : nullptr;
        if (info && info->RarityType == rarity) rows.push_back(row);
    }
    return rows;
}

std::vector<std::shared_ptr<BaseBuffData>> PeaceEquipmentsConfig::GetExtraBuffs(
    const PeaceEquipmentInfo& info) const {
    if (info.IsOverrideBuffValues) return info.Buffs;
    std::vector<std::shared_ptr<BaseBuffData>> buffs;
    if (info.Buffs.empty()) return buffs;  // nothing to pick, whatever the rarity row holds
    const PeaceEquipmentRarityInfo* rarity = GetRarityInfo(info.RarityType);
    if (!rarity) return buffs;
    for (const std::shared_ptr<BaseBuffData>& candidate : rarity->Buffs) {
        if (!candidate) continue;
        for (const std::shared_ptr<BaseBuffData>& own : info.Buffs) {
            if (own && own->IsEqualsBuff(*candidate)) {
                buffs.push_back(candidate);
                break;
            }
        }
    }
    return buffs;
}

std::shared_ptr<FeedBuffData> PeaceEquipmentsConfig::MainBuff(
    const PeaceEquipmentRarityInfo& rarity, int level) {
    const float value =
        rarity.BaseBuffValue + rarity.BuffLevelMultiplier * static_cast<float>(level - 1);
    return std::make_shared<FeedBuffData>(std::make_shared<PercentageBuffInfo>(value));
}

}  // namespace ZazeZode::Game

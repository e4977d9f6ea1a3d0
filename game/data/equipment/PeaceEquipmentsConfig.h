#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/configs/BaseEntityConfig.h"
#include "game/data/buffs/BaseBuffData.h"
#include "game/data/buffs/FeedBuffData.h"
#include "game/data/equipment/IPeaceEquipmentComponent.h"
#include "game/data/equipment/PeaceEquipmentData.h"
#include "game/data/equipment/PeaceEquipmentInfo.h"
#include "game/data/equipment/PeaceEquipmentRarityInfo.h"
#include "game/data/equipment/PeaceEquipmentTitleData.h"
#include "game/data/equipment/RarityViewData.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Every kind of bunker (peace) equipment, found by its row id, with the rules and looks of each
// rarity. Init indexes the rows and the rarity views; the first view of a rarity wins.
class PeaceEquipmentsConfig
    : public Core::BaseEntityConfig<PeaceEquipmentTitleData, PeaceEquipmentData,
                                    IPeaceEquipmentComponent> {
    BUNKER_TYPE("ZazeZode.Game", PeaceEquipmentsConfig, "ZazeZode.Game")

public:
    using RarityViewMap = std::unordered_map<PeaceEquipmentRarityType, const RarityViewData*>;

    PeaceEquipmentsConfig() : BaseEntityConfig("PeaceEquipmentsConfig") {}

    std::vector<PeaceEquipmentRarityInfo> RarityInfos;

    std::string ConfigGroup() const override { return "PeaceEquipments"; }

    // The title rows, in authored order.
    const std::vector<PeaceEquipmentTitleData>& Equipments() const { return DataList(); }
    const std::vector<RarityViewData>& RarityViews() const { return rarityViews_; }
    const RarityViewMap& RarityViewByType() const { return rarityViewByType_; }

    // The id cache's failure (a repeated or missing id) is passed on, not hidden.
    Platform::Task<Common::Utils::AsyncResult<>> Init() override;

    // The info component of a row; none, logged, for an unknown id or a row without one.
    const PeaceEquipmentInfo* GetInfo(std::string_view id) const;
    // The first rarity row of the rarity; none, logged, when there is none.
    const PeaceEquipmentRarityInfo* GetRarityInfo(PeaceEquipmentRarityType rarity) const;
    // The view of the rarity; none, logged, when no view row has it.
    const RarityViewData* GetRarityView(PeaceEquipmentRarityType rarity) const;
    // The rows of the rarity, in list order: the candidates of a random equipment draw.
    std::vector<const PeaceEquipmentData*> GetDataOfRarity(PeaceEquipmentRarityType rarity) const;
    // A piece's extra buffs: its own when it overrides them, else those of its rarity row that
    // one of its own buffs names (IsEqualsBuff).
    std::vector<std::shared_ptr<BaseBuffData>> GetExtraBuffs(const PeaceEquipmentInfo& info) const;

    // The main buff of a piece of the rarity at `level` (from 1): a feed fraction of
    // BaseBuffValue + BuffLevelMultiplier * (level - 1).
    static std::shared_ptr<FeedBuffData> MainBuff(const PeaceEquipmentRarityInfo& rarity,
                                                  int level);

    void VisitFields(Platform::JsonFields& fields) override {
        fields("rarityViews", rarityViews_);
        fields("RarityInfos", RarityInfos);
    }

private:
    std::vector<RarityViewData> rarityViews_;
    RarityViewMap rarityViewByType_;
};

}  // namespace ZazeZode::Game

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "game/data/feats/FeatViewData.h"
#include "game/data/feats/FeatsMilestoneTierData.h"
#include "platform/engine/AssetReference.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

class ItemChainsConfig;
class MergeConfig;

// The feats (quests) in numbered tiers. Init caches the tiers by NumberTier and each tier's
// feats by id; the first row of a repeated number, and the first feat of a repeated id, win.
class FeatsMilestoneConfig : public Core::BaseConfig {
    BUNKER_TYPE("ZazeZode.Game", FeatsMilestoneConfig, "ZazeZode.Game")

public:
    using FeatsById = std::unordered_map<std::string, const FeatMilestoneData*>;

    FeatsMilestoneConfig() : BaseConfig("FeatsMilestoneConfig") {}

    std::vector<FeatsMilestoneTierData> TiersFeats;
    std::vector<FeatViewData> FeatViews;
    Platform::AssetReference ItemFeatDefaultView;
    Platform::AssetReference ChestFeatDefaultView;

    std::string ConfigGroup() const override { return "FeatsMilestone"; }

    const std::map<int, FeatsById>& CachedTiersFeats() const { return cachedTiersFeats_; }
    const std::map<int, const FeatsMilestoneTierData*>& CachedTiers() const { return cachedTiers_; }

    Platform::Task<Common::Utils::AsyncResult<>> Init() override;

    // The row at position tier - 1, whatever its NumberTier; none, logged, outside the list.
    const FeatsMilestoneTierData* GetTierData(int tier) const;
    // The tier with that number; none, logged, when no row has it.
    const FeatsMilestoneTierData* GetCachedTier(int numberTier) const;
    // A feat of the tier by id; none when the id is not in the tier (a saved feat of older
    // data), logged only when the tier itself is unknown.
    const FeatMilestoneData* GetFeat(int numberTier, std::string_view id) const;
    // The NumberTier of the last row; 0 without tiers.
    int LastTierNumber() const;
    // A requested tier above the last one is lowered to it.
    int ClampTier(int numberTier) const;

    // The picture of a feat: the view of its item, of the first graded item of its chain, the
    // default view of any-item feats, or the icon of its kind; an unset reference when none.
    Platform::AssetReference GetFeatView(const BaseFeatData& feat, const MergeConfig& merge,
                                         const ItemChainsConfig& chains) const;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("TiersFeats", TiersFeats);
        fields("FeatViews", FeatViews);
        fields("ItemFeatDefaultView", ItemFeatDefaultView);
        fields("ChestFeatDefaultView", ChestFeatDefaultView);
    }

private:
    std::map<int, FeatsById> cachedTiersFeats_;
    std::map<int, const FeatsMilestoneTierData*> cachedTiers_;
};

}  // namespace ZazeZode::Game

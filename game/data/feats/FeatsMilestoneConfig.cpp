#include "game/data/feats/FeatsMilestoneConfig.h"

#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/feats/ItemFeatData.h"
#include "game/data/feats/OpenChestFeatData.h"
#include "game/data/feats/SummonZombieFeatData.h"
#include "game/data/merge/MergeConfig.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "game/data/merge/components/ShowLevelComponent.h"
#include "platform/log/Log.h"

namespace ZazeZode::Game {

namespace {
const std::string& Tag() {
    static const std::string tag = Platform::LogTag("FeatsMilestoneConfig");
    return tag;
}

Platform::AssetReference ViewOf(const MergeConfig& merge, const MergeItemKey& key) {
    MergeItemData* row = nullptr;
    if (!merge.TryGetDataById(key.ToString(), row)) return {};
    const auto* view = row->GetComponent<MergeItemViewComponent>();
    return view ? view->Asset : Platform::AssetReference{};
}
}  // namespace

Platform::Task<Common::Utils::AsyncResult<>> FeatsMilestoneConfig::Init() {
    cachedTiersFeats_.clear();
    cachedTiers_.clear();
    for (const FeatsMilestoneTierData& tier : TiersFeats) {
        cachedTiers_.try_emplace(tier.NumberTier, &tier);
        FeatsById feats;
        for (const FeatMilestoneData& feat : tier.Feats) feats.try_emplace(feat.Id, &feat);
        cachedTiersFeats_.try_emplace(tier.NumberTier, std::move(feats));
    }
    co_return Common::Utils::AsyncResult<>();
}

const FeatsMilestoneTierData* FeatsMilestoneConfig::GetTierData(int tier) const {
    if (tier >= 1 && static_cast<std::size_t>(tier) <= TiersFeats.size()) {
        return &TiersFeats[static_cast<std::size_t>(tier) - 1];
    }
    Platform::Log::Error(Tag() + "No tier at position " + std::to_string(tier));
    return nullptr;
}

const FeatsMilestoneTierData* FeatsMilestoneConfig::GetCachedTier(int numberTier) const {
    auto found = cachedTiers_.find(numberTier);
    if (found != cachedTiers_.end()) return found->second;
    Platform::Log::Error(Tag() + "Tier " + std::to_string(numberTier) + " not found");
    return nullptr;
}

const FeatMilestoneData* FeatsMilestoneConfig::GetFeat(int numberTier, std::string_view id) const {
    auto tier = cachedTiersFeats_.find(numberTier);
    if (tier == cachedTiersFeats_.end()) {
        Platform::Log::Error(Tag() + "Tier " + std::to_string(numberTier) + " not found");
        return nullptr;
    }
    auto feat = tier->second.find(std::string(id));
    return feat == tier->second.end() ? nullptr : feat->second;
}

int FeatsMilestoneConfig::LastTierNumber() const {
    return TiersFeats.empty() ? 0 : TiersFeats.back().NumberTier;
}

int FeatsMilestoneConfig::ClampTier(int numberTier) const {
    return TiersFeats.empty() ? numberTier : std::min(numberTier, LastTierNumber());
}

Platform::AssetReference FeatsMilestoneConfig::GetFeatView(const BaseFeatData& feat,
                                                           const MergeConfig& merge,
                                                           const ItemChainsConfig& chains) const {
    if (const auto* item = dynamic_cast<const ItemFeatData*>(&feat)) {
        if (item->AnyItems) {
            if (item->IsItemsChain) return {};
            return dynamic_cast<const OpenChestFeatData*>(item) ? ChestFeatDefaultView
                                                                : ItemFeatDefaultView;
        }
        if (item->IsItemsChain) {
            const ItemChainData* chain =
                item->ChainKey.Value() ? chains.Find(*item->ChainKey.Value()) : nullptr;
            if (!chain) return {};
            for (const MergeItemKey& key : chain->Keys) {
                const MergeItemData* row = merge.Find(key.ToString());
                if (row && row->HasComponent<ShowLevelComponent>()) return ViewOf(merge, key);
            }
            return {};
        }
        return ViewOf(merge, item->ItemKey);
    }
    if (const auto* summon = dynamic_cast<const SummonZombieFeatData*>(&feat)) {
        return ViewOf(merge, summon->ItemKey);
    }
    for (const FeatViewData& view : FeatViews) {
        if (view.Type == feat.Type()) return view.Icon;
    }
    return {};
}

}  // namespace ZazeZode::Game

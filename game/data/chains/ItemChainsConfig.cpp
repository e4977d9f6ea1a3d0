#include "game/data/chains/ItemChainsConfig.h"

#include "core/keys/KeyGenerateUtils.h"
#include "game/data/KeyTableValues.h"
#include "platform/log/Log.h"

namespace ZazeZode::Game {

Platform::Task<Common::Utils::AsyncResult<>> ItemChainsConfig::Init() {
    places_.clear();
    chains_.Clear();
    for (const ItemChainData& chain : ItemChains) chains_.TryAdd(chain.Id, &chain);
    for (std::size_t chain = 0; chain < ItemChains.size(); ++chain) {
        const std::vector<MergeItemKey>& keys = ItemChains[chain].Keys;
        for (std::size_t position = 0; position < keys.size(); ++position) {
            if (!keys[position].HasValue()) continue;
            std::vector<Place>& places = places_[*keys[position].Value()];
            // Only the first place within one chain counts, as the walk finds it.
            if (places.empty() || places.back().chain != chain) {
                places.push_back({chain, position});
            }
        }
    }
    co_return Common::Utils::AsyncResult<>();
}

const std::vector<ItemChainsConfig::Place>* ItemChainsConfig::FindPlaces(
    const MergeItemKey& key) const {
    if (!key.HasValue()) return nullptr;
    auto found = places_.find(std::string_view(*key.Value()));
    return found == places_.end() ? nullptr : &found->second;
}

const ItemChainData* ItemChainsConfig::GetItemChain(const MergeItemKey& key) const {
    const std::vector<Place>* places = FindPlaces(key);
    return places ? &ItemChains[places->front().chain] : nullptr;
}

const MergeItemKey* ItemChainsConfig::GetNextItemKey(const MergeItemKey& key,
                                                     const IsFeatureOpen& isFeatureOpen) const {
    const std::vector<Place>* places = FindPlaces(key);
    if (!places) return nullptr;
    for (const Place& place : *places) {
        const ItemChainData& chain = ItemChains[place.chain];
        if (place.position + 1 < chain.Keys.size()) return &chain.Keys[place.position + 1];
        const MaxItemInChainData& top = chain.MaxItemInChain;
        if (!top.ItemKey.HasValue() || top.ItemKey.ToString().empty()) continue;
        const bool open = !top.ConditionKey.HasValue() || top.ConditionKey.ToString().empty() ||
                          (isFeatureOpen && isFeatureOpen(top.ConditionKey));
        if (open) return &top.ItemKey;
    }
    return nullptr;
}

int ItemChainsConfig::GetPositionInChain(const MergeItemKey& key) const {
    const std::vector<Place>* places = FindPlaces(key);
    return places ? static_cast<int>(places->front().position) : -1;
}

Core::KeyGenerateData ItemChainsConfig::GetKeyGenerateData() const {
    return Core::KeyGenerateData::For<ItemsChainKey>(
        [this] {
            KeyTableValues values;
            for (const ItemChainData& chain : ItemChains) values.Add(chain.Name, chain.Id);
            return values.Take();
        },
        KeysClassName);
}

void ItemChainsConfig::UpdateScriptFiles() const {
    Core::KeyGenerateUtils::UpdateScriptFile(GetKeyGenerateData());
}

}  // namespace ZazeZode::Game

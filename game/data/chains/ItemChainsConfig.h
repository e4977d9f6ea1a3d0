#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "core/configs/RowIndex.h"
#include "core/keys/KeyGenerateData.h"
#include "game/data/chains/ItemChainData.h"
#include "game/data/keys/ItemsChainKey.h"
#include "game/data/keys/MergeItemKey.h"
#include "game/data/keys/OpenConditionKey.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Every merge chain. Lookups take the first chain, in list order, that holds a key; Init
// indexes the keys so that merge lookups need no walk over the chains.
class ItemChainsConfig : public Core::BaseConfig {
    BUNKER_TYPE("ZazeZode.Game", ItemChainsConfig, "ZazeZode.Game")

public:
    // Whether a feature is open; the availability service answers it.
    using IsFeatureOpen = std::function<bool(const OpenConditionKey&)>;

    ItemChainsConfig() : BaseConfig("ItemChainsConfig") {}

    std::string KeysClassName = "ItemsChainKeys";
    std::vector<ItemChainData> ItemChains;

    std::string ConfigGroup() const override { return "Merge"; }

    Platform::Task<Common::Utils::AsyncResult<>> Init() override;

    // The first chain holding the key, or none (items such as rockets are in no chain).
    const ItemChainData* GetItemChain(const MergeItemKey& key) const;
    // The chain with that id; none, logged, when no chain has it.
    const ItemChainData* GetChainById(std::string_view id) const { return Get(id); }
    // A chain by its id: Find quietly, Get logging an unknown id.
    const ItemChainData* Find(std::string_view id) const { return chains_.Find(id); }
    const ItemChainData* Get(std::string_view id) const { return chains_.Get(id); }
    // The key two items of this kind merge into, or none. The first chain holding the key
    // answers with its following key, or at its end with its top item when that is set and
    // its feature open (an empty condition is open); otherwise later chains are asked.
    const MergeItemKey* GetNextItemKey(const MergeItemKey& key,
                                       const IsFeatureOpen& isFeatureOpen) const;
    // 0-based position of the key in its first chain; -1 when in no chain.
    int GetPositionInChain(const MergeItemKey& key) const;

    Core::KeyGenerateData GetKeyGenerateData() const;
    void UpdateScriptFiles() const;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("KeysClassName", KeysClassName);
        fields("ItemChains", ItemChains);
    }

private:
    struct Place {
        std::size_t chain;
        std::size_t position;
    };
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept {
            return std::hash<std::string_view>()(text);
        }
    };

    // Every place of a key (the first place in each chain), in chain order.
    const std::vector<Place>* FindPlaces(const MergeItemKey& key) const;

    std::unordered_map<std::string, std::vector<Place>, TextHash, std::equal_to<>> places_;
    Core::RowIndex<const ItemChainData, const ItemChainData*> chains_{"ItemChainsConfig",
                                                                      "Chain with id "};
};

}  // namespace ZazeZode::Game

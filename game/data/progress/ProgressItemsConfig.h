#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "core/configs/RowIndex.h"
#include "core/keys/KeyGenerateData.h"
#include "game/data/keys/MergeItemKey.h"
#include "game/data/progress/ItemForProgressData.h"
#include "game/data/progress/ItemProgressData.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// The enemies and visitors that merges summon onto the board. Init caches the rows by the
// text of their board item key, and per row the progress of each merged kind; the first row
// (and the first entry) of a repeated key wins.
class ProgressItemsConfig : public Core::BaseConfig {
    BUNKER_TYPE("ZazeZode.Game", ProgressItemsConfig, "ZazeZode.Game")

public:
    using ProgressByItem = std::unordered_map<std::string, const ItemForProgressData*>;

    ProgressItemsConfig() : BaseConfig("MergeProgressItems") {}

    std::string KeysClassName = "EnemyKeys";
    float MaxPercents = 100;
    std::vector<ItemProgressData> Items;

    const Core::RowIndex<const ItemProgressData, const ItemProgressData*>& CachedItems() const {
        return cachedItems_;
    }
    const std::unordered_map<std::string, ProgressByItem>& CachedItemsForProgress() const {
        return cachedItemsForProgress_;
    }

    Platform::Task<Common::Utils::AsyncResult<>> Init() override;

    // The row of a progress item by its board item's id: Find quietly, Get logging an id
    // without row.
    const ItemProgressData* Find(std::string_view id) const { return cachedItems_.Find(id); }
    const ItemProgressData* Get(std::string_view id) const { return cachedItems_.Get(id); }
    const ItemProgressData* GetItem(const MergeItemKey& key) const { return Get(key.ToString()); }
    // The progress a merge of `merged` gives the row: its own percent when any item counts,
    // else its entry for that kind, and none when the kind is not listed.
    std::optional<float> GetProgress(const ItemProgressData& row, const MergeItemKey& merged) const;

    Core::KeyGenerateData GetKeyGenerateData() const;
    void UpdateScriptFiles() const;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("KeysClassName", KeysClassName);
        fields("MaxPercents", MaxPercents);
        fields("Items", Items);
    }

private:
    Core::RowIndex<const ItemProgressData, const ItemProgressData*> cachedItems_{
        "ProgressItemsConfig", "Progress item "};
    std::unordered_map<std::string, ProgressByItem> cachedItemsForProgress_;
};

}  // namespace ZazeZode::Game

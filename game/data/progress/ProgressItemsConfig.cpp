#include "game/data/progress/ProgressItemsConfig.h"

#include "core/keys/KeyGenerateUtils.h"
#include "game/data/KeyTableValues.h"
#include "game/data/keys/EnemyKey.h"
#include "platform/log/Log.h"

namespace ZazeZode::Game {

Platform::Task<Common::Utils::AsyncResult<>> ProgressItemsConfig::Init() {
    cachedItems_.Clear();
    cachedItemsForProgress_.clear();
    for (const ItemProgressData& row : Items) {
        const std::string id = row.KeyName.ToString();
        cachedItems_.TryAdd(id, &row);
        ProgressByItem progress;
        for (const ItemForProgressData& entry : row.ItemsForProgress) {
            progress.try_emplace(entry.ItemKey.ToString(), &entry);
        }
        cachedItemsForProgress_.try_emplace(id, std::move(progress));
    }
    co_return Common::Utils::AsyncResult<>();
}

std::optional<float> ProgressItemsConfig::GetProgress(const ItemProgressData& row,
                                                      const MergeItemKey& merged) const {
    if (row.AnyItems) return row.PercentProgress;
    auto table = cachedItemsForProgress_.find(row.KeyName.ToString());
    if (table == cachedItemsForProgress_.end()) return std::nullopt;
    auto entry = table->second.find(merged.ToString());
    if (entry == table->second.end()) return std::nullopt;
    return entry->second->PercentProgress;
}

Core::KeyGenerateData ProgressItemsConfig::GetKeyGenerateData() const {
    return Core::KeyGenerateData::For<EnemyKey>(
        [this] {
            KeyTableValues values;
            for (const ItemProgressData& row : Items) values.Add(row.Name(), row.ItemId);
            return values.Take();
        },
        KeysClassName);
}

void ProgressItemsConfig::UpdateScriptFiles() const {
    Core::KeyGenerateUtils::UpdateScriptFile(GetKeyGenerateData());
}

}  // namespace ZazeZode::Game

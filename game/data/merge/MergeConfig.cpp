#include "game/data/merge/MergeConfig.h"

#include "core/keys/KeyGenerateUtils.h"
#include "game/data/KeyTableValues.h"
#include "game/data/keys/MergeItemKey.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/merge/components/ItemInfoComponent.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "game/data/merge/components/StoredComponent.h"
#include "platform/log/Log.h"

namespace ZazeZode::Game {

Platform::Task<Common::Utils::AsyncResult<>> MergeConfig::Init() {
    BuildDataByTypes();
    // The id cache's result is passed on: a duplicate id is a fault of the data, not success.
    co_return co_await BaseEntityConfig::Init();
}

void MergeConfig::BuildDataByTypes() {
    for (const MergeItemTitleData& entry : DataList()) {
        MergeItemData* row = entry.EntityData().get();
        if (!row) continue;
        const auto* info = row->GetComponent<ItemInfoComponent>();
        if (!info) continue;
        if (!info->ItemInfo) {
            // Every item info component must hold an info; the row is left out of every group.
            Platform::Log::Error(Platform::LogTag("MergeConfig") + "The row " + row->Prefix() +
                                 row->Title() + " (" + row->Id() + ") has no item info");
            continue;
        }
        const BaseItemInfo& itemInfo = *info->ItemInfo;
        dataByTypes_[std::type_index(typeid(itemInfo))].push_back(row);
    }
}

std::vector<MergeItemTitleData> MergeConfig::WithPrefix(std::string_view prefix) const {
    std::vector<MergeItemTitleData> result;
    for (const MergeItemTitleData& entry : DataList()) {
        const std::string& rowPrefix =
            entry.EntityData() ? entry.EntityData()->Prefix() : std::string();
        if (rowPrefix == prefix) result.push_back(entry);
    }
    return result;
}

std::vector<std::shared_ptr<IMergeItemComponent>> MergeConfig::GetDefaultComponents() const {
    return {std::make_shared<ItemInfoComponent>(), std::make_shared<MergeItemViewComponent>(),
            std::make_shared<DescriptionComponent>(), std::make_shared<StoredComponent>()};
}

Core::KeyGenerateData MergeConfig::GetKeyGenerateData() const {
    return Core::KeyGenerateData::For<MergeItemKey>(
        [this] {
            KeyTableValues values;
            for (const MergeItemTitleData& entry : DataList()) {
                values.Add(entry.Title(), entry.EntityData() ? entry.EntityData()->Id() : "");
            }
            return values.Take();
        },
        KeysClassName);
}

void MergeConfig::UpdateScriptFiles() const {
    Core::KeyGenerateUtils::UpdateScriptFile(GetKeyGenerateData());
}

}  // namespace ZazeZode::Game

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/configs/BaseEntityConfig.h"
#include "core/keys/KeyGenerateData.h"
#include "game/data/merge/IMergeItemComponent.h"
#include "game/data/merge/MergeItemData.h"
#include "game/data/merge/MergeItemTitleData.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Every kind of thing that can stand on the board, one row each, found by the GUID text of
// its MergeItemKey. Init also groups the rows by the exact class of their item info.
class MergeConfig
    : public Core::BaseEntityConfig<MergeItemTitleData, MergeItemData, IMergeItemComponent> {
    BUNKER_TYPE("ZazeZode.Game", MergeConfig, "ZazeZode.Game")

public:
    using DataByTypesMap = std::unordered_map<std::type_index, std::vector<MergeItemData*>>;

    MergeConfig() : BaseEntityConfig("MergeConfig") {}

    std::string KeysClassName = "MergeItemKeys";

    std::string ConfigGroup() const override { return "Merge"; }

    // Rows by the class of their item info, each list in DataList order.
    const DataByTypesMap& DataByTypes() const { return dataByTypes_; }
    template <class TInfo>
    const std::vector<MergeItemData*>& DataOfInfo() const {
        static const std::vector<MergeItemData*> none;
        auto found = dataByTypes_.find(std::type_index(typeid(TInfo)));
        return found == dataByTypes_.end() ? none : found->second;
    }

    // Views of DataList by exact prefix, made on every call; ViewDataList has no prefix.
    std::vector<MergeItemTitleData> StationDataList() const { return WithPrefix("Station/"); }
    std::vector<MergeItemTitleData> ItemDataList() const { return WithPrefix("Item/"); }
    std::vector<MergeItemTitleData> EnemyDataList() const { return WithPrefix("Enemy/"); }
    std::vector<MergeItemTitleData> StorageDataList() const { return WithPrefix("Storage/"); }
    std::vector<MergeItemTitleData> CurrencyDataList() const { return WithPrefix("Currency/"); }
    std::vector<MergeItemTitleData> ChestDataList() const { return WithPrefix("Chest/"); }
    std::vector<MergeItemTitleData> EnergyDataList() const { return WithPrefix("Energy/"); }
    std::vector<MergeItemTitleData> ViewDataList() const { return WithPrefix(""); }

    Platform::Task<Common::Utils::AsyncResult<>> Init() override;

    // Item info, view, description and stored, each made fresh.
    std::vector<std::shared_ptr<IMergeItemComponent>> GetDefaultComponents() const override;

    // Constants named by each row's display name (prefix and title).
    Core::KeyGenerateData GetKeyGenerateData() const;
    void UpdateScriptFiles() const;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("KeysClassName", KeysClassName);
    }

private:
    std::vector<MergeItemTitleData> WithPrefix(std::string_view prefix) const;
    void BuildDataByTypes();

    DataByTypesMap dataByTypes_;
};

}  // namespace ZazeZode::Game

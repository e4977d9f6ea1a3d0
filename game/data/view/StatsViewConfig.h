#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "game/data/view/StatsViewData.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// The title, description and icon of each stat component class; Init indexes the rows by
// the class of their sample component, each class at most once.
class StatsViewConfig : public Core::BaseConfig {
    BUNKER_TYPE("ZazeZode.Game", StatsViewConfig, "ZazeZode.Game")

public:
    StatsViewConfig() : BaseConfig("StatsViewConfig") {}

    std::vector<StatsViewData> StatsViewDatas;

    const std::unordered_map<std::type_index, const StatsViewData*>& StatsViewDataDict() const {
        return statsViewDataDict_;
    }
    // The row of a component's class; none, logged, when no row has it.
    const StatsViewData* GetStatsViewData(std::type_index componentType) const;
    template <class T>
    const StatsViewData* GetStatsViewData() const {
        return GetStatsViewData(std::type_index(typeid(T)));
    }

    std::string ConfigGroup() const override { return "View"; }

    // Fails on a second row of one class; a row without sample is logged and skipped.
    Platform::Task<Common::Utils::AsyncResult<>> Init() override;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("StatsViewDatas", StatsViewDatas);
    }

private:
    std::unordered_map<std::type_index, const StatsViewData*> statsViewDataDict_;
};

}  // namespace ZazeZode::Game

#pragma once

#include <string>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "core/configs/RowIndex.h"
#include "core/keys/KeyGenerateData.h"
#include "game/data/conditions/OpenConditionData.h"
#include "game/data/keys/OpenConditionKey.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Every feature row; a key names the first row whose Id equals its text.
class OpenConditionsConfig : public Core::BaseConfig {
    BUNKER_TYPE("ZazeZode.Game", OpenConditionsConfig, "ZazeZode.Game")

public:
    OpenConditionsConfig() : BaseConfig("OpenConditionsConfig") {}

    std::vector<OpenConditionData> OpenConditions;
    std::string KeysClassName = "OpenConditionKeys";

    std::string ConfigGroup() const override { return "OpenConditions"; }

    Platform::Task<Common::Utils::AsyncResult<>> Init() override;

    // The first row with the id: Find quietly, Get logging an id without row.
    const OpenConditionData* Find(std::string_view id) const { return conditions_.Find(id); }
    const OpenConditionData* Get(std::string_view id) const { return conditions_.Get(id); }
    // The row of the key. An empty key (no condition) names no row and is not logged; a key
    // without row is logged.
    const OpenConditionData* GetCondition(const OpenConditionKey& key) const;

    Core::KeyGenerateData GetKeyGenerateData() const;
    void UpdateScriptFiles() const;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("OpenConditions", OpenConditions);
        fields("KeysClassName", KeysClassName);
    }

private:
    Core::RowIndex<const OpenConditionData, const OpenConditionData*> conditions_{
        "OpenConditionsConfig", "Open condition "};
};

}  // namespace ZazeZode::Game

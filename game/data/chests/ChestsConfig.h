#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "core/configs/RowIndex.h"
#include "core/keys/KeyGenerateData.h"
#include "game/data/chests/ChestData.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Every chest kind, in authored order.
class ChestsConfig : public Core::BaseConfig {
    BUNKER_TYPE("ZazeZode.Game", ChestsConfig, "ZazeZode.Game")

public:
    ChestsConfig() : BaseConfig("ChestsConfig") {}

    std::vector<ChestData> Chests;
    std::string KeysClassName = "ChestKeys";

    std::string ConfigGroup() const override { return "Chests"; }

    Platform::Task<Common::Utils::AsyncResult<>> Init() override;

    // The first chest with the id: Find quietly, Get logging when no chest has it.
    const ChestData* Find(std::string_view id) const { return chests_.Find(id); }
    const ChestData* Get(std::string_view id) const { return chests_.Get(id); }
    const ChestData* GetChestData(std::string_view id) const { return Get(id); }

    Core::KeyGenerateData GetKeyGenerateData() const;
    void UpdateScriptFiles() const;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("Chests", Chests);
        fields("KeysClassName", KeysClassName);
    }

private:
    Core::RowIndex<const ChestData, const ChestData*> chests_{"ChestsConfig", "Chest with id "};
};

}  // namespace ZazeZode::Game

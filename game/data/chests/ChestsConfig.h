#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/configs/BaseConfig.h"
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

    // The first chest with the id; none, logged, when no chest has it.
    const ChestData* GetChestData(std::string_view id) const;

    Core::KeyGenerateData GetKeyGenerateData() const;
    void UpdateScriptFiles() const;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("Chests", Chests);
        fields("KeysClassName", KeysClassName);
    }
};

}  // namespace ZazeZode::Game

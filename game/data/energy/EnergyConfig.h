#pragma once

#include <string>
#include <vector>

#include "core/configs/BaseEntityConfig.h"
#include "core/keys/KeyGenerateData.h"
#include "game/data/energy/EnergyData.h"
#include "game/data/energy/EnergyTitleData.h"
#include "game/data/energy/IEnergyComponent.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Every energy kind, found by the GUID text of its EnergyKey.
class EnergyConfig : public Core::BaseEntityConfig<EnergyTitleData, EnergyData, IEnergyComponent> {
    BUNKER_TYPE("ZazeZode.Game", EnergyConfig, "ZazeZode.Game")

public:
    EnergyConfig() : BaseEntityConfig("EnergyConfig") {}

    std::string KeysClassName = "EnergyKeys";

    std::string ConfigGroup() const override { return "Energy"; }

    // All rows, for the authoring inspector.
    std::vector<EnergyTitleData>& ViewDataList() { return DataList(); }
    const std::vector<EnergyTitleData>& ViewDataList() const { return DataList(); }

    // Constants named by each row's bare title.
    Core::KeyGenerateData GetKeyGenerateData() const;
    void UpdateScriptFiles() const;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("KeysClassName", KeysClassName);
    }
};

}  // namespace ZazeZode::Game

#pragma once

#include <string>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "core/configs/RowIndex.h"
#include "core/keys/KeyGenerateData.h"
#include "game/data/chains/ItemChainData.h"
#include "game/data/stations/StationData.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Every station the player can own, in display order.
class StationsConfig : public Core::BaseConfig {
    BUNKER_TYPE("ZazeZode.Game", StationsConfig, "ZazeZode.Game")

public:
    StationsConfig() : BaseConfig("StationsConfig") {}

    std::vector<StationData> Stations;
    std::string KeysClassName = "StationKeys";

    std::string ConfigGroup() const override { return "Stations"; }

    Platform::Task<Common::Utils::AsyncResult<>> Init() override;

    // The first station with the id: Find quietly, Get logging an unknown id.
    const StationData* Find(std::string_view id) const { return stations_.Find(id); }
    const StationData* Get(std::string_view id) const { return stations_.Get(id); }
    // The first station whose item lies in the chain, or none.
    const StationData* GetStationOfChain(const ItemChainData& chain) const;

    Core::KeyGenerateData GetKeyGenerateData() const;
    void UpdateScriptFiles() const;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("Stations", Stations);
        fields("KeysClassName", KeysClassName);
    }

private:
    Core::RowIndex<const StationData, const StationData*> stations_{"StationsConfig",
                                                                    "Station with id "};
    // Each item a station spawns, with the first station (in list order) that spawns it.
    Core::RowIndex<const StationData, const StationData*> byItem_;
};

}  // namespace ZazeZode::Game

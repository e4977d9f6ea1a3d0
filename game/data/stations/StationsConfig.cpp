#include "game/data/stations/StationsConfig.h"

#include <algorithm>

#include "core/keys/KeyGenerateUtils.h"
#include "game/data/KeyTableValues.h"
#include "game/data/keys/StationKey.h"

namespace ZazeZode::Game {

const StationData* StationsConfig::GetStationOfChain(const ItemChainData& chain) const {
    for (const StationData& station : Stations) {
        if (std::ranges::find(chain.Keys, station.ItemKey) != chain.Keys.end()) return &station;
    }
    return nullptr;
}

Core::KeyGenerateData StationsConfig::GetKeyGenerateData() const {
    return Core::KeyGenerateData::For<StationKey>(
        [this] {
            KeyTableValues values;
            for (const StationData& station : Stations) values.Add(station.Name, station.Id);
            return values.Take();
        },
        KeysClassName);
}

void StationsConfig::UpdateScriptFiles() const {
    Core::KeyGenerateUtils::UpdateScriptFile(GetKeyGenerateData());
}

}  // namespace ZazeZode::Game
